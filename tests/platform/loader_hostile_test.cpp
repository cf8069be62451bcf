// Data written to break the loaders: values nested thousands deep, numbers no field can hold, templates that
// contain themselves, shapes the physics cannot give mass. Each ends in a loader error that names the place (or,
// for the physics, a shape left out with a log line), never in a crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "support/temp_dir.h"
#include "support/test_world.h"

namespace {

// A copy of the game's project with scenes and templates written by the test.
struct HostileAssets {
  sbtest::TempDir dir;
  HostileAssets() {
    std::filesystem::create_directories(dir.file("scenes"));
    std::filesystem::create_directories(dir.file("templates"));
    std::filesystem::copy_file(sbtest::gameAssets() + "/project.json", dir.file("project.json"));
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before a
  // loader reads it. The name is relative to the directory, and its folder must already exist.
  void write(const std::string& name, const std::string& text) { std::ofstream(dir.file(name)) << text; }
};

// Wraps the inner text in depth pairs of brackets: nested(2, "1") gives [[1]].
std::string nested(int depth, const std::string& inner) {
  std::string s;
  for (int i = 0; i < depth; ++i) s += '[';
  s += inner;
  for (int i = 0; i < depth; ++i) s += ']';
  return s;
}

// Takes component objects separated by commas, without the enclosing brackets. They land on the
// object "Outer/Thing", the path the error messages are checked for.
std::string scene(const std::string& components) {
  return R"({"objects": [{"name": "Outer", "children": [{"name": "Thing", "components": [)" + components + "]}]}]}";
}

// Loads the scene and returns the loader's message; a load that does not fail is a test failure.
std::string loadError(HostileAssets& a, const std::string& name) {
  // Each call builds a new world on the test's directory, so one failed load cannot affect the
  // next.
  sbtest::TestWorld w{a.dir.path()};
  try {
    w.rt().loadSceneNow(name);
  } catch (const std::exception& e) {
    // This check means something only if the scene's top object is called "Outer", so every scene
    // passed in must use that name.
    EXPECT_EQ(w.rt().findByName("Outer"), nullptr) << "a failed load leaves nothing half built";
    return e.what();
  }
  ADD_FAILURE() << name << " loaded";
  // The empty text also makes the caller's searches for a message fail.
  return {};
}

TEST(HostileData, AValueNestedTenThousandDeepIsNamedNotRendered) {
  HostileAssets a;
  a.write("templates/Deep.json", R"({"root": {"name": "Deep", "components": [{"type": "Sprite", "size": )" +
                                      nested(10000, "1") + "}]}}");
  a.write("scenes/UsesDeep.json", R"({"objects": [{"template": "Deep", "name": "Outer"}]})");
  const std::string e = loadError(a, "UsesDeep");
  // The error must name the template that holds the bad value, not the scene that uses it.
  EXPECT_NE(e.find("templates/Deep.json"), std::string::npos) << e;
  EXPECT_NE(e.find("field \"size\""), std::string::npos) << e;
  EXPECT_NE(e.find("a list of 1 item"), std::string::npos) << e;
  // The value alone is 10000 + 1 + 10000 = 20001 characters, so a message under 400 cannot have
  // printed it whole.
  EXPECT_LT(e.size(), 400u);
}

TEST(HostileData, ObjectsNestedTooDeepAndTemplatesThatContainThemselvesAreRefused) {
  HostileAssets a;
  std::string deep = R"({"name": "Leaf"})";
  // Builds from the inside out: each pass makes the text so far the only child of a new object,
  // ending 5000 parents above the leaf.
  for (int i = 0; i < 5000; ++i) deep = R"({"name": "N", "children": [)" + deep + "]}";
  a.write("scenes/DeepTree.json", R"({"objects": [{"name": "Outer", "children": [)" + deep + "]}]}");
  EXPECT_NE(loadError(a, "DeepTree").find("levels deep"), std::string::npos);

  // Expanding this template would never end, since every copy brings another copy as its child.
  a.write("templates/Loop.json", R"({"root": {"name": "Loop", "children": [{"template": "Loop"}]}})");
  a.write("scenes/UsesLoop.json", R"({"objects": [{"template": "Loop", "name": "Outer"}]})");
  EXPECT_NE(loadError(a, "UsesLoop").find("contains an instance of itself"), std::string::npos);
}

// The label only marks failures; the field is the name the loader must quote in its message.
struct NumberCase {
  const char* what;
  std::string components;
  const char* field;
};

TEST(HostileData, NumbersNoFieldCanHoldAreLoaderErrorsNamingFileObjectAndField) {
  // 1e39 is past the largest float, about 3.4e38, and 1e308 fits a double but not a float.
  // 4294967296 is 2^32, which would become 0 if cut to 32 bits. The offset of 1000000 fits a float
  // and must still be refused.
  const NumberCase cases[] = {
      {"float past float", R"({"type": "Sprite", "size": [1e39, 1]})", "size"},
      {"huge double", R"({"type": "Body", "mass": 1e308})", "mass"},
      {"collider far off", R"({"type": "Body"}, {"type": "BoxCollider", "offset": [1000000, 0]})", "offset"},
      {"int64 anchor", R"({"type": "Body"}, {"type": "FixedJoint", "anchor": [-9223372036854775808, 0]})", "anchor"},
      {"int past 32 bits", R"({"type": "UiRoot", "order": 4294967296})", "order"},
      {"negative size", R"({"type": "Body"}, {"type": "BoxCollider", "size": [-3, 1]})", "size"},
  };
  for (const auto& c : cases) {
    HostileAssets a;
    a.write("scenes/Numbers.json", scene(c.components));
    const std::string e = loadError(a, "Numbers");
    EXPECT_NE(e.find("scenes/Numbers.json: object \"Outer/Thing\""), std::string::npos) << c.what << ": " << e;
    EXPECT_NE(e.find(std::string("field \"") + c.field + "\""), std::string::npos) << c.what << ": " << e;
  }
}

TEST(HostileData, ANumberTooLargeToParseNamesTheFile) {
  HostileAssets a;
  // 1e400 is beyond even a double, so the parser itself fails, before there is an object or field
  // to name.
  a.write("scenes/Overflow.json", scene(R"({"type": "Sprite", "size": [1e400, 1]})"));
  EXPECT_NE(loadError(a, "Overflow").find("scenes/Overflow.json: not valid JSON"), std::string::npos);
  EXPECT_THROW(sb::Project::parse(R"({"tags": [], "layers": [], "x": 1e400})", "p.json"), std::runtime_error);
}

TEST(HostileData, AShapeTooSmallForItsDistanceFromItsBodyIsLeftOutWithALogLine) {
  sbtest::TestWorld w;
  // Captured text outlives a single test, so it is emptied to make sure the line found below comes
  // from this one.
  sb::log::clearCaptured();
  auto& o = w.rt().createObject("Thing");
  o.addComponent<sb::Body>();
  auto& far = w.rt().createObject("FarPart", &o);
  far.setLocalPosition({900, 0, 0});  // a placement within bounds, but 900 units off for a tiny box
  // Per unit of mass the box's own inertia is about 0.000017, while its distance adds 900 x 900 =
  // 810000. A float's seven or so digits cannot hold both in one sum.
  far.addComponent<sb::BoxCollider>().size = {0.01f, 0.01f};
  // A second box under the same body shows that leaving one shape out does not cost the body its
  // others.
  auto& near = w.rt().createObject("NearPart", &o);
  near.addComponent<sb::BoxCollider>();
  w.frames(3);
  EXPECT_EQ(far.getComponent<sb::BoxCollider>()->native(), nullptr);
  EXPECT_NE(near.getComponent<sb::BoxCollider>()->native(), nullptr);
  EXPECT_NE(sb::log::captured().find("\"FarPart\" is left out of the physics"), std::string::npos);
}

}  // namespace
