/*
 * Reads the project's JSON into lookup tables, checking each section as it goes. load() reads the
 * file and hands its text to parse(), which throws through fail() at the first problem, so a
 * caller gets a complete Project or none. Layers are read before collisions because the collision
 * rows are resolved to bit numbers through layerIndex().
 */
#include "platform/runtime/project.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/runtime/json_brief.h"

namespace sb {

namespace {
[[noreturn]] void fail(const std::string& source, const std::string& what) {
  throw std::runtime_error(source + ": " + what);
}
}  // namespace

Project Project::load(const std::string& path) {
  std::ifstream in(path);
  if (!in) fail(path, "cannot be read");
  std::stringstream ss;
  ss << in.rdbuf();
  return parse(ss.str(), path);
}

Project Project::parse(const std::string& text, const std::string& src) {
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    fail(src, std::string("not valid JSON: ") + e.what());
  }
  if (!j.is_object()) fail(src, "must be a JSON object");
  Project p;

  if (!j.contains("tags") || !j["tags"].is_array()) fail(src, "\"tags\" must be a list of strings");
  for (auto& t : j["tags"]) {
    if (!t.is_string()) fail(src, "\"tags\" must be a list of strings");
    p.tags_.push_back(t.get<std::string>());
  }
  // "Untagged" exists in each project; when the list leaves it out, it goes to the front.
  if (!p.hasTag("Untagged")) p.tags_.insert(p.tags_.begin(), "Untagged");

  if (!j.contains("layers") || !j["layers"].is_array() || j["layers"].size() > kLayerCount)
    fail(src, "\"layers\" must be a list of at most 32 layer names");
  for (std::size_t i = 0; i < j["layers"].size(); ++i) {
    if (!j["layers"][i].is_string()) fail(src, "layer " + std::to_string(i) + " must be a string");
    p.layers_[i] = j["layers"][i].get<std::string>();
  }
  // Named before the duplicate check, so a nameless layer 0 together with a later "Default" is
  // refused as named twice.
  if (p.layers_[0].empty()) p.layers_[0] = "Default";
  for (int a = 0; a < kLayerCount; ++a)
    for (int b = a + 1; b < kLayerCount; ++b)
      if (!p.layers_[a].empty() && p.layers_[a] == p.layers_[b]) fail(src, "layer \"" + p.layers_[a] + "\" named twice");

  // All bits start set: layers without a row of their own collide with everything, unless another
  // layer's row leaves them out.
  p.collide_.fill(~0u);
  if (j.contains("collisions")) {
    if (!j["collisions"].is_object()) fail(src, "\"collisions\" must be an object of layer rows");
    for (auto& [name, row] : j["collisions"].items()) {
      const int a = p.layerIndex(name);
      if (a < 0) fail(src, "collisions: unknown layer \"" + name + "\"");
      if (!row.is_array()) fail(src, "collisions: row \"" + name + "\" must be a list of layer names");
      unsigned mask = 0;
      for (auto& other : row) {
        // A non-string entry becomes -1 and so gets the same error as an unknown name.
        const int b = other.is_string() ? p.layerIndex(other.get<std::string>()) : -1;
        if (b < 0) fail(src, "collisions: row \"" + name + "\" names an unknown layer " + briefJson(other));
        mask |= 1u << b;
      }
      // A pair collides unless either side's row leaves the other out.
      for (int b = 0; b < kLayerCount; ++b)
        if (!((mask >> b) & 1u)) {
          // Both directions are cleared to keep the matrix symmetric. If layer 0's row lists just
          // layer 1, mask is 2: bit 0 and bits 2 to 31 go from row 0, and bit 0 goes from each of
          // those rows.
          p.collide_[a] &= ~(1u << b);
          p.collide_[b] &= ~(1u << a);
        }
    }
  }

  if (!j.contains("scenes") || !j["scenes"].is_array()) fail(src, "\"scenes\" must be the list of scene names");
  for (auto& s : j["scenes"]) {
    if (!s.is_string()) fail(src, "\"scenes\" must be a list of strings");
    p.scenes_.push_back(s.get<std::string>());
  }
  return p;
}

bool Project::hasTag(const std::string& tag) const {
  return std::find(tags_.begin(), tags_.end(), tag) != tags_.end();
}

int Project::layerIndex(const std::string& name) const {
  // Unused slots hold an empty name, so without this an empty name would match the first of them.
  if (name.empty()) return -1;
  for (int i = 0; i < kLayerCount; ++i)
    if (layers_[i] == name) return i;
  return -1;
}

int Project::sceneIndex(const std::string& name) const {
  for (std::size_t i = 0; i < scenes_.size(); ++i)
    if (scenes_[i] == name) return static_cast<int>(i);
  return -1;
}

}  // namespace sb
