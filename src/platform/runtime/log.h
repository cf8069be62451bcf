#pragma once
// Plain log lines to standard error and to a log file in the data folder.
#include <string>

namespace sb::log {

// Opens (appends to) the log file; until then lines go to standard error only.
void openFile(const std::string& path);
void closeFile();
void info(const std::string& line);
void warn(const std::string& line);
void error(const std::string& line);
// Tests and the headless runner can silence standard error (the file still gets every line).
void setQuiet(bool quiet);
// Lines written since start (or the last clearCaptured); for tests that assert on log output.
const std::string& captured();
void clearCaptured();

}  // namespace sb::log
