/*
 * Groups neighbouring shots of one scene into cells, then paints the cells row by row into a
 * single RGBA buffer and writes that as a PNG. Every shot is read before the sheet is sized,
 * because the fullest cell and the presence of a moment set the size of all cells. The copy and
 * caption helpers take positions inside the sheet for granted, and the layout has to provide them.
 */
#include "desktop/contact_sheet.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "engine/base/utf8.h"
#include "engine/render/font_library.h"
#include "engine/render/png_codec.h"
#include "engine/render/text_image.h"

namespace desktop {
namespace {

constexpr int kGap = 8;
constexpr int kCaptionHeight = 18;
constexpr int kCaptionPixels = 13;
constexpr uint8_t kPaper[4] = {40, 40, 44, 255};

// One scene's shots. moments[i] belongs to shots[i], so both grow together; an empty moment gets
// no caption.
struct Cell {
  std::string scene;
  std::vector<engine::Image> shots;
  std::vector<std::string> moments;
};

void copyInto(std::vector<uint8_t>& sheet, int sheetWidth, const engine::Image& shot, int left,
              int top) {
  // The sheet's rows are longer than the shot's, so each row is copied to its own offset.
  for (int y = 0; y < shot.height; ++y)
    std::copy_n(&shot.rgba[static_cast<size_t>(y) * shot.width * 4], shot.width * 4,
                &sheet[(static_cast<size_t>(top + y) * sheetWidth + left) * 4]);
}

// White text, blended over the paper.
void caption(std::vector<uint8_t>& sheet, int sheetWidth, const std::string& text, int left,
             int top, int width) {
  engine::RefPtr<engine::FontFace> face = engine::FontLibrary::fallbackFace(false);
  // Without a fallback font the sheet is still made, just without captions.
  if (!face || width <= 0) return;
  const engine::TextLayout layout =
      engine::layoutText(engine::decodeUtf8(text), *face, kCaptionPixels, 0);
  const engine::TextImage image =
      engine::drawText(layout, *face, kCaptionPixels, width, kCaptionHeight,
                       engine::TextHAlignment::Left, engine::TextVAlignment::Center);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // Only the alpha of the drawn text counts: it says how far each pixel moves towards white.
      const uint8_t coverage = image.rgba[(static_cast<size_t>(y) * image.width + x) * 4 + 3];
      uint8_t* p = &sheet[(static_cast<size_t>(top + y) * sheetWidth + left + x) * 4];
      // Paper of 40 under coverage 128 becomes 40 + 215 * 128 / 255 = 147; coverage 0 leaves it
      // alone and 255 makes it white.
      for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(p[c] + (255 - p[c]) * coverage / 255);
    }
  }
}

}  // namespace

std::string sceneOfShot(const std::string& path) {
  // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is the
  // name.
  std::string name = path.substr(path.find_last_of('/') + 1);
  name = name.substr(0, name.rfind('.'));
  const size_t dash = name.find_last_of('-');
  // The size check keeps "Level1-" whole, since all_of would accept the empty rest after its dash.
  const bool numbered = dash != std::string::npos && dash + 1 < name.size() &&
                        std::all_of(name.begin() + static_cast<long>(dash) + 1, name.end(),
                                    [](unsigned char c) { return std::isdigit(c); });
  return numbered ? name.substr(0, dash) : name;
}

bool writeContactSheet(const std::vector<std::string>& shots, const std::string& sheetPath,
                       int columns, std::string& error) {
  std::vector<MomentShot> unnamed;
  for (const std::string& path : shots) unnamed.push_back({path, ""});
  return writeContactSheet(unnamed, sheetPath, columns, error);
}

bool writeContactSheet(const std::vector<MomentShot>& shots, const std::string& sheetPath,
                       int columns, std::string& error) {
  // Fewer than one column would make the row count below divide by zero or a negative number.
  if (shots.empty() || columns < 1) {
    error = "no screenshots to lay out";
    return false;
  }
  std::vector<Cell> cells;
  size_t perCell = 0;
  bool anyMoment = false;
  for (const auto& [path, moment] : shots) {
    engine::Image image;
    if (!engine::readPngFile(path, image, error)) {
      error = path + ": " + error;
      return false;
    }
    if (!cells.empty() &&
        (image.width != cells[0].shots[0].width || image.height != cells[0].shots[0].height)) {
      error = path + " is not the size of " + shots[0].path;
      return false;
    }
    const std::string scene = sceneOfShot(path);
    // Only the last cell is compared, so a scene whose shots are not next to each other in the
    // list gets more than one cell.
    if (cells.empty() || cells.back().scene != scene) cells.push_back({scene, {}, {}});
    cells.back().shots.push_back(std::move(image));
    cells.back().moments.push_back(moment);
    anyMoment = anyMoment || !moment.empty();
    perCell = std::max(perCell, cells.back().shots.size());
  }
  const int shotWidth = cells[0].shots[0].width, shotHeight = cells[0].shots[0].height;
  // Each shot brings half a gap with it, the last one included: two shots 768 wide make a cell of
  // 2 * (768 + 4) = 1544.
  const int cellWidth = static_cast<int>(perCell) * (shotWidth + kGap / 2);
  const int momentHeight = anyMoment ? kCaptionHeight : 0;
  const int cellHeight = kCaptionHeight + shotHeight + momentHeight;
  const int across = std::min(columns, static_cast<int>(cells.size()));
  // Rounded up so a part-filled row counts: 7 cells with 3 across need (7 + 2) / 3 = 3 rows.
  const int rows = (static_cast<int>(cells.size()) + across - 1) / across;
  const int width = kGap + across * (cellWidth + kGap);
  const int height = kGap + rows * (cellHeight + kGap);
  std::vector<uint8_t> sheet(static_cast<size_t>(width) * height * 4);
  for (size_t i = 0; i < sheet.size(); ++i) sheet[i] = kPaper[i % 4];
  for (size_t n = 0; n < cells.size(); ++n) {
    const int left = kGap + static_cast<int>(n) % across * (cellWidth + kGap);
    const int top = kGap + static_cast<int>(n) / across * (cellHeight + kGap);
    caption(sheet, width, cells[n].scene, left, top, cellWidth);
    for (size_t s = 0; s < cells[n].shots.size(); ++s) {
      const int shotLeft = left + static_cast<int>(s) * (shotWidth + kGap / 2);
      copyInto(sheet, width, cells[n].shots[s], shotLeft, top + kCaptionHeight);
      if (!cells[n].moments[s].empty())
        caption(sheet, width, cells[n].moments[s], shotLeft, top + kCaptionHeight + shotHeight,
                shotWidth);
    }
  }
  return engine::writePngFile(sheetPath, sheet.data(), width, height, false, error);
}

}  // namespace desktop
