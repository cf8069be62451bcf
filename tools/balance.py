#!/usr/bin/env python3
"""Plays every level of the catalogue with the headless bot over many seeds and writes the balance table of
docs/LEVELS.md and its chart docs/levels_curve.svg.

    tools/balance.py                    every level, 20 seeds, 6 matches at a time
    tools/balance.py --only Traps_      just the levels whose scene name starts so, or one level (--only Traps_1);
                                        prints, writes nothing
    tools/balance.py --check            also fail (exit 1) when the curve breaks one of its rules

Each match runs in a fresh data folder, so every level is played as a first visit: tutorial, mission panel,
no boosters. Needs a built game (scripts/build.sh build, or SB_TARGET=stickbrawl scripts/build.sh build).
"""
import argparse
import concurrent.futures
import json
import os
import statistics
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TABLE_BEGIN = "<!-- balance table: written by tools/balance.py -->"
TABLE_END = "<!-- end of balance table -->"
MODE_COLOURS = ["#3FB8AF", "#F2A03D", "#E5534B", "#7B61FF", "#59C36A", "#5B6270"]


def catalogue(assets):
    with open(os.path.join(assets, "modes.json")) as f:
        modes = json.load(f)["modes"]
    return [(m["keyMode"], m["nameUI"], [f'{m["keyMode"]}_{n}' for n in range(1, m["maxLevel"] + 1)]) for m in modes]


def third_mission(assets, scene):
    """The level's own mission as its panel words it, read from the level file."""
    with open(os.path.join(assets, "scenes", scene + ".json")) as f:
        objects = json.load(f)["objects"]
    match = next((o for o in objects if o.get("template") == "match/Match"), {})
    m = match.get("set", {}).get("Managers", {}).get("MissionManager", {})
    if m.get("missC", "HEALTH_LEFT") == "HEALTH_LEFT":
        return f"> {m.get('rate_health_left', 30):g}% health"
    return f"in {m.get('completeInSeconds', 15):g} s"


def play(game, assets, scene, seed, seconds):
    with tempfile.TemporaryDirectory(prefix="balance-") as data:
        run = subprocess.run([game, "--headless", "--scene", scene, "--bot", "--seed", str(seed), "--report",
                              "--seconds", str(seconds), "--data-dir", data, "--assets", assets],
                             capture_output=True, text=True, timeout=600)
    if run.returncode != 0:
        raise RuntimeError(f"{scene} seed {seed}: exit {run.returncode}\n{run.stderr}")
    report = {}
    for line in run.stdout.splitlines():
        key, sep, value = line.partition(": ")
        if sep:
            report[key] = value
    return report


def summarise(runs):
    wins = [r for r in runs if r.get("result") == "win"]
    times = [float(r["match_s"]) for r in wins if r.get("match_s", "none") != "none"]
    stars = [int(r["stars"]) for r in wins if r.get("stars", "none") != "none"]
    return {
        "seeds": len(runs),
        "wins": len(wins),
        "rate": 100.0 * len(wins) / len(runs) if runs else 0.0,
        "median_s": statistics.median(times) if times else None,
        "stars": statistics.mean(stars) if stars else 0.0,
        "three_stars": sum(1 for s in stars if s == 3),
    }


def curve_problems(rows):
    """The rules the curve must hold, as a list of readable complaints (empty when it holds)."""
    problems = []
    flat = list(rows)
    for i, (mode, scene, s) in enumerate(flat):
        if i < 2 and s["rate"] < 90:
            problems.append(f"{scene}: {s['rate']:.0f} % (the first levels want at least 90 %)")
        if i >= 3 and s["wins"] == s["seeds"]:
            problems.append(f"{scene}: won in every seed")
        if s["rate"] < 25:
            problems.append(f"{scene}: {s['rate']:.0f} % (below 25 %)")
    last_mode = flat[-1][0] if flat else None
    tail = [(scene, s) for mode, scene, s in flat if mode == last_mode][-3:]
    for scene, s in tail:
        if not 30 <= s["rate"] <= 60:
            problems.append(f"{scene}: {s['rate']:.0f} % (the last levels want 30-60 %)")
    for mode in dict.fromkeys(m for m, _, _ in flat):
        rates = [s["rate"] for m, _, s in flat if m == mode]
        half = len(rates) // 2
        if half and statistics.mean(rates[half:]) > statistics.mean(rates[:half]):
            problems.append(f"{mode}: its second half is easier than its first")
    return problems


def table(modes, rows, seeds, assets):
    names = {key: name for key, name, _ in modes}
    out = [TABLE_BEGIN, "",
           f"Bot win rate over {seeds} seeds a level (each a first visit: fresh store, no boosters); the time is the",
           "HUD timer at the winning kill, the median over the won seeds; stars are the mean over the won seeds.", "",
           "| Level | Mode | Won | Win rate | Median time to win | Third mission | Stars (mean) | 3 stars |",
           "|---|---|---|---|---|---|---|---|"]
    for mode, scene, s in rows:
        median = f"{s['median_s']:.1f} s" if s["median_s"] is not None else "-"
        out.append(f"| {scene} | {names[mode]} | {s['wins']}/{s['seeds']} | {s['rate']:.0f} % | {median} | "
                   f"{third_mission(assets, scene)} | {s['stars']:.1f} | {s['three_stars']} |")
    problems = curve_problems(rows)
    out += ["", "The rules the curve keeps: the first two levels won in at least 90 % of seeds, the last three of the",
            "last mode in 30-60 %, no level after the third won in every seed, none below 25 %, and each mode's second",
            "half harder than its first. " + ("All hold." if not problems else "Broken: " + "; ".join(problems) + "."),
            "", "![The curve: win rate per level](levels_curve.svg)", "", TABLE_END]
    return "\n".join(out)


def svg(modes, rows):
    w, h, left, right, top, bottom = 1200, 520, 70, 20, 50, 70
    pw, ph = w - left - right, h - top - bottom
    n = len(rows)
    x = lambda i: left + (i + 0.5) * pw / n
    y = lambda rate: top + ph * (1 - rate / 100.0)
    colour = {key: MODE_COLOURS[i % len(MODE_COLOURS)] for i, (key, _, _) in enumerate(modes)}
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}" '
             'font-family="DejaVu Sans, sans-serif" font-size="14">',
             f'<rect width="{w}" height="{h}" fill="#1F2430"/>',
             f'<text x="{left}" y="30" fill="#FFFFFF" font-size="20" font-weight="bold">Bot win rate per level</text>',
             # The target bands: the opening levels above 90 %, the closing levels between 30 and 60 %.
             f'<rect x="{left}" y="{y(100)}" width="{pw}" height="{y(90) - y(100)}" fill="#59C36A" opacity="0.12"/>',
             f'<rect x="{left}" y="{y(60)}" width="{pw}" height="{y(30) - y(60)}" fill="#F2A03D" opacity="0.12"/>',
             f'<line x1="{left}" x2="{left + pw}" y1="{y(25)}" y2="{y(25)}" stroke="#E5534B" stroke-dasharray="6 4"/>']
    for rate in range(0, 101, 20):
        parts.append(f'<line x1="{left}" x2="{left + pw}" y1="{y(rate)}" y2="{y(rate)}" stroke="#3A4050"/>')
        parts.append(f'<text x="{left - 10}" y="{y(rate) + 5}" fill="#C9CED8" text-anchor="end">{rate} %</text>')
    for key, name, _ in modes:
        idx = [i for i, (m, _, _) in enumerate(rows) if m == key]
        if not idx:
            continue
        a, b = idx[0], idx[-1]
        parts.append(f'<text x="{(x(a) + x(b)) / 2}" y="{h - 20}" fill="{colour[key]}" text-anchor="middle" '
                     f'font-weight="bold">{name}</text>')
        if a > 0:
            sep = left + a * pw / n
            parts.append(f'<line x1="{sep}" x2="{sep}" y1="{top}" y2="{top + ph}" stroke="#5B6270"/>')
        points = " ".join(f"{x(i):.1f},{y(rows[i][2]['rate']):.1f}" for i in idx)
        parts.append(f'<polyline points="{points}" fill="none" stroke="{colour[key]}" stroke-width="3"/>')
        for i in idx:
            level = rows[i][1].rsplit("_", 1)[1]
            parts.append(f'<circle cx="{x(i):.1f}" cy="{y(rows[i][2]["rate"]):.1f}" r="5" fill="{colour[key]}">'
                         f'<title>{rows[i][1]}: {rows[i][2]["rate"]:.0f} %</title></circle>')
            parts.append(f'<text x="{x(i):.1f}" y="{top + ph + 20}" fill="#C9CED8" text-anchor="middle" '
                         f'font-size="11">{level}</text>')
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def write_doc(path, text):
    doc = open(path).read() if os.path.exists(path) else "# Levels\n\n"
    if TABLE_BEGIN in doc and TABLE_END in doc:
        head, rest = doc.split(TABLE_BEGIN, 1)
        doc = head + text + rest.split(TABLE_END, 1)[1]
    else:
        doc = doc.rstrip("\n") + "\n\n## The measured curve\n\n" + text + "\n"
    with open(path, "w") as f:
        f.write(doc)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--game", default=os.path.join(ROOT, "build", "stickbrawl"))
    ap.add_argument("--assets", default=os.path.join(ROOT, "assets"))
    ap.add_argument("--seeds", type=int, default=20)
    ap.add_argument("--first-seed", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=6, help="matches played at once (the machine is shared)")
    ap.add_argument("--seconds", type=float, default=300, help="simulated seconds a match may last")
    ap.add_argument("--only", default="", help="play only this level, or the levels whose name starts so; writes nothing")
    ap.add_argument("--doc", default=os.path.join(ROOT, "docs", "LEVELS.md"))
    ap.add_argument("--chart", default=os.path.join(ROOT, "docs", "levels_curve.svg"))
    ap.add_argument("--check", action="store_true", help="exit 1 when the curve breaks a rule")
    args = ap.parse_args()
    if not os.access(args.game, os.X_OK):
        sys.exit(f"balance: no game at {args.game}; build it first (scripts/build.sh build)")

    modes = catalogue(args.assets)
    every = [(key, scene) for key, _, scenes in modes for scene in scenes]
    exact = [(key, scene) for key, scene in every if scene == args.only]
    levels = exact or [(key, scene) for key, scene in every if scene.startswith(args.only)]
    seeds = range(args.first_seed, args.first_seed + args.seeds)
    runs = {scene: [] for _, scene in levels}
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        jobs = {pool.submit(play, args.game, args.assets, scene, seed, args.seconds): scene
                for _, scene in levels for seed in seeds}
        for done in concurrent.futures.as_completed(jobs):
            runs[jobs[done]].append(done.result())
    rows = [(key, scene, summarise(runs[scene])) for key, scene in levels]
    for key, scene, s in rows:
        median = f"{s['median_s']:.1f}" if s["median_s"] is not None else "-"
        print(f"{scene:12} {s['wins']:3}/{s['seeds']:<3} {s['rate']:5.0f} %  median {median:>6} s  "
              f"stars {s['stars']:.1f}")
    problems = curve_problems(rows) if not args.only else []
    for p in problems:
        print("curve:", p)
    if not args.only:
        write_doc(args.doc, table(modes, rows, args.seeds, args.assets))
        with open(args.chart, "w") as f:
            f.write(svg(modes, rows))
        print(f"wrote {os.path.relpath(args.doc)} and {os.path.relpath(args.chart)}")
    return 1 if args.check and problems else 0


if __name__ == "__main__":
    sys.exit(main())
