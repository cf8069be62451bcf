#pragma once
// Widget geometry. Layout works in root units: reference pixels of the widget's UiRoot, origin at the
// bottom left of the screen, y up. Screen pixels (input, the Painter) have their origin at the top left.
#include <optional>

#include "platform/core/math.h"

namespace sb {

class SceneObject;

struct UiBox {
  Vec2 min{}, max{};
  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

// Maps a widget's layout frame into root units: p_root = offset + scale * p. Only scaling about
// pivots (the objects' local scale) makes a frame differ from its parent's.
struct UiFrame {
  Vec2 offset{};
  Vec2 scale{1, 1};
  Vec2 apply(Vec2 p) const { return {offset.x + scale.x * p.x, offset.y + scale.y * p.y}; }
  Vec2 unapply(Vec2 p) const;
  UiFrame then(const UiFrame& inner) const;  // inner first, then this
  UiBox apply(const UiBox& b) const;
};

// Where a widget is and what the groups above it say, as seen at one moment.
struct UiPlacement {
  UiBox local;               // the rectangle in its own layout frame; children are laid out inside it
  UiFrame frame;             // that frame -> root units
  UiBox box;                 // the rectangle in root units
  float pixelsPerUnit = 1;   // root units -> screen pixels
  float screenHeight = 0;    // pixels
  float alpha = 1;           // product of the group alphas above (and on) the widget
  bool interactable = true;  // no group above (or on) it is non-interactable
  bool reachable = true;     // no group above (or on) it lets presses through

  Vec2 toScreen(Vec2 root) const { return {root.x * pixelsPerUnit, screenHeight - root.y * pixelsPerUnit}; }
  Vec2 fromScreen(Vec2 px) const { return {px.x / pixelsPerUnit, (screenHeight - px.y) / pixelsPerUnit}; }
  // The rectangle in screen pixels (min is the top left corner).
  UiBox screenBox() const;
  bool containsScreen(Vec2 px) const { return box.contains(fromScreen(px)); }
  // Mean scale of the widget's frame: lengths given in its own units (radii, font sizes) times this.
  float unitScale() const { return (frame.scale.x + frame.scale.y) * 0.5f; }
};

namespace ui {

// The screen size in pixels that input is measured against (sb::Screen).
Vec2 screenSize();
// The placement of a widget's parent carried into the widget: its UiRect (if any) and its UiGroup (if any).
UiPlacement enter(const UiPlacement& parent, const SceneObject& obj);
// The placement of the root that an object with a UiRoot starts, on a screen of the given size.
UiPlacement rootPlacement(const SceneObject& rootObj, Vec2 screen);
// Walks up to the nearest UiRoot and back down; nullopt when the object is under no root.
std::optional<UiPlacement> placementOf(const SceneObject& obj, Vec2 screen);
std::optional<UiPlacement> placementOf(const SceneObject& obj);  // on the current screen

}  // namespace ui
}  // namespace sb
