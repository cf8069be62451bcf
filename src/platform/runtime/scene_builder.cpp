/*
 * Turns JSON object entries, with the templates they name, into object trees in two passes. The
 * first pass makes the objects, places them and attaches their components, but only queues the
 * components' fields in pending_. finish() then reads the queued values, once the objects they may
 * refer to exist, so it must follow the last build(). Queued entries point into the JSON and at a
 * Context, so both must stay in place until then. Bad data throws LoadError naming the file and
 * object, and roots_ tells which top-level objects were already made.
 */
#include "platform/runtime/scene_builder.h"

#include "platform/runtime/json_brief.h"
#include "platform/runtime/runtime.h"

namespace sb {

using nlohmann::json;

// Looks up the object paths found in field values, within one scope: the roots of this build, or a
// single template instance.
class SceneBuilder::Context final : public LoadContext {
 public:
  Context(SceneBuilder& owner, std::string file) : owner_(owner), file_(std::move(file)) {}
  SceneObject* templateRoot = nullptr;  // null: a scene context
  // In a template, "" and "." mean its root and other paths start below it. In a scene the first
  // part names a root: "Arena/Wall/Lamp" picks the root "Arena", then asks it for "Wall/Lamp".
  // Names are compared as they stand at lookup, so an instance renamed by its entry is found under
  // the new name.
  SceneObject* resolveObject(const std::string& path) override {
    if (templateRoot) {
      if (path.empty() || path == ".") return templateRoot;
      if (auto* o = templateRoot->findChild(path)) return o;
      throw LoadError("no object \"" + path + "\" in this template");
    }
    const std::size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    for (auto* r : owner_.roots_)
      if (r->name() == first) {
        if (slash == std::string::npos) return r;
        if (auto* o = r->findChild(path.substr(slash + 1))) return o;
        // Only the first root of that name is searched; a later one with the same name is not
        // tried.
        break;
      }
    throw LoadError("no object \"" + path + "\" in this scene");
  }
  const std::string& file() const { return file_; }

 private:
  SceneBuilder& owner_;
  std::string file_;
};

namespace {
// Deeper trees are no scene anyone means to write, and each level costs stack.
constexpr int kMaxDepth = 128;
// World units or reference pixels: far beyond any arena or screen, well inside what floats hold exactly enough.
constexpr NumberRange kPositionRange{-1e5, 1e5};
constexpr NumberRange kScaleRange{-1e3, 1e3};

// Counts one level for as long as a buildIn call lasts. The destructor takes it back when fail()
// throws as well.
struct DepthGuard {
  int& depth;
  explicit DepthGuard(int& d) : depth(++d) {}
  ~DepthGuard() { --depth; }
};
}  // namespace

SceneBuilder::SceneBuilder(Runtime& rt, std::string fileName) : rt_(rt), file_(std::move(fileName)) {}
// Defaulted here because contexts_ owns Context objects, and that type is complete only in this
// source file.
SceneBuilder::~SceneBuilder() = default;

// Always throws, so callers carry on after a check as if the data were good.
void SceneBuilder::fail(const std::string& file, const std::string& path, const std::string& what) const {
  throw LoadError(file + ": object \"" + path + "\": " + what);
}

SceneObject& SceneBuilder::build(const json& obj, SceneObject* parent) {
  // One scene context serves all build() calls of this builder, so objects from different calls
  // can refer to each other.
  if (!sceneCtx_) {
    contexts_.push_back(std::make_unique<Context>(*this, file_));
    sceneCtx_ = contexts_.back().get();
  }
  const std::string name = obj.is_object() && obj.contains("name") && obj["name"].is_string()
                               ? obj["name"].get<std::string>()
                               : std::string("?");
  // Must be set before buildIn, which compares parents with it to recognise a top-level object.
  buildParent_ = parent;
  return buildIn(obj, parent, *sceneCtx_, name, file_);
}

std::vector<SceneObject*> SceneBuilder::buildScene(const json& objects) {
  if (!objects.is_array()) throw LoadError(file_ + ": \"objects\" must be a list of objects");
  std::vector<SceneObject*> out;
  for (const auto& o : objects) out.push_back(&build(o, nullptr));
  return out;
}

// Changes only what the entry mentions. That lets buildInstance call it a second time on a
// template's root: keys given by the instance win, the others keep the template's values.
void SceneBuilder::readPlacement(SceneObject& o, const json& obj, const std::string& path, const std::string& file) {
  struct NoRefs final : LoadContext {
    SceneObject* resolveObject(const std::string&) override { throw LoadError("no references here"); }
  } none;
  try {
    if (obj.contains("position")) {
      Vec3 p;
      FieldCodec<Vec3>::read(p, obj["position"], none);
      detail::inRange(p, kPositionRange);
      o.localPos_ = p;
    }
    if (obj.contains("rotation")) o.localRot_ = detail::number(obj["rotation"]);
    if (obj.contains("scale")) {
      Vec3 s;
      FieldCodec<Vec3>::read(s, obj["scale"], none);
      detail::inRange(s, kScaleRange);
      // A scale of two numbers, such as [2, 3], leaves the depth axis at 1.
      if (obj["scale"].size() == 2) s.z = 1;
      o.localScale_ = s;
    }
    if (obj.contains("active")) {
      bool a = true;
      FieldCodec<bool>::read(a, obj["active"], none);
      o.activeSelf_ = a;
    }
  } catch (const LoadError& e) {
    fail(file, path, std::string("placement: ") + e.what());
  }
  if (obj.contains("tag")) {
    if (!obj["tag"].is_string() || !rt_.project().hasTag(obj["tag"].get<std::string>()))
      fail(file, path, "field \"tag\": " + briefJson(obj["tag"]) + " is not a tag of the project");
    o.tag_ = obj["tag"].get<std::string>();
  }
  if (obj.contains("layer")) {
    // A layer that is not a string becomes -1 and so fails in the same way as an unknown name.
    const int layer = obj["layer"].is_string() ? rt_.project().layerIndex(obj["layer"].get<std::string>()) : -1;
    if (layer < 0) fail(file, path, "field \"layer\": " + briefJson(obj["layer"]) + " is not a layer of the project");
    o.layer_ = layer;
  }
}


SceneObject& SceneBuilder::buildIn(const json& obj, SceneObject* parent, Context& ctx, const std::string& path,
                                   const std::string& file) {
  // An instance entry and the template root it leads to each take a level: for a top-level
  // instance, the root is at depth 2 and its children at 3. Depth 128 still passes, 129 fails.
  const DepthGuard guard(depth_);
  if (depth_ > kMaxDepth) fail(file, path, "objects nest more than " + std::to_string(kMaxDepth) + " levels deep");
  if (!obj.is_object()) fail(file, path, "an object entry must be a JSON object");
  if (obj.contains("template")) return buildInstance(obj, parent, ctx, path, file);
  if (!obj.contains("name") || !obj["name"].is_string()) fail(file, path, "field \"name\": every object needs a name");
  static const char* const kKeys[] = {"name", "tag", "layer", "active", "position", "rotation", "scale",
                                      "components", "children"};
  for (auto& [key, v] : obj.items()) {
    bool known = false;
    for (const char* k : kKeys) known = known || key == k;
    if (!known) fail(file, path, "field \"" + key + "\" is not an object field");
  }
  SceneObject& o = rt_.makeObject(obj["name"].get<std::string>(), parent, false);
  // An instance entry returns before this point, so only the template root built for it is
  // recorded, once.
  if (parent == buildParent_) roots_.push_back(&o);  // recorded at once, so a failed build can be undone
  readPlacement(o, obj, path, file);

  if (obj.contains("components")) {
    if (!obj["components"].is_array()) fail(file, path, "field \"components\" must be a list");
    for (const auto& c : obj["components"]) {
      if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
        fail(file, path, "a component entry needs a \"type\"");
      const std::string typeName = c["type"].get<std::string>();
      const ComponentType* type = ComponentRegistry::get().find(typeName);
      if (!type) fail(file, path, "component \"" + typeName + "\" is not a known component");
      auto made = type->make();
      Behavior& b = *made;
      o.attach(std::move(made), type->name);
      if (c.contains("enabled")) {
        if (!c["enabled"].is_boolean()) fail(file, path, "component " + typeName + " field \"enabled\": expected true or false");
        b.enabled_ = c["enabled"].get<bool>();
      }
      // The fields wait for finish(), since they may name objects that come later in the file.
      pending_.push_back({&b, type, &c, &ctx, path, file});
    }
  }
  if (obj.contains("children")) {
    if (!obj["children"].is_array()) fail(file, path, "field \"children\" must be a list");
    for (const auto& ch : obj["children"]) {
      const std::string childName =
          ch.is_object() && ch.contains("name") && ch["name"].is_string() ? ch["name"].get<std::string>() : "?";
      buildIn(ch, &o, ctx, path + "/" + childName, file);
    }
  }
  return o;
}

SceneObject& SceneBuilder::buildInstance(const json& obj, SceneObject* parent, Context& outer, const std::string& path,
                                         const std::string& file) {
  if (!obj["template"].is_string()) fail(file, path, "field \"template\" must be a template path");
  static const char* const kKeys[] = {"template", "name", "tag", "layer", "active", "position", "rotation", "scale", "set"};
  for (auto& [key, v] : obj.items()) {
    bool known = false;
    for (const char* k : kKeys) known = known || key == k;
    if (!known) fail(file, path, "field \"" + key + "\" is not a template instance field");
  }
  const std::string tpath = obj["template"].get<std::string>();
  // Stops endless nesting: if A holds B and B holds A, the list is A, B when A turns up again. Two
  // instances of A side by side are fine, as the first is popped before the second starts.
  for (const auto& open : openTemplates_)
    if (open == tpath) fail(file, path, "template \"" + tpath + "\" contains an instance of itself");
  const json* data = nullptr;
  try {
    data = &rt_.templateData(tpath);
  } catch (const LoadError& e) {
    fail(file, path, e.what());
  }
  const std::string tfile = "templates/" + tpath + ".json";
  contexts_.push_back(std::make_unique<Context>(*this, tfile));
  Context& tctx = *contexts_.back();
  const json& root = (*data)["root"];
  const std::string rootName = root.is_object() && root.contains("name") && root["name"].is_string()
                                   ? root["name"].get<std::string>()
                                   : std::string("?");
  openTemplates_.push_back(tpath);
  SceneObject& o = buildIn(root, parent, tctx, rootName, tfile);
  openTemplates_.pop_back();
  // Set before the "set" paths below are resolved; while it is null the context would search the
  // scene's roots instead.
  tctx.templateRoot = &o;
  if (obj.contains("name")) {
    if (!obj["name"].is_string()) fail(file, path, "field \"name\" must be a string");
    o.name_ = obj["name"].get<std::string>();
  }
  readPlacement(o, obj, path, file);
  if (obj.contains("set")) {
    if (!obj["set"].is_object()) fail(file, path, "field \"set\" must map object paths to components");
    for (auto& [objPath, comps] : obj["set"].items()) {
      SceneObject* target = nullptr;
      try {
        target = tctx.resolveObject(objPath);
      } catch (const LoadError& e) {
        fail(file, path, std::string("set: ") + e.what());
      }
      if (!comps.is_object()) fail(file, path, "set \"" + objPath + "\": must map component types to fields");
      for (auto& [typeName, fields] : comps.items()) {
        Behavior* b = target->componentByTypeName(typeName);
        if (!b) fail(file, path, "set \"" + objPath + "\": no component " + typeName + " there");
        if (!fields.is_object()) fail(file, path, "set \"" + objPath + "\" " + typeName + ": fields must be an object");
        // The target is found inside the template, but its values are resolved in the outer
        // context, so an instance in a scene can refer to scene objects. Being queued after the
        // template's own fields, these are read later and override them.
        pending_.push_back({b, ComponentRegistry::get().find(typeName), &fields, &outer,
                            path + (objPath.empty() ? "" : "/" + objPath), file});
      }
    }
  }
  return o;
}

// Reads entries in the order they were queued; with nested templates the innermost values come
// first and the outermost "set" has the last word.
void SceneBuilder::finish() {
  for (const auto& p : pending_) {
    for (auto& [key, value] : p.fields->items()) {
      // buildIn has already used these two keys of a component entry.
      if (key == "type" || key == "enabled") continue;
      const FieldEntry* f = p.type ? p.type->field(key) : nullptr;
      if (!f) fail(p.file, p.objectPath, "component " + p.type->name + " has no field \"" + key + "\"");
      try {
        f->read(*p.component, value, *p.ctx);
      } catch (const LoadError& e) {
        // Codecs report bad values as LoadError, and the JSON library throws its own type; both
        // end up as a LoadError that names the field.
        fail(p.file, p.objectPath, "component " + p.type->name + " field \"" + key + "\": " + e.what());
      } catch (const nlohmann::json::exception& e) {
        fail(p.file, p.objectPath, "component " + p.type->name + " field \"" + key + "\": " + e.what());
      }
    }
  }
  // Leaves nothing to apply twice, and drops the pointers into the JSON.
  pending_.clear();
}

}  // namespace sb
