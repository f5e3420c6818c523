/*
 * Turns atlas plists into sprite frames kept by name in one shared map. Loading settles the
 * texture path, asks the texture cache for that texture, then builds a frame from each dictionary
 * with helpers that read the keys of the plist's format. Missing values become zeros rather than
 * stopping the load, while an unreadable plist or an unknown format stops it before the map is
 * touched. The map holds its own reference to each frame, so the remove calls leave alive a frame
 * that something else still retains.
 */
#include "engine/render/sprite_frame_cache.h"

#include "engine/base/autorelease_pool.h"
#include "engine/base/log.h"
#include "engine/platform/plist.h"
#include "engine/render/texture_cache.h"

namespace engine {
namespace {

constexpr const char* kTag = "SpriteFrameCache";

// The numbers of "{{x,y},{w,h}}" or "{x,y}", in order.
std::vector<float> numbersIn(const std::string& text) {
  std::vector<float> numbers;
  std::string current;
  for (char c : text) {
    // A separator is what stores the number before it, so the closing brace completes the last
    // one; runs such as "},{" add nothing because current is empty by then.
    if (c == '{' || c == '}' || c == ',' || c == ' ') {
      if (!current.empty()) {
        // Text that is not a number counts as 0 instead of being skipped, so the numbers after it
        // keep their positions.
        numbers.push_back(static_cast<float>(parseReal(current).value_or(0)));
        current.clear();
      }
    } else {
      current += c;
    }
  }
  return numbers;
}

Vec2 pointFrom(const ValueMap& dict, const std::string& key) {
  auto it = dict.find(key);
  if (it == dict.end()) return {};
  const std::vector<float> n = numbersIn(it->second.asString());
  return n.size() >= 2 ? Vec2{n[0], n[1]} : Vec2{};
}

Rect rectFrom(const ValueMap& dict, const std::string& key) {
  auto it = dict.find(key);
  if (it == dict.end()) return {};
  const std::vector<float> n = numbersIn(it->second.asString());
  // "{{2,4},{30,40}}" gives x 2, y 4, width 30, height 40; fewer than four numbers give an empty
  // rectangle.
  return n.size() >= 4 ? Rect{n[0], n[1], n[2], n[3]} : Rect{};
}

float numberFrom(const ValueMap& dict, const std::string& key) {
  auto it = dict.find(key);
  return it == dict.end() ? 0 : it->second.asFloat();
}

bool flagFrom(const ValueMap& dict, const std::string& key) {
  auto it = dict.find(key);
  return it != dict.end() && it->second.asBool();
}

SpriteFrame* frameFrom(Texture2D* texture, const ValueMap& dict, int format) {
  // Format 0 keeps every number under its own key; the later formats pack them into brace strings.
  if (format == 0) {
    const Rect rect{numberFrom(dict, "x"), numberFrom(dict, "y"), numberFrom(dict, "width"),
                    numberFrom(dict, "height")};
    return SpriteFrame::createWithTexture(
        texture, rect, false, {numberFrom(dict, "offsetX"), numberFrom(dict, "offsetY")},
        {numberFrom(dict, "originalWidth"), numberFrom(dict, "originalHeight")});
  }
  if (format == 3) {
    // This key may hold a rectangle or a plain size. "{64,32}" has too few numbers for rectFrom,
    // whose width is then 0, so it is read again as a point.
    const Size source =
        rectFrom(dict, "spriteSourceSize").size.width > 0
            ? rectFrom(dict, "spriteSourceSize").size
            : Size{pointFrom(dict, "spriteSourceSize").x, pointFrom(dict, "spriteSourceSize").y};
    return SpriteFrame::createWithTexture(texture, rectFrom(dict, "textureRect"),
                                          flagFrom(dict, "textureRotated"),
                                          pointFrom(dict, "spriteOffset"), source);
  }
  const Vec2 sourceSize = pointFrom(dict, "sourceSize");
  return SpriteFrame::createWithTexture(texture, rectFrom(dict, "frame"),
                                        format == 2 && flagFrom(dict, "rotated"),
                                        pointFrom(dict, "offset"), {sourceSize.x, sourceSize.y});
}

std::string siblingPath(const std::string& plist, const std::string& file) {
  // "ui/hero.plist" with "hero.png" gives "ui/hero.png"; a plist without a folder leaves the file
  // name as it is.
  const size_t slash = plist.find_last_of('/');
  return slash == std::string::npos ? file : plist.substr(0, slash + 1) + file;
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::getInstance() {
  static SpriteFrameCache cache;
  return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
  return addSpriteFramesWithFile(plist, "");
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist,
                                               const std::string& textureFile) {
  const std::optional<ValueMap> root = readPlistDictionary(plist);
  if (!root) {
    log::error(kTag, "atlas '%s' cannot be read; no frames added", plist.c_str());
    return false;
  }
  // Stands in for a missing section. It is declared out here because section returns a reference
  // to it that must outlive the call.
  const ValueMap empty;
  auto section = [&](const char* key) -> const ValueMap& {
    auto it = root->find(key);
    return it == root->end() ? empty : it->second.asValueMap();
  };
  const ValueMap& metadata = section("metadata");
  const int format = metadata.count("format") ? metadata.at("format").asInt() : 0;
  if (format < 0 || format > 3) {
    log::error(kTag, "atlas '%s' has unknown format %d", plist.c_str(), format);
    return false;
  }
  // A path given by the caller is used as it stands, not joined to the plist's folder.
  std::string texturePath = textureFile;
  if (texturePath.empty()) {
    for (const char* key : {"realTextureFileName", "textureFileName"}) {
      auto it = metadata.find(key);
      if (it != metadata.end() && !it->second.asString().empty()) {
        texturePath = siblingPath(plist, it->second.asString());
        break;
      }
    }
  }
  if (texturePath.empty()) {
    const size_t dot = plist.find_last_of('.');
    texturePath = (dot == std::string::npos ? plist : plist.substr(0, dot)) + ".png";
  }
  Texture2D* texture = TextureCache::getInstance().addImage(texturePath);
  for (const auto& [name, value] : section("frames")) {
    const ValueMap& dict = value.asValueMap();
    SpriteFrame* frame = frameFrom(texture, dict, format);
    if (!frame) continue;
    // A name already in the map is taken over by the new frame.
    frames_[name] = frame;
    if (format == 3) {
      auto aliases = dict.find("aliases");
      if (aliases != dict.end())
        for (const Value& alias : aliases->second.asValueVector())
          frames_[alias.asString()] = frame;
    }
  }
  return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
  if (frame) frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
  auto it = frames_.find(name);
  return it == frames_.end() ? nullptr : it->second.get();
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
  frames_.erase(name);
}

void SpriteFrameCache::removeSpriteFrames() {
  frames_.clear();
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
  for (auto it = frames_.begin(); it != frames_.end();) {
    // A frame still waiting in the autorelease pool carries one reference that is not a real user.
    // With it the limit is 2 instead of 1; without this a frame just made would look in use.
    const uint32_t pending = AutoreleasePool::instance().contains(it->second.get()) ? 1 : 0;
    if (it->second->referenceCount() <= 1 + pending) {
      it = frames_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
