#pragma once
// The fuzz targets' assets folder: the game's project, templates and sounds, and a scenes/ and templates/fuzz/
// folder of its own where each input is written. Kept in memory-backed /dev/shm when it exists.
#include <string>

namespace sbfuzz {

// Made once per process; the game's own folders are linked, not copied.
const std::string& assetsDir();
void writeFile(const std::string& path, const unsigned char* data, std::size_t size);

}  // namespace sbfuzz
