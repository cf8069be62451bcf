// Paints the game's backdrops and mode pictures into PNG files, from gradients and shapes only. Deterministic:
// the same program writes the same pictures every time, so the files under assets/pictures can be regenerated.
//
//   make_art assets/pictures
//
// Backdrops (themes/<Key>.png) are kept light and soft so the dark fighters stay the clearest thing on screen;
// the mode pictures (modes/<Key>.png) put a small scene of the mode's fight on its backdrop.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr float kPi = 3.14159265f;

// Channels are floats with 0 to 1 as the visible range. The default is black, so a new Canvas is
// black until a backdrop's gradient paints over it.
struct Rgb {
  float r = 0, g = 0, b = 0;
};

// Reads RRGGBB with or without the leading '#'. Text that does not parse leaves v at 0 and gives
// black. For example "#BFD9EE" has the red byte 0xBF = 191, which becomes 191 / 255 = 0.749.
Rgb hex(const char* s) {
  unsigned v = 0;
  std::sscanf(s + (s[0] == '#' ? 1 : 0), "%x", &v);
  return {static_cast<float>((v >> 16) & 255) / 255.0f, static_cast<float>((v >> 8) & 255) / 255.0f,
          static_cast<float>(v & 255) / 255.0f};
}

// Linear blend: t = 0 gives a, t = 1 gives b. There is no clamp here, so a t outside 0..1 would
// overshoot both colours; callers keep t in range themselves.
Rgb mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Deterministic numbers in [0, 1).
class Dice {
 public:
  // Spreads small neighbouring seeds such as 5, 7 and 9 far apart. The + 1 keeps seed 0 from
  // starting the xorshift in next() at zero, a state it could not leave.
  explicit Dice(std::uint32_t seed) : s_(seed * 2654435761u + 1) {}
  // Each call moves the state on, so a picture depends on the number and order of draws. Adding,
  // removing or swapping one call changes what is drawn after it from the same Dice. The modulo
  // gives steps of 0.00001, with 0.99999 as the largest result.
  float next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return static_cast<float>(s_ % 100000u) / 100000.0f;
  }
  float range(float a, float b) { return a + (b - a) * next(); }

 private:
  std::uint32_t s_;
};

// A float picture that later shapes are painted over, so call order is depth order: back first,
// front last. The shape helpers compute a cover from 0 to 1 for each pixel and hand it to blend().
// Colours stay floats until save(), so stacked translucent layers do not collect 8-bit rounding
// steps.
class Canvas {
 public:
  Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<std::size_t>(w * h)) {}
  int w() const { return w_; }
  int h() const { return h_; }
  float fw() const { return static_cast<float>(w_); }
  float fh() const { return static_cast<float>(h_); }

  // Pixels off the canvas are dropped here, which lets painters place shapes partly or wholly
  // outside the picture. An alpha above 1 counts as 1.
  void blend(int x, int y, Rgb c, float a) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_ || a <= 0) return;
    Rgb& p = px_[static_cast<std::size_t>(y * w_ + x)];
    p = mix(p, c, clamp01(a));
  }

  // Vertical gradient through colour stops (t from 0 at the top to 1 at the bottom).
  void gradient(const std::vector<std::pair<float, Rgb>>& stops) {
    // Overwrites whole rows without blending, so it has to come before the shapes. Stops must be
    // non-empty and sorted by t. With stops at 0 and 0.55 on a 540 pixel canvas, row 148 has t =
    // 148.5 / 540 = 0.275 and takes the colour halfway between them.
    for (int y = 0; y < h_; ++y) {
      const float t = (static_cast<float>(y) + 0.5f) / fh();
      Rgb c = stops.front().second;
      for (std::size_t i = 1; i < stops.size(); ++i)
        if (t <= stops[i].first) {
          // The lower bound avoids a division by zero when two stops share the same t.
          const float span = std::max(stops[i].first - stops[i - 1].first, 1e-4f);
          c = mix(stops[i - 1].second, stops[i].second, clamp01((t - stops[i - 1].first) / span));
          break;
        } else {
          // Kept when t lies past this stop; after the last stop it leaves the last colour in
          // place.
          c = stops[i].second;
        }
      for (int x = 0; x < w_; ++x) px_[static_cast<std::size_t>(y * w_ + x)] = c;
    }
  }

  // Everything below the curve top(x) (pixels from the top), with a soft edge one pixel wide.
  void fillBelow(const std::function<float(float)>& top, Rgb c, float a = 1) {
    for (int x = 0; x < w_; ++x) {
      // The curve is sampled at the middle of the pixel column. With y0 = 10.25, row 10 gets cover
      // 10 + 1 - 10.25 = 0.75 and row 11 is already full. A curve above the picture starts at row
      // 0.
      const float y0 = top(static_cast<float>(x) + 0.5f);
      for (int y = std::max(0, static_cast<int>(std::floor(y0))); y < h_; ++y)
        blend(x, y, c, a * clamp01(static_cast<float>(y) + 1.0f - y0));
    }
  }

  // Any shape given by its signed distance (negative inside), antialiased, within a bounding box.
  void shape(float x0, float y0, float x1, float y1, const std::function<float(float, float)>& dist, Rgb c,
             float a = 1) {
    // The box is widened by a pixel for the soft edge and clipped to the canvas. It bounds the
    // work but also cuts the shape, so it must enclose everything dist() calls inside. Cover is
    // 0.5 - distance at the pixel centre, which means dist() has to be in pixels: half a pixel
    // inside is full, half a pixel outside is nothing.
    for (int y = std::max(0, static_cast<int>(y0) - 1); y < std::min(h_, static_cast<int>(y1) + 2); ++y)
      for (int x = std::max(0, static_cast<int>(x0) - 1); x < std::min(w_, static_cast<int>(x1) + 2); ++x)
        blend(x, y, c, a * clamp01(0.5f - dist(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f)));
  }

  void disc(float cx, float cy, float r, Rgb c, float a = 1) {
    shape(cx - r, cy - r, cx + r, cy + r, [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; }, c, a);
  }

  void rect(float x0, float y0, float x1, float y1, Rgb c, float a = 1) {
    // The largest of the four side distances decides. Whole-number sides come out sharp: with x0 =
    // 10, the centre of pixel 10 lies 0.5 inside and gets full cover, and the centre of pixel 9
    // lies 0.5 outside and gets none.
    shape(x0, y0, x1, y1,
          [=](float x, float y) { return std::max(std::max(x0 - x, x - x1), std::max(y0 - y, y - y1)); }, c, a);
  }

  // A line with round ends. t is the nearest point along the line, held to 0..1 so that points
  // past an end measure to that end. From (0,0) to (10,0) with thickness 4, the point (12,1) gets
  // t = 1, distance 2.24 - 2 = 0.24 and cover 0.26. The 1e-6 bound makes a zero-length line a
  // disc.
  void segment(float ax, float ay, float bx, float by, float thick, Rgb c, float a = 1) {
    const float r = thick * 0.5f;
    shape(std::min(ax, bx) - r, std::min(ay, by) - r, std::max(ax, bx) + r, std::max(ay, by) + r,
          [=](float x, float y) {
            const float dx = bx - ax, dy = by - ay;
            const float t = clamp01(((x - ax) * dx + (y - ay) * dy) / std::max(dx * dx + dy * dy, 1e-6f));
            return std::hypot(x - (ax + t * dx), y - (ay + t * dy)) - r;
          },
          c, a);
  }

  void triangle(float ax, float ay, float bx, float by, float cx, float cy, Rgb c, float a = 1) {
    // Signed distance from a point to the line through two corners. Dividing by the edge length
    // turns the cross product into pixels, the unit shape() needs for a one-pixel soft edge.
    auto edge = [](float px, float py, float x0, float y0, float x1, float y1) {
      const float ex = x1 - x0, ey = y1 - y0;
      return ((px - x0) * ey - (py - y0) * ex) / std::max(std::hypot(ex, ey), 1e-6f);
    };
    // Inside lies on the side of each edge where the opposite corner is.
    const float o = edge(cx, cy, ax, ay, bx, by) > 0 ? 1.0f : -1.0f;
    // Multiplying by o makes all three edge values positive inside, so corners may be given
    // clockwise or anticlockwise. The smallest value is the depth below the nearest edge, and the
    // minus sign turns it into shape()'s negative-inside distance. For corners (0,0), (10,0),
    // (0,10), the point (2,1) has depths 1, 4.95 and 2, giving -1.
    shape(std::min({ax, bx, cx}), std::min({ay, by, cy}), std::max({ax, bx, cx}), std::max({ay, by, cy}),
          [=](float x, float y) {
            return -std::min({o * edge(x, y, ax, ay, bx, by), o * edge(x, y, bx, by, cx, cy), o * edge(x, y, cx, cy, ax, ay)});
          },
          c, a);
  }

  // A soft round light: strongest at the centre, gone at radius r.
  void glow(float cx, float cy, float r, Rgb c, float a) {
    shape(cx - r, cy - r, cx + r, cy + r,
          [=](float x, float y) {
            // k falls from 1 at the centre to 0 at r, and the cover is its square, so the light
            // fades quickly at first and meets the rim smoothly: at half the radius it is 0.25 of
            // a.
            const float k = 1.0f - std::min(std::hypot(x - cx, y - cy) / r, 1.0f);
            return 0.5f - k * k;  // shape() turns 0.5 - d into the cover
          },
          c, a);
  }

  bool save(const std::string& path) const {
    // RGBA32 names the byte order R, G, B, A on little- and big-endian machines alike, which is
    // what the byte writes below rely on. The caller can read IMG_GetError() after a false result.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    auto* out = static_cast<std::uint8_t*>(s->pixels);
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) {
        const Rgb& p = px_[static_cast<std::size_t>(y * w_ + x)];
        // Rows are stepped by the surface's pitch, because it may be larger than 4 bytes times the
        // width.
        std::uint8_t* d = out + y * s->pitch + x * 4;
        d[0] = static_cast<std::uint8_t>(std::lround(clamp01(p.r) * 255));
        d[1] = static_cast<std::uint8_t>(std::lround(clamp01(p.g) * 255));
        d[2] = static_cast<std::uint8_t>(std::lround(clamp01(p.b) * 255));
        d[3] = 255;
      }
    // IMG_SavePNG returns 0 on success. The result is kept so the surface is freed on both
    // outcomes.
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
  }

 private:
  int w_, h_;
  std::vector<Rgb> px_;
};

// Rolling ground: a sum of a few sines, in pixels from the top.
std::function<float(float)> hills(const Canvas& c, float base, float height, float seed) {
  // Width and height are copied into the returned function, so it does not refer back to the
  // canvas.
  const float w = c.fw(), h = c.fh();
  return [=](float x) {
    const float u = x / w * 2 * kPi;
    // The weights add up to 0.92, so v stays within -0.92..0.92 and the bracket below within
    // 0.04..0.96. With base 0.8 and height 0.16 the ground therefore lies between about 0.646 and
    // 0.794 of the picture height.
    const float v = std::sin(u * 1.3f + seed) * 0.5f + std::sin(u * 2.9f + seed * 2.1f) * 0.3f +
                    std::sin(u * 6.1f + seed * 0.7f) * 0.12f;
    return h * (base - height * (0.5f + 0.5f * v));
  };
}

// Jagged peaks: triangles of random width and height, the highest wins.
std::function<float(float)> peaks(const Canvas& c, float base, float height, std::uint32_t seed) {
  Dice d(seed);
  struct Peak {
    float x, half, top;
  };
  std::vector<Peak> list;
  // Positions and half widths are fractions of the picture width, starting and ending outside it
  // so the range does not stop at the borders. The braces guarantee left-to-right evaluation, so
  // half is drawn before top; plain function arguments would leave that order open.
  for (float x = -0.1f; x < 1.1f; x += d.range(0.06f, 0.14f)) list.push_back({x, d.range(0.08f, 0.18f), d.range(0.45f, 1.0f)});
  const float w = c.fw(), h = c.fh();
  return [=](float px) {
    const float u = px / w;
    float best = 0;
    // Starting from 0 cuts off the negative flanks, so valleys bottom out at base. A peak with top
    // 0.8 and half width 0.1 gives 0.8 * 0.5 = 0.4 at a distance of 0.05; with base 0.72 and
    // height 0.32 that lies at 0.592 of the height.
    for (const Peak& p : list) best = std::max(best, p.top * (1.0f - std::fabs(u - p.x) / p.half));
    return h * (base - height * best);
  };
}

// Blocks of buildings with lit windows.
void skyline(Canvas& c, float base, float height, Rgb body, Rgb window, std::uint32_t seed, float windowAlpha) {
  Dice d(seed);
  const float h = c.fh();
  // Starts left of the picture and runs past the right side so no gap shows at the borders. Blocks
  // are laid edge to edge, and the 4 pixels taken off the body width leave a slit between
  // neighbours.
  for (float x = -10; x < c.fw() + 10;) {
    const float bw = d.range(0.04f, 0.09f) * c.fw();
    const float top = h * (base - height * d.range(0.3f, 1.0f));
    c.rect(x, top, x + bw - 4, h, body);
    if (d.next() < 0.4f) c.rect(x + bw * 0.4f, top - h * 0.05f, x + bw * 0.5f, top, body);  // a mast
    // Window spacing has a floor of 6 pixels: 9.75 on a 1170 wide backdrop, but 6 rather than 4 on
    // a 480 wide card. Window counts then differ with the canvas size, and with them the number of
    // dice draws, so the card's skyline is not a scaled copy of the backdrop's.
    const float step = std::max(c.fw() / 120.0f, 6.0f);
    for (float wy = top + step; wy < h * base - step; wy += step * 1.6f)
      for (float wx = x + step * 0.6f; wx < x + bw - step * 1.2f; wx += step * 1.3f)
        if (d.next() < 0.55f) c.rect(wx, wy, wx + step * 0.6f, wy + step * 0.8f, window, windowAlpha);
    x += bw;
  }
}

// Factory halls with chimneys and a slow smoke plume.
void factories(Canvas& c, float base, float height, Rgb body, Rgb smoke, std::uint32_t seed) {
  Dice d(seed);
  const float h = c.fh();
  for (float x = -20; x < c.fw() + 20;) {
    const float bw = d.range(0.08f, 0.16f) * c.fw();
    const float top = h * (base - height * d.range(0.35f, 0.7f));
    c.rect(x, top, x + bw, h, body);
    // Gives 3, 4 or 5 teeth, since next() stays below 1. Each tooth is a right-angled triangle
    // with its upright side on the right.
    const int teeth = 3 + static_cast<int>(d.next() * 3);  // a saw-tooth roof
    for (int i = 0; i < teeth; ++i) {
      const float tx = x + bw * static_cast<float>(i) / static_cast<float>(teeth);
      c.triangle(tx, top, tx + bw / static_cast<float>(teeth), top, tx + bw / static_cast<float>(teeth), top - h * 0.05f, body);
    }
    if (d.next() < 0.7f) {
      const float cx = x + bw * d.range(0.2f, 0.8f), cw = c.fw() * 0.012f;
      // Chimney tops use 0.8 to 1.1 of height and halls at most 0.7, so a chimney rises above its
      // roof. Its foot goes 2 pixels into the hall to leave no seam from the soft edges.
      const float ctop = h * (base - height * d.range(0.8f, 1.1f));
      c.rect(cx, ctop, cx + cw, top + 2, body);
      // Six puffs drift right and up while they grow and thin out: the radius goes from 0.9 to
      // 2.65 chimney widths, the alpha from 0.35 to 0.10.
      for (int i = 0; i < 6; ++i)
        c.disc(cx + cw * 0.5f + static_cast<float>(i) * cw * 1.4f, ctop - static_cast<float>(i) * cw * 1.5f,
               cw * (0.9f + 0.35f * static_cast<float>(i)), smoke, 0.35f - 0.05f * static_cast<float>(i));
    }
    x += bw + d.range(0.0f, 0.03f) * c.fw();
  }
}

// A castle wall with merlons and towers.
void battlements(Canvas& c, float top, Rgb body, std::uint32_t seed) {
  Dice d(seed);
  // m is the width of one merlon and the unit for the whole wall: merlons alternate with gaps of
  // the same size, and towers are 4 m wide.
  const float h = c.fh(), m = c.fw() / 60.0f;
  c.rect(-2, h * top, c.fw() + 2, h, body);
  for (float x = 0; x < c.fw(); x += m * 2) c.rect(x, h * top - m, x + m, h * top, body);
  for (float x = d.range(0.05f, 0.15f) * c.fw(); x < c.fw(); x += d.range(0.22f, 0.34f) * c.fw()) {
    const float tw = m * 4, tt = h * top - h * d.range(0.12f, 0.2f);
    c.rect(x, tt, x + tw, h, body);
    for (float mx = x; mx < x + tw; mx += m * 1.33f) c.rect(mx, tt - m * 0.8f, mx + m * 0.66f, tt, body);
  }
}

// Tiers of arches (an arena's stands).
void arches(Canvas& c, float top, float bottom, int rows, Rgb body, Rgb hole) {
  const float h = c.fh();
  c.rect(-2, h * top, c.fw() + 2, h * bottom, body);
  const float rowH = h * (bottom - top) / static_cast<float>(rows);
  for (int r = 0; r < rows; ++r) {
    // An opening runs from 22% to 88% of its row. For the Endless backdrop a row is 0.62 * 540 / 3
    // = 111.6 pixels high, so arches start 24.6 below its top, end at 98.2 and are 61.4 wide.
    const float y0 = h * top + rowH * static_cast<float>(r) + rowH * 0.22f, y1 = y0 + rowH * 0.66f;
    const float aw = rowH * 0.55f;
    // Odd rows start 0.6 of an arch further left, so pillars do not line up from tier to tier. A
    // step of 1.8 arch widths leaves a pillar 0.8 wide.
    for (float x = aw * (r % 2 ? 0.4f : 1.0f); x < c.fw(); x += aw * 1.8f) {
      // The rectangle starts at the disc's centre line, so the upper half of the disc forms the
      // round top.
      c.rect(x, y0 + aw * 0.5f, x + aw, y1, hole);
      c.disc(x + aw * 0.5f, y0 + aw * 0.5f, aw * 0.5f, hole);
    }
  }
}

// Rows of heads and shoulders, fading into the dark at the back.
void crowd(Canvas& c, float top, float bottom, Rgb near, Rgb far, std::uint32_t seed) {
  Dice d(seed);
  const float h = c.fh();
  const int rows = 5;
  // Painted from the back row to the front. Bodies reach down to the bottom of the picture, so
  // nearer rows hide the lower parts of those behind. Head radius grows from 0.018 to 0.030 of the
  // height, about 10 to 16 pixels on a 540 high canvas.
  for (int r = 0; r < rows; ++r) {
    const float t = static_cast<float>(r) / static_cast<float>(rows - 1);
    const Rgb col = mix(far, near, t);
    const float y = h * (top + (bottom - top) * t);
    const float size = c.fh() * (0.018f + 0.012f * t);
    for (float x = d.range(0, size * 2); x < c.fw(); x += size * d.range(2.1f, 2.8f)) {
      const float hy = y + d.range(-size * 0.4f, size * 0.4f);
      c.disc(x, hy, size, col);
      c.rect(x - size * 1.5f, hy + size * 0.8f, x + size * 1.5f, h, col);
    }
  }
}

// The pictures of one look.
struct Theme {
  const char* key;
  std::function<void(Canvas&)> backdrop;
  Rgb ground, groundTop;  // the floor strip of the mode picture
};

// Layers go from far to near: sky, the sun's halo, the sun, then mountains and two lines of hills.
// Each land layer covers the lower part of the one before.
void classic(Canvas& c) {
  c.gradient({{0.0f, hex("#BFD9EE")}, {0.55f, hex("#E6EEF0")}, {0.8f, hex("#F4EBD8")}, {1.0f, hex("#EFE3C9")}});
  c.glow(c.fw() * 0.78f, c.fh() * 0.22f, c.fh() * 0.45f, hex("#FFF6DD"), 0.9f);
  c.disc(c.fw() * 0.78f, c.fh() * 0.22f, c.fh() * 0.07f, hex("#FFF3D1"));
  c.fillBelow(peaks(c, 0.72f, 0.32f, 11), hex("#C9D8E3"));
  c.fillBelow(hills(c, 0.8f, 0.16f, 1.7f), hex("#BFD3C0"));
  c.fillBelow(hills(c, 0.9f, 0.12f, 4.2f), hex("#AFC8A8"));
}

void armory(Canvas& c) {
  c.gradient({{0.0f, hex("#D9CBB2")}, {0.6f, hex("#E9DDC7")}, {1.0f, hex("#DCCAAB")}});
  const float h = c.fh(), w = c.fw();
  for (int i = 0; i < 5; ++i) {  // tall windows with light falling in
    const float x = w * (0.1f + 0.2f * static_cast<float>(i)), ww = w * 0.06f;
    // A rectangle with a disc of the same width centred on its top side makes a round-arched
    // window.
    c.rect(x - ww * 0.5f, h * 0.22f, x + ww * 0.5f, h * 0.6f, hex("#F6EEDD"));
    c.disc(x, h * 0.22f, ww * 0.5f, hex("#F6EEDD"));
    c.segment(x, h * 0.12f, x, h * 0.6f, w * 0.004f, hex("#CDBB9C"));
    // The beam slants to the right and its tip lies below the picture at 1.05 of the height. The
    // opaque floor painted at the end hides the part under 0.84.
    c.triangle(x - ww * 0.5f, h * 0.6f, x + ww * 0.5f, h * 0.6f, x + ww * 2.2f, h * 1.05f, hex("#F3E8D2"), 0.35f);
  }
  for (int i = 0; i < 4; ++i) {  // banners between them
    const float x = w * (0.2f + 0.2f * static_cast<float>(i)), bw = w * 0.035f;
    c.rect(x - bw, h * 0.08f, x + bw, h * 0.42f, i % 2 ? hex("#C9A27A") : hex("#B9A48A"));
    c.triangle(x - bw, h * 0.42f, x + bw, h * 0.42f, x, h * 0.48f, i % 2 ? hex("#C9A27A") : hex("#B9A48A"));
  }
  for (int i = 0; i < 9; ++i) {  // weapon racks along the back wall
    const float x = w * (0.05f + 0.11f * static_cast<float>(i));
    c.rect(x - w * 0.03f, h * 0.7f, x + w * 0.03f, h * 0.72f, hex("#C2AC8B"));
    c.segment(x - w * 0.015f, h * 0.62f, x - w * 0.015f, h * 0.84f, w * 0.004f, hex("#BDA684"));
    c.segment(x + w * 0.015f, h * 0.6f, x + w * 0.015f, h * 0.84f, w * 0.004f, hex("#BDA684"));
    c.segment(x, h * 0.64f, x, h * 0.84f, w * 0.003f, hex("#C8B596"));
  }
  c.rect(-2, h * 0.84f, w + 2, h, hex("#CDB998"));
}

void traps(Canvas& c) {
  c.gradient({{0.0f, hex("#D7DCE2")}, {0.6f, hex("#EDE3D6")}, {1.0f, hex("#F0D9BD")}});
  c.glow(c.fw() * 0.25f, c.fh() * 0.7f, c.fh() * 0.6f, hex("#F7DDB8"), 0.8f);
  // The far row first: it is paler and taller, so its roofs can show above the darker, lower row
  // in front.
  factories(c, 0.78f, 0.55f, hex("#C7CBD1"), hex("#E4E4E4"), 5);
  factories(c, 0.92f, 0.35f, hex("#B6BBC3"), hex("#DADADA"), 9);
  const float h = c.fh(), w = c.fw();
  for (float x = 0; x < w; x += w * 0.09f) c.segment(x, h * 0.86f, x, h, w * 0.003f, hex("#A8ADB5"));  // a fence
  c.segment(0, h * 0.88f, w, h * 0.88f, w * 0.003f, hex("#A8ADB5"));
}

void horde(Canvas& c) {
  c.gradient({{0.0f, hex("#C9C3D9")}, {0.55f, hex("#DED6E2")}, {1.0f, hex("#EBD5C9")}});
  c.glow(c.fw() * 0.5f, c.fh() * 0.95f, c.fh() * 0.8f, hex("#F3D2BE"), 0.7f);
  c.fillBelow(peaks(c, 0.7f, 0.4f, 23), hex("#BDB5CD"));
  battlements(c, 0.74f, hex("#ACA4BC"), 7);
  // The banners have their own Dice, so changing their number leaves the wall and the peaks as
  // they are.
  Dice d(3);
  for (int i = 0; i < 14; ++i) {  // banners of the horde on the wall
    const float x = d.range(0.02f, 0.98f) * c.fw(), y = c.fh() * 0.74f;
    c.segment(x, y, x, y - c.fh() * 0.12f, c.fw() * 0.003f, hex("#9A92AB"));
    c.triangle(x, y - c.fh() * 0.12f, x + c.fw() * 0.025f, y - c.fh() * 0.105f, x, y - c.fh() * 0.09f,
               hex("#C99A9A"));
  }
}

void endless(Canvas& c) {
  c.gradient({{0.0f, hex("#F0DCC0")}, {0.5f, hex("#F5E8D2")}, {1.0f, hex("#EAD3AE")}});
  c.glow(c.fw() * 0.5f, c.fh() * 0.15f, c.fh() * 0.6f, hex("#FFF1D6"), 0.8f);
  arches(c, 0.38f, 1.0f, 3, hex("#DDC49C"), hex("#EAD7B8"));
  const float h = c.fh(), w = c.fw();
  c.rect(-2, h * 0.34f, w + 2, h * 0.38f, hex("#D3B88E"));
  for (float x = w * 0.05f; x < w; x += w * 0.15f) {  // pennants on the rim
    c.segment(x, h * 0.34f, x, h * 0.2f, w * 0.003f, hex("#C9AD84"));
    c.triangle(x, h * 0.2f, x + w * 0.03f, h * 0.22f, x, h * 0.24f, hex("#E5A98F"));
  }
}

void twoPlayer(Canvas& c) {
  c.gradient({{0.0f, hex("#CBE6E7")}, {0.6f, hex("#E8F1EC")}, {1.0f, hex("#F3ECDD")}});
  c.glow(c.fw() * 0.2f, c.fh() * 0.25f, c.fh() * 0.4f, hex("#FFFBEA"), 0.8f);
  skyline(c, 0.85f, 0.55f, hex("#C9DCDD"), hex("#E6F0EE"), 17, 0.8f);
  skyline(c, 0.95f, 0.35f, hex("#B8CDCF"), hex("#DDE9E7"), 29, 0.7f);
}

void boxer(Canvas& c) {
  c.gradient({{0.0f, hex("#B9B3C4")}, {0.45f, hex("#DCD5D2")}, {1.0f, hex("#CFC3B6")}});
  // The cones are 0.24 of the width at the bottom but only 0.2 apart, so neighbours overlap there.
  // Two layers at 0.35 cover 1 - 0.65 * 0.65 = 0.58, which makes the overlap brighter.
  for (int i = 0; i < 3; ++i)  // spotlights from above
    c.triangle(c.fw() * (0.3f + 0.2f * static_cast<float>(i)), 0, c.fw() * (0.18f + 0.2f * static_cast<float>(i)),
               c.fh(), c.fw() * (0.42f + 0.2f * static_cast<float>(i)), c.fh(), hex("#F4EEE4"), 0.35f);
  c.glow(c.fw() * 0.5f, c.fh() * 0.55f, c.fh() * 0.7f, hex("#FBF5EA"), 0.8f);
  crowd(c, 0.55f, 0.85f, hex("#B2A696"), hex("#C7BDB3"), 41);
}

const std::vector<Theme>& themes() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid. A
  // new row also needs a branch in modePicture(), or it gets the plain two-fighter scene that
  // TwoPlayer uses.
  static const std::vector<Theme> list = {
      {"Classic", classic, hex("#A48A69"), hex("#8DB86B")},  {"Armory", armory, hex("#A07A52"), hex("#C39A68")},
      {"Traps", traps, hex("#8E959F"), hex("#E0B340")},      {"Horde", horde, hex("#8D8497"), hex("#B3AABF")},
      {"Endless", endless, hex("#C9A978"), hex("#DDBF8E")}, {"TwoPlayer", twoPlayer, hex("#98A2AC"), hex("#B9C1C9")},
      {"Boxer", boxer, hex("#B8C6D6"), hex("#D8E1EC")},
  };
  return list;
}

// A stick fighter in a guard pose, feet at (x, y), height s; facing +1 right, -1 left.
void fighter(Canvas& c, float x, float y, float s, float facing, Rgb body, Rgb band) {
  const float t = s * 0.07f;
  const float hip = y - s * 0.45f, neck = y - s * 0.82f;
  c.segment(x - s * 0.12f, y, x, hip, t, body);
  c.segment(x + s * 0.14f, y, x, hip, t, body);
  c.segment(x, hip, x, neck, t, body);
  c.segment(x, neck + s * 0.05f, x + facing * s * 0.2f, neck + s * 0.2f, t, body);
  c.segment(x + facing * s * 0.2f, neck + s * 0.2f, x + facing * s * 0.34f, neck + s * 0.02f, t, body);
  c.segment(x, neck + s * 0.05f, x - facing * s * 0.12f, neck + s * 0.24f, t, body);
  c.segment(x - facing * s * 0.12f, neck + s * 0.24f, x + facing * s * 0.08f, neck + s * 0.14f, t, body);
  c.disc(x, neck - s * 0.1f, s * 0.1f, body);
  // The headband goes on last, or the head's disc would cover it.
  c.rect(x - s * 0.1f, neck - s * 0.13f, x + s * 0.1f, neck - s * 0.09f, band);
}

void spikes(Canvas& c, float x0, float x1, float y, float size, Rgb col) {
  c.rect(x0, y - size * 0.25f, x1, y, hex("#5B6270"));
  // Only whole spikes are set, with half a pixel of slack for rounding. On the 300 high card the
  // strip is 115.2 wide and a spike 18, which gives 6 spikes and leaves 7.2 pixels of bare plate
  // on the right.
  for (float x = x0; x + size <= x1 + 0.5f; x += size) c.triangle(x, y - size * 0.2f, x + size, y - size * 0.2f, x + size * 0.5f, y - size, col);
}

void saw(Canvas& c, float cx, float cy, float r) {
  for (int i = 0; i < 12; ++i) {
    // Teeth start every 30 degrees and are 0.3 radians wide at the base. The tip sits over the
    // first base corner, so they lean one way. The base at 0.8 r lies under the 0.85 r disc, which
    // closes the joint.
    const float a = static_cast<float>(i) / 12.0f * 2 * kPi, b = a + 0.3f;
    c.triangle(cx + std::cos(a) * r * 0.8f, cy + std::sin(a) * r * 0.8f, cx + std::cos(b) * r * 0.8f,
               cy + std::sin(b) * r * 0.8f, cx + std::cos(a) * r * 1.12f, cy + std::sin(a) * r * 1.12f, hex("#D6DAE0"));
  }
  c.disc(cx, cy, r * 0.85f, hex("#D6DAE0"));
  c.disc(cx, cy, r * 0.55f, hex("#D9463B"));
  c.disc(cx, cy, r * 0.15f, hex("#5B6270"));
}

// Paints the backdrop, then the floor over its lower fifth, then the figures. On a 480 x 300 card
// the floor starts at y = 240 and fighters are 126 high, so a fighter's front hand is at y = 240 -
// 100.8 = 139.2. The navy fighter with the blue band appears in each scene.
void modePicture(Canvas& c, const Theme& t) {
  t.backdrop(c);
  const float w = c.fw(), h = c.fh(), floorY = h * 0.8f, s = h * 0.42f;
  c.rect(-2, floorY, w + 2, h, t.ground);
  c.rect(-2, floorY, w + 2, floorY + h * 0.03f, t.groundTop);
  const Rgb navy = hex("#1E2430"), blue = hex("#2F80ED"), red = hex("#7A1F1F"), green = hex("#1F5C3A"),
            purple = hex("#3F2A63"), gold = hex("#F2C14E");
  const std::string key = t.key;
  if (key == "Classic") {
    fighter(c, w * 0.3f, floorY, s, 1, navy, blue);
    fighter(c, w * 0.68f, floorY, s, -1, green, hex("#9BE15D"));
  } else if (key == "Armory") {
    fighter(c, w * 0.3f, floorY, s, 1, navy, blue);
    // Starts at the front hand from fighter(), 0.34 s ahead and 0.8 s up.
    c.segment(w * 0.3f + s * 0.34f, floorY - s * 0.8f, w * 0.3f + s * 0.7f, floorY - s * 1.1f, s * 0.05f, hex("#C8CCD4"));
    fighter(c, w * 0.7f, floorY, s, -1, red, gold);
    c.segment(w * 0.7f - s * 0.34f, floorY - s * 0.8f, w * 0.7f - s * 0.5f, floorY - s * 1.1f, s * 0.06f, hex("#8A5A35"));
    c.rect(w * 0.7f - s * 0.62f, floorY - s * 1.2f, w * 0.7f - s * 0.42f, floorY - s * 1.05f, hex("#C8CCD4"));
  } else if (key == "Traps") {
    spikes(c, w * 0.38f, w * 0.62f, floorY, h * 0.06f, hex("#D9463B"));
    saw(c, w * 0.5f, h * 0.3f, h * 0.12f);
    fighter(c, w * 0.2f, floorY, s, 1, navy, blue);
    fighter(c, w * 0.8f, floorY, s, -1, purple, hex("#FF8A3D"));
  } else if (key == "Horde") {
    fighter(c, w * 0.2f, floorY, s, 1, navy, blue);
    const float xs[] = {0.48f, 0.6f, 0.72f, 0.84f, 0.95f};
    for (int i = 0; i < 5; ++i)
      fighter(c, w * xs[i], floorY, s * (0.8f + 0.05f * static_cast<float>(i % 2)), -1, i % 2 ? red : green, gold);
  } else if (key == "Endless") {
    fighter(c, w * 0.5f, floorY, s, 1, navy, blue);
    for (int i = 0; i < 4; ++i)
      fighter(c, w * (i < 2 ? 0.12f + 0.12f * static_cast<float>(i) : 0.76f + 0.12f * static_cast<float>(i - 2)), floorY,
              s * 0.8f, i < 2 ? 1.0f : -1.0f, i % 2 ? purple : red, gold);
  } else if (key == "Boxer") {
    fighter(c, w * 0.35f, floorY, s, 1, navy, blue);
    c.disc(w * 0.35f + s * 0.34f, floorY - s * 0.8f, s * 0.08f, hex("#E5534B"));
    fighter(c, w * 0.65f, floorY, s, -1, red, gold);
    c.disc(w * 0.65f - s * 0.34f, floorY - s * 0.8f, s * 0.08f, hex("#2F80ED"));
  } else {
    fighter(c, w * 0.32f, floorY, s, 1, navy, blue);
    fighter(c, w * 0.68f, floorY, s, -1, red, gold);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_art OUTPUT_FOLDER   (the game's is assets/pictures)\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out / "themes");
  std::filesystem::create_directories(out / "modes");
  for (const Theme& t : themes()) {
    // The backdrop is painted afresh for the card at the card's own size, not scaled down from the
    // large one.
    Canvas back(1170, 540);
    t.backdrop(back);
    Canvas card(480, 300);
    modePicture(card, t);
    const std::string a = (out / "themes" / (std::string(t.key) + ".png")).string();
    const std::string b = (out / "modes" / (std::string(t.key) + ".png")).string();
    // The first failure ends the run with code 1. Files written for earlier themes stay on disk.
    if (!back.save(a) || !card.save(b)) {
      std::fprintf(stderr, "make_art: cannot write %s: %s\n", a.c_str(), IMG_GetError());
      return 1;
    }
    std::printf("%s\n%s\n", a.c_str(), b.c_str());
  }
  return 0;
}
