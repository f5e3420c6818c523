/*
 * Checks the splash screen's stay: Main_Screen replaces it within a frame and a half of 1.0 s, it
 * records no screen view of its own, and hideMore is its one host call.
 */
#include "shell/splash_screen.h"

#include <gtest/gtest.h>

#include "shell/main_screen.h"
#include "shell_test_support.h"

namespace shell {
namespace {

using SplashTest = shell_test::ShellTest;

TEST_F(SplashTest, ShowsForOneSecondThenTheHomeScreenWithoutATransition) {
  start(SplashScreen::createScene());
  ASSERT_NE(screen<SplashScreen>(), nullptr);
  EXPECT_TRUE(screenViews().empty());
  EXPECT_EQ(hostCalls(), std::vector<std::string>{"hideMore"});
  const float shown = secondsUntil([this] { return screen<Main_Screen>() != nullptr; }, 2);
  EXPECT_NEAR(shown, 1.0f, 1.5f / 60);
  EXPECT_EQ(screenViews().front(), "Brindlemoor : Main_Screen");
}

}  // namespace
}  // namespace shell
