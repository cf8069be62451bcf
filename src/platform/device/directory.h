#pragma once
#include <string>

namespace sb::device {

// Creates the directory and any missing parents. True when it exists afterwards; otherwise logs why.
bool createDirectory(const std::string& path);

}  // namespace sb::device
