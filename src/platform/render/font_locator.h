#pragma once
// Where the DejaVu fonts live: STICKBRAWL_FONT / STICKBRAWL_FONT_BOLD (file paths) first, then fontconfig,
// then the usual Debian paths.
#include <string>

namespace sb {

// Empty when no font file can be found.
std::string findFontFile(bool bold);
// The font file fontconfig offers for a pattern ("DejaVu Sans:style=Bold"), or empty.
std::string fontconfigMatch(const std::string& pattern);

}  // namespace sb
