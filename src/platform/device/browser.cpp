/*
 * Opens web addresses in an external program. openUrl() first checks the address with
 * isWebAddress(), then finds the opener on PATH and starts it through two forks, without a shell.
 * The opener's name is shared state that setUrlOpener() replaces for later calls; an empty name
 * turns opening into a log line that counts as success.
 */
#include "platform/device/browser.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/runtime/log.h"

namespace sb::device {
namespace {

std::string& opener() {
  static std::string program = "xdg-open";
  return program;
}

std::string lower(std::string s) {
  // Taking unsigned char matters: tolower() is undefined for negative values, which a plain char
  // can hold.
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The opener's full path, looked up before forking: the child only calls exec.
std::string resolveProgram(const std::string& program) {
  // A name with a slash is already a path and skips the search, as in a shell.
  if (program.find('/') != std::string::npos) return program;
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/local/bin:/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    // An empty PATH entry means the current directory.
    const std::filesystem::path candidate = std::filesystem::path(dir.empty() ? "." : dir) / program;
    if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
  }
  return {};
}

// Runs program with the address as its only argument, detached: the child forks the opener and leaves
// at once, so the opener is nobody's zombie and we never wait for a browser.
bool spawnDetached(const std::string& program, const std::string& url) {
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    const pid_t grandchild = fork();
    if (grandchild == 0) {
      const char* argv[] = {program.c_str(), url.c_str(), nullptr};
      execv(program.c_str(), const_cast<char* const*>(argv));
      // Reached only if execv() fails. _exit() skips the exit handlers and stream buffers copied
      // from the parent, which exit() would run and flush a second time.
      _exit(127);
    }
    _exit(grandchild < 0 ? 1 : 0);
  }
  int status = 0;
  // A signal can interrupt the wait; giving up then would leave the child unreaped.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // True means the second fork worked, not that the opener ran: nobody waits for the grandchild,
  // so its 127 goes unseen.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool isWebAddress(const std::string& url) {
  const auto colon = url.find("://");
  if (colon == std::string::npos) return false;
  const std::string scheme = lower(url.substr(0, colon));
  if (scheme != "http" && scheme != "https") return false;
  const std::string rest = url.substr(colon + 3);
  if (rest.empty() || rest[0] == '/' || rest[0] == '?' || rest[0] == '#') return false;  // no host
  // Spaces, control characters and DEL are refused anywhere in the address; bytes above 0x7f pass.
  return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

bool openUrl(const std::string& url) {
  if (!isWebAddress(url)) {
    log::warn("refused to open \"" + url + "\": only http and https addresses are opened");
    return false;
  }
  if (opener().empty()) {
    log::info("open " + url);
    return true;
  }
  const std::string program = resolveProgram(opener());
  if (program.empty() || !spawnDetached(program, url)) {
    log::warn("could not open " + url + " with " + opener());
    return false;
  }
  return true;
}

void setUrlOpener(const std::string& program) { opener() = program; }

}  // namespace sb::device
