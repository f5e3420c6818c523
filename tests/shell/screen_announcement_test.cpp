#include "shell/screen_announcement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell_test_support.h"

namespace shell_test {
namespace {

class ScreenAnnouncementTest : public ShellTest {};

// The host hears the screen view first, then the two promotion switches, in
// the order every level's set-up has always sent them.
TEST_F(ScreenAnnouncementTest, SendsTheScreenViewThenHidesTheHomePopupAndTheMoreButton) {
  shell::announceScreen("Brindlemoor : SpaView");
  EXPECT_EQ(hostCalls(), (std::vector<std::string>{"sendScreen Brindlemoor : SpaView",
                                                   "mainScreenFalse", "hideMore"}));
}

}  // namespace
}  // namespace shell_test
