/*
 * Emits bursts of particles, moves and ages them each frame, and works out how each one looks at
 * its age. play() appends to particles_, simulate() advances the same list and drops what has
 * expired, and colorOf() and sizeOf() blend from start to end by the fraction of life used.
 * Positions are kept in world space, so particles already in flight do not follow the object when
 * it moves.
 */
#include "platform/render/particles.h"

#include <algorithm>
#include <cmath>

#include "platform/render/pose.h"
#include "platform/runtime/runtime.h"

namespace sb {

namespace {
constexpr float kGravity = 9.81f;
// Floating-point sums of frame times land a hair short of round lifetimes; this keeps the end on its frame.
constexpr double kAgeSlack = 1e-6;
std::uint64_t gNextParticlesOrder = 0;

// A particle without a lifetime counts as finished, which also avoids dividing by zero.
float lifeFraction(const Particle& p) {
  return p.lifetime > 0 ? clamp01(static_cast<float>(p.age / p.lifetime)) : 1.0f;
}
}  // namespace

void Particles::describe(FieldTable<Particles>& t) {
  t.field("burstCount", &Particles::burstCount);
  t.field("lifetime", &Particles::lifetime);
  t.field("lifetimeVariation", &Particles::lifetimeVariation);
  t.field("speed", &Particles::speed);
  t.field("speedVariation", &Particles::speedVariation);
  t.field("size", &Particles::size);
  t.field("endSize", &Particles::endSize);
  t.field("startColor", &Particles::startColor);
  t.field("endColor", &Particles::endColor);
  t.field("gravity", &Particles::gravity);
  t.field("direction", &Particles::direction);
  t.field("spread", &Particles::spread);
  t.field("emitOnEnable", &Particles::emitOnEnable);
  t.field("sortingOrder", &Particles::sortingOrder);
}

void Particles::play() {
  Random& random = object().runtime().random();
  const DrawPose pose = decompose(object().worldMatrix());
  // The spread is split evenly around the direction: 360 gives -180 to 180, a full circle, and 0
  // sends the whole burst one way.
  const float half = std::clamp(spread, 0.0f, 360.0f) * 0.5f;
  for (int i = 0; i < burstCount; ++i) {
    const float angle = (pose.rotationDeg + direction + random.range(-half, half)) * kDegToRad;
    const float v = std::max(0.0f, speed + random.range(-speedVariation, speedVariation));
    // A large variation could make this negative; a life of 0 is removed by the next simulate(),
    // whatever its time step.
    const float life = std::max(0.0f, lifetime + random.range(-lifetimeVariation, lifetimeVariation));
    particles_.push_back({pose.position, Vec2{std::cos(angle), std::sin(angle)} * v, 0.0, life});
  }
}

void Particles::clear() { particles_.clear(); }

Color Particles::colorOf(const Particle& p) const {
  const float t = lifeFraction(p);
  return {lerp(startColor.r, endColor.r, t), lerp(startColor.g, endColor.g, t), lerp(startColor.b, endColor.b, t),
          lerp(startColor.a, endColor.a, t)};
}

float Particles::sizeOf(const Particle& p) const { return endSize < 0 ? size : lerp(size, endSize, lifeFraction(p)); }

// Orders start at 1 and grow with each component, which lets drawing break ties between equal
// sorting orders.
void Particles::onCreate() { order_ = ++gNextParticlesOrder; }

void Particles::onEnable() {
  if (emitOnEnable) play();
}

void Particles::onFrame() { simulate(object().runtime().time().deltaTime()); }

void Particles::simulate(float dt) {
  const Vec2 pull{0, -kGravity * gravity};
  for (Particle& p : particles_) {
    p.age += dt;
    // Velocity changes before position, so gravity acts within the same step: from rest with
    // gravity 1 and dt 0.1, velocity becomes -0.981 and the particle drops 0.0981.
    p.velocity += pull * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age + kAgeSlack >= p.lifetime; });
}

}  // namespace sb

using sb::Particles;
SB_COMPONENT(Particles);
