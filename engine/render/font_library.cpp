/*
 * Turns a font file name or a family name into an open FontFace, falling back in steps.
 * faceFromFile resolves the name through FileUtils, faceFromSystem asks fontconfig through
 * systemFontPath, and both pass the path to FontFace::open. An empty path makes open() return
 * null, so "not found" and "not readable" take the same route to fallbackFace. That one tries
 * fontconfig again for the fallback family, then fixed paths.
 */
#include "engine/render/font_library.h"

#include <fontconfig/fontconfig.h>

#include <initializer_list>

#include "engine/base/log.h"
#include "engine/platform/file_utils.h"

namespace engine {
namespace {

constexpr const char* kTag = "Label";

FcConfig* fontConfig() {
  // Loading scans the installed fonts, so it is done once and the configuration is kept for the
  // life of the process.
  static FcConfig* config = FcInitLoadConfigAndFonts();
  return config;
}

// fontconfig always answers with its closest face; it counts as the family
// asked for only when one of the face's family names is that family.
bool hasFamily(FcPattern* match, const std::string& family) {
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family.c_str())) == 0)
      return true;
  }
  return false;
}

// Where the fallback lives when fontconfig itself cannot be asked.
constexpr std::initializer_list<const char*> kFallbackRegular = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans.ttf",
};
constexpr std::initializer_list<const char*> kFallbackBold = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf",
};

const char* fallbackName(bool bold) {
  return bold ? "DejaVu Sans Bold" : "DejaVu Sans";
}

}  // namespace

std::string FontLibrary::systemFontPath(const std::string& family, bool bold) {
  FcConfig* config = fontConfig();
  // No configuration or no family gives "", which callers treat as not found.
  if (!config || family.empty()) return {};
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  // FcFontMatch expects a pattern that has been through both substitutions: the configuration's
  // rules first, then defaults for whatever is still unset.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  std::string path;
  FcChar8* file = nullptr;
  // `file` points into `match`, so the path is copied into a string before the pattern is
  // destroyed.
  if (match && hasFamily(match, family) &&
      FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
    path = reinterpret_cast<const char*>(file);
  if (match) FcPatternDestroy(match);
  return path;
}

RefPtr<FontFace> FontLibrary::fallbackFace(bool bold) {
  if (FontFace* face = FontFace::open(systemFontPath(kFallbackFamily, bold), bold)) return face;
  // Reached when fontconfig gave no path or its file did not open; the first listed file that
  // opens wins.
  for (const char* path : bold ? kFallbackBold : kFallbackRegular)
    if (FontFace* face = FontFace::open(path, bold)) return face;
  log::error(kTag, "no fallback font (%s) on this machine; labels stay blank", fallbackName(bold));
  return nullptr;
}

RefPtr<FontFace> FontLibrary::faceFromFile(const std::string& fontFile) {
  FileUtils& files = *FileUtils::getInstance();
  // The path stays empty when the asset does not exist, which lets the warning below tell a
  // missing file from an unreadable one.
  const std::string path = files.isFileExist(fontFile) ? files.fullPathForFilename(fontFile) : "";
  if (FontFace* face = FontFace::open(path)) return face;
  log::warning(kTag, "font file '%s' is %s; drawing with %s", fontFile.c_str(),
               path.empty() ? "missing" : "not a readable font", fallbackName(false));
  return fallbackFace(false);
}

RefPtr<FontFace> FontLibrary::faceFromSystem(const std::string& family, bool bold) {
  if (FontFace* face = FontFace::open(systemFontPath(family, bold), bold)) return face;
  log::warning(kTag, "no system font '%s'; drawing with %s", family.c_str(), fallbackName(bold));
  return fallbackFace(bold);
}

}  // namespace engine
