#include <gtest/gtest.h>
#include <zlib.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/base64.h"
#include "engine/base/inflate.h"
#include "engine/render/asset_lookup.h"
#include "engine/render/png_codec.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/particle_system.h"
#include "particle_test_support.h"
#include "tests/engine/platform_test_support.h"
#include "tests/render/tiff_writer.h"

namespace engine {
namespace {

using testing::burstDictionary;
using testing::ParticleTest;
using Bytes = std::vector<uint8_t>;

// A 2 x 3 PNG, as bytes.
Bytes tinyPng(const testing::TempDir& dir) {
  const std::vector<uint8_t> rgba(2 * 3 * 4, 200);
  std::string error;
  const std::string path = dir.file("tiny.png");
  EXPECT_TRUE(writePngFile(path, rgba.data(), 2, 3, true, error)) << error;
  Bytes bytes;
  EXPECT_TRUE(readWholeFile(path, bytes));
  return bytes;
}

// zlib's deflate with a gzip header (windowBits + 16) or a zlib one.
Bytes compress(const Bytes& input, bool gzip) {
  z_stream stream{};
  EXPECT_EQ(deflateInit2(&stream, 9, Z_DEFLATED, gzip ? 15 + 16 : 15, 8, Z_DEFAULT_STRATEGY), Z_OK);
  Bytes out(deflateBound(&stream, input.size()) + 32);
  stream.next_in = const_cast<Bytef*>(input.data());
  stream.avail_in = static_cast<uInt>(input.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

class ParticleTextureTest : public ParticleTest {
 protected:
  void SetUp() override {
    ParticleTest::SetUp();
    TextureCache::getInstance().removeAllTextures();
    setAssetRoot(dir_.path());
  }
  void TearDown() override {
    setAssetRoot("");
    TextureCache::getInstance().removeAllTextures();
    ParticleTest::TearDown();
  }
  testing::TempDir dir_;
};

struct EmbeddedCase {
  const char* name;
  std::function<std::string(const Bytes& png)> encode;
  bool decodes;
  const char* logged;  // when it does not
};

TEST_F(ParticleTextureTest, EmbeddedImageIsDecodedOrFailsToThePlaceholder) {
  const Bytes png = tinyPng(dir_);
  const Bytes tiff = testing::tiffBytes(dir_.file("tiny.tiff"), Bytes(2 * 3 * 4, 200), 2, 3);
  const EmbeddedCase cases[] = {
      {"gzip", [](const Bytes& p) { return encodeBase64(compress(p, true)); }, true, ""},
      {"zlib", [](const Bytes& p) { return encodeBase64(compress(p, false)); }, true, ""},
      {"plain png", [](const Bytes& p) { return encodeBase64(p); }, true, ""},
      {"wrapped lines",
       [](const Bytes& p) {
         const std::string text = encodeBase64(compress(p, true));
         std::string wrapped;
         for (size_t i = 0; i < text.size(); i += 40) wrapped += text.substr(i, 40) + "\n  ";
         return wrapped;
       },
       true, ""},
      {"not base64", [](const Bytes&) { return std::string("@@@@"); }, false, "not base64"},
      {"truncated gzip",
       [](const Bytes& p) {
         Bytes packed = compress(p, true);
         packed.resize(packed.size() / 2);
         return encodeBase64(packed);
       },
       false, "cannot be unpacked"},
      {"gzip of something else",
       [](const Bytes&) { return encodeBase64(compress(Bytes(64, 'x'), true)); }, false,
       "unknown format"},
      {"gzip tiff", [&](const Bytes&) { return encodeBase64(compress(tiff, true)); }, true, ""},
      {"plain tiff", [&](const Bytes&) { return encodeBase64(tiff); }, true, ""},
      {"gzip png bomb",
       [](const Bytes&) {
         // A few kilobytes that would decode to 16 MB, one column past the cap.
         Bytes bomb;
         std::string error;
         const Bytes clear(size_t(2049) * 2048 * 4, 0);
         EXPECT_TRUE(encodePng(clear.data(), 2049, 2048, true, bomb, error)) << error;
         return encodeBase64(compress(bomb, true));
       },
       false, "allowed here"},
      {"gzip jpeg",
       [](const Bytes&) {
         return encodeBase64(compress({0xff, 0xd8, 0xff, 0xe0, 0, 16}, true));
       },
       false, "JPEG"},
  };
  for (const EmbeddedCase& c : cases) {
    SCOPED_TRACE(c.name);
    TextureCache::getInstance().removeAllTextures();
    testing::LogCapture log;
    ParticleSystem* system = addSystem(burstDictionary(
        {{"textureFileName", "embedded.png"}, {"textureImageData", c.encode(png)}}));
    Texture2D* texture = system->getTexture();
    ASSERT_NE(texture, nullptr);
    if (c.decodes) {
      EXPECT_FALSE(texture->isPlaceholder());
      EXPECT_EQ(texture->getPixelsWide(), 2);
      EXPECT_EQ(texture->getPixelsHigh(), 3);
      EXPECT_EQ(log.count(log::Level::Error, "Particles"), 0u);
    } else {
      EXPECT_TRUE(texture->isPlaceholder());
      EXPECT_TRUE(log.has(log::Level::Error, "Particles", c.logged));
    }
    system->removeFromParent();
  }
}

TEST_F(ParticleTextureTest, SystemsFromOneFileShareTheDecodedTexture) {
  const ValueMap dictionary =
      burstDictionary({{"textureFileName", "shared.png"},
                       {"textureImageData", encodeBase64(compress(tinyPng(dir_), true))}});
  ParticleSystem* first = addSystem(dictionary);
  ParticleSystem* second = addSystem(dictionary);
  EXPECT_EQ(first->getTexture(), second->getTexture());
}

TEST_F(ParticleTextureTest, AnImageFileBesideThePlistWinsOverEmbeddedData) {
  const Bytes png = tinyPng(dir_);
  dir_.write("fx/spark.png", std::string(png.begin(), png.end()));
  const std::string plist = dir_.write("fx/Burst.plist", R"(<plist version="1.0"><dict>
    <key>maxParticles</key><integer>5</integer>
    <key>particleLifespan</key><real>1</real>
    <key>textureFileName</key><string>spark.png</string>
    <key>textureImageData</key><string>@@not-used@@</string>
  </dict></plist>)");
  testing::LogCapture log;
  ParticleSystem* system = ParticleSystem::create(plist);
  ASSERT_NE(system->getTexture(), nullptr);
  EXPECT_FALSE(system->getTexture()->isPlaceholder());
  EXPECT_EQ(system->getTexture()->getPixelsHigh(), 3);
  EXPECT_EQ(log.count(log::Level::Error, "Particles"), 0u) << "the embedded data is not read";
}

TEST_F(ParticleTextureTest, AMissingImageWithoutEmbeddedDataIsThePlaceholder) {
  ParticleSystem* system = addSystem(burstDictionary({{"textureFileName", "nowhere.png"}}));
  ASSERT_NE(system->getTexture(), nullptr);
  EXPECT_TRUE(system->getTexture()->isPlaceholder());
}

TEST(InflateTest, RefusesOutputBeyondItsLimit) {
  const Bytes zeros(100000, 0);
  std::string error;
  const auto packed = compress(zeros, true);
  EXPECT_EQ(inflateBytes(packed, zeros.size(), error), zeros);
  EXPECT_FALSE(inflateBytes(packed, zeros.size() - 1, error));
  EXPECT_NE(error.find("more than"), std::string::npos) << error;
  EXPECT_FALSE(inflateBytes({}, 10, error));
}

}  // namespace
}  // namespace engine
