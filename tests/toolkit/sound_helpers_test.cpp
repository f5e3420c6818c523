/*
 * Calls the sound helpers and inspects the audio calls recorded by the fixture: which file was
 * played, how often and with what settings. The helpers with a fixed file are checked from a
 * table, and the sparkle helper, which picks at random, by the set of files it produces over many
 * calls.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "toolkit/sound_helpers.h"
#include "toolkit_test_support.h"

namespace toolkit_testing {
namespace {

class SoundHelpersTest : public ToolkitTest {};

TEST_F(SoundHelpersTest, EachHelperPlaysItsFileOnceAtPlainSettings) {
  struct Case {
    const char* name;
    std::function<void()> play;
    const char* file;
  };
  const Case cases[] = {
      {"TapSound", TapSound, "Other button.mp3"},
      {"TapButtonSound", TapButtonSound, "Other button.mp3"},
      {"PopupOpenSound", PopupOpenSound, "window pop up open.mp3"},
      {"PopupCloseSound", PopupCloseSound, "window pop up close.mp3"},
      {"PutSound", PutSound, "put sound.mp3"},
      {"ToolEntrySound", ToolEntrySound, "tool entry.mp3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The record grows with every call, so it is emptied here to make the count of one belong to
    // this helper alone.
    audio().clear();
    c.play();
    const std::vector<AudioCall> calls = plays();
    // This has to be an ASSERT, because calls[0] is read next.
    ASSERT_EQ(calls.size(), 1u);
    const AudioCall& call = calls[0];
    EXPECT_EQ(call.file, c.file);
    EXPECT_FALSE(call.loop);
    EXPECT_EQ(call.pitch, 1);
    EXPECT_EQ(call.pan, 0);
    EXPECT_EQ(call.gain, 1);
    EXPECT_TRUE(audio().callsOf(AudioCall::Kind::StopEffect).empty());
  }
}

TEST_F(SoundHelpersTest, SparklePicksAmongItsFourClips) {
  const std::set<std::string> allowed = {"Sparkle 2.mp3", "Sparkle 3.mp3", "Sparkle 4.mp3",
                                         "Sparkle 5.mp3"};
  // If the four clips are equally likely, the chance that 200 draws miss a given one is 0.75^200,
  // about 1e-25, so the test can demand that all four turn up.
  for (int i = 0; i < 200; ++i) PlaySparkle();
  const std::vector<std::string> files = playedFiles();
  ASSERT_EQ(files.size(), 200u);
  const std::set<std::string> seen(files.begin(), files.end());
  EXPECT_EQ(seen, allowed);
}

}  // namespace
}  // namespace toolkit_testing
