#include "shell/more_app_btn_common.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/png_codec.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "shell_test_support.h"
#include "tests/engine/platform_test_support.h"

namespace shell {
namespace {

class PromotionTest : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    folder_ = game().writablePath();
    build();
  }

  // A fresh owner screen with the button placed as the home screen places it.
  void build() {
    scene_ = engine::Scene::create();
    owner_ = engine::Layer::create();
    scene_->addChild(owner_.get());
    button_ = MoreAppBTNCommon::create();
    owner_->addChild(button_, 100);
    button_->image()->setPosition(668, 1069);
    start(scene_.get());
  }

  std::string writePng(const std::string& name, int size = 40) {
    const std::vector<uint8_t> pixels(static_cast<size_t>(size * size * 4), 200);
    std::string error;
    const std::string path = folder_ + name;
    EXPECT_TRUE(engine::writePngFile(path, pixels.data(), size, size, true, error)) << error;
    return path;
  }
  std::string writeBytes(const std::string& name, const std::string& bytes) {
    const std::string path = folder_ + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  bool shown() const { return button_->image()->isVisible(); }
  // The host allows the picture and names a file still being written: the
  // first frame fails to load it, then the file is whole.
  void failThenComplete(const std::string& name) {
    isMoreAppShowFromService = true;
    MoreAppPath = writeBytes(name, "\x89PNG\r\n\x1a\n half written");
    game().step();
    writePng(name);
  }

  std::string folder_;
  engine::RefPtr<engine::Scene> scene_;
  engine::RefPtr<engine::Layer> owner_;
  MoreAppBTNCommon* button_ = nullptr;
};

TEST_F(PromotionTest, ShowsOnlyWhenTheHostAllowsItAndThePictureLoads) {
  enum class File { None, Missing, Picture, Broken };
  struct Case {
    bool allowed;
    File file;
    bool shown;
  };
  const Case cases[] = {
      {true, File::Picture, true}, {false, File::Picture, false}, {true, File::Missing, false},
      {true, File::None, false},   {true, File::Broken, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.allowed << " " << static_cast<int>(c.file));
    build();
    isMoreAppShowFromService = c.allowed;
    MoreAppPath = c.file == File::None      ? ""
                  : c.file == File::Missing ? folder_ + "absent.png"
                  : c.file == File::Picture ? writePng("promo.png")
                                            : writeBytes("broken.png", "not a picture");
    game().step(3);
    EXPECT_EQ(shown(), c.shown);
    if (c.shown) {
      EXPECT_EQ(button_->image()->getContentSize(), engine::Size(40, 40));
    } else {
      EXPECT_TRUE(button_->image()->getBoundingBox().isEmpty());
    }
  }
}

TEST_F(PromotionTest, EitherOrderOfFlagAndPathShowsIt) {
  MoreAppPath = writePng("promo.png");
  game().step(5);
  EXPECT_FALSE(shown());
  isMoreAppShowFromService = true;
  game().step();
  EXPECT_TRUE(shown());

  isMoreAppShowFromService = false;
  MoreAppPath.clear();
  build();
  isMoreAppShowFromService = true;
  game().step(5);
  MoreAppPath = writePng("later.png");
  game().step();
  EXPECT_TRUE(shown());
}

TEST_F(PromotionTest, APictureStillBeingWrittenShowsOnceItIsWhole) {
  isMoreAppShowFromService = true;
  MoreAppPath = writeBytes("promo.png", "\x89PNG\r\n\x1a\n half written");
  game().runFor(0.5f);
  EXPECT_FALSE(shown());
  writePng("promo.png");
  game().runFor(1.2f);
  EXPECT_TRUE(shown()) << "a failed load must not be taken for the picture for good";
}

// A picture that fails to load is read again 1 s later, not every frame;
// probed two frames either side of that second.
TEST_F(PromotionTest, AFailedPictureIsTriedAgainOneSecondLater) {
  for (int side : {-1, 1}) {
    SCOPED_TRACE(side);
    build();
    failThenComplete(side < 0 ? "early.png" : "late.png");  // neither cached yet
    game().step(60 + 2 * side);
    EXPECT_EQ(shown(), side > 0);
  }
}

// A file not there yet is no failed picture: it is looked for every frame,
// and shows on the first frame it is there.
TEST_F(PromotionTest, AFileNotThereYetIsLookedForEveryFrame) {
  engine::testing::LogCapture log;
  isMoreAppShowFromService = true;
  MoreAppPath = folder_ + "coming.png";
  game().step(3);
  EXPECT_FALSE(shown());
  writePng("coming.png");
  game().step();
  EXPECT_TRUE(shown());
  EXPECT_EQ(log.count(engine::log::Level::Warning, "MoreAppBTNCommon"), 0u);
}

// The pause waits for the same file only: another path is tried at once.
TEST_F(PromotionTest, ANewPathIsTriedAtOnceDuringThePause) {
  isMoreAppShowFromService = true;
  MoreAppPath = writeBytes("broken.png", "not a picture");
  game().step();
  MoreAppPath = writePng("promo.png");
  game().step();
  EXPECT_TRUE(shown());
}

// The pause is over when exactly its second has passed.
TEST_F(PromotionTest, APauseOfExactlyOneSecondHasEnded) {
  failThenComplete("promo.png");
  director().mainLoop(0.5f);
  EXPECT_FALSE(shown());
  director().mainLoop(0.5f);
  EXPECT_TRUE(shown());
}

TEST_F(PromotionTest, ATapIsReportedAndTheOwnerStillSeesIt) {
  int ownerTouches = 0;
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [&](engine::Touch*, engine::Event*) {
    ++ownerTouches;
    return true;
  };
  director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, owner_.get());

  game().tap({668, 1069});
  EXPECT_EQ(hostCallCount("MoreAppBTNOnClickListenerF"), 0u) << "hidden image took a tap";
  EXPECT_EQ(ownerTouches, 1);

  isMoreAppShowFromService = true;
  MoreAppPath = writePng("promo.png");
  game().step();
  game().tap({668, 1069});
  EXPECT_EQ(hostCallCount("MoreAppBTNOnClickListenerF"), 1u);
  EXPECT_EQ(ownerTouches, 2);
}

TEST_F(PromotionTest, SendsItsOwnScreenView) {
  EXPECT_EQ(screenViews(), std::vector<std::string>{"Brindlemoor : MoreAppBTNCommon"});
  EXPECT_EQ(hostCallCount("mainScreenFalse"), 1u);
  EXPECT_EQ(hostCallCount("hideMore"), 1u);
}

}  // namespace
}  // namespace shell
