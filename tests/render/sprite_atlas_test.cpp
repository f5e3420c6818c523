/*
 * Loads sprite atlases from property lists written on the spot and checks the frames they give.
 * The fixture writes a tiny PNG to a temporary folder and makes that the asset root, so plain file
 * names resolve there. A test then writes sheet.plist beside it and loads it through the shared
 * frame cache. One test compares two list formats, down to the pixels of a turned frame, and the
 * other checks that broken or absent lists add nothing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/file_utils.h"
#include "engine/render/png_codec.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "render_test_support.h"

namespace engine::testing {
namespace {

namespace fs = std::filesystem;

// An atlas 3x2: red green blue / white black yellow. Frame "flat" is the red
// texel; "turned" is the 1x2 column of blue over yellow stored turned, shown
// as a 2x1 row.
class SpriteAtlasTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    dir_ = fs::temp_directory_path() /
           ("render_atlas_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(dir_);
    // Six RGBA texels, top row first, three to a row. The frame rectangles in the lists count from
    // this top-left corner.
    const std::vector<uint8_t> rgba = {255, 0,   0,   255, 0, 255, 0, 255, 0,   0,   255, 255,
                                       255, 255, 255, 255, 0, 0,   0, 255, 255, 255, 0,   255};
    std::string error;
    ASSERT_TRUE(writePngFile((dir_ / "sheet.png").string(), rgba.data(), 3, 2, true, error));
    FileUtils::getInstance()->setAssetRoot(dir_.string());
    // The frame cache is shared by the whole test binary, so frames left by another test could
    // hide a failed load.
    SpriteFrameCache::getInstance().removeSpriteFrames();
  }
  void TearDown() override {
    // Empties both caches before the folder goes, so that no later test is handed a frame or
    // texture from this atlas.
    SpriteFrameCache::getInstance().removeSpriteFrames();
    TextureCache::getInstance().removeAllTextures();
    FileUtils::resetInstance();
    fs::remove_all(dir_);
    RenderTest::TearDown();
  }
  // Wraps the body in the outer list tags and replaces any earlier sheet.plist. The stream is a
  // temporary, so the file is flushed and closed before the function returns.
  void writeAtlas(const std::string& body) {
    std::ofstream(dir_ / "sheet.plist") << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>)" << body << "</dict></plist>";
  }
  fs::path dir_;
};

TEST_F(SpriteAtlasTest, LoadsFramesRotatedAndTrimmedFromEachFormat) {
  // For a turned frame the size is given as shown, 2x1, though the sheet holds it as 1x2. Here
  // that is column 2, with blue in row 0 and yellow in row 1.
  const std::string format2 = R"(
<key>frames</key><dict>
  <key>flat</key><dict><key>frame</key><string>{{0,0},{1,1}}</string>
    <key>offset</key><string>{1,0}</string><key>rotated</key><false/>
    <key>sourceSize</key><string>{3,1}</string></dict>
  <key>turned</key><dict><key>frame</key><string>{{2,0},{2,1}}</string>
    <key>offset</key><string>{0,0}</string><key>rotated</key><true/>
    <key>sourceSize</key><string>{2,1}</string></dict>
</dict>
<key>metadata</key><dict><key>format</key><integer>2</integer>
  <key>textureFileName</key><string>sheet.png</string></dict>)";
  // Uses other key names and adds an alias. It names no texture, so the picture has to be found
  // from the list's own name, sheet.png beside sheet.plist.
  const std::string format3 = R"(
<key>frames</key><dict>
  <key>flat</key><dict><key>textureRect</key><string>{{0,0},{1,1}}</string>
    <key>spriteOffset</key><string>{1,0}</string><key>textureRotated</key><false/>
    <key>spriteSourceSize</key><string>{3,1}</string>
    <key>aliases</key><array><string>flat_alias</string></array></dict>
  <key>turned</key><dict><key>textureRect</key><string>{{2,0},{2,1}}</string>
    <key>spriteOffset</key><string>{0,0}</string><key>textureRotated</key><true/>
    <key>spriteSourceSize</key><string>{2,1}</string></dict>
</dict>
<key>metadata</key><dict><key>format</key><integer>3</integer></dict>)";
  for (const std::string* body : {&format2, &format3}) {
    SCOPED_TRACE(body == &format2 ? "format 2" : "format 3");
    freshScene();
    // Drops the frames of the previous format, which have the same names and would otherwise let a
    // failed load pass.
    SpriteFrameCache::getInstance().removeSpriteFrames();
    writeAtlas(*body);
    ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("sheet.plist"));
    SpriteFrame* flat = SpriteFrameCache::getInstance().getSpriteFrameByName("flat");
    ASSERT_TRUE(flat);
    EXPECT_FALSE(flat->getTexture()->isPlaceholder());
    EXPECT_EQ(flat->getOriginalSize(), Size(3, 1));
    EXPECT_EQ(flat->getOffset(), Vec2(1, 0));
    if (body == &format3) {
      EXPECT_EQ(SpriteFrameCache::getInstance().getSpriteFrameByName("flat_alias"), flat);
    }

    Sprite* turned = Sprite::createWithSpriteFrameName("turned");
    EXPECT_TRUE(turned->isTextureRectRotated());
    EXPECT_EQ(turned->getContentSize(), Size(2, 1));
    // Turns off smoothing between texels. The two texels are enlarged 32 times, and blending them
    // would blur the colours.
    turned->getTexture()->setAliasTexParameters();
    turned->setAnchorPoint({0, 0});
    // Enlarges the 2x1 frame to 64x64, the whole view. Blue then fills x 0 to 32 and yellow x 32
    // to 64, and the checks sample the middle of each half.
    turned->setScale(32, 64);
    scene()->addChild(turned);
    renderFrame();
    // Stored top-down as blue over yellow, turned back: blue on the left.
    EXPECT_TRUE(near(pixel(16, 32), {0, 0, 255, 255}));
    EXPECT_TRUE(near(pixel(48, 32), {255, 255, 0, 255}));
  }
}

TEST_F(SpriteAtlasTest, UnreadableAtlasAddsNothing) {
  // The list breaks off inside its first key, so there is no frame to read. The load must report
  // failure, as it must for a file that does not exist, and the cache must stay empty.
  std::ofstream(dir_ / "sheet.plist") << "<plist><dict><key>frames</key>";
  EXPECT_FALSE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("sheet.plist"));
  EXPECT_FALSE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("absent.plist"));
  EXPECT_EQ(SpriteFrameCache::getInstance().getSpriteFrameCount(), 0u);
}

}  // namespace
}  // namespace engine::testing
