/*
 * Draws the world through a Painter in three passes: sprites, then text, then particles. Sorting
 * orders are compared within a pass only, so a sprite with order 100 still lies under a text with
 * order 0. Each pass collects its enabled components in drawing order, maps them to pixels with
 * the camera and a shared pixels-per-unit factor, and multiplies their alpha by what
 * inheritedAlpha gives for the object.
 */
#include "platform/render/scene_drawing.h"

#include <algorithm>
#include <cmath>

#include "platform/render/alpha_source.h"
#include "platform/render/camera.h"
#include "platform/render/painter.h"
#include "platform/render/particles.h"
#include "platform/render/pose.h"
#include "platform/render/sprite.h"
#include "platform/render/text_sprite.h"
#include "platform/runtime/runtime.h"

namespace sb {

namespace {

Color faded(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

template <class T>
std::vector<T*> visible(const Runtime& rt) {
  std::vector<T*> out = rt.findObjectsOfType<T>();
  std::erase_if(out, [](const T* c) { return !c->enabled(); });
  // Lower orders come first and are painted over by higher ones; on a tie the component created
  // later ends up on top.
  std::stable_sort(out.begin(), out.end(), [](const T* a, const T* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->creationOrder() < b->creationOrder();
  });
  return out;
}

// True when a shape of this radius (pixels) around c cannot touch the screen.
bool offScreen(Vec2 c, float radius, const Painter& p) {
  return c.x + radius < 0 || c.y + radius < 0 || c.x - radius > static_cast<float>(p.width()) ||
         c.y - radius > static_cast<float>(p.height());
}

void drawSprite(Painter& p, const Camera& cam, float ppu, const Sprite& s) {
  const SceneObject& o = s.object();
  const Affine world = o.worldMatrix();
  const DrawPose pose = decompose(world);
  // The offset goes through the whole matrix, so it turns, scales and mirrors with the object.
  const Vec2 c = cam.worldToScreen(world.apply(s.offset));
  const Vec2 px{s.size.x * pose.scale.x * ppu, s.size.y * pose.scale.y * ppu};  // x negative when mirrored
  const Vec2 extent{std::fabs(px.x), std::fabs(px.y)};
  // Half the width plus half the height is never less than half the diagonal, so the test holds at
  // any rotation: 30 by 40 pixels gives 35, while the corners reach 25.
  if (offScreen(c, 0.5f * (extent.x + extent.y), p)) return;
  const Color color = faded(s.color, inheritedAlpha(o));
  switch (s.shape) {
    case SpriteShape::Box:
      p.fillRect(c, extent, pose.rotationDeg, color);
      break;
    case SpriteShape::Circle:
      // A quarter of the sum is half the average diameter: 40 by 20 pixels is drawn as a circle of
      // radius 15.
      p.fillCircle(c, 0.25f * (extent.x + extent.y), color);
      break;
    case SpriteShape::Image:
      // Without a path there is nothing to load, so a plain box is drawn; a real image gets px
      // with its sign, which carries the mirroring.
      if (s.image.empty()) p.fillRect(c, extent, pose.rotationDeg, color);
      else p.image(s.image, c, px, pose.rotationDeg, color);
      break;
  }
}

void drawText(Painter& p, const Camera& cam, float ppu, const TextSprite& t) {
  if (t.text.empty()) return;
  const SceneObject& o = t.object();
  const Vec2 c = cam.worldToScreen(o.worldMatrix().apply(t.offset));
  p.text(t.text, c, t.screenPixelSize(ppu), faded(t.color, inheritedAlpha(o)), t.alignment, t.bold);
}

void drawParticles(Painter& p, const Camera& cam, float ppu, const Particles& ps) {
  const float alpha = inheritedAlpha(ps.object());
  for (const Particle& particle : ps.particles()) {
    const Vec2 c = cam.worldToScreen(particle.position);
    // sizeOf gives a diameter in world units: 0.2 at 72 pixels per unit is a radius of 7.2.
    const float radius = 0.5f * ps.sizeOf(particle) * ppu;
    if (radius <= 0 || offScreen(c, radius, p)) continue;
    p.fillCircle(c, radius, faded(ps.colorOf(particle), alpha));
  }
}

}  // namespace

float pixelsPerUnit(const Camera& camera) {
  // orthographicSize is half the visible height: 720 pixels with size 5 give 72 per unit. The
  // lower bound keeps a size of zero or less from dividing by zero or flipping the sign.
  return static_cast<float>(Screen::height()) / (2.0f * std::max(camera.orthographicSize, 1e-4f));
}

void drawWorld(Painter& painter, const Camera& camera, const Runtime& runtime) {
  const float ppu = pixelsPerUnit(camera);
  for (const Sprite* s : visible<Sprite>(runtime))
    if (s->shown) drawSprite(painter, camera, ppu, *s);
  for (const TextSprite* t : visible<TextSprite>(runtime)) drawText(painter, camera, ppu, *t);
  for (const Particles* ps : visible<Particles>(runtime)) drawParticles(painter, camera, ppu, *ps);
}

}  // namespace sb
