/*
 * Finds a font file on disk for regular or bold text and returns its path, or an empty string when
 * nothing fits. findFontFile() tries the environment variables first, then fontconfig, then a
 * fixed list of paths. Each source checks that its path is a regular file, so a stale setting or
 * font cache entry falls through to the next source.
 */
#include "platform/render/font_locator.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace sb {

namespace {

bool isFile(const std::string& path) {
  std::error_code ec;
  // The error_code overload reports failure instead of throwing, so a path that cannot be examined
  // counts as no file.
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

std::string fromEnvironment(bool bold) {
  const char* bolded = bold ? std::getenv("STICKBRAWL_FONT_BOLD") : nullptr;
  if (bolded && isFile(bolded)) return bolded;
  // Also reached for bold text whose own variable is unset or names no file, so a bold request can
  // end up with the plain font.
  const char* plain = std::getenv("STICKBRAWL_FONT");
  return plain && isFile(plain) ? plain : "";
}

std::string fromStandardPaths(bool bold) {
  static const char* const kRegular[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                         "/usr/share/fonts/TTF/DejaVuSans.ttf",
                                         "/usr/share/fonts/dejavu/DejaVuSans.ttf"};
  static const char* const kBold[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                      "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf",
                                      "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf"};
  for (const char* path : bold ? kBold : kRegular)
    if (isFile(path)) return path;
  return "";
}

struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;
struct ConfigDeleter {
  void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};
// A configuration of our own rather than fontconfig's process-wide one, which lives until exit.
using Config = std::unique_ptr<FcConfig, ConfigDeleter>;

}  // namespace

std::string fontconfigMatch(const std::string& pattern) {
  const Config config(FcInitLoadConfigAndFonts());
  if (!config) return "";
  Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str())));
  if (!wanted) return "";
  // Both substitutions have to precede FcFontMatch, which expects a pattern already completed by
  // them.
  FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result = FcResultNoMatch;
  const Pattern found(FcFontMatch(config.get(), wanted.get(), &result));
  if (!found || result != FcResultMatch) return "";
  FcChar8* file = nullptr;
  if (FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch || !file) return "";
  // The string belongs to the found pattern, which is freed on return, so it is copied here.
  const std::string path(reinterpret_cast<const char*>(file));
  // fontconfig always answers with something; a fallback that is not DejaVu is still better than no text.
  return isFile(path) ? path : "";
}

std::string findFontFile(bool bold) {
  if (std::string path = fromEnvironment(bold); !path.empty()) return path;
  if (std::string path = fontconfigMatch(bold ? "DejaVu Sans:style=Bold" : "DejaVu Sans:style=Book"); !path.empty())
    return path;
  return fromStandardPaths(bold);
}

}  // namespace sb
