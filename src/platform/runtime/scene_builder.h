#pragma once
// Builds object trees from scene and template data. Internal to the runtime.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/runtime/fields.h"

namespace sb {

class Runtime;
class SceneObject;

class SceneBuilder {
 public:
  SceneBuilder(Runtime& rt, std::string fileName);
  ~SceneBuilder();

  // Builds one object (or template instance) and its subtree under parent. Hooks do not run yet.
  SceneObject& build(const nlohmann::json& obj, SceneObject* parent);
  // A scene: every root object, then references between them may cross roots.
  std::vector<SceneObject*> buildScene(const nlohmann::json& objects);
  // Fills every field and override; the tree is complete after this. Throws LoadError with the place.
  void finish();
  // Everything built so far (to destroy it when a load fails).
  const std::vector<SceneObject*>& roots() const { return roots_; }

 private:
  class Context;
  struct PendingFields {
    Behavior* component;
    const ComponentType* type;
    const nlohmann::json* fields;
    Context* ctx;
    std::string objectPath;
    std::string file;
  };
  SceneObject& buildIn(const nlohmann::json& obj, SceneObject* parent, Context& ctx, const std::string& path,
                       const std::string& file);
  SceneObject& buildInstance(const nlohmann::json& obj, SceneObject* parent, Context& outer, const std::string& path,
                             const std::string& file);
  void readPlacement(SceneObject& o, const nlohmann::json& obj, const std::string& path, const std::string& file);
  [[noreturn]] void fail(const std::string& file, const std::string& path, const std::string& what) const;

  Runtime& rt_;
  std::string file_;
  std::vector<std::unique_ptr<Context>> contexts_;
  std::vector<PendingFields> pending_;
  std::vector<SceneObject*> roots_;
  Context* sceneCtx_ = nullptr;
  SceneObject* buildParent_ = nullptr;
  int depth_ = 0;                          // objects nested inside the one being built
  std::vector<std::string> openTemplates_;  // the template instances being built, outermost first
};

}  // namespace sb
