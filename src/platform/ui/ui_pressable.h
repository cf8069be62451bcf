#pragma once
// UiPressable: a widget that fingers (and the mouse) can press. The input service routes each new press
// to the topmost pressable under it; that widget then gets the finger's moves and its release.
#include "platform/input/pointer.h"
#include "platform/runtime/behavior.h"
#include "platform/ui/ui_layout.h"

namespace sb {

class UiPressable : public Behavior {
 public:
  // Whether a press at px lands on this widget (default: inside its rectangle).
  virtual bool hits(Vec2 px, const UiPlacement& at) const { return at.containsScreen(px); }
  // The press is this widget's: true keeps it (also when the widget only swallows it, disabled),
  // false passes it on to the widgets below.
  virtual bool takePress(FingerId finger, Vec2 px, const UiPlacement& at) = 0;
  // What takePress would answer now, without taking anything.
  virtual bool acceptsPress() const { return true; }
  virtual void pressMoved(FingerId, Vec2) {}
  virtual void pressReleased(FingerId, Vec2) {}
  // The press ended without a release here (taken over by a scroll drag, focus lost, widget gone).
  virtual void pressCancelled(FingerId) {}
  // True when a drag that starts on this widget belongs to the scroll container around it.
  virtual bool passesDragsOn() const { return false; }
};

// A widget that draws itself; components mix this in next to Behavior.
class Painter;
class UiDrawable {
 public:
  virtual ~UiDrawable() = default;
  virtual void drawWidget(Painter& painter, const UiPlacement& at) const = 0;
};

}  // namespace sb
