/*
 * Stands in for a real painter so that tests can inspect drawing without a screen. Drawing calls
 * append one PaintCall each to a public list, in the order made, so an index in the list tells
 * what was drawn over what. Rotation-like extras passed as unnamed parameters are dropped and
 * cannot be checked.
 */
#pragma once
// A Painter that writes down what it is asked to draw.
#include <string>
#include <vector>

#include "platform/render/painter.h"

struct PaintCall {
  std::string kind;  // "rect", "circle", "ring", "line", "image", "text"
  sb::Vec2 centre;
  sb::Vec2 size;  // circles: radius in x
  sb::Color color;
  std::string what;  // image name or text
  float pixelSize = 0;
  sb::TextAlign align = sb::TextAlign::Center;
};

class RecordingPainter : public sb::Painter {
 public:
  RecordingPainter(int w, int h) : w_(w), h_(h) {}
  int width() const override { return w_; }
  int height() const override { return h_; }
  void fillRect(sb::Vec2 c, sb::Vec2 size, float, sb::Color color) override {
    calls.push_back({"rect", c, size, color, ""});
  }
  // Kept apart as "frame", so a search for "rect" finds filled rectangles only.
  void strokeRect(sb::Vec2 c, sb::Vec2 size, float, sb::Color color, float) override {
    calls.push_back({"frame", c, size, color, ""});
  }
  void fillCircle(sb::Vec2 c, float r, sb::Color color) override {
    calls.push_back({"circle", c, {r, r}, color, ""});
  }
  void strokeCircle(sb::Vec2 c, float r, sb::Color color, float) override {
    calls.push_back({"ring", c, {r, r}, color, ""});
  }
  // For a line, centre holds the first end and size holds the second end, not an extent.
  void line(sb::Vec2 a, sb::Vec2 b, sb::Color color, float) override {
    calls.push_back({"line", a, b, color, ""});
  }
  void image(const std::string& path, sb::Vec2 c, sb::Vec2 size, float, sb::Color tint) override {
    calls.push_back({"image", c, size, tint, path});
  }
  void text(const std::string& s, sb::Vec2 c, float px, sb::Color color, sb::TextAlign align, bool) override {
    calls.push_back({"text", c, {}, color, s, px, align});
  }
  // A fixed 0.6 px per byte keeps results independent of fonts: "PAUSE" at 64 measures 192 by 64.
  // A multi-byte UTF-8 character counts once per byte.
  sb::Vec2 measureText(const std::string& s, float px, bool) override {
    return {static_cast<float>(s.size()) * px * 0.6f, px};
  }

  std::vector<PaintCall> calls;

 private:
  int w_, h_;
};
