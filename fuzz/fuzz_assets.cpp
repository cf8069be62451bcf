/*
 * Builds a private assets folder for the process and writes fuzz inputs to disk. assetsDir() does
 * the set-up on its first call and registers the removal at exit; it must run before writeFile()
 * is given a path inside the folder, since writeFile() creates no directories.
 */
#include "fuzz_assets.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace sbfuzz {

namespace fs = std::filesystem;

const std::string& assetsDir() {
  static const std::string dir = [] {
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    const fs::path d = base / ("stickbrawl-fuzz-" + std::to_string(getpid()));
    fs::create_directories(d / "scenes");
    fs::create_directories(d / "templates");
    const fs::path game = SB_ASSETS_DIR;
    fs::copy_file(game / "project.json", d / "project.json", fs::copy_options::overwrite_existing);
    // templates is a real folder holding links, so templates/fuzz can be added without touching
    // the game's own.
    for (const auto& entry : fs::directory_iterator(game / "templates"))
      fs::create_symlink(entry.path(), d / "templates" / entry.path().filename());
    fs::create_directories(d / "templates" / "fuzz");
    for (const char* linked : {"sounds", "images"})
      if (fs::exists(game / linked)) fs::create_symlink(game / linked, d / linked);
    // The path outlives every static destructor: the clean-up runs at exit, after they may have run.
    static const std::string* const kept = new std::string(d.string());
    // remove_all deletes the links themselves, not what they point to.
    std::atexit([] { fs::remove_all(*kept); });
    return d.string();
  }();
  return dir;
}

void writeFile(const std::string& path, const unsigned char* data, std::size_t size) {
  // The temporary stream closes at the end of the statement, so a loader can open the file next.
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                static_cast<std::streamsize>(size));
}

}  // namespace sbfuzz
