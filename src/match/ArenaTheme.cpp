/*
 * Dresses a finished scene in the theme's colours and hangs extra sprites on it, in two stages. At
 * creation the tagged platforms are classified by name and shape, recoloured and given trim, and
 * the tagged hazards are recoloured. On the first frame the backdrop goes under the main camera
 * and gloves go onto the fists. Trim is made of child objects, so a platform's world measures are
 * first turned into that piece's own units, and sorting orders decide what covers what.
 */
#include "match/ArenaTheme.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene_object.h"
#include "fighter/HealthScript.h"

namespace {

// Floors and ledges under walls, each trim over its own piece; hazards (-3 and up) and fighters over all.
constexpr int kDeepOrder = -9;
constexpr int kSlabOrder = -6;
constexpr int kSlabTrimOrder = -5;
constexpr int kWallOrder = -4;
constexpr int kWallTrimOrder = -3;
constexpr int kBackdropOrder = -100;
constexpr int kGloveOrder = 3;     // over the fighter's own parts and their hit colour
constexpr float kGloveSize = 0.95f;

bool contains(const std::string& s, const char* word) { return s.find(word) != std::string::npos; }

// A plain box sprite on a new child of o, placed in o's own units.
sb::Sprite& addBox(sb::SceneObject& o, const char* name, sb::Vec2 localPos, sb::Vec2 size, sb::Color c, int order) {
  sb::SceneObject& child = sb::rt().createObject(name, &o);
  child.setLocalPosition({localPos.x, localPos.y, 0});
  auto& s = child.addComponent<sb::Sprite>();
  s.shape = sb::SpriteShape::Box;
  s.size = size;
  s.color = c;
  s.sortingOrder = order;
  return s;
}

// World units in o's own: pieces may be scaled.
sb::Vec2 unitsOf(const sb::SceneObject& o) {
  const sb::Vec3 sc = o.localScale();
  const sb::SceneObject* p = o.parent();
  float sx = std::fabs(sc.x), sy = std::fabs(sc.y);
  for (; p; p = p->parent()) {
    sx *= std::fabs(p->localScale().x);
    sy *= std::fabs(p->localScale().y);
  }
  // A piece with a world scale of 4 by 0.5 gives 0.25 by 2, so a 0.35 edge becomes 0.7 high in its
  // own units. A scale near zero gives 1 instead of a huge quotient.
  return {sx > 1e-4f ? 1 / sx : 1, sy > 1e-4f ? 1 / sy : 1};
}

}  // namespace

void ArenaTheme::describe(sb::FieldTable<ArenaTheme>& t) {
  t.field("background", &ArenaTheme::background)
      .field("ground", &ArenaTheme::ground)
      .field("groundTop", &ArenaTheme::groundTop)
      .field("groundDeep", &ArenaTheme::groundDeep)
      .field("ledge", &ArenaTheme::ledge)
      .field("ledgeTop", &ArenaTheme::ledgeTop)
      .field("ledgeShadow", &ArenaTheme::ledgeShadow)
      .field("wall", &ArenaTheme::wall)
      .field("wallSeam", &ArenaTheme::wallSeam)
      .field("hazard", &ArenaTheme::hazard)
      .field("hazardBase", &ArenaTheme::hazardBase)
      .field("glovePlayer", &ArenaTheme::glovePlayer)
      .field("gloveOther", &ArenaTheme::gloveOther)
      .field("edge", &ArenaTheme::edge)
      .field("groundDepth", &ArenaTheme::groundDepth)
      .field("seamEvery", &ArenaTheme::seamEvery);
}

ArenaTheme::Piece ArenaTheme::pieceOf(const std::string& name, sb::Vec2 size) {
  // The order decides: a ceiling name wins over everything, and the shape test comes before the
  // floor names, so a "Floor" 1 wide and 3 high is a wall.
  if (contains(name, "Ceiling") || contains(name, "Roof")) return Piece::Ceiling;
  if (contains(name, "Wall") || size.y > 2.5f * size.x) return Piece::Wall;
  if (contains(name, "Floor") || contains(name, "Ground")) return Piece::Floor;
  return Piece::Ledge;
}

void ArenaTheme::onCreate() {
  // The whole scene exists by now; pieces made later (a spawner's) keep their own colours.
  if (dressed_) return;
  // addBox does not look for earlier children, so a second pass would hang a second set of trim on
  // every platform.
  dressed_ = true;
  for (sb::SceneObject* o : sb::rt().findAllWithTag("platform"))
    if (auto* s = o->getComponent<sb::Sprite>(); s && s->shape == sb::SpriteShape::Box) dressPlatform(*o, *s);
  for (sb::SceneObject* o : sb::rt().findAllWithTag("SPIKES")) dressHazard(*o);
}

void ArenaTheme::onFirstFrame() {
  hangBackdrop();
  putOnGloves();  // after every fighter part has listed the sprites it recolours on a hit
}

void ArenaTheme::dressPlatform(sb::SceneObject& o, sb::Sprite& s) {
  const sb::Vec2 world = s.worldSize();
  const sb::Vec2 u = unitsOf(o);
  const sb::Vec2 size = s.size, at = s.offset;
  const float top = at.y + size.y * 0.5f, bottom = at.y - size.y * 0.5f;
  // Capped at 45% of the height so that thin pieces keep some body colour. Even at the cap a
  // ledge's edge and shadow take 0.45 + 0.315 = 0.765 of the height and do not meet.
  const float e = std::min(edge * u.y, size.y * 0.45f);
  switch (pieceOf(o.name(), {std::fabs(world.x), std::fabs(world.y)})) {
    case Piece::Floor: {
      s.color = ground;
      s.sortingOrder = kSlabOrder;
      addBox(o, "Edge", {at.x, top - e * 0.5f}, {size.x, e}, groundTop, kSlabTrimOrder);
      const float deep = groundDepth * u.y;
      // Its top lies e above the floor's bottom, hidden behind the slab by the lower order, so no
      // gap shows at the join.
      addBox(o, "Deep", {at.x, bottom - deep * 0.5f + e}, {size.x, deep}, groundDeep, kDeepOrder);
      break;
    }
    case Piece::Ledge:
      s.color = ledge;
      s.sortingOrder = kSlabOrder;
      addBox(o, "Edge", {at.x, top - e * 0.5f}, {size.x, e}, ledgeTop, kSlabTrimOrder);
      addBox(o, "Shadow", {at.x, bottom + e * 0.35f}, {size.x, e * 0.7f}, ledgeShadow, kSlabTrimOrder);
      break;
    case Piece::Wall:
    case Piece::Ceiling: {
      s.color = wall;
      s.sortingOrder = kWallOrder;
      // Leaving here also keeps the divisions below from dividing by a zero step.
      if (seamEvery <= 0) break;
      // Courses of stone: horizontal seams, each course's joint offset from the one below.
      const float seam = std::max(edge * 0.5f * u.y, 0.02f), step = seamEvery * u.y;
      // The cap of 64 bounds the children made for a huge wall. A height of 10 with a step of 2.5
      // gives 4 rows, but the fourth seam would sit on the top and is left out.
      const int rows = std::min(64, static_cast<int>(size.y / step));
      for (int i = 1; i <= rows; ++i) {
        const float y = bottom + static_cast<float>(i) * step;
        if (y >= top - seam) break;
        addBox(o, "Seam", {at.x, y}, {size.x, seam}, wallSeam, kWallTrimOrder);
      }
      const float stepX = seamEvery * 1.6f * u.x;
      const int cols = std::min(64, static_cast<int>(size.x / stepX));
      for (int r = 0; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c) {
          // Odd courses shift half a step left: with seamEvery 2.5 the step is 4, so an unscaled
          // wall 10 wide has joints at 4 and 8 from its left side, then at 2 and 6.
          const float x = at.x - size.x * 0.5f + (static_cast<float>(c) - (r % 2 ? 0.5f : 0.0f)) * stepX;
          const float y0 = bottom + static_cast<float>(r) * step, y1 = std::min(y0 + step, top);
          // Drops joints on or past the sides, and those in a top course less than half a step
          // high, such as the empty one left when the height divides evenly.
          if (x <= at.x - size.x * 0.5f || x >= at.x + size.x * 0.5f || y1 - y0 < step * 0.5f) continue;
          // seam is in vertical units; u.x / u.y turns it into horizontal ones, so joints look as
          // thick as seams on a stretched piece.
          addBox(o, "Joint", {x, (y0 + y1) * 0.5f}, {seam * u.x / u.y, y1 - y0}, wallSeam, kWallTrimOrder);
        }
      break;
    }
  }
}

void ArenaTheme::dressHazard(sb::SceneObject& o) {
  if (o.componentByTypeName("SawBladeScript")) {
    // Steel teeth round a red ring: it spins, and it reads as something to keep away from.
    if (sb::SceneObject* ring = o.findChild("Ring"); ring && ring->getComponent<sb::Sprite>()) {
      ring->getComponent<sb::Sprite>()->color = hazard;
      return;
    }
    auto& ring = addBox(o, "Ring", {0, 0}, {2.0f, 2.0f}, hazard, -1);
    ring.shape = sb::SpriteShape::Circle;
    auto& axle = addBox(o, "Axle", {0, 0}, {0.5f, 0.5f}, hazardBase, 0);
    axle.shape = sb::SpriteShape::Circle;
    return;
  }
  // Spikes: the teeth (squares turned on a corner) in the danger colour on a dark plate (a long flat piece).
  std::vector<sb::Sprite*> plates;
  float left = 0, right = 0, low = 0;
  bool anyTooth = false;
  for (sb::Sprite* s : o.getComponentsInChildren<sb::Sprite>(true)) {
    if (s->size.x > 3 * s->size.y) {
      s->color = hazardBase;
      // A plate on the hazard's own object is coloured but not resized, since its local position
      // is not measured in the same space as the teeth's.
      if (&s->object() != &o) plates.push_back(s);
      continue;
    }
    s->color = hazard;
    if (&s->object() == &o) continue;
    const sb::Vec3 p = s->object().localPosition();
    // The first tooth sets the range, so the starting zeros never stretch it to the origin.
    left = anyTooth ? std::min(left, p.x) : p.x;
    right = anyTooth ? std::max(right, p.x) : p.x;
    low = anyTooth ? std::min(low, p.y) : p.y;
    anyTooth = true;
  }
  if (!anyTooth) return;
  // The plate's top runs through the teeth's centres, so only their upper halves show.
  if (plates.empty()) {
    // Teeth at x -1, 0 and 1 with y 0 get a plate 3 wide centred at (0, -0.3), half a unit wider
    // than the outer centres on each side.
    addBox(o, "Plate", {(left + right) * 0.5f, low - 0.3f}, {right - left + 1.0f, 0.6f}, hazardBase, -2);
    return;
  }
  for (sb::Sprite* plate : plates) {
    sb::SceneObject& po = plate->object();
    const float bottom = po.localPosition().y + plate->offset.y - plate->size.y * 0.5f;
    // The bottom stays put and the top can only rise: a plate from -0.6 to -0.2 under teeth at 0
    // grows to 0.6 high.
    const float top = std::max(low, bottom + plate->size.y);
    plate->size.y = top - bottom;
    // The sprite grows from its centre, so the offset is worked out again to hold the bottom where
    // it was.
    plate->offset.y = bottom + plate->size.y * 0.5f - po.localPosition().y;
    plate->sortingOrder = std::max(plate->sortingOrder, -2);
  }
}

void ArenaTheme::putOnGloves() {
  if (glovePlayer.a <= 0 && gloveOther.a <= 0) return;
  for (HealthScript* fighter : sb::rt().findObjectsOfType<HealthScript>()) {
    sb::SceneObject& root = fighter->object();
    const sb::Color c = root.compareTag("Player") ? glovePlayer : gloveOther;
    if (c.a <= 0) continue;
    for (sb::Sprite* s : root.getComponentsInChildren<sb::Sprite>()) {
      sb::SceneObject& fist = s->object();
      // The child check keeps a fist from getting a second glove.
      if (fist.name() != "Fist" || fist.findChild("Glove")) continue;
      auto& glove = addBox(fist, "Glove", {0, 0}, {kGloveSize, kGloveSize}, c, kGloveOrder);
      glove.shape = sb::SpriteShape::Circle;
      glove.object().setTag("BLOCKCOLOR");  // a hit flashes the fighter, never its gloves
      addBox(glove.object(), "Cuff", {0, -kGloveSize * 0.42f}, {kGloveSize * 0.8f, 0.16f}, sb::Color{1, 1, 1, 0.85f},
             kGloveOrder + 1)
          .object()
          .setTag("BLOCKCOLOR");
    }
  }
}

void ArenaTheme::hangBackdrop() {
  sb::SceneObject* backdrop = object().findChild("Backdrop");
  sb::Camera* cam = sb::Camera::main();
  if (!cam) return;
  cam->background = background;
  if (!backdrop) return;
  backdrop->setParent(&cam->object(), false);
  // Set after the move, because the position is then measured from the camera.
  backdrop->setLocalPosition({0, 0, 10});
  if (auto* s = backdrop->getComponent<sb::Sprite>()) s->sortingOrder = kBackdropOrder;
}

SB_COMPONENT(ArenaTheme);
