/*
 * Tests the way from an image file to a texture: decoding PNG and TIFF, sharing through the
 * texture cache, and the coloured placeholders that replace images that are missing or broken. The
 * fixture gives each test a temporary asset folder and a placeholder table, and tests write their
 * files there before asking the cache for them by name. Results are checked as drawn pixels, as
 * texels read back from storage, or as captured log lines. The asset root, table, cache and log
 * sink are shared by the process, so setup and teardown reset them in a fixed order.
 */
#include <EGL/egl.h>
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/platform/file_utils.h"
#include "engine/render/gl_context.h"
#include "engine/render/image_codec.h"
#include "engine/render/image_rows.h"
#include "engine/render/placeholder.h"
#include "engine/render/texture_cache.h"
#include "png_writer.h"
#include "render_test_support.h"
#include "tests/engine/platform_test_support.h"
#include "texture_compare.h"
#include "tiff_writer.h"

namespace engine::testing {
namespace {

namespace fs = std::filesystem;

// A throwaway asset folder with its own placeholder table.
class TextureTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    // The test's name is part of the path, so differently named tests don't write into one
    // another's folder.
    dir_ = fs::temp_directory_path() /
           ("render_assets_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    // Columns are separated by tabs: name, width, height and an optional opaque box as
    // x,y,width,height. Two rows are invalid on purpose: "broken row" lacks a height, and the box
    // of shape_too_big.png ends at 30 + 20 = 50 in an image 40 wide. The temporary stream closes
    // at the end of the statement, so the table is complete on disk before it is loaded.
    std::ofstream(dir_ / Placeholders::kTableName) << "# test table\n"
                                                   << "wide.png\t40\t20\n"
                                                   << "layered.png\t40\t40\t10,10,20,20\n"
                                                   << "named_stand_in.png\t64\t48\n"
                                                   << "shape_too_big.png\t40\t40\t30,0,20,20\n"
                                                   << "tall_layered.png\t64\t600\t8,250,40,100\n"
                                                   << "low/label.png\t64\t600\t0,250,64,100\n"
                                                   << "high/label.png\t64\t100\n"
                                                   << "broken row\t7\n"
                                                   << "*\t24\t12\n";
    // The root has to point at the new folder before the table is reloaded. Clearing the logged
    // names and the cache then keeps an earlier test from hiding a warning or supplying a texture
    // under the same name.
    FileUtils::getInstance()->setAssetRoot(dir_.string());
    Placeholders::reloadTable();
    Placeholders::resetLogged();
    TextureCache::getInstance().removeAllTextures();
  }
  void TearDown() override {
    TextureCache::getInstance().removeAllTextures();
    // The file utilities are reset before the table is reloaded, so the reload no longer looks in
    // this test's folder. The sink is dropped too, as a test's sink may refer to its local
    // variables.
    FileUtils::resetInstance();
    Placeholders::reloadTable();
    log::setSink(nullptr);
    fs::remove_all(dir_);
    RenderTest::TearDown();
  }

  // A PNG of straight-alpha RGBA pixels, written with libpng.
  void writePng(const std::string& name, int width, int height, const std::vector<uint8_t>& rgba) {
    png_image image;
    // libpng's simplified API wants the structure zeroed and its version set before use.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // A row stride of 0 tells libpng that the rows are tightly packed, top row first. On failure
    // the ASSERT leaves this helper but not the test that called it.
    ASSERT_TRUE(png_image_write_to_file(&image, (dir_ / name).c_str(), 0, rgba.data(), 0, nullptr));
  }

  void writeFile(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream(dir_ / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }

  fs::path dir_;
};

// A 600 x 120 picture no compression shrinks much, its alpha all over the range.
std::vector<uint8_t> noisyPicture() {
  std::vector<uint8_t> rgba(600 * 120 * 4);
  // The fixed seed gives the same picture in each run, so a failure can be repeated.
  uint32_t state = 12345;
  for (uint8_t& channel : rgba) {
    state = state * 1664525u + 1013904223u;
    // The top byte is used because the low bits of such a generator repeat after short periods.
    channel = uint8_t(state >> 24);
  }
  return rgba;
}

// The texture of a file's pixels decoded whole, as they were loaded before
// loading went in bands.
RefPtr<Texture2D> decodedWhole(const fs::path& path) {
  Image image;
  std::string error;
  EXPECT_TRUE(readImageFile(path.string(), image, error)) << error;
  return Texture2D::createWithRGBA(image.rgba.data(), image.width, image.height, false);
}

TEST_F(TextureTest, LoadedPngIsPremultipliedAndDrawsRightWayUp) {
  // Top row half-transparent red, bottom row opaque green.
  writePng("two_rows.png", 1, 2, {255, 0, 0, 128, 0, 255, 0, 255});
  Texture2D* texture = TextureCache::getInstance().addImage("two_rows.png");
  ASSERT_FALSE(texture->isPlaceholder());
  EXPECT_EQ(texture->getPath(), "two_rows.png");
  Sprite* sprite = Sprite::createWithTexture(texture);
  sprite->setAnchorPoint({0, 0});
  // The picture is 1 x 2, so this fills the view and gives each row 32 pixels of height.
  sprite->setScale(64, 32);
  texture->setAliasTexParameters();
  scene()->addChild(sprite);
  // White behind the sprite makes the half-transparent row measurable: red is 128 + 127 = 255,
  // while green and blue are 0 + 127 = 127.
  view()->setClearColor({1, 1, 1, 1});
  renderFrame();
  // Premultiplied at load: 128/255 red + (1 - 128/255) white.
  EXPECT_TRUE(near(pixel(10, 50), {255, 127, 127, 255})) << "top row on top, premultiplied";
  EXPECT_TRUE(near(pixel(10, 10), {0, 255, 0, 255}));
}

TEST_F(TextureTest, CacheSharesByNameAndPurgesKeepLiveTextures) {
  writePng("a.png", 2, 2, std::vector<uint8_t>(16, 255));
  writePng("b.png", 2, 2, std::vector<uint8_t>(16, 255));
  TextureCache& cache = TextureCache::getInstance();
  // The load count runs on across tests, so the difference is what gets checked.
  const size_t loadsBefore = TextureCache::getLoadCount();
  Texture2D* a = cache.addImage("a.png");
  EXPECT_EQ(cache.addImage("a.png"), a);
  EXPECT_EQ(cache.getTextureForKey("a.png"), a);
  RefPtr<Sprite> user = Sprite::create("a.png");
  cache.addImage("b.png");
  EXPECT_EQ(TextureCache::getLoadCount() - loadsBefore, 2u) << "a.png was loaded once, b.png once";
  // Draining releases the references the pool still holds. After that b.png is held by the cache
  // alone and can be purged, while the sprite keeps a.png in use.
  AutoreleasePool::instance().drain();

  cache.removeUnusedTextures();
  EXPECT_EQ(cache.getTextureForKey("a.png"), a) << "a sprite still shows a.png";
  EXPECT_EQ(cache.getTextureForKey("b.png"), nullptr);

  cache.removeAllTextures();
  EXPECT_EQ(cache.getTextureCount(), 0u);
  ASSERT_EQ(user->getTexture(), a);
  EXPECT_EQ(a->referenceCount(), 1u) << "the sprite's reference survives the purge";
  EXPECT_NE(a->getName(), 0u);

  // The purge emptied the cache but the sprite still holds the old texture, so this makes a new
  // entry for removal by key to delete.
  cache.addImage("a.png");
  cache.removeTextureForKey("a.png");
  EXPECT_EQ(cache.getTextureForKey("a.png"), nullptr);
}

TEST_F(TextureTest, APictureCachedBeforeAnyContextLoadsAgainOnceOneIsCurrent) {
  writePng("early.png", 2, 2, std::vector<uint8_t>(16, 255));
  TextureCache& cache = TextureCache::getInstance();
  // As in logic code run before drawing starts: no GL storage can be made.
  eglMakeCurrent(eglGetCurrentDisplay(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  ASSERT_FALSE(GLContext::hasCurrent());
  // Holding a reference keeps this texture alive, so the pointer comparison after the next request
  // is meaningful.
  RefPtr<Texture2D> early(cache.addImage("early.png"));
  EXPECT_EQ(early->getName(), 0u);
  EXPECT_EQ(cache.addImage("early.png"), early.get()) << "still none to load it into";
  // The context must be back before the next request, which is expected to give a texture with
  // storage, and later requests then share that one.
  ASSERT_TRUE(GLContext::makeHeadlessCurrent());
  Texture2D* later = cache.addImage("early.png");
  EXPECT_NE(later->getName(), 0u) << "it would draw black without storage";
  EXPECT_EQ(cache.addImage("early.png"), later);
}

TEST_F(TextureTest, LiveBytesCountTheStorageOfTexturesAliveInGL) {
  const size_t before = Texture2D::liveBytes();
  const std::vector<uint8_t> pixels(8 * 4 * 4, 255);
  RefPtr<Texture2D> picture = Texture2D::createWithRGBA(pixels.data(), 8, 4, true);
  RefPtr<Texture2D> target = Texture2D::createRenderTarget(16, 2);
  // Four bytes a texel: 8 * 4 * 4 = 128 for the picture and 16 * 2 * 4 = 128 for the render
  // target, 256 in total.
  EXPECT_EQ(Texture2D::liveBytes(), before + 8 * 4 * 4 + 16 * 2 * 4);
  picture = nullptr;
  // Clearing the pointer is not enough, since the pool may still hold the reference from creation.
  // The storage is given back once the pool is drained.
  AutoreleasePool::instance().drain();
  EXPECT_EQ(Texture2D::liveBytes(), before + 16 * 2 * 4);
  target = nullptr;
  AutoreleasePool::instance().drain();
  EXPECT_EQ(Texture2D::liveBytes(), before);
}

TEST_F(TextureTest, MissingImagesBecomeTablePlaceholdersLoggedOnce) {
  struct Case {
    const char* name;
    Size size;
  };
  const Case cases[] = {
      {"wide.png", {40, 20}},
      {"level/wide.png", {40, 20}},  // matched by the file name
      {"unlisted.png", {24, 12}},    // the "*" row
  };
  int warnings = 0;
  log::setSink([&](log::Level level, const std::string&, const std::string& message) {
    // Other messages may pass through the sink, so it counts just the warnings that mention a
    // placeholder.
    if (level == log::Level::Warning && message.find("placeholder") != std::string::npos)
      ++warnings;
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RefPtr<Sprite> sprite = Sprite::create(c.name);
    ASSERT_TRUE(sprite);
    EXPECT_TRUE(sprite->getTexture()->isPlaceholder());
    EXPECT_EQ(sprite->getContentSize(), c.size);
    EXPECT_EQ(sprite->getTexture()->getPath(), c.name);
  }
  // One warning for each requested name: "wide.png" and "level/wide.png" use the same table row
  // but are logged separately.
  EXPECT_EQ(warnings, 3);
  TextureCache::getInstance().removeAllTextures();
  RefPtr<Sprite> again = Sprite::create("wide.png");
  EXPECT_EQ(warnings, 3) << "a name is logged once, even after a purge";
}

TEST_F(TextureTest, BrokenPngIsAPlaceholderToo) {
  // The signature is that of a PNG and the rest is not, so the file is recognised and then fails
  // while being read. Its name has no row, which gives it the 24 x 12 of the "*" row.
  std::ofstream(dir_ / "broken.png") << "\x89PNG\r\n\x1a\nnot really";
  Texture2D* texture = TextureCache::getInstance().addImage("broken.png");
  EXPECT_TRUE(texture->isPlaceholder());
  EXPECT_EQ(texture->getContentSize(), Size(24, 12));
}

// A file is read by what its bytes are, not by its name; one that cannot be
// read is a placeholder with one log line saying why.
struct ImageFileCase {
  const char* name;
  std::vector<uint8_t> bytes;
  const char* logMentions;  // nullptr: the file decodes
};

// The chunks of a valid 9 x 7 palette PNG, to break.
std::vector<PngChunk> paletteChunks() {
  PngSpec spec{"palette", PNG_COLOR_TYPE_PALETTE, 8, false, 9, 7, 16};
  spec.colourChunks = false;
  return chunksOf(writeSpecPng(spec));
}

// Moves the first chunk of this type. The target index counts in the list after the removal, so
// moving IHDR to 1 puts it behind the chunk that used to be second.
std::vector<uint8_t> withChunkMoved(const char* type, size_t to) {
  std::vector<PngChunk> chunks = paletteChunks();
  for (size_t i = 0; i < chunks.size(); ++i) {
    if (chunks[i].type != type) continue;
    const PngChunk moved = chunks[i];
    chunks.erase(chunks.begin() + long(i));
    chunks.insert(chunks.begin() + long(to), moved);
    break;
  }
  return joinChunks(chunks);
}

std::vector<ImageFileCase> imageFileCases() {
  const std::vector<uint8_t> good = joinChunks(paletteChunks());
  std::vector<uint8_t> badChecksum = good;
  // IEND takes 12 bytes (length, type and checksum, with no data), so the 13th byte from the end
  // is the last byte of the checksum before it.
  badChecksum[badChecksum.size() - 13] ^= 0x40;  // the last IDAT's, just before IEND
  std::vector<PngChunk> badHeader = paletteChunks();
  // IHDR starts with four bytes of width and four of height, so data[8] is the bit depth. PNG
  // allows 1, 2, 4, 8 and 16.
  badHeader[0].data[8] = 3;  // bit depth 3
  const std::vector<uint8_t> truncated(good.begin(), good.begin() + long(good.size() * 3 / 4));
  const std::vector<uint8_t> tiff = greyTiffDirectoryFirst(9, 7);
  // The first case is a TIFF under a .png name and must decode. The last has a GIF header under a
  // .png name and must be refused with a message that says so.
  return {
      {"sprite.png", tiff, nullptr},
      {"good.png", good, nullptr},
      {"bad_checksum.png", badChecksum, "CRC"},
      {"bad_header.png", joinChunks(badHeader), "IHDR"},
      {"truncated.png", truncated, "ends early"},
      {"palette_after_pixels.png", withChunkMoved("PLTE", 3), "PLTE"},
      {"header_not_first.png", withChunkMoved("IHDR", 1), "IHDR"},
      {"cut_short.tiff",
       std::vector<uint8_t>(tiff.begin(), tiff.begin() + long(tiff.size() * 9 / 10)), "Read error"},
      {"animation.png", {'G', 'I', 'F', '8', '9', 'a', 9, 0, 7, 0}, "GIF"},
  };
}

TEST_F(TextureTest, ImageFilesAreReadByWhatTheyAreAndBrokenOnesSayWhy) {
  for (const ImageFileCase& c : imageFileCases()) {
    SCOPED_TRACE(c.name);
    std::ofstream(dir_ / c.name, std::ios::binary)
        .write(reinterpret_cast<const char*>(c.bytes.data()), std::streamsize(c.bytes.size()));
    // A new capture for each file keeps the line count below to this load alone.
    LogCapture logs;
    Texture2D* texture = TextureCache::getInstance().addImage(c.name);
    if (!c.logMentions) {
      EXPECT_FALSE(texture->isPlaceholder());
      EXPECT_EQ(texture->getContentSize(), Size(9, 7));
      EXPECT_TRUE(logs.lines().empty());
      continue;
    }
    EXPECT_TRUE(texture->isPlaceholder());
    ASSERT_EQ(logs.lines().size(), 1u);
    EXPECT_NE(logs.lines()[0].message.find(c.logMentions), std::string::npos)
        << logs.lines()[0].message;
  }
}

TEST_F(TextureTest, ImageFilesLoadInBandsAsTheyDecodeWhole) {
  const std::vector<uint8_t> rgba = noisyPicture();
  writePng("noise.png", 600, 120, rgba);
  // Strips of five rows are read a few at a time; one strip of all 120 is
  // larger than a band and read whole.
  writeFile("strips.tiff", tiffBytes((dir_ / "s.tiff").string(), rgba, 600, 120, 5));
  writeFile("one_strip.tiff", tiffBytes((dir_ / "o.tiff").string(), rgba, 600, 120));
  for (const char* name : {"noise.png", "strips.tiff", "one_strip.tiff"}) {
    SCOPED_TRACE(name);
    LogCapture logs;
    Texture2D* texture = TextureCache::getInstance().addImage(name);
    ASSERT_FALSE(texture->isPlaceholder());
    EXPECT_TRUE(logs.lines().empty());
    // The same file goes through the whole-image decoder, so both textures start from identical
    // bytes and any difference comes from loading in bands.
    RefPtr<Texture2D> whole = decodedWhole(dir_ / name);
    ASSERT_TRUE(whole);
    expectSameTexture(*texture, *whole);
  }
}

// A file that breaks part of the way down is a placeholder as a file broken
// at its start is, and its rows read so far leave nothing behind.
TEST_F(TextureTest, AFileBrokenHalfWayIsAPlaceholderWithOneLogLine) {
  const std::vector<uint8_t> rgba = noisyPicture();
  writePng("whole.png", 600, 120, rgba);
  std::vector<uint8_t> png;
  ASSERT_TRUE(readWholeFile((dir_ / "whole.png").string(), png));
  // Six tenths of the file leaves the header intact, so the failure comes after loading has begun
  // and not at the signature.
  writeFile("cut.png", std::vector<uint8_t>(png.begin(), png.begin() + long(png.size() * 6 / 10)));
  // Strips of five rows; rows 70 to 74 cannot be decoded.
  const std::string whole = (dir_ / "whole.tiff").string();
  // Strips count from 0, so strip 14 starts at row 14 * 5 = 70.
  const std::vector<uint8_t> garbled =
      withStripGarbled(whole, tiffBytes(whole, rgba, 600, 120, 5), 14);
  ASSERT_FALSE(garbled.empty());
  writeFile("garbled.tiff", garbled);
  for (const char* name : {"cut.png", "garbled.tiff"}) {
    SCOPED_TRACE(name);
    // Counted anew for each file, because the cache keeps the placeholder of the one before. The
    // pool is not drained before the second count, so a half-loaded texture still waiting there
    // would show up as one too many.
    const size_t texturesBefore = Texture2D::liveCount();
    LogCapture logs;
    Texture2D* texture = TextureCache::getInstance().addImage(name);
    EXPECT_TRUE(texture->isPlaceholder());
    EXPECT_EQ(texture->getContentSize(), Size(24, 12));
    EXPECT_EQ(Texture2D::liveCount(), texturesBefore + 1) << "the placeholder alone";
    ASSERT_EQ(logs.lines().size(), 1u);
    EXPECT_NE(logs.lines()[0].message.find(name), std::string::npos) << logs.lines()[0].message;
    EXPECT_NE(logs.lines()[0].message.find("cannot be decoded"), std::string::npos);
  }
}

TEST_F(TextureTest, PlaceholderIsTheNameColourWithADarkerBorder) {
  Sprite* sprite = Sprite::create("wide.png");
  sprite->setAnchorPoint({0, 0});
  scene()->addChild(sprite);
  renderFrame();
  const Color4B fill = Placeholders::colorFor("wide.png");
  const Color4B border = Placeholders::borderColorFor("wide.png");
  // The sprite is drawn at its own size from the corner, covering x 0 to 39 and y 0 to 19. The
  // samples are its middle, its left edge and its top right corner, and x 45 further down lies
  // just beyond it.
  EXPECT_TRUE(near(pixel(20, 10), fill));
  EXPECT_TRUE(near(pixel(0, 10), border));
  EXPECT_TRUE(near(pixel(39, 19), border));
  EXPECT_LT(border.r + border.g + border.b, fill.r + fill.g + fill.b);
  EXPECT_NE(Placeholders::colorFor("a.png"), Placeholders::colorFor("b.png"));
  EXPECT_TRUE(near(pixel(45, 10), {0, 0, 0, 255})) << "no larger than the table says";
}

// A part the art layers over others stands in only inside its box.
TEST_F(TextureTest, ShapedPlaceholderIsSeeThroughOutsideItsBox) {
  Sprite* sprite = Sprite::create("layered.png");
  sprite->setAnchorPoint({0, 0});
  scene()->addChild(sprite);
  renderFrame();
  const Color4B fill = Placeholders::colorFor("layered.png");
  EXPECT_TRUE(near(pixel(20, 20), fill)) << "inside the box";
  EXPECT_TRUE(near(pixel(10, 20), Placeholders::borderColorFor("layered.png"))) << "its edge";
  // The box covers 10 to 29 both ways, so these points lie before it, to its right and above it.
  // The black clear colour shows there.
  for (const Vec2 outside : {Vec2{5, 5}, Vec2{35, 20}, Vec2{20, 35}})
    EXPECT_TRUE(near(pixel(int(outside.x), int(outside.y)), {0, 0, 0, 255})) << outside.x;
  EXPECT_EQ(Placeholders::shapeFor("layered.png").origin, Vec2(10, 10));
  EXPECT_EQ(Placeholders::shapeFor("wide.png").size, Size(40, 20)) << "three columns: all opaque";
  // The invalid row is dropped as a whole, its 40 x 40 size included, and the name falls back to
  // the "*" row.
  EXPECT_EQ(Placeholders::sizeFor("shape_too_big.png"), Size(24, 12))
      << "a box outside its image makes the row invalid";
}

TEST_F(TextureTest, PlaceholderWithRoomCarriesItsNameAndASmallOneDoesNot) {
  struct Case {
    std::string name;
    int width, height;
    bool labelled;
  };
  for (const Case& c :
       {Case{"named_stand_in.png", 64, 48, true}, Case{"wide.png", 40, 20, false}}) {
    SCOPED_TRACE(c.name);
    freshScene();
    Sprite* sprite = Sprite::create(c.name);
    sprite->setAnchorPoint({0, 0});
    scene()->addChild(sprite);
    renderFrame();
    const Color4B fill = Placeholders::colorFor(c.name);
    int ink = 0;
    // Leaving out three pixels on each side keeps the border out of the count. A tolerance of 8
    // stops small rounding differences from counting as ink.
    for (int y = 3; y < c.height - 3; ++y)
      for (int x = 3; x < c.width - 3; ++x) ink += near(pixel(x, y), fill, 8) ? 0 : 1;
    // Inside the border, what is not the fill is the name's letters.
    if (c.labelled) {
      EXPECT_GT(ink, 40);
    } else {
      EXPECT_EQ(ink, 0);
    }
  }
}

// A stand-in taller than a band is drawn band by band; its box, which
// crosses from one band into the next, comes out whole.
TEST_F(TextureTest, ATallPlaceholderIsWholeAcrossItsBands) {
  Texture2D* texture = TextureCache::getInstance().addImage("tall_layered.png");
  ASSERT_EQ(texture->getContentSize(), Size(64, 600));
  // The box ends at row 350, so a first band shorter than that is needed for the box to cross into
  // another. If the band size grows, this stops the test before it can pass without checking a
  // crossing.
  ASSERT_LT(bandRows(64), 350) << "the box should run past the first band";
  const Color4B fill = Placeholders::colorFor("tall_layered.png");
  const Color4B border = Placeholders::borderColorFor("tall_layered.png");
  const std::vector<uint8_t> texels = storedTexels(*texture);
  size_t wrong = 0;
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 64; ++x) {
      // The box 8,250,40,100 covers x 8 to 47 and y 250 to 349, rows counted from the top. Its
      // border is two texels wide, so the fill spans x 10 to 45 and y 252 to 347.
      const bool inside = x >= 8 && x < 48 && y >= 250 && y < 350;
      const bool edge = x < 10 || x >= 46 || y < 252 || y >= 348;
      const Color4B want = !inside ? Color4B{0, 0, 0, 0} : edge ? border : fill;
      const uint8_t* p = &texels[(size_t(y) * 64 + x) * 4];
      // Mismatches are added up and checked once, as a separate check for each of the 64 * 600 =
      // 38400 texels could flood the output.
      wrong += Color4B{p[0], p[1], p[2], p[3]} != want;
    }
  EXPECT_EQ(wrong, 0u);
  const TexCoordRect visible = texture->getVisibleTexCoords();
  // The visible part reaches one texel past the box on each side: 250 - 1 = 249 at the top and 350
  // + 1 = 351 at the bottom.
  EXPECT_FLOAT_EQ(visible.v0, 249 / 600.f);
  EXPECT_FLOAT_EQ(visible.v1, 351 / 600.f);
  // Rows 0 to 199 end well above the box, so nothing can show there. The next range starts at row
  // 300, inside the box.
  EXPECT_FALSE(texture->mayShowTexelsIn({0, 0, 1, 200 / 600.f}));
  EXPECT_TRUE(texture->mayShowTexelsIn({0, 300 / 600.f, 1, 1}));
  EXPECT_FALSE(texture->isOpaque());
}

// Two stand-ins both labelled "label.png" in a box of one size: one box at the
// top of its picture, the other with its label across the first band's end.
TEST_F(TextureTest, APlaceholdersNameReadsTheSameAcrossABandsEnd) {
  // The low box starts at row 250 and the first band ends at 256, so the cut falls inside the box.
  // With another band size the comparison would not test a crossing.
  ASSERT_EQ(bandRows(64), 256) << "the low label should start just above a band's end";
  // Where the picture is not the fill: the border and the letters.
  const auto inkOf = [](const std::string& name, int top) {
    Texture2D* texture = TextureCache::getInstance().addImage(name);
    const std::vector<uint8_t> texels = storedTexels(*texture);
    const Color4B fill = Placeholders::colorFor(name);
    std::vector<bool> ink;
    for (int y = top; y < top + 100; ++y)
      for (int x = 0; x < 64; ++x) {
        const uint8_t* p = &texels[(size_t(y) * 64 + x) * 4];
        ink.push_back(Color4B{p[0], p[1], p[2], p[3]} != fill);
      }
    return ink;
  };
  const std::vector<bool> high = inkOf("high/label.png", 0);
  EXPECT_GT(std::count(high.begin(), high.end(), true), 2 * 64 + 2 * 96 + 40) << "letters";
  // The vectors must agree texel by texel, so a letter shifted, cut or repeated at the band's end
  // would fail here.
  EXPECT_EQ(inkOf("low/label.png", 250), high);
}

// Sibling images (one digit apart) must be told apart on screen.
TEST(PlaceholderColourTest, NamesOneLetterApartGetColoursFarApart) {
  const std::pair<const char*, const char*> siblings[] = {
      {"Level_screen_thumb_13.png", "Level_screen_thumb_14.png"},
      {"Level_screen_thumb_1.png", "Level_screen_thumb_2.png"},
      {"HD_Character_9.png", "HD_Character_11.png"},
      {"HD_Character_11.png", "HD_Character_13.png"},
      {"setting_sound_on.png", "setting_sound_off.png"},
  };
  for (const auto& [a, b] : siblings) {
    const Color4B x = Placeholders::colorFor(a), y = Placeholders::colorFor(b);
    // The distance adds up the differences of the three channels. A difference of 20 in each gives
    // 60 and fails, while 21 in each gives 63 and passes.
    const int distance = std::abs(x.r - y.r) + std::abs(x.g - y.g) + std::abs(x.b - y.b);
    EXPECT_GT(distance, 60) << a << " and " << b;
  }
}

}  // namespace
}  // namespace engine::testing
