/*
 * Builds frame animations, purges the texture cache, formats text and looks up language text. Only
 * the lookup keeps state here: setDictionary fills one shared map, and text reads it on each call.
 */
#include "toolkit/vok/vok_resources.h"

#include <cstdarg>
#include <cstdio>

#include "engine/actions/animation.h"
#include "engine/render/texture_cache.h"

engine::Animate* VOKFrameAnimation::applyFrame(float delay, const std::vector<std::string>& files) {
  engine::Animation* animation = engine::Animation::create();
  // Callers must be ready for nullptr here.
  if (!animation) return nullptr;
  for (const std::string& file : files) animation->addSpriteFrameWithFile(file);
  animation->setDelayPerUnit(delay);
  return engine::Animate::create(animation);
}

void VOKMemoryManagement::releaseAllImageCatch() {
  engine::TextureCache::getInstance().removeAllTextures();
}

void VOKMemoryManagement::releaseUnusedImageCatch() {
  engine::TextureCache::getInstance().removeUnusedTextures();
}

void VOKMemoryManagement::releaseImageCatchForName(const std::string& name) {
  engine::TextureCache::getInstance().removeTextureForKey(name);
}

std::string VOKString::stringWithFormat(const char* format, ...) {
  if (!format) return {};
  va_list args;
  va_start(args, format);
  va_list sizing;
  // Measuring uses up a va_list, so it runs on a copy and leaves args intact for the real write.
  va_copy(sizing, args);
  const int length = std::vsnprintf(nullptr, 0, format, sizing);
  va_end(sizing);
  std::string text;
  if (length > 0) {
    // One extra char holds the terminator vsnprintf writes, trimmed off below: "%d" with 42 gives
    // length 2, buffer 3, text "42". An error (negative length) or empty result skips this and
    // returns "".
    text.resize(static_cast<size_t>(length) + 1);
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(static_cast<size_t>(length));
  }
  va_end(args);
  return text;
}

namespace {

engine::ValueMap& languageDictionary() {
  static engine::ValueMap dictionary;
  return dictionary;
}

}  // namespace

void VokMultiLanguageString::setDictionary(const engine::ValueMap& dictionary) {
  // Replaces the whole map; earlier entries are not merged.
  languageDictionary() = dictionary;
}

std::string VokMultiLanguageString::text(const std::string& key) {
  const engine::ValueMap& dictionary = languageDictionary();
  const auto entry = dictionary.find(key);
  if (entry == dictionary.end()) return key;
  if (entry->second.getType() == engine::Value::Type::String) return entry->second.asString();
  // An entry neither text nor map, such as a number, also reads as its key.
  if (entry->second.getType() != engine::Value::Type::Map) return key;
  const engine::ValueMap& columns = entry->second.asValueMap();
  const auto column = columns.find(kLanguageColumn);
  return column == columns.end() ? key : column->second.asString();
}
