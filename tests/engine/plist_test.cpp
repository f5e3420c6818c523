/*
 * Checks the plist reader and writer from both ends: XML written by hand is compared with expected
 * values, and written values are read back. The fixture makes a temporary folder the asset root of
 * the FileUtils singleton, so a bare name such as all.plist is looked up there. Failure cases also
 * open a LogCapture, because a reader that returns nullopt has to log an error that names its
 * source as well.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/file_utils.h"
#include "engine/platform/plist.h"
#include "platform_test_support.h"

namespace engine {
namespace {

using testing::LogCapture;
using testing::TempDir;
using namespace std::string_literals;

// The text ends in </plist> and a newline, nine characters in all, which the truncated case below
// counts on.
std::string plist(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Example//DTD PLIST 1.0//EN\" \"plist.dtd\">\n"
         "<plist version=\"1.0\">" +
         body + "</plist>\n";
}

class PlistTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Reset on both sides of a test: an earlier asset root must not leak in, and none may stay
    // that points to a folder about to be deleted.
    FileUtils::resetInstance();
    FileUtils::getInstance()->setAssetRoot(dir_.path());
  }
  void TearDown() override { FileUtils::resetInstance(); }

  // Built before SetUp and destroyed after TearDown, so its path is valid in both.
  TempDir dir_;
};

TEST_F(PlistTest, ReadsEveryKindNestedFromAFileByAssetName) {
  dir_.write("all.plist", plist(R"(
    <dict>
      <key>name</key><string>  Salon &amp; Spa &lt;1&gt; é  </string>
      <key>blank</key><string>   </string>
      <key>empty</key><string/>
      <key>count</key><integer>-12</integer>
      <key>big</key><integer>9007199254740993</integer>
      <key>ratio</key><real>0.75</real>
      <key>exp</key><real>1e-3</real>
      <key>on</key><true/>
      <key>off</key><false/>
      <key>blob</key><data>
        AAEC
        /w==
      </data>
      <key>when</key><date>2020-01-02T03:04:05Z</date>
      <!-- comments are skipped -->
      <key>frames</key>
      <array>
        <dict><key>x</key><integer>1</integer><key>tags</key><array/></dict>
        <string><![CDATA[a<b]]></string>
        <array><real>2</real></array>
      </array>
      <key>inner</key><dict><key>deeper</key><dict/></dict>
    </dict>)"));
  std::optional<ValueMap> map = readPlistDictionary("all.plist");
  ASSERT_TRUE(map);
  // Spaces around text are kept, even when there is nothing else. The big integer is 2^53 + 1,
  // which a double cannot hold, so a detour through double would give ...992. In the blob, line
  // breaks are ignored: AAEC decodes to 0, 1, 2 and /w== to 255. A date stays a string, and a real
  // of 2 stays a double.
  const ValueMap expected{
      {"name", Value("  Salon & Spa <1> é  ")},
      {"blank", Value("   ")},
      {"empty", Value("")},
      {"count", Value(-12)},
      {"big", Value(int64_t{9007199254740993})},
      {"ratio", Value(0.75)},
      {"exp", Value(0.001)},
      {"on", Value(true)},
      {"off", Value(false)},
      {"blob", Value(ValueData{0, 1, 2, 255})},
      {"when", Value("2020-01-02T03:04:05Z")},
      {"frames", Value(ValueVector{
                     Value(ValueMap{{"x", Value(1)}, {"tags", Value(ValueVector{})}}),
                     Value("a<b"),
                     Value(ValueVector{Value(2.0)}),
                 })},
      {"inner", Value(ValueMap{{"deeper", Value(ValueMap{})}})},
  };
  EXPECT_EQ(*map, expected);
}

TEST_F(PlistTest, ReadsArrayRootsAndAbsolutePaths) {
  std::string path =
      dir_.write("sub/list.plist", plist("<array><integer>1</integer><string>b</string></array>"));
  std::optional<ValueVector> list = readPlistArray(path);
  ASSERT_TRUE(list);
  EXPECT_EQ(*list, (ValueVector{Value(1), Value("b")}));
  // An empty array is a success: the optional holds an empty vector and is not nullopt.
  EXPECT_EQ(readPlistArrayFromString(plist("<array/>")), ValueVector{});
}

// Tags are balanced at any depth; 2 gives <array><array></array></array>. The result is
// well-formed, so only its depth can make the reader refuse it.
std::string nestedArrays(int depth) {
  std::string open, close;
  for (int i = 0; i < depth; ++i) {
    open += "<array>";
    close += "</array>";
  }
  return open + close;
}

struct BadPlist {
  const char* label;
  // A std::string, because one case has a NUL byte in the middle and a plain pointer would end
  // there.
  std::string xml;
  const char* reason;  // expected in the log line
};

TEST_F(PlistTest, BrokenFilesGiveNoDictionaryAndOneErrorNamingTheFile) {
  // Cutting 12 characters removes the nine of the closing plist line and three of </dict>, so the
  // truncated case ends in "</di".
  const std::string good = plist("<dict><key>a</key><integer>1</integer></dict>");
  const BadPlist cases[] = {
      {"malformed xml", plist("<dict><key>a</key><string>x</dict>"), "well-formed"},
      {"truncated", good.substr(0, good.size() - 12), "well-formed"},
      {"not xml at all", "\x89PNG\r\n\x1a\n\x00\x01garbage"s, "well-formed"},
      {"empty file", "", "well-formed"},
      {"wrong root element", "<html><dict/></html>", "no <plist>"},
      {"empty plist", plist(""), "empty"},
      {"array root", plist("<array/>"), "not a dictionary"},
      {"bad base64", plist("<dict><key>d</key><data>AB*=</data></dict>"), "base64"},
      {"bad integer", plist("<dict><key>n</key><integer>12x</integer></dict>"), "integer"},
      {"bad real", plist("<dict><key>n</key><real></real></dict>"), "real"},
      {"key without value", plist("<dict><key>a</key></dict>"), "no value"},
      {"value without key", plist("<dict><string>a</string></dict>"), "expected <key>"},
      {"unknown element", plist("<dict><key>a</key><float>1</float></dict>"), "<float>"},
      {"nesting too deep", plist("<dict><key>a</key>" + nestedArrays(500) + "</dict>"), "too deep"},
  };
  for (const BadPlist& c : cases) {
    SCOPED_TRACE(c.label);
    dir_.write("bad.plist", c.xml);
    // A fresh capture for each case, so the count below covers just the two reads above it.
    LogCapture logs;
    EXPECT_EQ(readPlistDictionary("bad.plist"), std::nullopt);
    EXPECT_EQ(readPlistDictionaryFromString(c.xml, "inline.plist"), std::nullopt);
    // One line from each read. This is an ASSERT because the message below indexes lines()[0].
    ASSERT_EQ(logs.lines().size(), 2u);
    EXPECT_TRUE(logs.has(log::Level::Error, "Plist", "bad.plist"));
    EXPECT_TRUE(logs.has(log::Level::Error, "Plist", "inline.plist"));
    EXPECT_TRUE(logs.has(log::Level::Error, "Plist", c.reason)) << logs.lines()[0].message;
  }
}

TEST_F(PlistTest, MissingAndUnreadableFilesLogTheirName) {
  // A folder with a plist name covers a path that exists but has no bytes to read.
  std::filesystem::create_directories(dir_.file("folder.plist"));
  for (const char* name : {"missing.plist", "folder.plist"}) {
    LogCapture logs;
    EXPECT_EQ(readPlistDictionary(name), std::nullopt) << name;
    EXPECT_EQ(logs.count(log::Level::Error, "Plist"), 1u) << name;
    EXPECT_TRUE(logs.has(log::Level::Error, "Plist", name)) << name;
  }
  // Opened after the captures in the loop have ended, since each of them clears the sink when it
  // goes.
  LogCapture logs;
  EXPECT_EQ(readPlistArray(dir_.file("gone.plist")), std::nullopt);
  EXPECT_TRUE(logs.has(log::Level::Error, "Plist", "gone.plist"));
}

TEST_F(PlistTest, WrittenDictionaryReadsBackUnchanged) {
  // Values that a careless writer would damage. An XML parser turns a raw CR LF into LF, and XML
  // 1.0 does not allow the bell character at all, so neither can be written as it stands. 5e-324
  // is the smallest double above zero and would become 0 in fixed-point output. Five bytes of data
  // do not divide by three, so their base64 needs padding.
  const ValueMap written{
      {"text", Value(" <tag> & \"quoted\" 'single' \n second line, ünïcode ")},
      {"", Value("empty key")},
      {"controls", Value("cr\r\nlf tab\t bell\x07")},
      {"key with <markup> & space", Value(1)},
      {"int64", Value(int64_t{-9007199254740993})},
      {"double", Value(0.1)},
      {"tiny", Value(5e-324)},
      {"flag", Value(false)},
      {"bytes", Value(ValueData{0, 10, 13, 255, 128})},
      {"nested", Value(ValueVector{Value(ValueMap{{"a", Value(ValueVector{})}}), Value("")})},
  };
  std::optional<ValueMap> read = readPlistDictionaryFromString(writePlistToString(written));
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, written);
}

TEST_F(PlistTest, FloatsAndNullsAreWrittenAsPlistKnowsThem) {
  // A null has no plist form, so its key is left out. In a list the element goes too: {null, 2}
  // reads back as {2}, and later elements move up.
  ValueMap written{
      {"f", Value(0.1f)}, {"gone", Value()}, {"list", Value(ValueVector{Value(), Value(2)})}};
  std::optional<ValueMap> read = readPlistDictionaryFromString(writePlistToString(written));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->at("f").getType(), Value::Type::Double) << "a plist has one real kind";
  // The double read back must narrow to exactly the float that was stored.
  EXPECT_EQ(read->at("f").asFloat(), 0.1f);
  EXPECT_EQ(read->count("gone"), 0u);
  EXPECT_EQ(read->at("list"), Value(ValueVector{Value(2)}));
}

TEST_F(PlistTest, WritesFilesThatReadBack) {
  std::string path = dir_.file("saved.plist");
  ASSERT_TRUE(writePlistFile({{"level", Value(3)}}, path));
  EXPECT_EQ(readPlistDictionary(path), (ValueMap{{"level", Value(3)}}));
  // The saved file has to be alone in the folder, so a leftover from writing would fail here.
  EXPECT_EQ(dir_.entries(), std::vector<std::string>{"saved.plist"});
}

}  // namespace
}  // namespace engine
