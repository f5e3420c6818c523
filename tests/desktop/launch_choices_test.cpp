// The launcher's choices of where to start, what to write and what to play
// back, and the answers its mistakes get.
#include <gtest/gtest.h>

#include "desktop/launch_options.h"

namespace {

using desktop::LaunchOptions;
using desktop::parseLaunchOptions;

// Each case lists all the compared fields, not just those its arguments set, so an option that
// also changed another one would be caught. 0 and the empty string stand for options not given.
TEST(LaunchChoicesTest, ReadsWhereToStartAndWhatToWrite) {
  struct Case {
    std::vector<std::string> args;
    std::string scene;
    int level, design;
    engine::Size frame;
    float every;
    std::string record, replay;
  };
  const Case cases[] = {
      {{"--scene", "Level_screen"}, "Level_screen", 0, 0, {0, 0}, 0, "", ""},
      {{"--level", "3"}, "", 3, 0, {0, 0}, 0, "", ""},
      {{"--level", "10", "--design", "4"}, "", 10, 4, {0, 0}, 0, "", ""},
      {{"--frame-size", "384x512", "--screenshot", "a.png", "--screenshot-every", "0.5"},
       "",
       0,
       0,
       {384, 512},
       0.5f,
       "",
       ""},
      {{"--record", "s.txt"}, "", 0, 0, {0, 0}, 0, "s.txt", ""},
      {{"--replay", "s.txt", "--headless"}, "", 0, 0, {0, 0}, 0, "", "s.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const LaunchOptions options = parseLaunchOptions(c.args);
    // Fatal: after a refusal the other fields are not worth comparing, and the remaining cases are
    // not run either.
    ASSERT_EQ(options.error, "");
    EXPECT_EQ(options.scene, c.scene);
    EXPECT_EQ(options.level, c.level);
    EXPECT_EQ(options.design, c.design);
    EXPECT_EQ(options.frameSize.width, c.frame.width);
    EXPECT_EQ(options.frameSize.height, c.frame.height);
    EXPECT_FLOAT_EQ(options.screenshotEvery, c.every);
    EXPECT_EQ(options.recordPath, c.record);
    EXPECT_EQ(options.replayPath, c.replay);
  }
}

// Each mistake is refused, and the message holds what helps mend it.
TEST(LaunchChoicesTest, RefusesMistakesAndNamesTheRealChoices) {
  struct Case {
    std::vector<std::string> args;
    std::string saying;
  };
  // Each saying is only a part of the message, so wording around it may change freely. An argument
  // with "=" is read as a setting, which is why "--level=3" is answered as an unknown setting
  // although --level is an option. A design goes with level 10 alone, so "--level 3 --design 2" is
  // refused although both numbers are in range.
  const Case cases[] = {
      // An option's value is never the next option.
      {{"--screenshot", "--headless"}, "--screenshot needs a file name"},
      {{"--assets", "--headless"}, "--assets needs a folder"},
      {{"--scene", "--level", "3"}, "--scene needs a scene name"},
      {{"--bogus"}, "--list-scenes"},
      {{"--bogus"}, "--key=value"},
      {{"--asset=/art"}, "unknown setting: --asset (settings: assets, writable_path"},
      {{"--level=3"}, "unknown setting: --level"},
      {{"--level", "0"}, "--level takes a level from 1 to 14"},
      {{"--level", "15"}, "from 1 to 14"},
      {{"--level", "3", "--design", "2"}, "give --level 10"},
      {{"--level", "10", "--design", "11"}, "from 1 to 10"},
      {{"--level", "2", "--scene", "Level2"}, "not both"},
      {{"--frame-size", "384"}, "WIDTHxHEIGHT"},
      {{"--frame-size", "0x512"}, "WIDTHxHEIGHT"},
      {{"--frame-size", "384x512x2"}, "WIDTHxHEIGHT"},
      {{"--screenshot-every", "1"}, "needs --screenshot"},
      {{"--screenshot", "a.png", "--screenshot-every", "-1"}, "above 0"},
      {{"--record", "a", "--replay", "b"}, "not both"},
      {{"--scene", "Level1", "--jvm"}, "not with --jvm"},
      {{"--level", "1", "--showcase"}, "not with --jvm or --showcase"},
      {{"--level", "three"}, "--level takes a level from 1 to 14"},
      {{"--level"}, "--level takes a level from 1 to 14"},
      {{"--screenshot", "out.jpg"}, "--screenshot writes a PNG: give it a name ending in .png"},
      {{"--screenshot", "png"}, "ending in .png, not png"},
      {{"--seconds", "nan"}, "--seconds takes a number of seconds above 0 and up to 3600"},
      {{"--seconds", "3600.5"}, "up to 3600"},
      {{"stray"}, "unknown option: stray (options: --help"},
      // A near miss names what was meant.
      {{"--lvel", "3"}, "unknown option: --lvel (options: --help, --assets"},
      {{"--lvel", "3"}, ", --key=value); did you mean --level?"},
      {{"--Headless"}, "did you mean --headless?"},
      {{"--writeable_path=/w"}, "; did you mean --writable_path=?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const LaunchOptions options = parseLaunchOptions(c.args);
    // A mistake that was let through fails here too: its error is empty, and no saying is found in
    // an empty string.
    EXPECT_NE(options.error.find(c.saying), std::string::npos) << options.error;
  }
  // A guess is offered only for a near name; "--bogus" must be refused without one.
  EXPECT_EQ(parseLaunchOptions({"--bogus"}).error.find("did you mean"), std::string::npos)
      << "nothing is that near";
}

// The later --level wins, 14 over 3. The bounds themselves are accepted: 3600 seconds, and 16 and
// 8192 for the sides of a frame.
TEST(LaunchChoicesTest, TakesTheLastOfAnOptionGivenTwiceAndValuesAtTheirBounds) {
  const LaunchOptions options = parseLaunchOptions(
      {"--level", "3", "--level", "14", "--seconds", "3600", "--frame-size", "16x8192"});
  ASSERT_EQ(options.error, "");
  EXPECT_EQ(options.level, 14);
  EXPECT_FLOAT_EQ(options.seconds, 3600);
  EXPECT_TRUE(options.secondsGiven);
  // The extra parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ(options.frameSize, (engine::Size{16, 8192}));
  // One below the least side and, on the next line, one above the greatest; the other side is
  // valid in both, so it cannot be the cause.
  EXPECT_NE(parseLaunchOptions({"--frame-size", "15x8192"}).error, "");
  EXPECT_NE(parseLaunchOptions({"--frame-size", "16x8193"}).error, "");
}

TEST(LaunchChoicesTest, NearestNameIsAtMostTwoEditsAway) {
  const std::vector<std::string> scenes = {"Level1", "Level10", "Main_Screen"};
  EXPECT_EQ(desktop::closest("level1", scenes), "Level1");
  // The nearest name has to win, not the first one near enough: "Levl10" is two edits from
  // "Level1", which comes earlier in the list, but only one from "Level10".
  EXPECT_EQ(desktop::closest("Levl10", scenes), "Level10");
  EXPECT_EQ(desktop::closest("Main_Scren", scenes), "Main_Screen");
  // "Lev" lacks three letters of "Level1", one edit too many, and the answer is an empty string.
  EXPECT_EQ(desktop::closest("Lev", scenes), "");
}

// Looks for names together with their value words, such as "--level N", so the help must also show
// what an option takes. A new option has to be added to this list by hand to be checked.
TEST(LaunchChoicesTest, HelpListsEveryOptionAndSetting) {
  const std::string help = desktop::usageText();
  for (const char* name :
       {"--list-scenes", "--scene NAME", "--level N", "--design", "--screenshot-every S",
        "--frame-size WxH", "--record", "--replay", "--version", "writable_path", "store_host",
        "privacy_host", "analytics_tracking_id", "host_bridge_class",
        "ENGINE_LOG=debug|warning|error"})
    EXPECT_NE(help.find(name), std::string::npos) << name;
}

}  // namespace
