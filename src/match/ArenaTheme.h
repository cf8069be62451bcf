#pragma once
// ArenaTheme: a mode's look, laid over whatever arena a level is built from. On creation it paints the pieces
// tagged "platform" by what they are (a floor is ground reaching down out of sight with a top edge, a ledge
// a slab with a lit top and a shadow under it, walls and ceilings masonry), makes the hazards tagged "SPIKES"
// read as danger, and sets the camera's background; its child "Backdrop" (a picture with
// BackgroundAutoScale) moves under the main camera so it fills the view wherever the fight goes. A boxer
// theme also puts gloves on the fighters' fists.
#include <string>

#include "platform/core/math.h"
#include "platform/runtime/fields.h"

namespace sb {
class SceneObject;
class Sprite;
}

class ArenaTheme : public sb::Behavior {
 public:
  enum class Piece { Floor, Ledge, Wall, Ceiling };

  sb::Color background{0.93f, 0.93f, 0.9f, 1};  // the camera's clear colour, behind the backdrop
  sb::Color ground{}, groundTop{}, groundDeep{};
  sb::Color ledge{}, ledgeTop{}, ledgeShadow{};
  sb::Color wall{}, wallSeam{};
  sb::Color hazard{}, hazardBase{};
  sb::Color glovePlayer{0, 0, 0, 0};  // alpha 0: no gloves
  sb::Color gloveOther{0, 0, 0, 0};
  float edge = 0.35f;       // thickness of top edges and seams, world units
  float groundDepth = 30;   // how far floors reach below their top, so no sky shows under the arena
  float seamEvery = 2.5f;   // wall courses, world units (0: none)
  static void describe(sb::FieldTable<ArenaTheme>& t);

  // What a platform piece is, from its name and shape (world units).
  static Piece pieceOf(const std::string& name, sb::Vec2 size);

  void onCreate() override;
  void onFirstFrame() override;

 private:
  void dressPlatform(sb::SceneObject& o, sb::Sprite& s);
  void dressHazard(sb::SceneObject& o);
  void putOnGloves();
  void hangBackdrop();
  bool dressed_ = false;
};
