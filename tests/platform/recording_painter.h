/*
 * Keeps drawing requests as data, so tests can check them without a window or a font. Each drawing
 * method appends one DrawCall to a shared list, whose order is therefore the drawing order. The
 * list grows until its user clears it, and text is measured by a fixed formula.
 */
#pragma once
// A painter that writes down what it is asked to draw.
#include <string>
#include <vector>

#include "platform/render/painter.h"

namespace sbtest {

// Some kinds reuse the fields: a line keeps its two end points in c and size, and text keeps its
// pixel size in both parts of size. Stroke widths and text alignment are not recorded.
struct DrawCall {
  std::string kind;  // "rect", "circle", "image", "text", ...
  sb::Vec2 c;
  sb::Vec2 size;     // rect/image: size; circle: (radius, radius)
  float rotDeg = 0;
  sb::Color color;
  std::string text;  // image path or text
};

class RecordingPainter final : public sb::Painter {
 public:
  int width() const override { return w; }
  int height() const override { return h; }
  void fillRect(sb::Vec2 c, sb::Vec2 size, float rot, sb::Color color) override {
    calls.push_back({"rect", c, size, rot, color, ""});
  }
  void strokeRect(sb::Vec2 c, sb::Vec2 size, float rot, sb::Color color, float) override {
    calls.push_back({"strokeRect", c, size, rot, color, ""});
  }
  void fillCircle(sb::Vec2 c, float r, sb::Color color) override { calls.push_back({"circle", c, {r, r}, 0, color, ""}); }
  void strokeCircle(sb::Vec2 c, float r, sb::Color color, float) override {
    calls.push_back({"strokeCircle", c, {r, r}, 0, color, ""});
  }
  void line(sb::Vec2 a, sb::Vec2 b, sb::Color color, float) override { calls.push_back({"line", a, b, 0, color, ""}); }
  void image(const std::string& path, sb::Vec2 c, sb::Vec2 size, float rot, sb::Color tint) override {
    calls.push_back({"image", c, size, rot, tint, path});
  }
  void text(const std::string& s, sb::Vec2 c, float px, sb::Color color, sb::TextAlign, bool) override {
    calls.push_back({"text", c, {px, px}, 0, color, s});
  }
  // Half the pixel size per byte, on a single line: "WIN!" at 20 pixels measures 40 by 20.
  sb::Vec2 measureText(const std::string& s, float px, bool) override {
    return {static_cast<float>(s.size()) * px * 0.5f, px};
  }

  int w = 1280, h = 720;
  std::vector<DrawCall> calls;
};

}  // namespace sbtest
