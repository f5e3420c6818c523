/*
 * Checks the launcher's parts inside the test's own process. parseLaunchOptions is given word
 * lists, and its `error` text, empty on success, decides whether the other fields are worth
 * checking. The headless tests put a view and the showcase scene into the shared Director, let
 * runHeadless play a plan, then look at the frame count and any picture. They reset the Director
 * before and after, since it outlives a single test.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "desktop/host_loop.h"
#include "desktop/launch_options.h"
#include "desktop/showcase_scene.h"
#include "engine/director/director.h"
#include "engine/render/gl_view.h"
#include "engine/render/png_codec.h"

namespace {

TEST(LaunchOptionsTest, ReadsTheCommandLine) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
    bool headless;
    float seconds;
    std::string assets, screenshot;
  };
  // Without options a run is windowed and lasts 3 s. Refused durations include "nan", which common
  // number parsers accept, and "5x", whose start alone is a number.
  const Case cases[] = {
      {{}, true, false, 3, "", ""},
      {{"--headless", "--seconds", "2.5", "--screenshot", "out.png"},
       true,
       true,
       2.5f,
       "",
       "out.png"},
      {{"--assets", "/art", "--store_host=example.org"}, true, false, 3, "/art", ""},
      {{"--writable-path=/tmp/w"}, true, false, 3, "", ""},
      {{"--seconds", "0"}, false, false, 3, "", ""},
      {{"--seconds", "nan"}, false, false, 3, "", ""},
      {{"--seconds", "5x"}, false, false, 3, "", ""},
      {{"--assets"}, false, false, 3, "", ""},
      {{"--bogus"}, false, false, 3, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const desktop::LaunchOptions options = desktop::parseLaunchOptions(c.args);
    EXPECT_EQ(options.error.empty(), c.ok) << options.error;
    // After an error the remaining fields mean nothing, so the values in the refused rows are mere
    // fillers.
    if (!c.ok) continue;
    EXPECT_EQ(options.headless, c.headless);
    EXPECT_FLOAT_EQ(options.seconds, c.seconds);
    EXPECT_EQ(options.assets, c.assets);
    EXPECT_EQ(options.screenshot, c.screenshot);
  }
}

TEST(LaunchOptionsTest, ReadsTheJavaVMOptions) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
    std::string classPath, module;
  };
  // An option with an empty value is refused like one whose value is absent, and --jvm cannot be
  // combined with --showcase.
  const Case cases[] = {
      {{"--jvm"}, true, "", ""},
      {{"--jvm", "--jvm-classpath", "/a.jar:/b", "--module", "/m.so"}, true, "/a.jar:/b", "/m.so"},
      {{"--jvm", "--module"}, false, "", ""},
      {{"--jvm", "--jvm-classpath", ""}, false, "", ""},
      // Without --jvm they would do nothing; refused rather than ignored.
      {{"--module", "/m.so"}, false, "", ""},
      {{"--jvm-classpath", "/a.jar"}, false, "", ""},
      {{"--jvm", "--showcase"}, false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const desktop::LaunchOptions options = desktop::parseLaunchOptions(c.args);
    EXPECT_EQ(options.error.empty(), c.ok) << options.error;
    if (!c.ok) continue;
    EXPECT_TRUE(options.jvm);
    EXPECT_EQ(options.jvmClassPath, c.classPath);
    EXPECT_EQ(options.modulePath, c.module);
  }
}

TEST(HeadlessRunTest, PlaysTheShowcaseAndWritesTheScreenshot) {
  // The frame count checked below belongs to the shared Director, so it has to start from a fresh
  // one.
  engine::Director::resetInstance();
  engine::RefPtr<engine::HeadlessGLView> view =
      engine::HeadlessGLView::create("launcher test", {96, 128});
  ASSERT_TRUE(view);
  // 96x128 and 768x1024 are both 3:4, so ShowAll fits the design exactly, at one eighth of its
  // size, with no bars.
  view->setDesignResolutionSize({768, 1024}, engine::ResolutionPolicy::ShowAll);
  engine::Director::getInstance()->setView(view.get());
  engine::Director::getInstance()->runWithScene(desktop::ShowcaseScene::create());
  const auto path = std::filesystem::temp_directory_path() / "launcher_test_shot.png";
  desktop::RunPlan plan;
  plan.frames = 15;
  plan.screenshot = path.string();
  ASSERT_TRUE(desktop::runHeadless(*view, plan));
  // 15 planned frames must be exactly 15 drawn ones; writing the screenshot may not add another.
  EXPECT_EQ(engine::Director::getInstance()->getTotalFrames(), 15u);
  engine::Image image;
  std::string error;
  ASSERT_TRUE(engine::readPngFile(path.string(), image, error)) << error;
  EXPECT_EQ(image.width, 96);
  EXPECT_EQ(image.height, 128);
  std::filesystem::remove(path);
  // The Director is reset while `view` still exists.
  engine::Director::resetInstance();
}

TEST(HeadlessRunTest, APlanWithoutAScreenshotWritesNoneAndSucceeds) {
  engine::Director::resetInstance();
  engine::RefPtr<engine::HeadlessGLView> view =
      engine::HeadlessGLView::create("launcher test", {96, 128});
  ASSERT_TRUE(view);
  engine::Director::getInstance()->setView(view.get());
  engine::Director::getInstance()->runWithScene(desktop::ShowcaseScene::create());
  desktop::RunPlan plan;
  // `screenshot` stays empty, which means that no picture is wanted and is not a failure to write
  // one.
  plan.frames = 3;
  EXPECT_TRUE(desktop::runHeadless(*view, plan)) << "nothing was asked to be written";
  EXPECT_EQ(engine::Director::getInstance()->getTotalFrames(), 3u);
  engine::Director::resetInstance();
}

}  // namespace
