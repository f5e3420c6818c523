// The host's callbacks into the module, called through the VM on the natives of
// the host's AndroidJNI class (so the exported names are what binds them).

#include <climits>
#include <optional>

#include "engine/scene/scene.h"
#include "tests/bridge/bridge_fixture.h"

namespace bridge_test {
namespace {

using Lines = std::vector<std::string>;
// Written with dots for hostClass, unlike the slashes that JNI's FindClass takes.
constexpr const char* kBridge = "com.Veltrano.corvella.AndroidJNI";

// Java values built by the test itself, not by the module's conversions.
jstring javaString(const std::optional<std::u16string>& text) {
  // No value becomes a Java null, which the cases keep apart from an empty string.
  if (!text) return nullptr;
  // NewString takes UTF-16 units and a length, so embedded NULs and unpaired surrogates reach Java
  // unchanged. NewStringUTF would stop at the first NUL.
  return env()->NewString(reinterpret_cast<const jchar*>(text->data()),
                          static_cast<jsize>(text->size()));
}

// The outer optional stands for a null array and the inner one for a null element. The caller owns
// the returned local reference.
jobjectArray javaStrings(const std::optional<std::vector<std::optional<std::u16string>>>& texts) {
  if (!texts) return nullptr;
  JNIEnv* e = env();
  jclass stringClass = e->FindClass("java/lang/String");
  jobjectArray array = e->NewObjectArray(static_cast<jsize>(texts->size()), stringClass, nullptr);
  for (size_t i = 0; i < texts->size(); ++i) {
    jstring element = javaString((*texts)[i]);
    e->SetObjectArrayElement(array, static_cast<jsize>(i), element);
    // The array keeps the string alive, so the local reference can go at once. Held until the end,
    // ten thousand of them would pile up in one long array.
    e->DeleteLocalRef(element);
  }
  e->DeleteLocalRef(stringClass);
  return array;
}

// As with the strings, no value gives a null array and an empty vector gives an array of length
// zero.
jintArray javaInts(const std::optional<std::vector<jint>>& values) {
  if (!values) return nullptr;
  jintArray array = env()->NewIntArray(static_cast<jsize>(values->size()));
  env()->SetIntArrayRegion(array, 0, static_cast<jsize>(values->size()), values->data());
  return array;
}

// Calls a native of AndroidJNI the way Java code would.
template <typename... Args>
void callBridge(const char* method, const char* signature, Args... args) {
  JNIEnv* e = env();
  // Local references made from here on, such as the class, go away with the frame. The arguments
  // were created outside it, so callers still delete those themselves.
  e->PushLocalFrame(16);
  jclass bridge = hostClass(kBridge);
  jmethodID id = e->GetStaticMethodID(bridge, method, signature);
  ASSERT_NE(id, nullptr) << method;
  // The arguments pass through C varargs without conversion to the Java signature, so callers must
  // give them JNI types; that is why the flag tests cast to jboolean.
  e->CallStaticVoidMethod(bridge, id, args...);
  expectNoPendingException();
  // Null means that no reference is carried over into the caller's frame.
  e->PopLocalFrame(nullptr);
}

// Runs the named callback through the host's test driver, with its argument given as text: "true"
// for a flag, an empty string where there is none. Tests step the director right after this
// returns, so the callback must have handed over its work by then.
void callOnJavaThread(const char* callback, const char* text) {
  JNIEnv* e = env();
  jclass driver = hostClass("brindlemoor.testhost.Driver");
  jmethodID onThread =
      e->GetStaticMethodID(driver, "onThread", "(Ljava/lang/String;Ljava/lang/String;)V");
  jstring name = e->NewStringUTF(callback);
  jstring argument = e->NewStringUTF(text);
  e->CallStaticVoidMethod(driver, onThread, name, argument);
  expectNoPendingException();
  e->DeleteLocalRef(name);
  e->DeleteLocalRef(argument);
}

// --- getMorePath -------------------------------------------------------------

struct PathCase {
  // Becomes part of the test name with other characters turned into underscores, so names must
  // still differ after that.
  const char* name;
  std::optional<std::u16string> path;
  std::string stored;  // UTF-8
  // Shows just the name when a test fails; without it GoogleTest would print the other fields as
  // well.
  friend void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }
};

// The emoji is two UTF-16 units in Java but four bytes in real UTF-8, not the six of Java's
// modified form. A lone surrogate has no UTF-8 form and becomes U+FFFD, the bytes EF BF BD. The
// NUL case gives its length of 3, since a plain literal would end at "a".
const PathCase kPaths[] = {
    {"plain", u"/sdcard/more/promo.png", "/sdcard/more/promo.png"},
    {"empty", u"", ""},
    {"null", std::nullopt, ""},
    {"non-ASCII", u"/d\u00e9p\u00f4t/\U0001F600.png", "/d\xC3\xA9p\xC3\xB4t/\xF0\x9F\x98\x80.png"},
    {"embedded NUL", std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
    {"unpaired surrogate", std::u16string(u"x") + char16_t(0xD800) + u"y", "x\xEF\xBF\xBDy"},
    {"format characters", u"%s%n%d", "%s%n%d"},
};

class MorePathTest : public BridgeTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(MorePathTest, StoresTheRealTextOnTheMainThread) {
  // A value no case expects, so a write that comes too early shows, and so does a null or empty
  // path that fails to overwrite it.
  MoreAppPath = "before";
  jstring path = javaString(GetParam().path);
  callBridge("getMorePath", "(Ljava/lang/String;)V", path);
  env()->DeleteLocalRef(path);
  EXPECT_EQ(MoreAppPath, "before") << "written before the main thread ran";
  step();
  // The global keeps what follows a NUL but the log line does not: "a\0b" is stored as three bytes
  // and logged as "a", hence the c_str() in the expected line.
  EXPECT_EQ(MoreAppPath, GetParam().stored);
  // The log takes text only as an argument, so format characters stay text.
  EXPECT_EQ(takeLog("AndroidJNI"),
            (Lines{"MoreAppBTNImgPath : " + std::string(GetParam().stored.c_str()), "img Path 1"}));
}

INSTANTIATE_TEST_SUITE_P(Paths, MorePathTest, ::testing::ValuesIn(kPaths), caseName<PathCase>);

TEST_F(BridgeTest, VeryLongMorePathIsKeptWhole) {
  // The surrogate pair at the very end makes a cut visible: the result must be 200000 bytes and
  // then the four of the emoji.
  std::u16string longPath(200000, u'p');
  longPath += u"\U0001F600";
  jstring path = javaString(longPath);
  callBridge("getMorePath", "(Ljava/lang/String;)V", path);
  env()->DeleteLocalRef(path);
  step();
  EXPECT_EQ(MoreAppPath, std::string(200000, 'p') + "\xF0\x9F\x98\x80");
}

// --- the two flags and the callbacks without effect ------------------------

TEST_F(BridgeTest, HostFlagsReachTheGlobalsOnTheMainThread) {
  struct FlagCase {
    const char* method;
    bool* global;
  };
  for (const FlagCase& c :
       {FlagCase{"isMoreAppShowFromService", &isMoreAppShowFromService},
        FlagCase{"isshowFullAdAtLevelScreenFromService", &isshowFullAdAtLevelScreenFromService}}) {
    // Going back to false in between catches a callback that can only switch the flag on.
    for (bool value : {true, false, true}) {
      callBridge(c.method, "(Z)V", static_cast<jboolean>(value));
      step();
      EXPECT_EQ(*c.global, value) << c.method;
    }
  }
}

TEST_F(BridgeTest, CallbacksWithoutEffectChangeNothing) {
  callBridge("FullAdClosedCallback", "(Z)V", static_cast<jboolean>(JNI_TRUE));
  callBridge("SignInSuccessfully", "()V");
  callBridge("SignOutSuccessfully", "()V");
  // Gives work handed to the main thread the chance to run, so the checks below also cover effects
  // that would come late.
  step();
  EXPECT_EQ(takeLog("AndroidJNI"), Lines{});
  EXPECT_EQ(drainHostCalls(), Lines{});
  EXPECT_FALSE(engine::Director::getInstance()->isPaused());
}

TEST_F(BridgeTest, InternetCallbacksLogTheirLine) {
  callBridge("InternetTrueCallback", "()V");
  callBridge("InternetFalseCallback", "()V");
  // Read without a step, since these lines are logged during the call itself and not on the next
  // frame.
  EXPECT_EQ(takeLog("AndroidJNI"), (Lines{"Internet True Callback", "Internet False Callback"}));
}

// --- the array callbacks ------------------------------------------------------

using Texts = std::optional<std::vector<std::optional<std::u16string>>>;

// One pair of arrays serves both callbacks, which word their lines differently and so need a log
// each.
struct ArrayCase {
  const char* name;
  Texts images;
  Texts links;
  Lines imagePathLog;  // getMoreAppImgPath
  Lines buttonLog;     // getMoreAppBtnImgPath
  friend void PrintTo(const ArrayCase& c, std::ostream* os) { *os << c.name; }
};

// A null array must log the same as an empty one, the fixed lines alone. A null element still gets
// its line, with nothing after the colon.
const ArrayCase kArrays[] = {
    {"null arrays",
     std::nullopt,
     std::nullopt,
     {"img Path", "img Path 1", "img Path over"},
     {"img Path", "img Path 1", "img Path 2", "img Path over"}},
    {"empty arrays",
     Texts::value_type{},
     Texts::value_type{},
     {"img Path", "img Path 1", "img Path over"},
     {"img Path", "img Path 1", "img Path 2", "img Path over"}},
    {"null elements and non-ASCII",
     Texts::value_type{u"a.png", std::nullopt, u"\u00e9.png"},
     Texts::value_type{u"https://x/\U0001F600"},
     {"img Path", "MoreAppImgPath : a.png", "MoreAppImgPath : ", "MoreAppImgPath : \xC3\xA9.png",
      "img Path 1", "MoreAppImgPath : https://x/\xF0\x9F\x98\x80", "img Path over"},
     {"img Path", "MoreAppBTNImgPath : a.png",
      "MoreAppBTNImgPath : ", "MoreAppBTNImgPath : \xC3\xA9.png", "img Path 1",
      "MoreAppBTNImgUrl : https://x/\xF0\x9F\x98\x80", "img Path 2", "img Path over"}},
};

class ArrayCallbackTest : public BridgeTest, public ::testing::WithParamInterface<ArrayCase> {};

TEST_P(ArrayCallbackTest, LogsEachElementBetweenTheFixedLines) {
  const char* signature = "([Ljava/lang/String;[Ljava/lang/String;)V";
  jobjectArray images = javaStrings(GetParam().images);
  jobjectArray links = javaStrings(GetParam().links);
  callBridge("getMoreAppImgPath", signature, images, links);
  // Taking the log also clears it, so the second callback is compared with its own lines only.
  EXPECT_EQ(takeLog("AndroidJNI"), GetParam().imagePathLog);
  callBridge("getMoreAppBtnImgPath", signature, images, links);
  EXPECT_EQ(takeLog("AndroidJNI"), GetParam().buttonLog);
  env()->DeleteLocalRef(images);
  env()->DeleteLocalRef(links);
  EXPECT_EQ(MoreAppPath, "");
}

INSTANTIATE_TEST_SUITE_P(Arrays, ArrayCallbackTest, ::testing::ValuesIn(kArrays),
                         caseName<ArrayCase>);

// Each element is its own local reference: ten thousand must not fill the table.
TEST_F(BridgeTest, LongArraysAreReadWithoutExhaustingLocalReferences) {
  constexpr size_t kCount = 10000;
  Texts::value_type many(kCount, std::u16string(u"item"));
  jobjectArray images = javaStrings(many);
  // The same array serves as images and links, so 10000 elements give 20000 lines, plus the four
  // fixed ones.
  callBridge("getMoreAppBtnImgPath", "([Ljava/lang/String;[Ljava/lang/String;)V", images, images);
  env()->DeleteLocalRef(images);
  EXPECT_EQ(takeLog("AndroidJNI").size(), 2 * kCount + 4);

  jintArray values = javaInts(std::vector<jint>(kCount, 7));
  callBridge("getMoreAppExtras", "([I)V", values);
  env()->DeleteLocalRef(values);
  // One line for each number and three fixed ones: 10003.
  EXPECT_EQ(takeLog("AndroidJNI").size(), kCount + 3);
}

TEST_F(BridgeTest, ExtrasLogEveryValue) {
  struct ExtrasCase {
    std::optional<std::vector<jint>> values;
    Lines log;
  };
  // The last case mixes a negative number with the largest int, so a wrong sign or width in the
  // formatting would show.
  const ExtrasCase cases[] = {
      {std::nullopt, {"img Path", "img Path 2", "img Path over"}},
      {std::vector<jint>{}, {"img Path", "img Path 2", "img Path over"}},
      {std::vector<jint>{1, -2, INT_MAX},
       {"img Path", "MoreAppExtras : 1", "MoreAppExtras : -2", "MoreAppExtras : 2147483647",
        "img Path 2", "img Path over"}},
  };
  for (const ExtrasCase& c : cases) {
    jintArray values = javaInts(c.values);
    callBridge("getMoreAppExtras", "([I)V", values);
    env()->DeleteLocalRef(values);
    EXPECT_EQ(takeLog("AndroidJNI"), c.log);
  }
}

// --- ScaleMyView ------------------------------------------------------------

struct ScaleCase {
  const char* name;
  std::optional<std::u16string> text;
  // Decides what the host should hear: the taskbar callback is expected only while no scene is
  // running.
  bool sceneRunning;
  const char* logged;
  friend void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }
};

// The number is read from the start of the text up to the first character that is not an ASCII
// digit, so "12abc" gives 12 and "abc" gives 0. Values outside the int range stop at its limits
// instead of wrapping.
const ScaleCase kScales[] = {
    {"before the first scene", u"7", false, "7 View Scale"},
    {"once a scene runs", u"7", true, "7 View Scale"},
    {"no digits", u"abc", true, "0 View Scale"},
    {"empty", u"", false, "0 View Scale"},
    {"null", std::nullopt, false, "0 View Scale"},
    {"digits then text", u"12abc", true, "12 View Scale"},
    {"negative", u"-3", true, "-3 View Scale"},
    {"too large", u"99999999999", true, "2147483647 View Scale"},
    {"too small", u"-99999999999", true, "-2147483648 View Scale"},
    {"non-ASCII digits", u"\u0663", true, "0 View Scale"},
};

class ScaleMyViewTest : public BridgeTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScaleMyViewTest, LogsTheValueAndAsksForTheTaskbarOnlyBeforeAScene) {
  if (GetParam().sceneRunning) {
    // Both the scene and one frame come before the callback, so the director is already running a
    // scene when it arrives.
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    step();
  }
  jstring text = javaString(GetParam().text);
  callBridge("ScaleMyView", "(Ljava/lang/String;)V", text);
  env()->DeleteLocalRef(text);
  // The request to the host is checked after a frame, so one that is made on the main thread is
  // counted too.
  step();
  EXPECT_EQ(takeLog("AndroidJNI"), Lines{GetParam().logged});
  EXPECT_EQ(drainHostCalls(),
            GetParam().sceneRunning ? Lines{} : Lines{"AndroidJNI.taskbarRemoveCallback()"});
}

INSTANTIATE_TEST_SUITE_P(Texts, ScaleMyViewTest, ::testing::ValuesIn(kScales), caseName<ScaleCase>);

TEST_F(BridgeTest, ScaleMyViewSurvivesAThrowingTaskbarCallback) {
  // Has to come before the callback, so that the module's call back to the host goes to the class
  // that throws.
  useHost(shell::setting::kBridgeClass, "brindlemoor/testhost/Throwing");
  callOnJavaThread("ScaleMyView", "5");
  step();
  // The call is recorded although it throws. TearDown fails on a pending exception, so the module
  // also has to clear it.
  EXPECT_EQ(drainHostCalls(), Lines{"Throwing.taskbarRemoveCallback()"});
  EXPECT_EQ(takeLog("AndroidJNI"), Lines{"5 View Scale"});
}

// --- host threads, pause and resume ------------------------------------------

TEST_F(BridgeTest, CallbacksFromAJavaThreadWaitForTheMainThread) {
  callOnJavaThread("getMorePath", "/from/host/thread.png");
  callOnJavaThread("isMoreAppShowFromService", "true");
  // The Java thread has made its calls, but the values may not change until the director runs a
  // frame here.
  EXPECT_EQ(MoreAppPath, "");
  EXPECT_FALSE(isMoreAppShowFromService);
  step();
  EXPECT_EQ(MoreAppPath, "/from/host/thread.png");
  EXPECT_TRUE(isMoreAppShowFromService);
}

TEST_F(BridgeTest, ResumeWorksWhileTheDirectorIsPaused) {
  engine::Director* director = engine::Director::getInstance();
  callOnJavaThread("PauseView", "");
  // Like the other callbacks, the pause waits for the next frame.
  EXPECT_FALSE(director->isPaused());
  step();
  EXPECT_TRUE(director->isPaused());
  // A second frame shows that the pause lasts and is not undone by the loop itself.
  step();
  EXPECT_TRUE(director->isPaused());
  callOnJavaThread("ResumeView", "");
  // This works only if a paused director still drains the hand-off; otherwise the request to
  // resume would never be read.
  step();
  EXPECT_FALSE(director->isPaused());
}

TEST_F(BridgeTest, CallbacksBeforeTheMainThreadOpensAreAppliedInOrderOnceItDoes) {
  // Undoes the opening done in SetUp, to stand for a host that calls before the main thread is
  // ready.
  shell::closeMainThreadHandoff();
  callOnJavaThread("getMorePath", "/first.png");
  callOnJavaThread("PauseView", "");
  callOnJavaThread("getMorePath", "/second.png");
  callOnJavaThread("ResumeView", "");
  // With the hand-off closed, a frame must apply nothing but also lose nothing.
  step();
  EXPECT_EQ(MoreAppPath, "");
  shell::openMainThreadHandoff();
  step();
  // Order shows in both results: reversed, the path would be "/first.png" and the director would
  // end up paused.
  EXPECT_EQ(MoreAppPath, "/second.png");
  EXPECT_FALSE(engine::Director::getInstance()->isPaused());
}

TEST_F(BridgeTest, ManyHostThreadsHandOverEveryValueInTheirOrder) {
  constexpr int kThreads = 8;
  constexpr int kEach = 200;
  JNIEnv* e = env();
  jclass driver = hostClass("brindlemoor.testhost.Driver");
  jmethodID many = e->GetStaticMethodID(driver, "manyPaths", "(II)V");
  // Starts 8 threads that hand over 200 paths each, so 1600 callbacks compete for the hand-off.
  e->CallStaticVoidMethod(driver, many, kThreads, kEach);
  expectNoPendingException();
  // A single frame has to drain everything the threads queued.
  step();
  // Each thread's last path is its last word; one of those is the final value.
  const std::string last = MoreAppPath;
  // Compares from the first hyphen on, so the part before it must not contain one. Counting from
  // 0, the last of 200 paths ends in -199; which thread comes last is left open.
  EXPECT_EQ(last.substr(last.find('-')), "-199") << last;
  // Each path logs two lines, the path and the fixed one after it, so 1600 paths make 3200; a lost
  // callback would lower the count.
  EXPECT_EQ(takeLog("AndroidJNI").size(), size_t{2 * kThreads * kEach});
}

}  // namespace
}  // namespace bridge_test
