// Reloading the running scene from disk: good data replaces it, bad data keeps it and yields the message.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "platform/runtime/file_watch.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene_reloader.h"
#include "runtime_test_probe.h"
#include "support/temp_dir.h"
#include "support/test_world.h"

namespace {

namespace fs = std::filesystem;

// The temporary stream closes at the end of the statement, so the text is in the file before the
// next call reads or polls it.
void write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::trunc) << text; }

// Runs on a private copy of the fixtures, since the tests overwrite and delete scene and template
// files. The folder is declared before the world, so the world is destroyed first.
struct ReloadWorld {
  ReloadWorld() {
    fs::copy(sbtest::fixtureAssets("runtime"), dir.path(), fs::copy_options::recursive);
    world = std::make_unique<sbtest::TestWorld>(dir.path());
    world->rt().loadSceneNow("Second");
    world->frames(2);
  }
  sb::Runtime& rt() { return world->rt(); }
  std::string scene() const { return dir.file("scenes/Second.json"); }
  std::string pair() const { return dir.file("templates/Pair.json"); }
  sbtest::TempDir dir;
  std::unique_ptr<sbtest::TestWorld> world;
};

TEST(SceneReload, BadDataKeepsTheRunningSceneAndItsTemplatesAndYieldsTheLoadersMessage) {
  ReloadWorld w;
  sb::SceneReloader reloader(w.rt(), false);
  // A Ref turns false once its object is destroyed. Looking the name up again would not tell the
  // old object from a reloaded one called the same.
  const sb::Ref<sb::SceneObject> probe(w.rt().findByName("SecondProbe"));
  const std::int64_t loads = w.rt().sceneLoads();

  struct Case {
    const char* what;
    std::string file, text, inMessage;
  } cases[] = {
      {"not JSON", w.scene(), "{\"objects\": [", "not valid JSON"},
      {"a misspelt field", w.scene(),
       R"({"objects": [{"name": "SecondProbe", "components": [{"type": "HookProbe", "lable": "x"}]}]})", "lable"},
      {"a broken template", w.pair(), R"({"root": {"name": "PairRoot", "components": [{"type": "Nope"}]}})", "Nope"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The original text is put back after each case. Otherwise the template case would still meet
    // a broken scene file and could fail for the wrong reason.
    std::ifstream in(c.file);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string before((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    write(c.file, c.text);
    EXPECT_FALSE(reloader.reload());
    EXPECT_NE(reloader.error().find(c.inMessage), std::string::npos) << reloader.error();
    EXPECT_TRUE(probe) << "the running scene was touched";
    EXPECT_EQ(w.rt().sceneLoads(), loads);
    EXPECT_EQ(w.rt().activeSceneName(), "Second");
    // What the running scene instantiates still comes from the templates it was loaded with.
    EXPECT_NE(w.rt().instantiate("Pair").findChild("Right"), nullptr);
    w.world->frames(1);
    write(c.file, before);
  }
}

TEST(SceneReload, GoodDataReplacesTheSceneAndClearsTheMessage) {
  ReloadWorld w;
  sb::SceneReloader reloader(w.rt(), false);
  write(w.scene(), "{\"objects\": [");
  // Leaves a message behind, so the empty error after the good reload shows that it was cleared.
  ASSERT_FALSE(reloader.reload());
  const sb::Ref<sb::SceneObject> probe(w.rt().findByName("SecondProbe"));
  // The new template has a child "Middle", so finding it under PairCopy proves the template file
  // was read again and not taken from memory.
  write(w.pair(), R"({"root": {"name": "PairRoot", "children": [{"name": "Middle"}]}})");
  write(w.scene(), R"({"objects": [{"name": "Tuned"}, {"template": "Pair", "name": "PairCopy"}]})");
  EXPECT_TRUE(reloader.reload());
  EXPECT_EQ(reloader.error(), "");
  EXPECT_FALSE(probe);
  EXPECT_NE(w.rt().findByName("Tuned"), nullptr);
  ASSERT_NE(w.rt().findByName("PairCopy"), nullptr);
  EXPECT_NE(w.rt().findByName("PairCopy")->findChild("Middle"), nullptr) << "the template was read again";
  EXPECT_EQ(w.rt().activeSceneName(), "Second");
}

TEST(SceneReload, WatchingReloadsOnceAFileChangesAndLooksOnlyEveryInterval) {
  ReloadWorld w;
  sb::SceneReloader reloader(w.rt(), true);
  // poll is handed the time, so the test steps through 0.0, 0.1, 0.6, 1.2 and 1.8 without waiting.
  // The 0.1 call comes too early to look; the later ones are spaced widely enough to look again.
  EXPECT_FALSE(reloader.poll(0.0)) << "nothing changed yet";
  write(w.scene(), R"({"objects": [{"name": "Tuned"}]})");
  EXPECT_FALSE(reloader.poll(0.1)) << "too soon after the last look";
  EXPECT_TRUE(reloader.poll(0.6));
  EXPECT_NE(w.rt().findByName("Tuned"), nullptr);
  EXPECT_FALSE(reloader.poll(1.2)) << "the change was taken once";
  // The scene written above holds only "Tuned", so the reload succeeds without this template.
  fs::remove(w.pair());
  EXPECT_TRUE(reloader.poll(1.8)) << "a removed file counts as a change (and this scene does not need it)";
}

TEST(FileWatch, SeesNewRewrittenAndRemovedFilesUnderSubfolders) {
  sbtest::TempDir dir;
  fs::create_directories(dir.file("a/b"));
  write(dir.file("a/b/x.json"), "1");
  // The watch takes the files present now as its baseline, so x.json alone is no change. A call
  // that reports a change also moves the baseline, which is why the second call after the rewrite
  // answers false.
  sb::FileWatch watch(dir.path());
  EXPECT_FALSE(watch.changed());
  // Two characters instead of one: the file differs in size too, even if both writes get the same
  // timestamp.
  write(dir.file("a/b/x.json"), "22");
  EXPECT_TRUE(watch.changed());
  EXPECT_FALSE(watch.changed());
  write(dir.file("a/y.json"), "1");
  EXPECT_TRUE(watch.changed());
  fs::remove(dir.file("a/y.json"));
  EXPECT_TRUE(watch.changed());
  EXPECT_FALSE(sb::FileWatch(dir.file("missing")).changed()) << "a missing folder is no error";
}

}  // namespace
