#pragma once
// Painter: the drawing primitives the renderer offers to everything that draws (sprites, widgets,
// debug drawing). Screen coordinates are pixels from the top left; world drawing goes through Camera.
#include <string>

#include "platform/core/math.h"

namespace sb {

enum class TextAlign { Left, Center, Right };

class Painter {
 public:
  virtual ~Painter() = default;
  virtual int width() const = 0;   // pixels
  virtual int height() const = 0;
  // Rotated rectangle centred at c (degrees counter-clockwise on screen).
  virtual void fillRect(Vec2 c, Vec2 size, float rotDeg, Color color) = 0;
  virtual void strokeRect(Vec2 c, Vec2 size, float rotDeg, Color color, float thickness) = 0;
  virtual void fillCircle(Vec2 c, float radius, Color color) = 0;
  virtual void strokeCircle(Vec2 c, float radius, Color color, float thickness) = 0;
  virtual void line(Vec2 a, Vec2 b, Color color, float thickness) = 0;
  // An image file under assets/ (cached), tinted; or a texture set at run time by name (see setTexture).
  virtual void image(const std::string& path, Vec2 c, Vec2 size, float rotDeg, Color tint) = 0;
  // Text in DejaVu Sans (bold when asked) at a pixel size; c is the anchor point per align, vertically centred.
  virtual void text(const std::string& s, Vec2 c, float pixelSize, Color color, TextAlign align, bool bold) = 0;
  virtual Vec2 measureText(const std::string& s, float pixelSize, bool bold) = 0;
};

}  // namespace sb
