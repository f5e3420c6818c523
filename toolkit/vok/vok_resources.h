#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/actions/animate.h"
#include "engine/base/value.h"

// Frame animations from whole image files.
class VOKFrameAnimation {
 public:
  VOKFrameAnimation() = delete;
  // Each file's whole picture for `delay` seconds, in order, once.
  static engine::Animate* applyFrame(float delay, const std::vector<std::string>& files);
};

// Purges of the texture cache.
class VOKMemoryManagement {
 public:
  VOKMemoryManagement() = delete;
  static void releaseAllImageCatch();
  static void releaseUnusedImageCatch();
  static void releaseImageCatchForName(const std::string& name);
  // The cache does not count its memory; always 0.
  static size_t fetchImageCatchMemory() { return 0; }
};

// Text values. Formats are checked at compile time: only a literal can be a
// format, outside text goes in as an argument.
class VOKString {
 public:
  VOKString() = delete;
  static std::string stringWithFormat(const char* format, ...)
      __attribute__((format(printf, 1, 2)));
  static std::string string(const std::string& text = std::string()) { return text; }
  static const char* fetchstring(const std::string& text) { return text.c_str(); }
  static void applystring(std::string& target, const std::string& text) { target = text; }
};

// A key's text from the language dictionary, always from the one language
// column. Entries are either a text or a map of column to text. Nothing is
// loaded at launch, so until a dictionary is set a key reads as itself.
class VokMultiLanguageString {
 public:
  static constexpr const char* kLanguageColumn = "English";

  VokMultiLanguageString() = delete;
  static void setDictionary(const engine::ValueMap& dictionary);
  // The key itself when there is no text for it.
  static std::string text(const std::string& key);
};
