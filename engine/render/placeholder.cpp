/*
 * Draws a bordered, coloured box in place of an image that cannot be had. createTexture() finds
 * the name's size and shape in a table, which is read at the first lookup, takes the colours from
 * a hash of the name, and passes a PlaceholderRows to the texture to pull pixels from. The table
 * and the set of logged names are function-local statics shared by all calls, and each can be
 * reset without the other.
 */
#include "engine/render/placeholder.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <set>
#include <unordered_map>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/utf8.h"
#include "engine/platform/engine_config.h"
#include "engine/platform/file_utils.h"
#include "engine/render/font_library.h"
#include "engine/render/image_rows.h"
#include "engine/render/text_image.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// In pixels, taken from the inside of the shape, so the border does not enlarge it.
constexpr int kBorder = 2;
// Smaller stand-ins are left plain: no legible text fits.
constexpr float kLabelMinWidth = 48;
constexpr float kLabelMinHeight = 24;
constexpr int kLabelMargin = 4;

// One table entry. A parsed shape is at least 1 x 1, so a width of 0 can mark that none was given.
struct Row {
  Size size;
  Rect shape;  // empty: the whole image
};

// The starting values serve as the answer when no table is found: no rows, and a default size for
// everything.
struct Table {
  bool loaded = false;
  std::unordered_map<std::string, Row> rows;
  Row fallback{Placeholders::kDefaultSize, {}};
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

// Empty fields are kept, so the count is the number of tabs plus one. Two tabs in a row give an
// empty field, which the number check then rejects, instead of shifting later columns.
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

// Takes whole numbers from low to 8192, both included. The end check makes the number fill the
// text, so "64px" fails, as do an empty field and one with spaces around it.
bool parseNumber(std::string_view text, float& out, int low) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > 8192)
    return false;
  out = static_cast<float>(value);
  return true;
}

bool parseDimension(const std::string& text, float& out) {
  return parseNumber(text, out, 1);
}

// "X,Y,W,H", inside the image.
bool parseShape(const std::string& text, Size size, Rect& out) {
  float values[4];
  size_t start = 0;
  for (int i = 0; i < 4; ++i) {
    // The last number runs to the end of the text, so a fifth value leaves a comma inside it and
    // fails to parse.
    const size_t comma = i < 3 ? text.find(',', start) : text.size();
    // The corner may be 0, but width and height must be at least 1.
    if (comma == std::string::npos ||
        !parseNumber(std::string_view(text).substr(start, comma - start), values[i], i < 2 ? 0 : 1))
      return false;
    start = comma + 1;
  }
  out = Rect(values[0], values[1], values[2], values[3]);
  // "10,20,30,40" reaches 40 across and 60 down: it fits a 64 x 64 image but not one 50 high.
  // `out` is already written when this fails, so callers must drop it.
  return out.maxX() <= size.width && out.maxY() <= size.height;
}

void loadTable(Table& t) {
  // Starting afresh drops the old rows on a reload. `loaded` is set before the file is looked for,
  // so a missing table is searched for and warned about once, not at each lookup.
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
    // getline leaves the carriage return of a Windows line ending, which would spoil the last
    // number.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> fields = splitTabs(line);
    Row row;
    // The order of these tests matters: the field count guards the indexing, and the size must be
    // parsed before the shape is checked against it.
    if ((fields.size() != 3 && fields.size() != 4) || fields[0].empty() ||
        !parseDimension(fields[1], row.size.width) || !parseDimension(fields[2], row.size.height) ||
        (fields.size() == 4 && !parseShape(fields[3], row.size, row.shape))) {
      log::warning("Placeholders",
                   "%s line %d is not 'name<TAB>width<TAB>height[<TAB>X,Y,W,H]'; skipped",
                   path.c_str(), lineNumber);
      continue;
    }
    if (fields[0] == "*") {
      t.fallback = row;
    } else {
      // A name listed twice keeps its last row, and so does "*".
      t.rows[fields[0]] = row;
    }
  }
}

uint32_t nameHash(const std::string& name) {
  uint32_t hash = 2166136261u;  // FNV-1a
  for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
  // FNV-1a alone leaves names that differ in their last letters close in the
  // high bits; a final mix spreads every letter over every channel.
  hash ^= hash >> 16;
  hash *= 0x85ebca6bu;
  hash ^= hash >> 13;
  hash *= 0xc2b2ae35u;
  hash ^= hash >> 16;
  return hash;
}

// The full name is tried before the bare file name, so "a/x.png" can have its own row while
// "x.png" serves the other folders. The reference points into the table and must not be kept
// across a reload.
const Row& rowFor(const std::string& name) {
  Table& t = table();
  if (!t.loaded) loadTable(t);
  if (auto it = t.rows.find(name); it != t.rows.end()) return it->second;
  const size_t slash = name.find_last_of('/');
  if (slash != std::string::npos) {
    if (auto it = t.rows.find(name.substr(slash + 1)); it != t.rows.end()) return it->second;
  }
  return t.fallback;
}

std::string fileName(const std::string& name) {
  const size_t slash = name.find_last_of('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

// The image's name in the border colour, top-left in the box, over the fill.
struct Label {
  TextImage text;  // empty: no label
  int left = 0;
  int top = 0;
  Color4B ink;
};

Label labelFor(const std::string& name, const Rect& box, Color4B ink) {
  Label label;
  // From this size up, the margins still leave at least 40 x 16 pixels for text.
  if (box.size.width < kLabelMinWidth || box.size.height < kLabelMinHeight) return label;
  RefPtr<FontFace> face = FontLibrary::fallbackFace(false);
  if (!face) return label;
  // A twelfth of the box's width, held between 9 and 16: a box 48 wide gets 9, 150 gets 12 and 300
  // gets 16.
  const int pixelSize = std::clamp(static_cast<int>(box.size.width / 12), 9, 16);
  const int textWidth = static_cast<int>(box.size.width) - 2 * kLabelMargin;
  const TextLayout layout = layoutText(decodeUtf8(fileName(name)), *face, pixelSize, textWidth);
  // Drawn from the top, the lines sit where they would in the whole box; the
  // canvas ends an em below the last of them, past any descender, so a tall
  // stand-in holds a strip of text, not a second copy of itself.
  const int textHeight = std::min(static_cast<int>(box.size.height) - 2 * kLabelMargin,
                                  static_cast<int>(std::ceil(layout.extent().height)) + pixelSize);
  label.text = drawText(layout, *face, pixelSize, textWidth, textHeight, TextHAlignment::Left,
                        TextVAlignment::Top);
  // The offset is in whole-image pixels, so a label in a shape moves with the shape.
  label.left = static_cast<int>(box.minX()) + kLabelMargin;
  label.top = static_cast<int>(box.minY()) + kLabelMargin;
  label.ink = ink;
  return label;
}

// A stand-in's rows, drawn a band at a time: transparent black outside its
// shape (the pixels are premultiplied), the fill inside a darker border, and
// the label over them.
class PlaceholderRows final : public ImageRows {
 public:
  PlaceholderRows(const std::string& name, Size size, Rect shape)
      : ImageRows(static_cast<int>(size.width), static_cast<int>(size.height), true),
        left_(static_cast<int>(shape.minX())),
        right_(static_cast<int>(shape.maxX())),
        top_(static_cast<int>(shape.minY())),
        bottom_(static_cast<int>(shape.maxY())),
        fill_(Placeholders::colorFor(name)),
        border_(Placeholders::borderColorFor(name)),
        label_(labelFor(name, shape, border_)) {}

 private:
  bool produce(uint8_t* out, int first, int count, std::string&) override {
    const size_t stride = static_cast<size_t>(width()) * 4;
    // The buffer may hold an earlier band, and the loops below write nothing outside the shape, so
    // it is cleared first.
    std::fill(out, out + stride * static_cast<size_t>(count), 0);
    // Just the rows shared by band and shape are drawn. For a band of rows 16 to 31 and a shape
    // from 20 to 28, y runs from 20 to 27 and starts at the band's row 4.
    for (int y = std::max(first, top_); y < std::min(first + count, bottom_); ++y) {
      uint8_t* row = out + static_cast<size_t>(y - first) * stride;
      for (int x = left_; x < right_; ++x) {
        // The edge is tested in picture coordinates, so the border comes out the same however the
        // rows are split into bands. A shape up to 4 pixels thick is all border.
        const bool edge = x < left_ + kBorder || y < top_ + kBorder || x >= right_ - kBorder ||
                          y >= bottom_ - kBorder;
        const Color4B& c = edge ? border_ : fill_;
        uint8_t* p = &row[static_cast<size_t>(x) * 4];
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
      }
    }
    // The label is blended with the pixels beneath it, so the fill has to be there first.
    inkLabel(out, first, count);
    return true;
  }

  void inkLabel(uint8_t* out, int first, int count) const {
    const TextImage& text = label_.text;
    const Color4B ink = label_.ink;
    // Label rows are clipped to the band, and a label cut by a band's end carries on in the next.
    // A text height of 0 leaves no rows to draw.
    const int from = std::max(first, label_.top);
    const int to = std::min(first + count, label_.top + text.height);
    for (int y = from; y < to; ++y) {
      const size_t textRow = static_cast<size_t>(y - label_.top) * text.width;
      uint8_t* row = out + static_cast<size_t>(y - first) * width() * 4;
      for (int x = 0; x < text.width; ++x) {
        // The text's alpha alone is used, as the share of ink; the colour comes from the label.
        const int coverage = text.rgba[(textRow + x) * 4 + 3];
        if (coverage == 0) continue;
        uint8_t* p = &row[static_cast<size_t>(label_.left + x) * 4];
        auto mix = [&](uint8_t under, uint8_t over) {
          // At coverage 51, a fifth, 200 under ink of 100 becomes (200 * 204 + 100 * 51) / 255 =
          // 180. Alpha is not mixed and keeps what the fill wrote.
          return static_cast<uint8_t>((under * (255 - coverage) + over * coverage) / 255);
        };
        p[0] = mix(p[0], ink.r), p[1] = mix(p[1], ink.g), p[2] = mix(p[2], ink.b);
      }
    }
  }

  int left_, right_, top_, bottom_;
  Color4B fill_, border_;
  // Must stay declared after border_: members are initialised in this order, and the label is
  // built with the border's colour.
  Label label_;
};

}  // namespace

Size Placeholders::sizeFor(const std::string& name) {
  return rowFor(name).size;
}

Rect Placeholders::shapeFor(const std::string& name) {
  const Row& row = rowFor(name);
  return row.shape.size.width > 0 ? row.shape : Rect({0, 0}, row.size);
}

Color4B Placeholders::colorFor(const std::string& name) {
  const uint32_t hash = nameHash(name);
  // Mid-range channels keep the colour visible on black and on white, and
  // leave room for the darker border.
  auto channel = [&](int shift) {
    // Channels run from 64 to 223: a hash byte of 200 leaves 40 after the remainder and gives 104,
    // which the border halves to 52.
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
  // insert() reports true just the first time a name goes in, so a later failure of the same image
  // is not logged, even for another reason.
  if (loggedNames().insert(name).second)
    log::warning("Placeholders", "image '%s' %s; drawing a placeholder", name.c_str(), why.c_str());
  PlaceholderRows rows(name, sizeFor(name), shapeFor(name));
  Texture2D* texture = Texture2D::createFromRows(rows);
  texture->placeholder_ = true;
  texture->path_ = name;
  return texture;
}

void Placeholders::reloadTable() {
  // Reads at once, whether or not a table was loaded before.
  loadTable(table());
}

void Placeholders::resetLogged() {
  loggedNames().clear();
}

}  // namespace engine
