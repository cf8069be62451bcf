#pragma once
// Painter over an SDL_Renderer: shapes as triangle geometry, images and text as tinted textures.
#include <map>
#include <string>
#include <vector>

#include "platform/render/painter.h"
#include "platform/render/sdl_handles.h"
#include "platform/render/text_cache.h"

namespace sb {

class SdlPainter final : public Painter {
 public:
  SdlPainter(SDL_Renderer* renderer, std::string assetsDir);

  int width() const override;
  int height() const override;
  void fillRect(Vec2 c, Vec2 size, float rotDeg, Color color) override;
  void strokeRect(Vec2 c, Vec2 size, float rotDeg, Color color, float thickness) override;
  void fillCircle(Vec2 c, float radius, Color color) override;
  void strokeCircle(Vec2 c, float radius, Color color, float thickness) override;
  void line(Vec2 a, Vec2 b, Color color, float thickness) override;
  // A negative size mirrors the picture along that axis.
  void image(const std::string& path, Vec2 c, Vec2 size, float rotDeg, Color tint) override;
  void text(const std::string& s, Vec2 c, float pixelSize, Color color, TextAlign align, bool bold) override;
  Vec2 measureText(const std::string& s, float pixelSize, bool bold) override;

  void clear(Color color);
  std::size_t cachedTexts() const { return texts_.size(); }

 private:
  struct Picture {
    TextureHandle texture;
    std::uint64_t version = 0;  // of a run-time texture
  };
  SDL_Texture* picture(const std::string& path);
  SDL_Texture* runtimePicture(const std::string& name);
  void fillConvex(const std::vector<SDL_FPoint>& points, Color color);
  void fillStrip(const std::vector<SDL_FPoint>& points, Color color);  // quads of a closed ring strip

  SDL_Renderer* renderer_;
  std::string assetsDir_;
  TextCache texts_;
  std::map<std::string, Picture> pictures_;  // null texture: missing, reported once
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace sb
