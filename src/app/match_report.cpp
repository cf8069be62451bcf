/*
 * Gathers the figures of a run by comparing the scene after each frame with what was remembered
 * from the frame before. observe() drives it: it notices scene loads, walks the fighters, weapons,
 * bullets and bodies, and hands the match state, revives and camera framing to the watch methods.
 * Counts that belong to one scene are folded into run totals when the next scene loads. print()
 * only reads what was gathered, and sorts a copy of the frame times for the percentiles.
 */
#include "app/match_report.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <numeric>
#include <ostream>

#include "app/match_view.h"
#include "camera/CameraScript.h"
#include "fighter/HealthScript.h"
#include "match/BoosterManager.h"
#include "match/EndlessModeManager.h"
#include "match/GUIScreenSpace.h"
#include "match/MissionManager.h"
#include "menus/CoinManager.h"
#include "platform/render/camera.h"
#include "platform/physics/body.h"
#include "platform/physics/joints.h"
#include "weapons/BulletPistol.h"
#include "weapons/PickUpWeapon.h"

namespace sb::app {

MatchReport::MatchReport(Runtime& rt) : rt_(rt), coinsAtStart_(CoinManager::coin) {}

// Once the endless level has given a score, it replaces the deaths counted here instead of adding
// to them. With 7 kills from earlier scenes and 4 deaths seen, the answer is 11; with an endless
// score of 3 it is 10.
int MatchReport::kills() const { return killsBefore_ + (endlessKills_ >= 0 ? endlessKills_ : killsHere_); }

int MatchReport::coinsEarned() const { return CoinManager::coin - coinsAtStart_; }

// A restart or the next level: what the last scene counted is kept, its fighters are forgotten.
void MatchReport::newScene() {
  // Has to come first, since kills() reads the two counters that the next lines reset.
  killsBefore_ = kills();
  killsHere_ = 0;
  endlessKills_ = -1;
  boostersBefore_ += boostersHere_;
  boostersHere_ = 0;
  ended_ = false;
  fighters_.clear();
  hands_.clear();
  bullets_.clear();
}

void MatchReport::watchMatch() {
  const MatchView m = readMatch(rt_);
  // Assigned, not added: usedCount is already a running count, and newScene() adds its last value
  // to the total.
  if (const auto* boosters = rt_.findObjectOfType<BoosterManager>(true)) boostersHere_ = boosters->usedCount;
  if (m.endless)
    if (const auto* spawner = EndlessModeManager::Instance_.get()) endlessKills_ = spawner->count;
  // Without a match, the verdict observe() reached from the living and dead fighters stands.
  if (!m.isMatch) return;
  over_ = m.ended;
  // The end screen stays up for many frames, so the result is taken only on the first of them.
  // Otherwise one win would raise levelsWon_ on every frame.
  if (m.ended && !ended_) {
    result_ = m.result;
    if (m.result == "win") ++levelsWon_;
    if (const auto* hud = GUIScreenSpace::Instance.get(); hud && !m.endless) matchSeconds_ = hud->timer;
    // Stars count only when won: a loss shows its marks but stores none.
    if (const auto* missions = MissionManager::Instance.get(); missions && !m.endless && !m.twoPlayer)
      stars_ = m.result == "win" ? missions->stars : 0;
  }
  ended_ = m.ended;
}

void MatchReport::observe(double frameMs) {
  const auto now = std::chrono::steady_clock::now();
  // The first call comes when its frame is already over, so the start of the run is set back by
  // that frame's length.
  if (frameMs_.empty())
    firstFrame_ = now - std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double, std::milli>(frameMs));
  frameMs_.push_back(frameMs);
  bool freshScene = false;  // loaded at the end of this frame: nothing of it has run yet
  if (rt_.sceneLoads() != sceneLoads_) {
    // The count starts at -1, so the first scene seen is not taken for a change of scene.
    if (sceneLoads_ >= 0) newScene();
    sceneLoads_ = rt_.sceneLoads();
    freshScene = true;
  }
  int alive[2] = {0, 0}, seen[2] = {0, 0};
  // Rebuilt every frame so that a destroyed fighter's address can never be mistaken for a new one.
  std::map<const void*, FighterSeen> seenNow;
  // Pooled enemies wait inactive; they count once they are in the fight.
  for (HealthScript* h : rt_.findObjectsOfType<HealthScript>()) {
    auto old = fighters_.find(h);
    // A fighter seen for the first time starts from its present damage and death state, so what it
    // arrived with counts as neither a hit nor a death.
    FighterSeen& f = seenNow[h] = old != fighters_.end() ? old->second : FighterSeen{h->dame, h->deathed, h->isPlayer};
    f.player = h->isPlayer;
    // A rise in damage is one hit for the other side, however large: from 10 to 30 in one frame
    // adds 1, even if several blows landed.
    if (h->dame > f.dame) (f.player ? hitsByEnemies_ : hitsByPlayer_) += 1;
    f.dame = h->dame;  // a revive or the health booster may also lower it
    // Only the change from living to dead counts. A fighter that was revived and falls again is
    // therefore a second death.
    if (h->deathed && !f.dead) {
      ++deaths_;
      if (!f.player) ++killsHere_;
      if (firstDeath_ < 0) firstDeath_ = rt_.time().realtimeSinceStartup();
    }
    f.dead = h->deathed;
    watchRevive(*h, f);
    const int side = f.player ? 0 : 1;
    ++seen[side];
    if (!h->deathed) {
      ++alive[side];
      // Drift is the gap between the two anchor points of a joint, which coincide while the weld
      // holds. Dead fighters are left out.
      for (auto& j : h->fixedJoints)
        if (j && j->isActiveAndEnabled() && j->native())
          maxDrift_ = std::max(maxDrift_, distance(j->worldAnchor(), j->worldConnectedAnchor()));
    }
  }
  fighters_ = std::move(seenNow);
  // Provisional: in a scene with a match, watchMatch() replaces it. Three enemies seen and none
  // alive gives true, while a side with nobody seen is ignored.
  over_ = (seen[0] > 0 && alive[0] == 0) || (seen[1] > 0 && alive[1] == 0);
  if (!freshScene) watchMatch();  // a match ends at its end screen, not at the first side that falls

  std::map<const void*, bool> hands, bullets;
  for (PickUpWeapon* p : rt_.findObjectsOfType<PickUpWeapon>()) {
    // A weapon not seen before reads as not picked, so one that is already held at first sight
    // counts as a pick-up.
    if (p->picked && !hands_[p]) ++weaponsPicked_;
    hands[p] = p->picked;
  }
  for (BulletPistol* b : rt_.findObjectsOfType<BulletPistol>(true)) {
    // A bullet counts again when its flag has dropped and risen once more, which lets a reused
    // bullet be counted for each shot.
    if (b->shooted && !bullets_[b]) ++shotsFired_;
    bullets[b] = b->shooted;
  }
  watchFraming();
  hands_ = std::move(hands);
  bullets_ = std::move(bullets);
  for (Body* b : rt_.findObjectsOfType<Body>()) {
    const Vec2 p = b->position();
    // Counted per body and frame, so one bad body over 10 frames adds 10. Such positions stay out
    // of the maximum, which an infinite one would spoil for good.
    if (!std::isfinite(p.x) || !std::isfinite(p.y))
      ++nonFinite_;
    else
      maxDistance_ = std::max(maxDistance_, p.length());
  }
  // Read last, so that the time spent in this method is part of the run's wall time.
  lastObserved_ = std::chrono::steady_clock::now();
}

void MatchReport::watchRevive(HealthScript& h, FighterSeen& f) {
  const Vec3 centre = h.centerTrans ? h.centerTrans->position() : h.object().position();
  const double now = rt_.time().realtimeSinceStartup();
  if (h.inRevive && !f.inRevive) ++revives_;
  if (!h.inRevive && f.inRevive) f.holdEnded = now;
  const double dt = rt_.time().unscaledDeltaTime();
  // The frame in which the hold ends is skipped, because its movement began while the fighter was
  // still held. After that, 0.5 units in a 0.02 s frame gives 25 units per second. Both the window
  // and the step use unscaled time, so game speed does not alter them.
  if (f.holdEnded >= 0 && now - f.holdEnded <= 2.0 && now > f.holdEnded && dt > 0)
    maxSpeedAfterRevive_ = std::max(maxSpeedAfterRevive_, static_cast<float>(distance(centre, f.centre) / dt));
  // Stored last, since the checks above need the values of the previous frame.
  f.inRevive = h.inRevive;
  f.centre = centre;
}

void MatchReport::watchFraming() {
  const CameraScript* framing = CameraScript::Instance;
  const Camera* view = framing ? framing->object().getComponent<Camera>() : nullptr;
  if (!view) return;
  // A missing point or a dead fighter does not count as outside. The view spans 0 to 1 on both
  // axes, and its edges are inside.
  auto outside = [&](const SceneObject* point) {
    if (!point) return false;
    const HealthScript* h = point->getComponentInParent<HealthScript>();
    if (h && h->deathed) return false;
    const Vec3 v = view->worldToViewport(point->position());
    return v.x < 0 || v.x > 1 || v.y < 0 || v.y > 1;
  };
  bool any = outside(framing->player.get());
  for (const auto& entry : framing->enemiesTrans) any = any || outside(entry.get());
  // One per frame, however many fighters are out of view.
  if (any) ++offscreenFrames_;
}

void MatchReport::print(std::ostream& out) const {
  std::vector<double> sorted = frameMs_;
  std::sort(sorted.begin(), sorted.end());
  const double mean = sorted.empty() ? 0 : std::accumulate(sorted.begin(), sorted.end(), 0.0) / sorted.size();
  // Picks by rank without interpolating: of 200 sorted frames, 99 percent gives index 198. The cap
  // matters at 100 percent, where the index would be one past the end.
  const auto at = [&sorted](std::size_t percent) {
    return sorted.empty() ? 0 : sorted[std::min(sorted.size() - 1, sorted.size() * percent / 100)];
  };
  const double total = std::accumulate(sorted.begin(), sorted.end(), 0.0);
  const double wallMs = std::chrono::duration<double, std::milli>(lastObserved_ - firstFrame_).count();
  // These settings stay on the caller's stream after the report is printed.
  out << std::fixed << std::setprecision(3);
  out << "scene: " << rt_.activeSceneName() << '\n';
  out << "result: " << result_ << '\n';
  out << "kills: " << kills() << '\n';
  out << "coins_earned: " << coinsEarned() << '\n';
  if (stars_ < 0)
    out << "stars: none\n";
  else
    out << "stars: " << stars_ << '\n';
  out << "levels_won: " << levelsWon_ << '\n';
  if (matchSeconds_ < 0)
    out << "match_s: none\n";
  else
    out << "match_s: " << matchSeconds_ << '\n';
  out << "boosters_used: " << boostersUsed() << '\n';
  out << "simulated_s: " << rt_.time().realtimeSinceStartup() << '\n';
  out << "frames: " << rt_.time().frameCount() << '\n';
  out << "physics_steps: " << rt_.physicsSteps() << '\n';
  out << "hits_by_player: " << hitsByPlayer_ << '\n';
  out << "hits_by_enemies: " << hitsByEnemies_ << '\n';
  out << "deaths: " << deaths_ << '\n';
  if (firstDeath_ < 0)
    out << "first_death_s: none\n";
  else
    out << "first_death_s: " << firstDeath_ << '\n';
  out << "max_weld_drift: " << maxDrift_ << '\n';
  out << "weapons_picked: " << weaponsPicked_ << '\n';
  out << "shots_fired: " << shotsFired_ << '\n';
  out << "non_finite_positions: " << nonFinite_ << '\n';
  out << "max_body_distance: " << maxDistance_ << '\n';
  out << "offscreen_frames: " << offscreenFrames_ << '\n';
  out << "revives: " << revives_ << '\n';
  out << "max_speed_after_revive: " << maxSpeedAfterRevive_ << '\n';
  out << "frame_ms_mean: " << mean << '\n';
  out << "frame_ms_p50: " << at(50) << '\n';
  out << "frame_ms_p99: " << at(99) << '\n';
  out << "frame_ms_max: " << (sorted.empty() ? 0 : sorted.back()) << '\n';
  // The whole run's wall time over the sum of its frames: what the bot and this report add.
  out << "wall_over_frames: " << (total > 0 ? wallMs / total : 0) << '\n';
}

}  // namespace sb::app
