// Cost of the fight's contact rules: one resolution of each common kind of contact between two real fighters.
#include <benchmark/benchmark.h>

#include "app/services.h"
#include "fighter/HealthScript.h"
#include "fighter/SwapColorOnHit.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"

namespace {

struct Duel {
  std::unique_ptr<sb::Runtime> rt = sb::app::makeHeadlessRuntime(SB_ASSETS_DIR);
  sb::SceneObject* player;
  sb::SceneObject* enemy;
  Duel() {
    sb::log::setQuiet(true);
    player = &rt->instantiate("fighters/Player");
    enemy = &rt->instantiate("fighters/EnemyBrawler");
    player->setPosition({-8, 0, 0});
    enemy->setPosition({8, 0, 0});
    rt->runFrames(1);
  }
  SwapColorOnHit& part(sb::SceneObject& f, const char* name) {
    return *f.findChild(name)->getComponent<SwapColorOnHit>();
  }
};

// Windows opened by a resolution are closed again so every iteration takes the same path.
void reopen(SwapColorOnHit& p) {
  p.blockdame = false;
  p.shield = false;
  p.delayAddForce = false;
}

void resolve(benchmark::State& state, const char* ownPart, bool ownIsEnemy, const char* otherPart) {
  Duel d;
  SwapColorOnHit& own = d.part(ownIsEnemy ? *d.enemy : *d.player, ownPart);
  SwapColorOnHit& other = d.part(ownIsEnemy ? *d.player : *d.enemy, otherPart);
  const sb::Vec2 p = own.object().position().xy() + sb::Vec2{0.2f, 0};
  std::int64_t n = 0;
  for (auto _ : state) {
    reopen(own);
    reopen(other);
    own.resolveContact(other.object(), p);
    if (own.healthScript) own.healthScript->dame = 0;  // never die
    if (++n % 1000 == 0) {  // let the flash, shield and window routines finish, untimed
      state.PauseTiming();
      d.rt->runFrames(60);
      state.ResumeTiming();
    }
  }
}

void BM_KickOnHead(benchmark::State& s) { resolve(s, "HeadPlayer", true, "3Quad_Leg_Left (1)"); }
void BM_BodyContact(benchmark::State& s) { resolve(s, "2Quad_NECT (2)_1_top", true, "2Quad_NECT (2)_1_top"); }
void BM_LegIgnoresKick(benchmark::State& s) { resolve(s, "3Quad_Leg_Left", true, "3Quad_Leg_Left (1)"); }

}  // namespace

BENCHMARK(BM_KickOnHead);
BENCHMARK(BM_BodyContact);
BENCHMARK(BM_LegIgnoresKick);
BENCHMARK_MAIN();
