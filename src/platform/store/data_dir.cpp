/*
 * Picks the data folder in two stages: dataDirSources() gathers the candidates from the option,
 * the environment and the account, and chooseDataDir() ranks them without touching the disk.
 * dataDir() joins the two, creates the result and throws when no usable folder comes out.
 */
#include "platform/store/data_dir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace sb {
namespace {

std::string env(const char* name) {
  // getenv() returns null for an unset variable; here unset and empty become the same.
  const char* v = std::getenv(name);
  return v ? v : "";
}

std::string accountHome() {
  const std::string h = env("HOME");
  if (!h.empty()) return h;
  // The account database is consulted when HOME is unset or empty, and may have no entry for the
  // user.
  const passwd* pw = getpwuid(getuid());
  return pw && pw->pw_dir ? pw->pw_dir : "";
}

}  // namespace

std::string chooseDataDir(const DataDirSources& s) {
  namespace fs = std::filesystem;
  if (!s.option.empty()) return s.option;
  if (!s.envOverride.empty()) return s.envOverride;
  // A relative value is passed over: "data" with home /home/u gives
  // /home/u/.local/share/stickbrawl.
  if (!s.xdgDataHome.empty() && fs::path(s.xdgDataHome).is_absolute())
    return (fs::path(s.xdgDataHome) / "stickbrawl").string();
  if (!s.home.empty()) return (fs::path(s.home) / ".local" / "share" / "stickbrawl").string();
  return "";
}

DataDirSources dataDirSources(const std::string& option) {
  return {option, env("STICKBRAWL_DATA"), env("XDG_DATA_HOME"), accountHome()};
}

std::string dataDir(const std::string& option) {
  const std::string dir = chooseDataDir(dataDirSources(option));
  if (dir.empty())
    throw std::runtime_error("no data folder: give --data-dir DIR or set STICKBRAWL_DATA (no home folder found)");
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // An existing folder is no error for create_directories(); the second test catches a path that
  // is something else, such as a file.
  if (ec || !std::filesystem::is_directory(dir))
    throw std::runtime_error("cannot create the data folder " + dir + ": " +
                             (ec ? ec.message() : "not a directory"));
  return dir;
}

}  // namespace sb
