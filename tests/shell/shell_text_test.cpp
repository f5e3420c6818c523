// The shell's handling of outside text: the host's numbers, the link hosts, and
// the globals' reset.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/platform/app_config.h"
#include "game_state/globals.h"
#include "shell/google_analytics.h"
#include "shell/host_callbacks.h"
#include "shell/host_settings.h"
#include "shell/links.h"

namespace {

// Leading blanks and one sign are skipped, then digits are read up to the first other character.
// No digits give 0, and a value out of range stops at the nearer limit: 2147483648 becomes
// 2147483647.
TEST(ParseLeadingInteger, ReadsTheDigitsAtTheStartAndNeverOverflows) {
  const std::pair<std::string, int32_t> cases[] = {
      {"7", 7},
      {"12abc", 12},
      {"abc", 0},
      {"", 0},
      {"  42", 42},
      {"\t-3", -3},
      {"+5", 5},
      {"-", 0},
      {"- 4", 0},
      {"2147483647", INT32_MAX},
      {"2147483648", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"-2147483649", INT32_MIN},
      {"21474836470", INT32_MAX},   // one digit past the largest magnitude
      {"-21474836470", INT32_MIN},  // and past the smallest value
      {"99999999999999999999999999", INT32_MAX},
      {std::string(100000, '9'), INT32_MAX},
      {"0007", 7},
      {"\xD9\xA3", 0},  // a non-ASCII digit is not a digit here
  };
  // The message shows at most 30 characters, as one of the inputs is 100000 digits long.
  for (const auto& [text, value] : cases) {
    EXPECT_EQ(shell::host::parseLeadingInteger(text), value) << text.substr(0, 30);
  }
}

// The name is placed between the scheme and a fixed path, so a character that ends or splits the
// host part of a link would change where it leads.
TEST(BareHostName, AcceptsHostNamesAndNothingThatCouldChangeTheLink) {
  for (const char* good : {"example.org", "a.b-c.example", "localhost", "x1.y2", "EXAMPLE.ORG"}) {
    EXPECT_TRUE(shell::isBareHostName(good)) << good;
  }
  // Besides link punctuation, these cover empty labels, hyphens at a label's edge, blanks, a line
  // break, backslashes and a non-ASCII letter.
  for (const char* bad :
       {"", "https://example.org", "example.org/path", "example.org?x=1", "example.org#f",
        "user@example.org", "example.org:8080", "exa mple.org", "example..org", ".example.org",
        "example.org.", "-example.org", "example-.org", "javascript:alert(1)",
        "file:", "ex\xC3\xA9mple.org", "example.org\n", "\\\\server\\share"}) {
    EXPECT_FALSE(shell::isBareHostName(bad)) << bad;
  }
  // One label may have 63 characters and no more. The total stays far below its own limit here, so
  // only the label's length decides.
  EXPECT_TRUE(shell::isBareHostName(std::string(63, 'a') + ".org"));
  EXPECT_FALSE(shell::isBareHostName(std::string(64, 'a') + ".org"));
  // A whole name of 253 characters is the longest: three labels of 63, one of 61.
  const std::string longest = std::string(63, 'a') + "." + std::string(63, 'b') + "." +
                              std::string(63, 'c') + "." + std::string(61, 'd');
  // The sum is 63 + 63 + 63 + 61 letters and 3 dots. A slip in it would make the two checks below
  // probe the wrong length.
  ASSERT_EQ(longest.size(), 253u);
  EXPECT_TRUE(shell::isBareHostName(longest));
  // The last label grows to 62, still allowed, so only the total of 254 can be the reason for the
  // refusal.
  EXPECT_FALSE(shell::isBareHostName(longest + "d"));
}

TEST(Links, AreBuiltFromTheHostSettingAndFixedParts) {
  // The configuration is shared by the whole process, so the unset case needs a reset first, and
  // the one at the end clears these hosts for later tests.
  engine::AppConfig::reset();
  EXPECT_FALSE(shell::privacyPolicyUrl()) << "no host configured";
  EXPECT_FALSE(shell::storePageUrl());

  engine::AppConfig::set(shell::setting::kPrivacyHost, "studio.example");
  engine::AppConfig::set(shell::setting::kStoreHost, "store.example");
  EXPECT_EQ(shell::privacyPolicyUrl(), "https://studio.example/home/privacy-policy");
  EXPECT_EQ(shell::storePageUrl(),
            "https://store.example/store/apps/details?id=com.Veltrano.corvella");

  // A setting that is not a bare name yields no link at all; it is not trimmed down to its usable
  // part.
  engine::AppConfig::set(shell::setting::kPrivacyHost, "evil.example/x?");
  engine::AppConfig::set(shell::setting::kStoreHost, "file:///etc/passwd");
  EXPECT_FALSE(shell::privacyPolicyUrl());
  EXPECT_FALSE(shell::storePageUrl());
  engine::AppConfig::reset();
}

// A host never set is the usual case, and says how to set it; a bad one says it is bad.
TEST(Links, SayWhetherTheHostIsMissingOrNotABareName) {
  std::vector<std::string> lines;
  // The sink writes into a local list, so it has to be removed before the test returns. That is
  // done ahead of the fatal size check, which can return early.
  engine::log::setSink([&](engine::log::Level, const std::string&, const std::string& message) {
    lines.push_back(message);
  });
  engine::AppConfig::reset();
  EXPECT_FALSE(shell::storePageUrl());
  engine::AppConfig::set(shell::setting::kPrivacyHost, "evil.example/x?");
  EXPECT_FALSE(shell::privacyPolicyUrl());
  engine::log::setSink(nullptr);
  engine::AppConfig::reset();
  // Each refused link logs exactly one line, in call order: the store first, then the privacy
  // page.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "the store host is not set (--store_host=HOST); link not opened");
  // Only part of the text is compared. It includes the rejected value in quotes, so a reader of
  // the log can see what was set.
  EXPECT_NE(lines[1].find("is not a bare host name (\"evil.example/x?\")"), std::string::npos)
      << lines[1];
}

TEST(AnalyticsScreenName, IsTheProjectWordAColonAndTheClassName) {
  EXPECT_EQ(analyticsScreenName("Main_Screen"), "Brindlemoor : Main_Screen");
  EXPECT_EQ(analyticsScreenName("HairDesign10"), "Brindlemoor : HairDesign10");
}

TEST(GameGlobals, ResetRestoresEveryInitialValue) {
  // Each value set here differs from its initial one, or the checks after the reset would prove
  // nothing. Initial values are not all zero: the switches and the button scale start at 1, the
  // hair style at 1 and the selected tag at 10.
  touch_level = 9;
  NextPrevCount = 3;
  music = 0;
  effects = 0;
  BtnScaleY = 0.9f;
  isIphone5 = true;
  I5_Height = 44;
  I5_Width = 44;
  popup_open = true;
  WhichHairStyle = 7;
  selected_tag = 33;
  // Arrays are probed away from their first element, so a reset that restored only element 0 would
  // fail.
  Maintain_bottom_tool[8] = 4;
  ColorPicker[49] = 0.5f;
  which_view[19] = true;
  MoreAppPath = "/x.png";
  isMoreAppShowFromService = true;
  int marker = 0;
  // These pointers lead to a local int, not to real objects. The reset may only set them to null;
  // deleting or using what they point to would be undefined behaviour.
  WD_Obj10_10 = reinterpret_cast<WellDonePopup*>(&marker);
  P21HintObj = reinterpret_cast<HintAnimation*>(&marker);
  par = reinterpret_cast<ParticleSetup*>(&marker);
  hint_eyebrow[9] = reinterpret_cast<HintAnimation*>(&marker);

  resetGameGlobals();

  EXPECT_EQ(touch_level, 0);
  EXPECT_EQ(NextPrevCount, 0);
  EXPECT_EQ(music, 1);
  EXPECT_EQ(effects, 1);
  EXPECT_EQ(sound_flag, 1);
  EXPECT_EQ(BtnScaleY, 1.0f);
  EXPECT_FALSE(isIphone5);
  EXPECT_EQ(I5_Height, 0);
  EXPECT_EQ(I5_Width, 0);
  EXPECT_FALSE(popup_open);
  EXPECT_EQ(WhichHairStyle, 1);
  EXPECT_EQ(selected_tag, 10);
  EXPECT_EQ(Maintain_bottom_tool[8], 0);
  EXPECT_EQ(ColorPicker[49], 0.0f);
  EXPECT_FALSE(which_view[19]);
  EXPECT_EQ(MoreAppPath, "");
  EXPECT_FALSE(isMoreAppShowFromService);
  EXPECT_EQ(WD_Obj10_10, nullptr);
  EXPECT_EQ(P21HintObj, nullptr);
  EXPECT_EQ(par, nullptr);
  EXPECT_EQ(hint_eyebrow[9], nullptr);
}

}  // namespace
