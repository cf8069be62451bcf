/*
 * Creates a uniquely named scratch folder and deletes it with its contents on destruction.
 */
#include "support/temp_dir.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace sbtest {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "stickbrawl-test-XXXXXX").string();
  // mkdtemp fills in the X's in place, so it needs a writable, null-ended copy.
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data())) throw std::runtime_error("cannot make a temporary folder from " + pattern);
  path_ = buf.data();
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace sbtest
