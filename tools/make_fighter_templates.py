#!/usr/bin/env python3
"""Writes the fighter templates (assets/templates/fighters/*.json) and the rig's resource templates.

A fighter is described by a few proportions and tuning values; the script lays the ragdoll out (segments,
welds with matching anchors, sprites, hit/attack labels, weapon hands, attack-range zones) and checks that no
two solid boxes that may collide overlap in the rest pose. Run it from the repository root after a change.
"""
import json
import math
import os
import sys

KNEE = 0.9678017           # the knee hinge's anchor in the lower leg's local space (set by the body part)
LOWER_LEG = 2 * KNEE       # so the knee sits exactly at the top end of the shin
# A part's weld ends no step stretched further than this: a hard blow on a light part (a hazard, a weapon) can
# leave the solver with the part torn off by a fifth of a unit for a few steps, which reads as a broken rig.
MAX_STRETCH = 0.08
HAND_REACH = 4.0           # the radius of a weapon hand's reach, in segment widths


def zone_layer(side):
    return "PlayerZone" if side == "Player" else "EnemyZone"
PLAYER_CENTRE_Y = -2.71    # where a revive puts the player's centre point under the root

NECK, CHEST, BELLY = "1Quad_Nect ", "2Quad_NECT (2)_1_top", "1Quad_Nect (1)_2_bot"
ARM_L, ARM_R = "2Quad_Hand_Left", "2Quad_Hand_Right"
HAND_L, HAND_R = "2Quad_Hand_Left (1)", "2Quad_Hand_Right(1)"
THIGH_L, THIGH_R = "3Quad_Leg_Left", "3Quad_Leg_Right"
SHIN_L, SHIN_R = "3Quad_Leg_Left (1)", "3Quad_Leg_Right (1)"
HEAD = "HeadPlayer"
CORE = "Core"  # the main body: an invisible mass at the centre point, welded rigidly into the belly

# Pairs the body parts tell the physics engine to ignore (own box collider vs a sibling's).
IGNORED = {frozenset((THIGH_L, BELLY)), frozenset((THIGH_L, SHIN_L)), frozenset((THIGH_R, BELLY)),
           frozenset((THIGH_R, SHIN_R))}
# Extra colliders the body parts add: template, size (must match the template files written below), ignored sibling.
EXTRA = {CHEST: ("Fixleg/BoxCollider_Body", (0.62, 0.6), BELLY),
         ARM_L: ("Fixleg/BoxCollider_HandLeft", (0.3, 0.6), HAND_L),
         ARM_R: ("Fixleg/BoxCollider_HandRight", (0.3, 0.6), HAND_R),
         THIGH_L: ("Fixleg/BoxCollider", (0.32, 0.8), SHIN_L),
         THIGH_R: ("Fixleg/BoxCollider", (0.32, 0.8), SHIN_R)}


def hexc(rgb, a=1.0):
    return "#%02X%02X%02X%02X" % (*rgb, round(a * 255))


def rgb(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def r3(v):
    return round(v, 4)


class Seg:
    """A body part laid along a segment; local +y points from the far end to the near (proximal) end."""

    def __init__(self, name, near, far, width):
        self.name, self.near, self.far, self.width = name, near, far, width
        dx, dy = near[0] - far[0], near[1] - far[1]
        self.length = math.hypot(dx, dy)
        self.rot = math.degrees(math.atan2(dy, dx)) - 90.0
        self.centre = ((near[0] + far[0]) / 2, (near[1] + far[1]) / 2)

    def to_local(self, p):
        a = math.radians(-self.rot)
        x, y = p[0] - self.centre[0], p[1] - self.centre[1]
        return (x * math.cos(a) - y * math.sin(a), x * math.sin(a) + y * math.cos(a))

    def end_local(self):
        return (0.0, -self.length / 2)


class Head(Seg):
    def __init__(self, radius):
        self.name, self.width = HEAD, 2 * radius
        self.length, self.rot, self.centre = 2 * radius, 0.0, (0.0, 0.0)
        self.near, self.far = (0.0, -radius), (0.0, radius)


def layout(f):
    g = f["geometry"]
    r = g["head"]
    neck_top = (0.0, -0.9 * r)
    shoulder_y = neck_top[1] - g["neck"]
    waist_y = shoulder_y - g["chest"]
    hip_y = waist_y - g["belly"]
    parts = {HEAD: Head(r),
             NECK: Seg(NECK, (0, shoulder_y), neck_top, g["limb"] * 0.85),
             CHEST: Seg(CHEST, (0, shoulder_y), (0, waist_y), g["torso"]),
             BELLY: Seg(BELLY, (0, waist_y), (0, hip_y), g["torso"])}
    parts[CHEST].near, parts[CHEST].far = (0, waist_y), (0, shoulder_y)  # welded to the belly at the waist
    for side, arm, hand, thigh, shin in ((-1, ARM_L, HAND_L, THIGH_L, SHIN_L), (1, ARM_R, HAND_R, THIGH_R, SHIN_R)):
        sh = (side * g["shoulderX"], shoulder_y - 0.18)
        a = math.radians(g["armOut"])
        elbow = (sh[0] + side * g["upperArm"] * math.sin(a), sh[1] - g["upperArm"] * math.cos(a))
        b = math.radians(g["foreUp"])
        fist = (elbow[0] + side * g["foreArm"] * math.sin(b), elbow[1] + g["foreArm"] * math.cos(b))
        parts[arm] = Seg(arm, sh, elbow, g["limb"])
        parts[hand] = Seg(hand, elbow, fist, g["limb"])
        hip = (side * g["hipX"], hip_y + 0.12)
        c = math.radians(g["spread"])
        knee = (hip[0] + side * g["upperLeg"] * math.sin(c), hip[1] - g["upperLeg"] * math.cos(c))
        parts[thigh] = Seg(thigh, hip, knee, g["limb"] * 1.1)
        parts[shin] = Seg(shin, knee, (knee[0], knee[1] - LOWER_LEG), g["limb"])
    return parts


# part -> (neighbour it is welded to, name of the weld point)
WELDS = {HEAD: CHEST, NECK: CHEST, CHEST: BELLY, BELLY: CORE, ARM_L: CHEST, ARM_R: CHEST, HAND_L: ARM_L,
         HAND_R: ARM_R, THIGH_L: BELLY, THIGH_R: BELLY, SHIN_L: THIGH_L, SHIN_R: THIGH_R}
# Frequencies the body parts do not set themselves.
OWN_FREQUENCY = {HEAD: 12.0}


def weld_point(parts, name, centre_y):
    if name == BELLY:
        return (0.0, centre_y)
    return parts[name].near


def local_of(parts, name, p, centre_y):
    if name == "":
        return p  # the root sits at the figure's origin, unrotated
    if name == CORE:
        return (p[0], p[1] - centre_y)
    return parts[name].to_local(p)


def corners(seg, size=None):
    w, l = size if size else (seg.width, seg.length)
    a = math.radians(seg.rot)
    out = []
    for sx, sy in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
        x, y = sx * w / 2, sy * l / 2
        out.append((seg.centre[0] + x * math.cos(a) - y * math.sin(a), seg.centre[1] + x * math.sin(a) + y * math.cos(a)))
    return out


def overlap(pa, pb):
    for poly in (pa, pb):
        for i in range(4):
            x1, y1 = poly[i]
            x2, y2 = poly[(i + 1) % 4]
            nx, ny = y2 - y1, x1 - x2
            da = [nx * x + ny * y for x, y in pa]
            db = [nx * x + ny * y for x, y in pb]
            if max(da) <= min(db) or max(db) <= min(da):
                return False
    return True


def collider_size(seg):
    """Solid boxes stop short of the joints so that non-welded neighbours do not start in contact."""
    if seg.name == HEAD:
        return (seg.width * 0.9, seg.width * 0.9)
    return (seg.width, max(seg.length - seg.width * 0.9, seg.length * 0.6))


def check_overlaps(f, parts):
    boxes = []
    for name, seg in parts.items():
        w, l = collider_size(seg)
        boxes.append((name, name, corners(seg, (w, l))))
        if name in EXTRA:
            boxes.append((name, "extra:" + EXTRA[name][2], corners(seg, EXTRA[name][1])))
    bad = []
    for i in range(len(boxes)):
        for j in range(i + 1, len(boxes)):
            a, ka, pa = boxes[i]
            b, kb, pb = boxes[j]
            if a == b or WELDS.get(a) == b or WELDS.get(b) == a:
                continue
            if frozenset((a, b)) in IGNORED and not (ka.startswith("extra") or kb.startswith("extra")):
                continue
            if ka == "extra:" + b or kb == "extra:" + a:
                continue
            if overlap(pa, pb):
                bad.append((ka, kb))
    if bad:
        sys.exit("%s: boxes overlap in the rest pose: %s" % (f["name"], bad))


def sprite(shape, size, color, order=0, offset=None):
    s = {"type": "Sprite", "shape": shape, "size": [r3(size[0]), r3(size[1])], "color": color, "sortingOrder": order}
    if offset:
        s["offset"] = [r3(offset[0]), r3(offset[1])]
    return s


def part_object(f, parts, name, centre_y):
    seg = parts[name]
    side = f["side"]
    dark = hexc(rgb(f["colorNormal"]))
    kinds = f["kinds"]
    masses = f["masses"]
    comps = [{"type": "Body", "mass": masses[name], "linearDamping": f["linearDamping"], "angularDamping": 0.3}]
    col = {"type": "BoxCollider", "size": [r3(v) for v in collider_size(seg)], "friction": 0.6}
    comps.append(col)
    jp = weld_point(parts, name, centre_y)
    conn = WELDS[name]
    joint = {"type": "FixedJoint", "connectedBody": conn, "anchor": [r3(v) for v in seg.to_local(jp)],
             "connectedAnchor": [r3(v) for v in local_of(parts, conn, jp, centre_y)],
             "autoConfigureConnectedAnchor": False, "dampingRatio": 1.0, "maxStretch": MAX_STRETCH}
    if name in OWN_FREQUENCY:
        joint["frequency"] = OWN_FREQUENCY[name]
    comps.append(joint)
    children = []
    if name == HEAD:
        comps.append(sprite("circle", (seg.width, seg.width), dark))
        children.append({"name": "Band", "tag": "BLOCKCOLOR",
                         "components": [sprite("box", (seg.width * 0.96, seg.width * 0.17), hexc(rgb(f["accent"])), 4,
                                               (0, seg.width * 0.16))]})
        children.append({"name": "DameOverlay", "tag": "BLOCKCOLOR",
                         "components": [sprite("circle", (seg.width * 0.86, seg.width * 0.86), "#00000000", 3)]})
    else:
        comps.append(sprite("box", (seg.width, seg.length + seg.width * 0.5), dark))
    if name == CHEST:
        children.append({"name": "DameOverlay", "tag": "BLOCKCOLOR",
                         "components": [sprite("box", (seg.width * 0.8, seg.length * 0.9), "#00000000", 3)]})
    kind = kinds[name]
    swap = {"type": "SwapColorOnHit", "nameTag": "", "nameTagAttack": "", "isLeg": False, "LegLess": None,
            "modeBoxer_Fix": False, "isColorLocal": False, "ColorLocal": dark, "goTrigger": None}
    if kind == "Attack":
        swap["nameTagAttack"] = "Attack"
    else:
        swap["nameTag"] = kind
    end = seg.end_local()
    if kind == "Attack" or name in (THIGH_L, THIGH_R):
        children.append({"name": "PointForce", "position": [r3(end[0]), r3(end[1]), 0]})
    if name in (HAND_L, HAND_R):
        swap["isLeg"] = True
        swap["LegLess"] = SHIN_L if name == HAND_L else SHIN_R
        children.append({"name": "PointWeapon", "position": [r3(end[0]), r3(end[1]), 0]})
        children.append({"name": "Fist", "components": [sprite("circle", (seg.width * 1.9, seg.width * 1.9), dark, 0,
                                                               None)],
                         "position": [r3(end[0]), r3(end[1]), 0]})
    if name in (HAND_L, HAND_R) and kind != "Attack":
        # A guarding hand's reach: the other side's fists and feet coming this close push it away (and its
        # fighter) while it holds a weapon. On the zone layer of its side, so its own side never sets it off.
        children.append({"name": "Reach", "layer": zone_layer(side), "position": [r3(end[0]), r3(end[1]), 0],
                         "components": [{"type": "CircleCollider", "isTrigger": True,
                                         "radius": r3(seg.width * HAND_REACH), "density": 0.0}]})
    if name in (HAND_L, HAND_R):
        comps.append({"type": "PickUpWeapon", "pointWeapon": name + "/PointWeapon", "isLeft": name == HAND_L})
    if name in (SHIN_L, SHIN_R):
        out = -1 if name == SHIN_L else 1
        children.append({"name": "Foot", "position": [r3(end[0] + out * seg.width * 0.35), r3(end[1]), 0],
                         "components": [sprite("box", (seg.width * 2.1, seg.width * 0.95), dark)]})
    if kind == "Attack":
        blow = "KICK" if name in (SHIN_L, SHIN_R) else "PUNCH"
        comps.append({"type": "TypeAttack", "typeAttack": blow})
    zone = f["zones"].get(name)
    if zone:
        # The zone's own layer meets what the side's parts meet, less that side's own parts: nothing of its
        # own side ever strikes it, and every such overlap would be a trigger event a step.
        ztag = "SLOW_PLAYER" if side == "Player" else "SLOWTRIGGER"
        children.append({"name": "AttackRange", "tag": ztag, "layer": zone_layer(side),
                         "components": [{"type": "CircleCollider", "isTrigger": True, "radius": zone,
                                         "density": 0.0}]})
        swap["goTrigger"] = name + "/AttackRange"
    comps.append(swap)
    obj = {"name": name, "layer": f["layer"], "position": [r3(seg.centre[0]), r3(seg.centre[1]), 0],
           "rotation": r3(seg.rot), "components": comps}
    if children:
        obj["children"] = children
    return obj


def fighter(f):
    parts = layout(f)
    check_overlaps(f, parts)
    centre_y = f.get("centreY", PLAYER_CENTRE_Y)
    belly = parts[BELLY]
    if not (belly.far[1] < centre_y < belly.near[1]):
        sys.exit("%s: the centre point must lie inside the belly" % f["name"])
    side = f["side"]
    t = f["tuning"]
    hit_c = f["colorHit"]
    m = f["masses"]
    belly_anchor = [r3(v) for v in parts[BELLY].to_local((0.0, centre_y))]
    root_comps = [
        # The root follows the figure (its centre point is the camera's and the enemies' target): a light body
        # welded to the core at the centre point. Its shape has no density, so it has no inertia and keeps its
        # facing. Its small circle meets only the arena (layer "FighterCore"), so that once the welds are off at
        # death it comes to rest instead of falling out.
        {"type": "Body", "mass": m["root"], "linearDamping": f["linearDamping"], "angularDamping": 0.3},
        {"type": "CircleCollider", "radius": 0.15, "offset": [0, r3(centre_y)], "density": 0.0},
        {"type": "FixedJoint", "connectedBody": CORE, "anchor": [0, r3(centre_y)], "connectedAnchor": [0, 0],
         "autoConfigureConnectedAnchor": False},
        {"type": "SetupScript", "colorNormal": hexc(rgb(f["colorNormal"])), "colorHit": hit_c,
         "coloHitA": f["coloHitA"], "nameLayer_body": side, "timedelay": f["timedelay"],
         "fix_nameOfLayer": f["layer"], "autoAttack": True, "ratioAttack": f["ratioAttack"]},
        {"type": "MovementScript", "rigi2d": CORE, "moveSpeed": t["moveSpeed"], "gravity": t["gravity"],
         "power": t["power"], "timeLockControl": t["timeLockControl"]},
        {"type": "HealthScript", "health": t["health"], "dame": 0,
         "SPR_S_C": [HEAD + "/DameOverlay", CHEST + "/DameOverlay"], "endlessMode": False},
    ]
    # The main body is turned by setting its angle about its origin, so its origin and its weld into the belly
    # are one point. Its shape has no density: with no inertia of its own, physics never turns it, and the
    # figure's facing is exactly the steering's spin.
    core = {"name": CORE, "layer": "FighterCore", "position": [0, r3(centre_y), 0], "components": [
        {"type": "Body", "mass": m["core"], "linearDamping": f["linearDamping"], "angularDamping": 0.3},
        {"type": "CircleCollider", "radius": 0.15, "density": 0.0},
        {"type": "FixedJoint", "connectedBody": BELLY, "anchor": [0, 0], "connectedAnchor": belly_anchor,
         "autoConfigureConnectedAnchor": False}]}
    if side == "Player":
        root_comps.append({"type": "PlayerMovement", "movement": ""})
    else:
        root_comps.append({"type": "EnemyMovement", "movement": "", "rangeAttack": t["rangeAttack"]})
    order = [BELLY, CHEST, NECK, HEAD, ARM_L, HAND_L, ARM_R, HAND_R, THIGH_L, SHIN_L, THIGH_R, SHIN_R]
    children = [core] + [part_object(f, parts, n, centre_y) for n in order]
    centre = "FollowPoint" if side == "Player" else "CenterPoint"
    children.append({"name": centre, "position": [0, r3(centre_y), 0], "components": [{"type": "AutoCheckOut"}]})
    return {"root": {"name": f["name"], "tag": side, "layer": "FighterCore", "components": root_comps,
                     "children": children}}


def masses(scale):
    base = {"root": 0.2, "core": 0.5, HEAD: 0.5, NECK: 0.2, CHEST: 0.8, BELLY: 0.8, ARM_L: 0.3, ARM_R: 0.3, HAND_L: 0.3,
            HAND_R: 0.3, THIGH_L: 0.55, THIGH_R: 0.55, SHIN_L: 0.5, SHIN_R: 0.5}
    return {k: r3(v * scale) for k, v in base.items()}


def kinds(left_hand, right_hand=None):
    return {HEAD: "HEAD", NECK: "BODY", CHEST: "BODY", BELLY: "BODY", ARM_L: "ARM", ARM_R: "ARM",
            HAND_L: left_hand, HAND_R: right_hand or left_hand, THIGH_L: "LEG", THIGH_R: "LEG", SHIN_L: "Attack",
            SHIN_R: "Attack"}


STANDARD = {"head": 0.6, "neck": 0.42, "chest": 1.15, "belly": 1.25, "torso": 0.44, "limb": 0.26,
            "shoulderX": 0.12, "armOut": 55, "upperArm": 1.25, "foreUp": 15, "foreArm": 1.2, "hipX": 0.2,
            "spread": 13, "upperLeg": 1.8}

FIGHTERS = [
    {"name": "Player", "file": "Player", "side": "Player", "layer": "Player1",
     "colorNormal": "#1E2430", "accent": "#2F80ED", "colorHit": "#FF3B30", "coloHitA": "#FFE3DE",
     "timedelay": 0.3, "ratioAttack": 100, "linearDamping": 0.15,
     "geometry": STANDARD, "masses": masses(1.0), "kinds": kinds("Attack"),
     "zones": {CHEST: 2.6, HEAD: 1.4},
     "tuning": {"moveSpeed": 8.0, "power": 300.0, "timeLockControl": 0.8, "gravity": 1.5, "health": 20}},
    {"name": "Brawler", "file": "EnemyBrawler", "side": "Enemy", "layer": "Enemy1", "centreY": -2.7,
     "colorNormal": "#7A1F1F", "accent": "#F2C14E", "colorHit": "#FFFFFF", "coloHitA": "#FF8A80",
     "timedelay": 0.3, "ratioAttack": 55, "linearDamping": 0.15,
     "geometry": dict(STANDARD, head=0.64, chest=1.25, belly=1.3, torso=0.5, limb=0.29, upperArm=1.3,
                      upperLeg=1.9),
     "masses": masses(1.1), "kinds": kinds("Attack"), "zones": {CHEST: 1.8, HEAD: 1.0},
     "tuning": {"moveSpeed": 6.5, "power": 260.0, "timeLockControl": 0.6, "gravity": 1.5, "health": 10,
                "rangeAttack": 3.2}},
    {"name": "Runt", "file": "EnemyRunt", "side": "Enemy", "layer": "Enemy2", "centreY": -2.3,
     "colorNormal": "#1F5C3A", "accent": "#9BE15D", "colorHit": "#FFFFFF", "coloHitA": "#FF8A80",
     "timedelay": 0.25, "ratioAttack": 60, "linearDamping": 0.12,
     "geometry": dict(STANDARD, head=0.52, neck=0.34, chest=0.95, belly=1.05, torso=0.36, limb=0.21,
                      upperArm=1.05, foreArm=1.0, upperLeg=1.45, spread=15),
     "masses": masses(0.75), "kinds": kinds("Attack"), "zones": {CHEST: 1.5, HEAD: 0.8},
     "tuning": {"moveSpeed": 8.5, "power": 220.0, "timeLockControl": 0.5, "gravity": 1.3, "health": 6,
                "rangeAttack": 2.6}},
    {"name": "Brute", "file": "EnemyBrute", "side": "Enemy", "layer": "Enemy3", "centreY": -3.2,
     "colorNormal": "#3F2A63", "accent": "#FF8A3D", "colorHit": "#FFFFFF", "coloHitA": "#FF8A80",
     "timedelay": 0.35, "ratioAttack": 70, "linearDamping": 0.2,
     "geometry": dict(STANDARD, head=0.72, neck=0.5, chest=1.45, belly=1.4, torso=0.6, limb=0.34,
                      shoulderX=0.16, upperArm=1.45, foreArm=1.35, hipX=0.26, upperLeg=2.15, spread=12),
     # The brute guards with its left: that outer arm is a hit part (label "ARM", shown as "HAND") and a weapon
     # hand whose pushes reach the kicking left leg with the same sign; it punches with its right.
     "masses": masses(1.45), "kinds": kinds("ARM", "Attack"), "zones": {CHEST: 2.0, HEAD: 1.1},
     "tuning": {"moveSpeed": 5.0, "power": 400.0, "timeLockControl": 0.8, "gravity": 1.8, "health": 20,
                "rangeAttack": 3.8}},
]


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as fh:
        json.dump(data, fh, indent=1)
        fh.write("\n")


def resource_templates(base):
    for name, (path, size, _) in {**EXTRA}.items():
        write(os.path.join(base, path + ".json"),
              {"root": {"name": path.split("/")[-1], "components": [{"type": "BoxCollider", "size": list(size),
                                                                     "friction": 0.6}]}})
    write(os.path.join(base, "PosFixLeg.json"), {"root": {"name": "PosFixLeg"}})


def main():
    base = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "templates")
    for f in FIGHTERS:
        write(os.path.join(base, "fighters", f["file"] + ".json"), fighter(f))
    resource_templates(base)


if __name__ == "__main__":
    main()
