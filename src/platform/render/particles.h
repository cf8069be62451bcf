#pragma once
// Particles: bursts of round particles in world space (hit smoke, hit circles, death bursts). Simulated on
// scaled time in onFrame, with or without a window, so game code that waits for stopped() behaves the same
// headless. Random draws come from the runtime's seeded generator.
#include <vector>

#include "platform/core/math.h"
#include "platform/runtime/fields.h"

namespace sb {

struct Particle {
  Vec2 position;   // world
  Vec2 velocity;   // world units per second
  double age = 0;  // scaled seconds
  float lifetime = 1;
};

class Particles : public Behavior {
 public:
  int burstCount = 10;
  float lifetime = 0.5f;           // seconds of scaled time
  float lifetimeVariation = 0;     // each particle lives lifetime +- up to this
  float speed = 3;                 // world units per second
  float speedVariation = 0;
  float size = 0.2f;               // diameter in world units at birth
  float endSize = -1;              // diameter at the end of life; below 0: unchanged
  Color startColor{1, 1, 1, 1};
  Color endColor{1, 1, 1, 0};
  float gravity = 0;               // times the world's gravity
  float direction = 90;            // degrees, centre of the emission cone in the object's frame
  float spread = 360;              // degrees, width of the cone
  bool emitOnEnable = true;
  int sortingOrder = 10;
  static void describe(FieldTable<Particles>& t);

  void play();   // one burst from the object's position now
  void clear();  // every particle gone at once
  bool stopped() const { return particles_.empty(); }
  std::size_t count() const { return particles_.size(); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Appearance of a particle at its age.
  Color colorOf(const Particle& p) const;
  float sizeOf(const Particle& p) const;

  std::uint64_t creationOrder() const { return order_; }

  void onCreate() override;
  void onEnable() override;
  void onFrame() override;

 private:
  void simulate(float dt);
  std::vector<Particle> particles_;
  std::uint64_t order_ = 0;
};

}  // namespace sb
