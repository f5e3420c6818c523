/*
 * Turns the text of an atlas into pages and regions with ready texture coordinates, then answers
 * lookups on them. createWithFile loads the bytes and hands them to createWithText, where an
 * AtlasReader fills a new TextureAtlas in one pass. A region is collected in region_ and joins the
 * atlas only when finishRegion closes it, at the next name line or at the end of the text. The
 * first failure clears ok_, which stops the pass, and the half-filled atlas is released.
 */
#include "engine/skeleton/texture_atlas.h"

#include <charconv>
#include <optional>

#include "engine/base/log.h"
#include "engine/platform/file_utils.h"
#include "engine/render/asset_beside.h"
#include "engine/render/texture_cache.h"

namespace engine {
namespace {

constexpr const char* kTag = "Skeleton";

std::string_view trim(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// Gives at least one value: empty text yields one empty view, and "2," yields "2" and an empty
// one. The loop still runs when start equals the size, so that this last empty value is kept.
std::vector<std::string_view> splitValues(std::string_view text) {
  std::vector<std::string_view> values;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t comma = text.find(',', start);
    const size_t end = comma == std::string_view::npos ? text.size() : comma;
    values.push_back(trim(text.substr(start, end - start)));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return values;
}

// The whole view must be a number: "12.5", "+3" and empty text give nullopt, as does a value too
// big for int; "-3" is accepted.
std::optional<int> toInt(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

// Reads the atlas line by line. A name line right after a blank line (or at
// the top) opens a page; later name lines open regions of that page;
// "key: values" lines describe whatever was opened last.
class AtlasReader {
 public:
  AtlasReader(TextureAtlas& atlas, const std::string& sourceName)
      : atlas_(atlas), sourceName_(sourceName) {}

  bool read(std::string_view text) {
    bool pageNext = true;
    size_t lineStart = 0;
    while (lineStart <= text.size() && ok_) {
      size_t lineEnd = text.find('\n', lineStart);
      if (lineEnd == std::string_view::npos) lineEnd = text.size();
      ++lineNumber_;
      const std::string_view line = trim(text.substr(lineStart, lineEnd - lineStart));
      lineStart = lineEnd + 1;
      if (line.empty()) {
        pageNext = true;
        continue;
      }
      const size_t colon = line.find(':');
      if (colon == std::string_view::npos) {
        if (pageNext) {
          openPage(std::string(line));
        } else {
          openRegion(std::string(line));
        }
        pageNext = false;
      } else {
        readProperty(trim(line.substr(0, colon)), splitValues(trim(line.substr(colon + 1))));
      }
    }
    // No name line follows the last region, so it is closed here; without this it would be lost.
    finishRegion();
    if (ok_ && atlas_.pages_.empty()) fail("no pages");
    return ok_;
  }

 private:
  void openPage(std::string name) {
    // Must come before inRegion_ is cleared below, or the region still open would be dropped.
    finishRegion();
    AtlasPage page;
    page.name = std::move(name);
    page.path = findAssetBeside(page.name, sourceName_);
    // A missing image does not stop the reading: the bare name becomes the path.
    if (page.path.empty()) {
      log::warning(kTag, "%s: page image %s not found", sourceName_.c_str(), page.name.c_str());
      page.path = page.name;
    }
    atlas_.pages_.push_back(std::move(page));
    inRegion_ = false;
  }

  void openRegion(std::string name) {
    finishRegion();
    if (atlas_.pages_.empty()) return fail("a region before any page");
    region_ = AtlasRegion{};
    region_.name = std::move(name);
    region_.page = static_cast<int>(atlas_.pages_.size()) - 1;
    inRegion_ = true;
  }

  void readProperty(std::string_view key, const std::vector<std::string_view>& values) {
    if (atlas_.pages_.empty()) return fail("a property before any page");
    if (inRegion_) {
      readRegionProperty(key, values);
    } else {
      readPageProperty(key, values);
    }
  }

  void readPageProperty(std::string_view key, const std::vector<std::string_view>& values) {
    // format, filter, repeat and pma change nothing here: textures are
    // RGBA, filtered linearly and premultiplied when they load.
    if (key == "size") {
      AtlasPage& page = atlas_.pages_.back();
      // The size is checked only if both numbers parsed. A written zero is refused, while a page
      // with no size line keeps 0 and is measured in finishRegion.
      if (numbers(values, 2, &page.width, &page.height) && (page.width <= 0 || page.height <= 0))
        fail("a page size that is not positive");
    }
  }

  void readRegionProperty(std::string_view key, const std::vector<std::string_view>& values) {
    AtlasRegion& r = region_;
    if (key == "rotate") {
      const std::string_view value = values.empty() ? std::string_view() : values[0];
      if (value == "true" || value == "90") {
        r.rotated = true;
      } else if (value == "false" || value == "0") {
        r.rotated = false;
      } else {
        log::warning(kTag, "%s line %d: rotation %.*s is not supported; taken as none",
                     sourceName_.c_str(), lineNumber_, int(value.size()), value.data());
      }
    } else if (key == "xy") {
      numbers(values, 2, &r.x, &r.y);
    } else if (key == "size") {
      numbers(values, 2, &r.width, &r.height);
    } else if (key == "bounds") {
      numbers(values, 4, &r.x, &r.y, &r.width, &r.height);
    } else if (key == "orig") {
      numbers(values, 2, &r.originalWidth, &r.originalHeight);
    } else if (key == "offset") {
      int x = 0, y = 0;
      if (numbers(values, 2, &x, &y)) r.offsetX = float(x), r.offsetY = float(y);
    } else if (key == "offsets") {
      int x = 0, y = 0;
      if (numbers(values, 4, &x, &y, &r.originalWidth, &r.originalHeight))
        r.offsetX = float(x), r.offsetY = float(y);
    } else if (key == "index") {
      numbers(values, 1, &r.index);
    }
  }

  // Stores the first `count` values in the `out` targets; further values are ignored. `count` must
  // equal the number of targets. On failure some targets may already be written: "2,4,x,9" sets
  // the first, second and fourth.
  template <typename... Out>
  bool numbers(const std::vector<std::string_view>& values, size_t count, Out*... out) {
    if (values.size() < count) {
      fail("too few numbers");
      return false;
    }
    size_t i = 0;
    bool good = true;
    // The comma fold below calls this from left to right, which is what pairs each value with its
    // target.
    auto take = [&](int* target) {
      std::optional<int> value = toInt(values[i++]);
      if (value) {
        *target = *value;
      } else {
        good = false;
      }
    };
    (take(out), ...);
    if (!good) fail("a value that is not a whole number");
    return good;
  }

  // Does nothing when no region is open, so both openers and the end of read() can call it without
  // asking. An error found here is logged with the line reached when the region closed, not the
  // one that holds the value.
  void finishRegion() {
    if (!inRegion_ || !ok_) return;
    inRegion_ = false;
    AtlasRegion& r = region_;
    if (r.width < 0 || r.height < 0 || r.x < 0 || r.y < 0) return fail("a negative region rect");
    if (r.originalWidth == 0 && r.originalHeight == 0)
      r.originalWidth = r.width, r.originalHeight = r.height;
    AtlasPage& page = atlas_.pages_[r.page];
    if (page.width <= 0 || page.height <= 0) {
      // Old atlases may leave the size out: the image itself tells it.
      Texture2D* texture = atlas_.getTexture(r.page);
      // Stored in the page, so its later regions skip this step; a null texture gives 0 and fails
      // just below.
      page.width = texture ? texture->getPixelsWide() : 0;
      page.height = texture ? texture->getPixelsHigh() : 0;
      if (page.width <= 0 || page.height <= 0) return fail("a page without a size");
    }
    // A rotated region lies on its side in the page.
    const int pageW = r.rotated ? r.height : r.width;
    const int pageH = r.rotated ? r.width : r.height;
    // A rotated 30x10 region at 2,4 in a 64x64 page covers 10x30 there: u 0.03125, v 0.0625, u2
    // 0.1875, v2 0.53125.
    r.u = float(r.x) / float(page.width);
    r.v = float(r.y) / float(page.height);
    r.u2 = float(r.x + pageW) / float(page.width);
    r.v2 = float(r.y + pageH) / float(page.height);
    atlas_.regions_.push_back(r);
  }

  void fail(const char* reason) {
    // Only the first reason is logged, so one bad atlas gives one error line.
    if (!ok_) return;
    ok_ = false;
    log::error(kTag, "%s line %d: %s; not an atlas we can read", sourceName_.c_str(), lineNumber_,
               reason);
  }

  TextureAtlas& atlas_;
  const std::string& sourceName_;
  AtlasRegion region_;
  bool inRegion_ = false;
  bool ok_ = true;
  int lineNumber_ = 0;
};

TextureAtlas* TextureAtlas::createWithFile(const std::string& atlasFile) {
  std::optional<std::vector<uint8_t>> bytes = FileUtils::getInstance()->getDataFromFile(atlasFile);
  if (!bytes) {
    log::error(kTag, "%s: atlas file cannot be read", atlasFile.c_str());
    return nullptr;
  }
  // The view points into `bytes`, which lives until the call returns; the reader copies names into
  // strings.
  return createWithText(
      std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), atlasFile);
}

TextureAtlas* TextureAtlas::createWithText(std::string_view text, const std::string& sourceName) {
  auto* atlas = new TextureAtlas();
  AtlasReader reader(*atlas, sourceName);
  if (!reader.read(text)) {
    atlas->release();
    return nullptr;
  }
  atlas->autorelease();
  return atlas;
}

// Compares names exactly, in file order, so the first of several equal names wins. The pointer
// leads into regions_ and dies with the atlas.
const AtlasRegion* TextureAtlas::findRegion(const std::string& name) const {
  for (const AtlasRegion& region : regions_)
    if (region.name == name) return &region;
  return nullptr;
}

Texture2D* TextureAtlas::getTexture(int page) {
  if (page < 0 || static_cast<size_t>(page) >= pages_.size()) return nullptr;
  AtlasPage& p = pages_[page];
  // A load that gives null is not remembered, so the next ask tries again. The page's RefPtr holds
  // the loaded texture behind the raw pointer returned.
  if (!p.texture) p.texture = TextureCache::getInstance().addImage(p.path);
  return p.texture.get();
}

}  // namespace engine
