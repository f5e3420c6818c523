/*
 * Checks how screenshots are grouped by scene and laid out on one PNG sheet. Tests that need files
 * get a folder of their own from the fixture, write small flat-coloured shots into it, have the
 * sheet composed from them and read it back. Flat colours let a single pixel tell which shot lies
 * at a place, so sizes and positions can be compared with a layout worked out by hand. Shots that
 * cannot be laid out are judged by the error text and by no sheet being left on disk.
 */
#include "desktop/contact_sheet.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/png_codec.h"

namespace {

namespace fs = std::filesystem;

// Folder and extension fall away, and then a tail of a dash and digits: "out/Level1-0002.png"
// gives "Level1". The tail of "shot-last" is no number, so that name stays whole.
TEST(ContactSheetTest, NumberedShotsBelongToTheirScene) {
  const std::pair<const char*, const char*> cases[] = {
      {"out/Level1-0002.png", "Level1"},
      {"Level5_second_view-0001.png", "Level5_second_view"},
      {"gallery/home.png", "home"},
      {"shot-last.png", "shot-last"},
  };
  for (const auto& [path, scene] : cases) EXPECT_EQ(desktop::sceneOfShot(path), scene) << path;
}

class ContactSheetFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time out of each other's files.
    folder_ = fs::temp_directory_path() / ("contact_sheet_test_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // A flat-coloured shot.
  std::string shot(const std::string& name, int width, int height, uint8_t red) {
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4, 255);
    // Alpha keeps the 255 of the fill. Green stays 0, which the moment test relies on to tell text
    // from shot.
    for (size_t i = 0; i < rgba.size(); i += 4) rgba[i] = red, rgba[i + 1] = 0, rgba[i + 2] = 0;
    std::string error;
    const std::string path = (folder_ / name).string();
    // EXPECT and not ASSERT, because ASSERT returns without a value and this helper has to return
    // the path.
    EXPECT_TRUE(engine::writePngFile(path, rgba.data(), width, height, false, error)) << error;
    return path;
  }

  fs::path folder_;
};

// Two scenes of two and one shots, two cells a row: each shot lands whole in
// its cell, the scenes' cells side by side.
TEST_F(ContactSheetFiles, LaysEachScenesShotsSideBySideInItsCell) {
  const std::vector<std::string> shots = {shot("A-0001.png", 20, 30, 100),
                                          shot("A-0002.png", 20, 30, 150),
                                          shot("B-0001.png", 20, 30, 200)};
  const std::string sheetPath = (folder_ / "sheet.png").string();
  std::string error;
  ASSERT_TRUE(desktop::writeContactSheet(shots, sheetPath, 2, error)) << error;
  engine::Image sheet;
  ASSERT_TRUE(engine::readPngFile(sheetPath, sheet, error)) << error;
  // Cells of two shots (20 wide, 4 apart), 8 apart and around; a caption of 18 above.
  const int cellWidth = 2 * (20 + 4);
  // 8 + 2 * (48 + 8) = 120 wide, and below it 8 + 18 + 30 + 8 = 64 high: three shots of two scenes
  // need one row only.
  EXPECT_EQ(sheet.width, 8 + 2 * (cellWidth + 8));
  EXPECT_EQ(sheet.height, 8 + 18 + 30 + 8);
  auto red = [&](int x, int y) {
    return sheet.rgba[(static_cast<size_t>(y) * sheet.width + x) * 4];
  };
  const int top = 8 + 18;
  EXPECT_EQ(red(8, top), 100);
  // The last pixel of the first shot, (19, 29) within it, so the shot is neither cut nor scaled.
  EXPECT_EQ(red(8 + 19, top + 29), 100);
  EXPECT_EQ(red(8 + 24, top), 150) << "the scene's second shot beside its first";
  EXPECT_EQ(red(8 + cellWidth + 8, top + 10), 200) << "the next scene in the next cell";
}

// Shots with their moments: a caption row under the shots, with the text in it.
TEST_F(ContactSheetFiles, WritesEachShotsMomentUnderIt) {
  const std::vector<desktop::MomentShot> shots = {{shot("A-0001.png", 60, 30, 0), "start"},
                                                  {shot("A-0002.png", 60, 30, 0), "shampoo"}};
  const std::string sheetPath = (folder_ / "sheet.png").string();
  std::string error;
  ASSERT_TRUE(desktop::writeContactSheet(shots, sheetPath, 1, error)) << error;
  engine::Image sheet;
  ASSERT_TRUE(engine::readPngFile(sheetPath, sheet, error)) << error;
  // One more row of 18 than a sheet without moments has: 82 in all.
  EXPECT_EQ(sheet.height, 8 + 18 + 30 + 18 + 8);
  // Text is light on the dark paper: some pixel of each shot's row is.
  for (int shotLeft : {8, 8 + 64}) {
    // Counts the pixels of the moment row, y from 56 to 73, whose green is above 128.
    int light = 0;
    for (int y = 8 + 18 + 30; y < 8 + 18 + 30 + 18; ++y)
      for (int x = shotLeft; x < shotLeft + 60; ++x)
        light += sheet.rgba[(static_cast<size_t>(y) * sheet.width + x) * 4 + 1] > 128;
    EXPECT_GT(light, 10) << "a moment under the shot at " << shotLeft;
  }
}

TEST_F(ContactSheetFiles, RefusesShotsItCannotLayOut) {
  const std::string a = shot("A-0001.png", 20, 30, 100);
  const std::string wide = shot("B-0001.png", 40, 30, 100);
  const std::string sheetPath = (folder_ / "sheet.png").string();
  struct Case {
    std::vector<std::string> shots;
    std::string saying;
  };
  const Case cases[] = {
      {{a, wide}, "is not the size of"},
      {{a, (folder_ / "missing.png").string()}, "missing.png"},
      {{}, "no screenshots"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(desktop::writeContactSheet(c.shots, sheetPath, 4, error));
    EXPECT_NE(error.find(c.saying), std::string::npos) << error;
  }
  // Every case writes to the same path, so one look after the loop covers them all.
  EXPECT_FALSE(fs::exists(sheetPath));
}

}  // namespace
