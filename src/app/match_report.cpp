#include "app/match_report.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <numeric>
#include <ostream>

#include "fighter/HealthScript.h"
#include "platform/physics/body.h"
#include "platform/physics/joints.h"
#include "weapons/BulletPistol.h"
#include "weapons/PickUpWeapon.h"

namespace sb::app {

void MatchReport::observe(double frameMs) {
  const auto now = std::chrono::steady_clock::now();
  if (frameMs_.empty())
    firstFrame_ = now - std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double, std::milli>(frameMs));
  frameMs_.push_back(frameMs);
  int alive[2] = {0, 0}, seen[2] = {0, 0};
  // Rebuilt every frame so that a destroyed fighter's address can never be mistaken for a new one.
  std::map<const void*, FighterSeen> seenNow;
  // Pooled enemies wait inactive; they count once they are in the fight.
  for (HealthScript* h : rt_.findObjectsOfType<HealthScript>()) {
    auto old = fighters_.find(h);
    FighterSeen& f = seenNow[h] = old != fighters_.end() ? old->second : FighterSeen{h->dame, h->deathed, h->isPlayer};
    f.player = h->isPlayer;
    if (h->dame > f.dame) (f.player ? hitsByEnemies_ : hitsByPlayer_) += 1;
    f.dame = h->dame;  // a revive or the health booster may also lower it
    if (h->deathed && !f.dead) {
      ++deaths_;
      if (firstDeath_ < 0) firstDeath_ = rt_.time().realtimeSinceStartup();
    }
    f.dead = h->deathed;
    const int side = f.player ? 0 : 1;
    ++seen[side];
    if (!h->deathed) {
      ++alive[side];
      for (auto& j : h->fixedJoints)
        if (j && j->isActiveAndEnabled() && j->native())
          maxDrift_ = std::max(maxDrift_, distance(j->worldAnchor(), j->worldConnectedAnchor()));
    }
  }
  fighters_ = std::move(seenNow);
  over_ = (seen[0] > 0 && alive[0] == 0) || (seen[1] > 0 && alive[1] == 0);

  std::map<const void*, bool> hands, bullets;
  for (PickUpWeapon* p : rt_.findObjectsOfType<PickUpWeapon>()) {
    if (p->picked && !hands_[p]) ++weaponsPicked_;
    hands[p] = p->picked;
  }
  for (BulletPistol* b : rt_.findObjectsOfType<BulletPistol>(true)) {
    if (b->shooted && !bullets_[b]) ++shotsFired_;
    bullets[b] = b->shooted;
  }
  hands_ = std::move(hands);
  bullets_ = std::move(bullets);
  for (Body* b : rt_.findObjectsOfType<Body>()) {
    const Vec2 p = b->position();
    if (!std::isfinite(p.x) || !std::isfinite(p.y))
      ++nonFinite_;
    else
      maxDistance_ = std::max(maxDistance_, p.length());
  }
  lastObserved_ = std::chrono::steady_clock::now();
}

void MatchReport::print(std::ostream& out) const {
  std::vector<double> sorted = frameMs_;
  std::sort(sorted.begin(), sorted.end());
  const double mean = sorted.empty() ? 0 : std::accumulate(sorted.begin(), sorted.end(), 0.0) / sorted.size();
  const auto at = [&sorted](std::size_t percent) {
    return sorted.empty() ? 0 : sorted[std::min(sorted.size() - 1, sorted.size() * percent / 100)];
  };
  const double total = std::accumulate(sorted.begin(), sorted.end(), 0.0);
  const double wallMs = std::chrono::duration<double, std::milli>(lastObserved_ - firstFrame_).count();
  out << std::fixed << std::setprecision(3);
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
  out << "frame_ms_mean: " << mean << '\n';
  out << "frame_ms_p50: " << at(50) << '\n';
  out << "frame_ms_p99: " << at(99) << '\n';
  out << "frame_ms_max: " << (sorted.empty() ? 0 : sorted.back()) << '\n';
  // The whole run's wall time over the sum of its frames: what the bot and this report add.
  out << "wall_over_frames: " << (total > 0 ? wallMs / total : 0) << '\n';
}

}  // namespace sb::app
