#pragma once
// Pictures of the screen as PNG files, kept in the "screenshots" folder of the data folder.
#include <string>

namespace sb::device {

// The folder the pictures go to; the app sets it to <data folder>/screenshots. Until then: "screenshots"
// below the working folder.
void setScreenshotsFolder(const std::string& folder);
const std::string& screenshotsFolder();

// Saves the frame being drawn as screenshotsFolder()/relativePath, creating the folders on the way.
// relativePath must stay inside the folder (no root, no ".."); false, with a log line, otherwise, when the
// folder cannot be made, or when there is no window to capture.
bool saveScreenCapture(const std::string& relativePath);

}  // namespace sb::device
