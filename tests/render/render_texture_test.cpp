/*
 * Draws sprites into off-screen textures and checks the result three ways: read back as pixels,
 * shown in a rendered frame, and saved to PNG and loaded again. Drawing goes between a begin and
 * an end. The end may leave strokes queued, so the stroke tests check that reads, clears, other
 * targets and the next frame come after them. Two vertical conventions meet here: nodes and frame
 * pixels count y from the bottom, while texture readbacks and images count rows from the top. The
 * files go to a temporary folder that belongs to the running test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/platform/file_utils.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/png_codec.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/clipping_node.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/render_texture.h"
#include "render_test_support.h"

namespace engine::testing {
namespace {

namespace fs = std::filesystem;

// Colours are straight alpha, as in a PNG. Once premultiplied, kHalfRed is stored as about (128,
// 0, 0, 128), and the saving test depends on that difference.
constexpr Color4B kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kClear{0, 0, 0, 0};
constexpr Color4B kHalfRed{255, 0, 0, 128};

// Adds a writable folder named after the running test, so tests with different names do not see
// each other's files.
class RenderTextureTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    dir_ = fs::temp_directory_path() /
           ("render_writable_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted earlier run may have left. The folder is not created again here,
    // so a test that writes a screenshot must create it first.
    fs::remove_all(dir_);
    FileUtils::getInstance()->setWritablePath(dir_.string());
  }
  void TearDown() override {
    // The file utilities are a shared singleton, so the writable path set for this test is dropped
    // before its folder is deleted.
    FileUtils::resetInstance();
    fs::remove_all(dir_);
    RenderTest::TearDown();
  }

  // A 32x32 texture: blue, with a 16x16 red square in its top-left corner.
  RenderTexture* redCornerTexture() {
    RenderTexture* rt = RenderTexture::create(32, 32);
    EXPECT_TRUE(rt);
    Sprite* red = Sprite::createWithTexture(solidTexture(kRed, 16, 16));
    red->setAnchorPoint({0, 0});
    // Node y runs upwards, so the square covers y 16 to 32, which is rows 0 to 15 counted from the
    // top.
    red->setPosition(0, 16);
    rt->beginWithClear(0, 0, 1, 1);
    rt->drawNode(red);
    rt->end();
    return rt;
  }

  // Reads one pixel from tightly packed RGBA rows, top row first. With width 32, (4, 28) starts at
  // byte (28 * 32 + 4) * 4 = 3600. There is no bounds check, so x must stay below width.
  static Color4B at(const std::vector<uint8_t>& pixels, int width, int x, int yFromTop) {
    const size_t i = (static_cast<size_t>(yFromTop) * width + x) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
  }

  fs::path dir_;
};

TEST_F(RenderTextureTest, DrawsAtOnceAndReadsBackRightWayUp) {
  RenderTexture* rt = redCornerTexture();  // before any frame: set-up time
  const std::vector<uint8_t> pixels = rt->readPixels();
  EXPECT_TRUE(near(at(pixels, 32, 4, 4), kRed)) << "top left";
  EXPECT_TRUE(near(at(pixels, 32, 28, 4), kBlue));
  // Row 28 from the top is y 3 from the bottom, below the red square. An upside-down readback
  // would swap this result with the top-left one.
  EXPECT_TRUE(near(at(pixels, 32, 4, 28), kBlue)) << "bottom left";

  // A clear outside any begin and end must also take effect, and replace the picture already
  // there.
  rt->clear(0, 0, 0, 0);
  EXPECT_TRUE(near(at(rt->readPixels(), 32, 4, 4), kClear));
}

// Only the child is handed to drawNode, so the parent's scale has to reach it through the world
// transform. The 32 high sprite shrinks to y 0 to 16, which is rows 16 to 31 from the top: row 24
// is red and row 8 stays clear.
TEST_F(RenderTextureTest, NodesDrawWithTheirFullWorldTransform) {
  Layer* squashed = Layer::create();
  squashed->setAnchorPoint({0, 0});
  squashed->setScale(1, 0.5f);
  scene()->addChild(squashed);
  Sprite* red = Sprite::createWithTexture(solidTexture(kRed, 32, 32));
  red->setAnchorPoint({0, 0});
  squashed->addChild(red);
  RenderTexture* rt = RenderTexture::create(32, 32);
  rt->beginWithClear(0, 0, 0, 0);
  rt->drawNode(red);
  rt->end();
  const std::vector<uint8_t> pixels = rt->readPixels();
  EXPECT_TRUE(near(at(pixels, 32, 8, 24), kRed)) << "lower half covered";
  EXPECT_TRUE(near(at(pixels, 32, 8, 8), kClear)) << "squashed to half height";
}

TEST_F(RenderTextureTest, ShowsItsPictureAsANodeAndRoundTripsIntoAnother) {
  RenderTexture* rt = redCornerTexture();
  rt->setPosition(16, 48);  // centred in the view's top-left quarter
  scene()->addChild(rt);
  renderFrame();
  // The node covers x 0 to 32 and y 32 to 64 of the view. Frame pixel (4, 60) is therefore y 28
  // inside the texture, row 3 from the top, within the red corner.
  EXPECT_TRUE(near(pixel(4, 60), kRed));
  EXPECT_TRUE(near(pixel(28, 60), kBlue));
  EXPECT_TRUE(near(pixel(4, 36), kBlue));

  RenderTexture* copy = RenderTexture::create(32, 32);
  copy->beginWithClear(0, 0, 0, 0);
  Sprite* shown = Sprite::createWithTexture(rt->getTexture());
  shown->setAnchorPoint({0, 0});
  copy->drawNode(shown);
  copy->end();
  // Compares the bytes exactly, without a tolerance. The picture is opaque and drawn at its own
  // size, so a copy has no blending or scaling to round.
  EXPECT_EQ(copy->readPixels(), rt->readPixels()) << "orientation survives a copy";
}

// Shown as a node, a render texture draws only the part anything was drawn
// into; the frame must look exactly as if it drew the whole picture, however
// the node is turned, scaled or flipped.
TEST_F(RenderTextureTest, ShowsOnlyWhatWasDrawnIntoItAndLooksTheSame) {
  struct Case {
    const char* name;
    float scale, rotation;
    bool flipX, flipY;
  };
  // The cases turn, scale and flip the node, separately and together, because the drawn part must
  // move just as the whole picture would.
  const Case cases[] = {
      {"as it is", 1, 0, false, false},
      {"shrunk and turned", 0.7f, 30, false, false},
      {"enlarged and flipped", 1.6f, 0, true, true},
      {"turned and flipped across", 1.3f, 75, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> frames[2];
    // Pass 0 shows the render texture itself and pass 1 the reference sprite. Both start from a
    // fresh scene and make the same picture, so only the way of showing it differs.
    for (int whole = 0; whole < 2; ++whole) {
      freshScene();
      RenderTexture* rt = RenderTexture::create(32, 32);
      rt->beginWithClear(0, 0, 0, 0);
      Sprite* stamp = Sprite::createWithTexture(solidTexture(kRed, 6, 5));
      // The stamp is small and well off the centre, so flipping or turning the drawn part about
      // its own middle instead of the picture's would move it visibly.
      stamp->setPosition(9, 22);
      rt->drawNode(stamp);
      rt->end();
      // The reference: a plain sprite over the same texture draws all of it.
      Node* shown = rt;
      if (whole) shown = Sprite::createWithTexture(rt->getTexture());
      // A render texture is flipped through its inner sprite, the reference directly. Position,
      // scale and rotation go to the shown node in both passes.
      Sprite* flipper = whole ? static_cast<Sprite*>(shown) : rt->getSprite();
      flipper->setFlippedX(c.flipX);
      flipper->setFlippedY(c.flipY);
      shown->setPosition(30, 34);
      shown->setScale(c.scale);
      shown->setRotation(c.rotation);
      // Added first so that it lies behind. On an opaque blue ground, a missing or misplaced part
      // of the stamp changes the frame.
      scene()->addChild(LayerColor::create({0, 0, 255, 255}));
      scene()->addChild(shown);
      renderFrame();
      frames[whole] = view()->readPixels();
    }
    // Counts colour channels, not pixels. A difference of up to 2 is accepted as rounding.
    size_t differing = 0;
    for (size_t i = 0; i < frames[0].size(); ++i)
      if (std::abs(int(frames[0][i]) - int(frames[1][i])) > 2) ++differing;
    EXPECT_EQ(differing, 0u);
  }
}

// Follows the drawn area from empty to full and back to empty. The draw call count tells a skipped
// texture from one drawn invisibly, which the pixels alone could not.
TEST_F(RenderTextureTest, AnEmptyOneDrawsNothingAndAnOpaqueClearDrawsAll) {
  RenderTexture* rt = RenderTexture::create(32, 32);
  rt->setPosition(16, 16);
  scene()->addChild(rt);
  renderFrame();
  EXPECT_EQ(drawCalls(), 0u) << "transparent black everywhere";
  // An opaque clear colours the whole texture though no node was drawn. The checks at (1, 1) and
  // (30, 30) lie near opposite corners of the 32 wide picture.
  rt->clear(0, 1, 0, 1);
  renderFrame();
  EXPECT_TRUE(near(pixel(1, 1), {0, 255, 0, 255}));
  EXPECT_TRUE(near(pixel(30, 30), {0, 255, 0, 255}));
  // A transparent clear must also forget the earlier drawn area, or the next frame would still
  // spend a draw call on it.
  rt->clear(0, 0, 0, 0);
  renderFrame();
  EXPECT_EQ(drawCalls(), 0u);
}

TEST_F(RenderTextureTest, EraseStampClearsWhatItCovers) {
  RenderTexture* rt = RenderTexture::create(32, 32);
  rt->beginWithClear(1, 1, 1, 1);
  Sprite* stamp = Sprite::createWithTexture(solidTexture({255, 255, 255, 255}, 8, 8));
  stamp->setAnchorPoint({0, 0});
  // The result is destination * (1 - source). White gives 1 * (1 - 1) = 0 in all four channels, so
  // the stamp removes alpha as well as colour. It covers rows 24 to 31 from the top.
  stamp->setBlendFunc({0 /* GL_ZERO */, 0x0301 /* GL_ONE_MINUS_SRC_COLOR */});
  rt->drawNode(stamp);
  rt->end();
  const std::vector<uint8_t> pixels = rt->readPixels();
  EXPECT_TRUE(near(at(pixels, 32, 4, 28), kClear)) << "under the stamp";
  EXPECT_TRUE(near(at(pixels, 32, 20, 4), {255, 255, 255, 255})) << "elsewhere";
}

// Draws a square into a render texture in the middle of being drawn itself,
// as a level stamping from inside a frame does.
class StampingNode : public Node {
 public:
  using Node::init;
  // Overloads the plain init, which the using line keeps visible. Both arguments must be set,
  // since draw uses them without a check.
  bool init(RenderTexture* into, Sprite* stamp) {
    into_ = into;
    stamp_ = stamp;
    return Node::init();
  }
  // Changes the render target while the frame is being drawn. What is drawn next in the frame
  // needs the view's target and stencil state back after the end.
  void draw(Renderer&, const AffineTransform&) override {
    into_->begin();
    into_->drawNode(stamp_.get());
    into_->end();
  }

 private:
  // Counted references keep the target and the stamp alive until the node draws them, which is
  // later than the call that made them.
  RefPtr<RenderTexture> into_;
  RefPtr<Sprite> stamp_;
};

// Adds short strokes, one begin and end around a single node, to test how they are queued and
// joined.
class StrokeTest : public RenderTextureTest {
 protected:
  // An 8x8 square of `color` at (x, y) from the bottom-left.
  static Sprite* square(Color4B color, float x, float y) {
    Sprite* s = Sprite::createWithTexture(solidTexture(color, 8, 8));
    s->setAnchorPoint({0, 0});
    s->setPosition(x, y);
    return s;
  }
  // Begins without a clear, so the stroke adds to what the texture already holds.
  static void stamp(RenderTexture* rt, Node* node) {
    rt->begin();
    rt->drawNode(node);
    rt->end();
  }
  // Hides the fixture's count for the last frame. This is a running total for the renderer, so
  // tests compare two readings, and it also counts drawing done outside a frame.
  static uint64_t drawCalls() { return GLRenderer::getInstance().totalDrawCalls(); }
};

TEST_F(StrokeTest, MovesStampedInARowShareOneDrawCall) {
  RenderTexture* rt = RenderTexture::create(32, 32);
  Sprite* dab = square(kRed, 0, 0);
  const uint64_t before = drawCalls();
  for (float x : {0.0f, 8.0f, 16.0f, 24.0f}) {
    // One sprite is moved and reused, so a queued stroke must keep the position it had when it was
    // stamped. Otherwise all four dabs would land at x 24.
    dab->setPosition(x, 0);
    stamp(rt, dab);
  }
  // Reading the pixels forces the queued strokes out, so it has to come before the draw calls are
  // counted.
  const std::vector<uint8_t> pixels = rt->readPixels();
  EXPECT_EQ(drawCalls() - before, 1u);
  for (int x : {4, 12, 20, 28}) EXPECT_TRUE(near(at(pixels, 32, x, 28), kRed)) << "dab at " << x;
  EXPECT_TRUE(near(at(pixels, 32, 4, 4), kClear));
}

// What an end leaves queued lands before anything that comes after it.
TEST_F(StrokeTest, AQueuedStrokeLandsBeforeWhatFollows) {
  // A clear of the same texture wipes it.
  RenderTexture* wiped = RenderTexture::create(32, 32);
  stamp(wiped, square(kRed, 0, 0));
  wiped->beginWithClear(0, 0, 1, 1);
  wiped->end();
  EXPECT_TRUE(near(at(wiped->readPixels(), 32, 4, 28), kBlue)) << "the clear came after the dab";

  // Another texture's drawing does not take the first one's place.
  RenderTexture* first = RenderTexture::create(32, 32);
  RenderTexture* second = RenderTexture::create(32, 32);
  stamp(first, square(kRed, 0, 0));
  stamp(second, square(kBlue, 16, 16));
  EXPECT_TRUE(near(at(first->readPixels(), 32, 4, 28), kRed));
  // The second square covers rows 8 to 15 from the top. This spot would turn blue if that stroke
  // had gone into the first texture.
  EXPECT_TRUE(near(at(first->readPixels(), 32, 20, 12), kClear));
  EXPECT_TRUE(near(at(second->readPixels(), 32, 20, 12), kBlue));

  // The next frame shows it, and a texture let go with a stroke queued is no harm.
  RenderTexture* shown = RenderTexture::create(32, 32);
  shown->setPosition(16, 16);
  scene()->addChild(shown);
  stamp(shown, square(kRed, 0, 0));
  {
    // The inner scope gives up this reference with the stroke still unread. The frame that follows
    // must cope with it and still show the other texture.
    RefPtr<RenderTexture> dropped(RenderTexture::create(16, 16));
    stamp(dropped.get(), square(kBlue, 0, 0));
  }
  renderFrame();
  EXPECT_TRUE(near(pixel(4, 4), kRed));
}

TEST_F(StrokeTest, StampingFromInsideAClipKeepsTheClip) {
  RenderTexture* rt = RenderTexture::create(32, 32);
  // The whole view, see-through on the right: the stencil alone cuts there.
  std::vector<uint8_t> halfClear(64 * 64 * 4, 255);
  // i / 4 is the texel's number and % 64 its column, so columns 32 to 63 become transparent. With
  // a threshold of 0.5 the clip keeps only the left half.
  for (size_t i = 0; i < halfClear.size(); i += 4)
    if ((i / 4) % 64 >= 32) halfClear[i + 3] = 0;
  Sprite* mask =
      Sprite::createWithTexture(Texture2D::createWithRGBA(halfClear.data(), 64, 64, false));
  mask->setAnchorPoint({0, 0});
  ClippingNode* clip = ClippingNode::create(mask);
  clip->setAlphaThreshold(0.5f);
  clip->addChild(createInitialized<StampingNode>(rt, square(kRed, 0, 0)));
  // The higher z draws this after the stamping node, so it shows the state the stamp left behind.
  // If the stencil were lost, green would reach pixel (56, 8).
  clip->addChild(LayerColor::create({0, 255, 0, 255}), 1);
  scene()->addChild(clip);
  renderFrame();
  EXPECT_TRUE(near(pixel(8, 8), {0, 255, 0, 255})) << "inside the clip";
  EXPECT_TRUE(near(pixel(56, 8), {0, 0, 0, 255})) << "the clip still cuts after the stamp";
  EXPECT_TRUE(near(at(rt->readPixels(), 32, 4, 28), kRed)) << "the stamp landed";
}

TEST_F(RenderTextureTest, SavesIntoTheWritablePathAndReloads) {
  RenderTexture* rt = redCornerTexture();
  ASSERT_TRUE(rt->saveToFile("photo.png", RenderTexture::Format::RGB));
  const std::string path = RenderTexture::pathForFile("photo.png");
  // The added slash makes parent_path return the folder itself, in the same form as the parent of
  // the saved file.
  EXPECT_EQ(fs::path(path).parent_path(), fs::path(dir_.string() + "/").parent_path());
  Image image;
  std::string error;
  ASSERT_TRUE(readPngFile(path, image, error)) << error;
  EXPECT_EQ(image.width, 32);
  EXPECT_TRUE(near(at(image.rgba, 32, 4, 4), kRed));
  EXPECT_TRUE(near(at(image.rgba, 32, 4, 28), kBlue));

  // Overwriting the same name gives the new picture to the next load.
  Texture2D* first = TextureCache::getInstance().addImage(path);
  ASSERT_FALSE(first->isPlaceholder());
  rt->clear(0, 1, 0, 1);
  ASSERT_TRUE(rt->saveToFile("photo.png", RenderTexture::Format::RGBA));
  Sprite* reloaded = Sprite::create(path);
  // The first texture was loaded from the same path, so saving over the file has to retire the
  // cached one. Otherwise the sprite would show the old picture.
  EXPECT_NE(reloaded->getTexture(), first);
  reloaded->setAnchorPoint({0, 0});
  scene()->addChild(reloaded);
  renderFrame();
  EXPECT_TRUE(near(pixel(4, 4), {0, 255, 0, 255}));
  // The cache outlives the test, so it is emptied before the file behind its entries is deleted.
  TextureCache::getInstance().removeAllTextures();
}

TEST_F(RenderTextureTest, RefusesNamesOutsideTheWritablePath) {
  RenderTexture* rt = redCornerTexture();
  // Covers an empty name, a step to the parent, an absolute path, a climb that starts inside a
  // subfolder, and a folder without a file name.
  for (const char* name : {"", "../escape.png", "/tmp/absolute.png", "a/../../b.png", "dir/"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(rt->saveToFile(name));
  }
  EXPECT_FALSE(fs::exists(dir_.parent_path() / "escape.png"));
  // A name with a subfolder is allowed, and saving creates the missing folders.
  EXPECT_TRUE(rt->saveToFile("sub/inside.png"));
  EXPECT_TRUE(fs::exists(dir_ / "sub" / "inside.png"));
}

TEST_F(RenderTextureTest, ScreenshotIsTheFrameRightWayUp) {
  scene()->addChild(LayerColor::create(kBlue));
  addSolid(kRed, 0, 48);  // top-left corner
  renderFrame();
  const std::string path = (dir_ / "screen.png").string();
  // Screenshots do not create folders, as the last check of this test shows, and the set-up leaves
  // this one missing.
  fs::create_directories(dir_);
  ASSERT_TRUE(view()->saveScreenshot(path));
  Image image;
  std::string error;
  ASSERT_TRUE(readPngFile(path, image, error)) << error;
  ASSERT_EQ(image.width, kSize);
  ASSERT_EQ(image.height, kSize);
  // The red square covers y 48 to 64 in the scene, rows 0 to 15 in the image. Row 60 is near the
  // bottom and must be blue.
  EXPECT_TRUE(near(at(image.rgba, kSize, 4, 4), kRed));
  EXPECT_TRUE(near(at(image.rgba, kSize, 4, 60), kBlue));
  EXPECT_FALSE(view()->saveScreenshot((dir_ / "missing" / "dir" / "x.png").string()));
}

// Framebuffers hold premultiplied colour; a saved PNG with alpha must hold the colour
// that was drawn, so a viewer (and the next load) sees the same half-transparent red.
TEST_F(RenderTextureTest, SavingWithAlphaKeepsTheColourThatWasDrawn) {
  // A case draws half-transparent red, saves it by its own route and returns the path. The checks
  // after that are shared.
  struct Case {
    const char* name;
    std::function<std::string()> save;
  };
  const Case cases[] = {
      {"render texture",
       [] {
         RenderTexture* rt = RenderTexture::create(kSize, kSize);
         Sprite* red = Sprite::createWithTexture(solidTexture(kHalfRed, kSize, kSize));
         red->setAnchorPoint({0, 0});
         rt->beginWithClear(0, 0, 0, 0);
         rt->drawNode(red);
         rt->end();
         EXPECT_TRUE(rt->saveToFile("half.png", RenderTexture::Format::RGBA));
         return RenderTexture::pathForFile("half.png");
       }},
      {"screenshot",
       [this] {
         // A transparent background lets the frame keep alpha 128 instead of becoming opaque. The
         // view is shared, but the next freshScene sets the clear colour back.
         view()->setClearColor({0, 0, 0, 0});
         addSolid(kHalfRed, 0, 0, kSize);
         renderFrame();
         fs::create_directories(dir_);
         const std::string path = (dir_ / "screen.png").string();
         EXPECT_TRUE(view()->saveScreenshot(path, true));
         return path;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    freshScene();
    const std::string path = c.save();
    Image image;
    std::string error;
    ASSERT_TRUE(readPngFile(path, image, error)) << error;
    // The framebuffer holds about (128, 0, 0, 128). Saving must divide by alpha again: 128 * 255 /
    // 128 = 255.
    EXPECT_TRUE(near(at(image.rgba, kSize, 8, 8), kHalfRed));

    // Reloaded and drawn over black, it blends as the original sprite would.
    freshScene();
    Sprite* reloaded = Sprite::create(path);
    reloaded->setAnchorPoint({0, 0});
    scene()->addChild(reloaded);
    renderFrame();
    // Red 255 at alpha 128 over black gives 128. A file still holding premultiplied red would be
    // multiplied twice and show about 64.
    EXPECT_TRUE(near(pixel(8, 8), {128, 0, 0, 255}));
    TextureCache::getInstance().removeAllTextures();
  }
}

}  // namespace
}  // namespace engine::testing
