#pragma once
// Project data from assets/project.json: tags, the 32 named layers, the collision matrix, the scene list.
#include <array>
#include <string>
#include <vector>

namespace sb {

class Project {
 public:
  static constexpr int kLayerCount = 32;

  // Throws std::runtime_error naming the file and what is wrong.
  static Project load(const std::string& path);
  static Project parse(const std::string& text, const std::string& sourceName);

  bool hasTag(const std::string& tag) const;
  const std::vector<std::string>& tags() const { return tags_; }

  // -1 when no layer has that name.
  int layerIndex(const std::string& name) const;
  const std::string& layerName(int index) const { return layers_.at(index); }
  // The project matrix, before any run-time ignores.
  bool layersCollide(int a, int b) const { return (collide_[a] >> b) & 1u; }

  const std::vector<std::string>& scenes() const { return scenes_; }
  int sceneIndex(const std::string& name) const;  // -1 when not in the build list

 private:
  std::vector<std::string> tags_;
  std::array<std::string, kLayerCount> layers_{};
  std::array<unsigned, kLayerCount> collide_{};
  std::vector<std::string> scenes_;
};

}  // namespace sb
