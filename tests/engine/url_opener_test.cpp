/*
 * Checks which URLs openURL passes on to the platform opener and what it logs when it refuses one.
 * The fixture installs an opener that records each URL in opened_ and reports success, so a test
 * can compare what got through with what it expected. The installed lambda captures the fixture,
 * so TearDown has to take it out before the fixture goes away.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/url_opener.h"
#include "platform_test_support.h"

namespace engine {
namespace {

using testing::LogCapture;
using namespace std::string_literals;

class URLOpenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setURLOpenerForTesting([this](const std::string& url) {
      opened_.push_back(url);
      return true;
    });
  }
  void TearDown() override { setURLOpenerForTesting(nullptr); }

  std::vector<std::string> opened_;
};

TEST_F(URLOpenerTest, OnlyWebAddressesReachTheOpener) {
  struct Case {
    std::string url;
    bool accepted;
  };
  const Case cases[] = {
      {"https://example.com/home/privacy-policy", true},
      {"http://example.com", true},
      {"HTTPS://Example.com/store/apps/details?id=com.example.app", true},
      {"hTtP://example.com/a#frag", true},
      {"https://example.com/a%20b", true},
      {"", false},
      {"https://", false},
      {"https:///etc/passwd", false},
      {"http:example.com", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.com/file", false},
      {"mailto:someone@example.com", false},
      {"-flag", false},
      {"--help https://example.com", false},
      {" https://example.com", false},
      {"https://example.com/a b", false},
      {"https://example.com/\nInjected: header", false},
      {"https://example.com/\t", false},
      {"https://example.com/\x7f", false},
      {"https://example.com/\0tail"s, false},
  };
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    // A new capture for each row, so that the count covers this row alone: the two calls together
    // may log one warning.
    LogCapture logs;
    EXPECT_EQ(openURL(c.url), c.accepted) << c.url;
    EXPECT_EQ(isOpenableURL(c.url), c.accepted) << c.url;
    EXPECT_EQ(logs.count(log::Level::Warning, "URL"), c.accepted ? 0u : 1u) << c.url;
    if (c.accepted) expected.push_back(c.url);
  }
  EXPECT_EQ(opened_, expected) << "each accepted URL is handed over once, unchanged";
}

TEST_F(URLOpenerTest, RefusalLogLineStaysOnOneLine) {
  LogCapture logs;
  EXPECT_FALSE(openURL("javascript:x\nW/URL: forged line"));
  ASSERT_EQ(logs.lines().size(), 1u);
  EXPECT_EQ(logs.lines()[0].message.find('\n'), std::string::npos);
}

TEST_F(URLOpenerTest, OpenerFailureIsReported) {
  // Replaces the recording opener. The URL is an acceptable one, so the false can come just from
  // the opener.
  setURLOpenerForTesting([](const std::string&) { return false; });
  EXPECT_FALSE(openURL("https://example.com"));
}

}  // namespace
}  // namespace engine
