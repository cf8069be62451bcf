/*
 * Implements the Painter on an SDL renderer by turning shapes into triangles and pictures and text
 * into textured rectangles. Filled shapes go through fillConvex() and outlines through
 * fillStrip(), which share the vertices_ and indices_ buffers, so neither keeps data between
 * calls. image() finds its texture through picture(), which prefers run-time textures over files
 * and caches both in pictures_. The renderer is borrowed and must outlive the painter.
 */
#include "platform/render/sdl_painter.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/render/fonts.h"
#include "platform/render/texture_registry.h"
#include "platform/runtime/log.h"

namespace sb {

namespace {

SDL_Color toSdl(Color c) {
  const Color32 b = c.to32();
  return {b.r, b.g, b.b, b.a};
}

// Screen y points down, so a counter-clockwise turn on screen is (x cos + y sin, -x sin + y cos).
SDL_FPoint turn(Vec2 c, float x, float y, float cs, float sn) {
  return {c.x + x * cs + y * sn, c.y - x * sn + y * cs};
}

// Corners go round the rectangle in order, which both the triangle fan and the pairing of outer
// and inner rims rely on.
std::vector<SDL_FPoint> rectCorners(Vec2 c, Vec2 size, float rotDeg) {
  const float r = rotDeg * kDegToRad, cs = std::cos(r), sn = std::sin(r);
  const float hw = size.x * 0.5f, hh = size.y * 0.5f;
  return {turn(c, -hw, -hh, cs, sn), turn(c, hw, -hh, cs, sn), turn(c, hw, hh, cs, sn), turn(c, -hw, hh, cs, sn)};
}

// Larger circles get more points, so their edges stay smooth: radius 20 gives 27, and from radius
// 80 on it stays at 72.
int circleSegments(float radius) { return std::clamp(static_cast<int>(radius * 0.75f) + 12, 12, 72); }

std::vector<SDL_FPoint> circlePoints(Vec2 c, float radius, int n) {
  std::vector<SDL_FPoint> pts(n);
  for (int i = 0; i < n; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
    pts[i] = {c.x + radius * std::cos(a), c.y + radius * std::sin(a)};
  }
  return pts;
}
std::vector<SDL_FPoint> circlePoints(Vec2 c, float radius) { return circlePoints(c, radius, circleSegments(radius)); }

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, std::string assetsDir)
    : renderer_(renderer), assetsDir_(std::move(assetsDir)), texts_(renderer) {}

int SdlPainter::width() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int SdlPainter::height() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

void SdlPainter::clear(Color color) {
  const SDL_Color c = toSdl(color);
  // The screen is cleared opaque, whatever alpha the colour has.
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  SDL_RenderClear(renderer_);
  // Geometry without a texture blends by the renderer's draw mode, so translucent shapes depend on
  // this.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlPainter::fillConvex(const std::vector<SDL_FPoint>& points, Color color) {
  if (points.size() < 3 || color.a <= 0) return;
  const SDL_Color c = toSdl(color);
  vertices_.clear();
  indices_.clear();
  for (const SDL_FPoint& p : points) vertices_.push_back({p, c, {0, 0}});
  // The triangles fan out from point 0, four corners giving 0,1,2 and 0,2,3. This covers the shape
  // correctly only if it is convex.
  for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) indices_.insert(indices_.end(), {0, i, i + 1});
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
}

void SdlPainter::fillStrip(const std::vector<SDL_FPoint>& points, Color color) {
  // points alternate outer, inner around the ring.
  if (points.size() < 6 || color.a <= 0) return;
  const SDL_Color c = toSdl(color);
  vertices_.clear();
  indices_.clear();
  for (const SDL_FPoint& p : points) vertices_.push_back({p, c, {0, 0}});
  const int n = static_cast<int>(points.size());
  for (int i = 0; i < n; i += 2) {
    // The remainder joins the last pair to the first: a rectangle has 8 points, so at i = 6 the
    // next pair is 0 and 1.
    const int o0 = i, i0 = i + 1, o1 = (i + 2) % n, i1 = (i + 3) % n;
    indices_.insert(indices_.end(), {o0, i0, o1, o1, i0, i1});
  }
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), n, indices_.data(), static_cast<int>(indices_.size()));
}

void SdlPainter::fillRect(Vec2 c, Vec2 size, float rotDeg, Color color) {
  fillConvex(rectCorners(c, size, rotDeg), color);
}

void SdlPainter::strokeRect(Vec2 c, Vec2 size, float rotDeg, Color color, float thickness) {
  const float t = std::max(thickness, 1.0f);
  // The stroke straddles the edge: 100 by 50 with thickness 4 gives an outer 104 by 54 and an
  // inner 96 by 46. An inner side that would go negative becomes 0, so a very thin rectangle ends
  // up filled.
  const auto outer = rectCorners(c, {std::fabs(size.x) + t, std::fabs(size.y) + t}, rotDeg);
  const auto inner = rectCorners(c, {std::max(std::fabs(size.x) - t, 0.0f), std::max(std::fabs(size.y) - t, 0.0f)},
                                 rotDeg);
  std::vector<SDL_FPoint> ring;
  for (int i = 0; i < 4; ++i) ring.insert(ring.end(), {outer[i], inner[i]});
  fillStrip(ring, color);
}

void SdlPainter::fillCircle(Vec2 c, float radius, Color color) { fillConvex(circlePoints(c, radius), color); }

void SdlPainter::strokeCircle(Vec2 c, float radius, Color color, float thickness) {
  // Half the thickness lies on each side of the radius: radius 10 with thickness 4 covers 8 to 12.
  // Anything thinner than a pixel is widened to one.
  const float t = std::max(thickness, 1.0f) * 0.5f;
  // Both rims need the same number of points to pair them up.
  const int n = circleSegments(radius + t);
  const auto outer = circlePoints(c, radius + t, n);
  const auto inner = circlePoints(c, std::max(radius - t, 0.0f), n);
  std::vector<SDL_FPoint> ring;
  for (std::size_t i = 0; i < outer.size(); ++i) ring.insert(ring.end(), {outer[i], inner[i]});
  fillStrip(ring, color);
}

void SdlPainter::line(Vec2 a, Vec2 b, Color color, float thickness) {
  const Vec2 along = (b - a).normalized();
  // Without a direction there is no side to widen the line towards, so nothing is drawn.
  if (along == Vec2{}) return;
  // This is the line's direction turned by a right angle and cut to half the thickness; adding and
  // subtracting it at both ends gives the four corners.
  const Vec2 side = Vec2{-along.y, along.x} * (std::max(thickness, 1.0f) * 0.5f);
  fillConvex({{a.x + side.x, a.y + side.y}, {b.x + side.x, b.y + side.y}, {b.x - side.x, b.y - side.y},
              {a.x - side.x, a.y - side.y}},
             color);
}

SDL_Texture* SdlPainter::runtimePicture(const std::string& name) {
  const RuntimeTexture* source = findTexture(name);
  if (!source) return nullptr;
  Picture& pic = pictures_[name];
  // The texture is reused while its version matches; a new version gets a new texture, since width
  // and height may have changed with it.
  if (pic.texture && pic.version == source->version) return pic.texture.get();
  pic.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, source->width,
                                      source->height));
  pic.version = source->version;
  if (!pic.texture) return nullptr;
  // Rows are tightly packed at four bytes per pixel, hence a pitch of width * 4.
  SDL_UpdateTexture(pic.texture.get(), nullptr, source->rgba.data(), source->width * 4);
  SDL_SetTextureBlendMode(pic.texture.get(), SDL_BLENDMODE_BLEND);
  return pic.texture.get();
}

SDL_Texture* SdlPainter::picture(const std::string& path) {
  // Run-time textures are asked first, so one with the same name hides a file.
  if (SDL_Texture* t = runtimePicture(path)) return t;
  if (auto it = pictures_.find(path); it != pictures_.end()) {
    // Version 0 stands for a picture loaded from a file. It is returned even when its texture is
    // null, so a file that failed to load is not tried and logged again on each draw.
    if (it->second.version == 0) return it->second.texture.get();
    pictures_.erase(it);  // a run-time texture that was removed: fall back to the file
  }
  Picture& pic = pictures_[path];
  pic.texture.reset(IMG_LoadTexture(renderer_, (assetsDir_ + "/" + path).c_str()));
  if (!pic.texture) log::warn("image: cannot load " + path + ": " + IMG_GetError());
  else SDL_SetTextureBlendMode(pic.texture.get(), SDL_BLENDMODE_BLEND);
  return pic.texture.get();
}

void SdlPainter::image(const std::string& path, Vec2 c, Vec2 size, float rotDeg, Color tint) {
  SDL_Texture* texture = picture(path);
  if (!texture) return fillRect(c, size, rotDeg, tint);  // a missing picture still shows where it would be
  const SDL_Color t = toSdl(tint);
  // Colour and alpha stay set on the cached texture, which other draws share, so both are set
  // again before each copy.
  SDL_SetTextureColorMod(texture, t.r, t.g, t.b);
  SDL_SetTextureAlphaMod(texture, t.a);
  const float w = std::fabs(size.x), h = std::fabs(size.y);
  // The target keeps a positive size and the sign of size becomes a flip below: -40 wide is drawn
  // 40 wide, mirrored about the same centre.
  const SDL_FRect dst{c.x - w * 0.5f, c.y - h * 0.5f, w, h};
  const int flip = (size.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (size.y < 0 ? SDL_FLIP_VERTICAL : 0);
  // SDL turns clockwise for positive angles, the opposite of this interface, so the angle is
  // negated. The null centre means it turns about the middle of dst.
  SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, -rotDeg, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void SdlPainter::text(const std::string& s, Vec2 c, float pixelSize, Color color, TextAlign align, bool bold) {
  if (s.empty() || color.a <= 0 || pixelSize <= 0) return;
  const int size = FontLibrary::roundSize(pixelSize);
  const TextTexture t = texts_.get(s, size, bold);
  if (!t.texture) return;
  // The texture was made at a whole pixel size and is stretched to the exact one: 13.4 from a
  // texture made at 13 is drawn about 1.03 times as large.
  const float zoom = pixelSize / static_cast<float>(t.pixelSize);
  const float w = static_cast<float>(t.width) * zoom, h = static_cast<float>(t.height) * zoom;
  // With c.x at 100 and a width of 40, the left edge is 100 for Left, 80 for Center and 60 for
  // Right.
  const float left = align == TextAlign::Left ? c.x : (align == TextAlign::Center ? c.x - w * 0.5f : c.x - w);
  const SDL_FRect dst{left, c.y - h * 0.5f, w, h};
  const SDL_Color k = toSdl(color);
  SDL_SetTextureColorMod(t.texture, k.r, k.g, k.b);
  SDL_SetTextureAlphaMod(t.texture, k.a);
  SDL_RenderCopyF(renderer_, t.texture, nullptr, &dst);
}

Vec2 SdlPainter::measureText(const std::string& s, float pixelSize, bool bold) {
  return FontLibrary::get().measure(s, pixelSize, bold);
}

}  // namespace sb
