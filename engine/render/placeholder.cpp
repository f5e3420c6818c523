#include "engine/render/placeholder.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <set>
#include <unordered_map>
#include <vector>

#include "engine/base/log.h"
#include "engine/platform/engine_config.h"
#include "engine/platform/file_utils.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr int kBorder = 2;

struct Table {
  bool loaded = false;
  std::unordered_map<std::string, Size> sizes;
  Size fallback = Placeholders::kDefaultSize;
};

Table& table() {
  static Table t;
  return t;
}

std::set<std::string>& loggedNames() {
  static std::set<std::string> names;
  return names;
}

std::string tablePath() {
  // The asset folder may hold its own table; the configured one is the fallback.
  FileUtils* files = FileUtils::getInstance();
  if (files->isFileExist(Placeholders::kTableName))
    return files->fullPathForFilename(Placeholders::kTableName);
  const std::string& configured = engineConfig().placeholderTablePath;
  if (!configured.empty() && files->isFileExist(configured)) return configured;
  return {};
}

std::vector<std::string> splitTabs(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  while (true) {
    const size_t tab = line.find('\t', start);
    fields.push_back(
        line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  return fields;
}

bool parseDimension(const std::string& text, float& out) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value <= 0 || value > 8192)
    return false;
  out = static_cast<float>(value);
  return true;
}

void loadTable(Table& t) {
  t = Table();
  t.loaded = true;
  const std::string path = tablePath();
  std::ifstream in(path);
  if (path.empty() || !in) {
    log::warning("Placeholders", "no %s; every placeholder is 64 x 64", Placeholders::kTableName);
    return;
  }
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> fields = splitTabs(line);
    Size size;
    if (fields.size() != 3 || fields[0].empty() || !parseDimension(fields[1], size.width) ||
        !parseDimension(fields[2], size.height)) {
      log::warning("Placeholders", "%s line %d is not 'name<TAB>width<TAB>height'; skipped",
                   path.c_str(), lineNumber);
      continue;
    }
    if (fields[0] == "*") {
      t.fallback = size;
    } else {
      t.sizes[fields[0]] = size;
    }
  }
}

uint32_t nameHash(const std::string& name) {
  uint32_t hash = 2166136261u;  // FNV-1a
  for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
  return hash;
}

}  // namespace

Size Placeholders::sizeFor(const std::string& name) {
  Table& t = table();
  if (!t.loaded) loadTable(t);
  if (auto it = t.sizes.find(name); it != t.sizes.end()) return it->second;
  const size_t slash = name.find_last_of('/');
  if (slash != std::string::npos) {
    if (auto it = t.sizes.find(name.substr(slash + 1)); it != t.sizes.end()) return it->second;
  }
  return t.fallback;
}

Color4B Placeholders::colorFor(const std::string& name) {
  const uint32_t hash = nameHash(name);
  // Mid-range channels keep the colour visible on black and on white, and
  // leave room for the darker border.
  auto channel = [&](int shift) {
    return static_cast<uint8_t>(64 + ((hash >> shift) & 0xff) % 160);
  };
  return {channel(0), channel(8), channel(16), 255};
}

Color4B Placeholders::borderColorFor(const std::string& name) {
  const Color4B c = colorFor(name);
  return {static_cast<uint8_t>(c.r / 2), static_cast<uint8_t>(c.g / 2),
          static_cast<uint8_t>(c.b / 2), 255};
}

Texture2D* Placeholders::createTexture(const std::string& name, const std::string& why) {
  if (loggedNames().insert(name).second)
    log::warning("Placeholders", "image '%s' %s; drawing a placeholder", name.c_str(), why.c_str());
  const Size size = sizeFor(name);
  const int width = static_cast<int>(size.width);
  const int height = static_cast<int>(size.height);
  const Color4B fill = colorFor(name);
  const Color4B border = borderColorFor(name);
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool edge = x < kBorder || y < kBorder || x >= width - kBorder || y >= height - kBorder;
      const Color4B& c = edge ? border : fill;
      uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }
  }
  Texture2D* texture = Texture2D::createWithRGBA(pixels.data(), width, height, true);
  texture->placeholder_ = true;
  texture->path_ = name;
  return texture;
}

void Placeholders::reloadTable() {
  loadTable(table());
}

void Placeholders::resetLogged() {
  loggedNames().clear();
}

}  // namespace engine
