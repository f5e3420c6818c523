// The module's calls into the host, against the fake host classes in a real VM.

#include <functional>
#include <thread>

#include "engine/jni/static_call.h"
#include "shell/demo_class.h"
#include "shell/google_analytics.h"
#include "tests/bridge/bridge_fixture.h"

namespace bridge_test {
namespace {

using Calls = std::vector<std::string>;

// One row of the healthy-host table: the call to make and the complete list of records it must
// leave. An empty list is a claim too, namely that nothing reached the host. PrintTo makes a
// failing row print its name instead of the raw bytes of the struct.
struct HostCallCase {
  const char* name;
  std::function<void()> call;
  Calls recorded;
  friend void PrintTo(const HostCallCase& c, std::ostream* os) { *os << c.name; }
};

const HostCallCase kHostCalls[] = {
    {"back key", [] { demoClass::getInstance(); }, {"HostActivity.getInstance()"}},
    {"show more", [] { demoClass::VOKPromotion_ShowMoreButton(); }, {"HostActivity.showMore()"}},
    {"hide more", [] { demoClass::VOKPromotion_HideMoreButton(); }, {"HostActivity.hideMore()"}},
    {"home shown",
     [] { demoClass::VOKPromotion_ShowHomeScreenPopup(true); },
     {"HostActivity.mainScreenTrue()"}},
    {"home not shown",
     [] { demoClass::VOKPromotion_ShowHomeScreenPopup(false); },
     {"HostActivity.mainScreenFalse()"}},
    {"multi-touch on", [] { demoClass::setMultiTouchOn(true); }, {"HostGLView.multitouchon()"}},
    {"multi-touch off", [] { demoClass::setMultiTouchOn(false); }, {"HostGLView.multitouchoff()"}},
    {"interstitial",
     [] { demoClass::ShowFullScreenAd(); },
     {"AdvertActivity.showInterstitialAd()"}},
    {"promotion tap",
     [] { demoClass::MoreAppBTNOnClickListener(false); },
     {"HostActivity.MoreAppBTNOnClickListenerF()"}},
    {"promotion tap, argument ignored",
     [] { demoClass::MoreAppBTNOnClickListener(true); },
     {"HostActivity.MoreAppBTNOnClickListenerF()"}},
    {"share sheet", [] { demoClass::Open_Share_Sheet(); }, {}},
    {"tracker id",
     [] { GoogleAnalytics::setTrackerWithTrackingId("UA-000000000-0"); },
     {"AnalyticsBridge.setTrackerWithTrackingId(UA-000000000-0)"}},
    {"screen view",
     [] { GoogleAnalytics::sendScreen(analyticsScreenName("Main_Screen")); },
     {"AnalyticsBridge.sendScreen(Brindlemoor : Main_Screen)"}},
    {"screen view, empty",
     [] { GoogleAnalytics::sendScreen(""); },
     {"AnalyticsBridge.sendScreen()"}},
    // Real UTF-8 in, the same characters out: a BMP letter, a character outside
    // the BMP (a surrogate pair in Java) and an embedded NUL.
    {"screen view, non-ASCII",
     [] { GoogleAnalytics::sendScreen(std::string("\xC3\x9C \xF0\x9F\x98\x80 a\0b", 11)); },
     {"AnalyticsBridge.sendScreen(\\u00dc \\ud83d\\ude00 a\\u0000b)"}},
    {"screen view, malformed UTF-8",
     [] {
       // The literal is split because a \x escape takes every hex digit that follows, and the b
       // after FF is one. FF can occur nowhere in UTF-8 and the final C3 is a lead byte with
       // nothing after it, so each becomes one U+FFFD.
       GoogleAnalytics::sendScreen(
           "a\xFF"
           "b\xC3");
     },
     {"AnalyticsBridge.sendScreen(a\\ufffdb\\ufffd)"}},
};

class HostCallTest : public BridgeTest, public ::testing::WithParamInterface<HostCallCase> {};

TEST_P(HostCallTest, ReachesExactlyTheHostMethodFromTheMainThread) {
  GetParam().call();
  // Comparing the whole list also fails on a second, unexpected or reordered record. Draining
  // empties the host's list, so a later drain sees only later calls.
  EXPECT_EQ(drainHostCalls(), GetParam().recorded);
}

// A thread the VM never saw cannot find the host's classes by the system loader;
// the module attaches it, uses the kept loader and detaches it at its exit.
TEST_P(HostCallTest, ReachesTheHostFromANativeThreadAndDetachesIt) {
  // The join has to come before both checks: it orders the call before the drain, and the thread's
  // exit, where the module detaches it, before the count of live threads.
  std::thread caller(GetParam().call);
  caller.join();
  EXPECT_EQ(drainHostCalls(), GetParam().recorded);

  JNIEnv* e = env();
  jclass driver = hostClass("brindlemoor.testhost.Driver");
  jmethodID live = e->GetStaticMethodID(driver, "liveThreads", "(Ljava/lang/String;)I");
  jstring name = e->NewStringUTF("brindlemoor-native");
  // A thread still attached under this name after the join would be counted here, so 0 stands for
  // a completed detach.
  EXPECT_EQ(e->CallStaticIntMethod(driver, live, name), 0);
  expectNoPendingException();
  e->DeleteLocalRef(name);
}

// ValuesIn copies the rows at registration. The generated names must be unique within the suite,
// so two rows need distinct names.
INSTANTIATE_TEST_SUITE_P(EveryCall, HostCallTest, ::testing::ValuesIn(kHostCalls),
                         caseName<HostCallCase>);

TEST_F(BridgeTest, ScreenViewLogsCalledBeforeTheHostSeesIt) {
  GoogleAnalytics::sendScreen("Brindlemoor : Level_screen");
  // The log under this tag is compared whole: one "called" and no lookup message beside it.
  EXPECT_EQ(takeLog("GoogleAnalyticsJni"), Calls{"called"});
  EXPECT_EQ(drainHostCalls(), Calls{"AnalyticsBridge.sendScreen(Brindlemoor : Level_screen)"});
}

// A broken host: each case points one role at a bad class. The call is skipped
// (the analytics calls say so), nothing stays pending, and the next good call works.
struct BrokenHostCase {
  // `setting` is the configuration key of one host role and `classPath` the bad value put there.
  // `recorded` and `analyticsLog` describe a single call; a test that calls twice doubles them
  // itself. An empty log also claims that the call wrote nothing under the analytics tag.
  const char* name;
  const char* setting;
  const char* classPath;
  std::function<void()> call;
  Calls recorded;
  Calls analyticsLog;
  friend void PrintTo(const BrokenHostCase& c, std::ostream* os) { *os << c.name; }
};

// These paths use the slashed form JNI expects. The dotted row names Throwing, a class that does
// exist: with slashes its showMore() is recorded, with dots nothing is, so only the spelling can
// explain the difference.
const char* const kMissing = "brindlemoor/testhost/Missing";
const char* const kNoMethods = "brindlemoor/testhost/NoMethods";
const char* const kWrongSignature = "brindlemoor/testhost/WrongSignature";
const char* const kThrowing = "brindlemoor/testhost/Throwing";
// Looking up a static method initialises its class, so this one fails before the method can run.
// Its rows therefore expect no record and, for analytics, the same message as a missing method.
const char* const kBrokenInit = "brindlemoor/testhost/BrokenInit";
constexpr const char* kActivity = shell::setting::kActivityClass;
constexpr const char* kAnalytics = shell::setting::kAnalyticsClass;

// Sharing the calls lets the rows differ only in the role and class they break.
const auto kShowMore = [] { demoClass::VOKPromotion_ShowMoreButton(); };
const auto kSendScreen = [] { GoogleAnalytics::sendScreen("Brindlemoor : HairSalon"); };
const auto kSetTracker = [] { GoogleAnalytics::setTrackerWithTrackingId("UA-000000000-0"); };

// Two kinds of fault need different expectations. When lookup fails there is no record, and the
// analytics calls log their failure message. When the host method itself throws, it has already
// been recorded and the log keeps only "called". Tracker rows lack "called" because only
// sendScreen writes it.
const BrokenHostCase kBrokenHosts[] = {
    {"missing class", kActivity, kMissing, kShowMore, {}, {}},
    {"dotted class path", kActivity, "brindlemoor.testhost.Throwing", kShowMore, {}, {}},
    {"empty class path", kActivity, "", kShowMore, {}, {}},
    {"class path with a slash at the end", kActivity, "brindlemoor/testhost/", kShowMore, {}, {}},
    {"only an instance method", kActivity, kNoMethods, kShowMore, {}, {}},
    {"wrong signature", kActivity, kWrongSignature, kShowMore, {}, {}},
    {"wrong signature, interstitial",
     shell::setting::kAdvertClass,
     kWrongSignature,
     [] { demoClass::ShowFullScreenAd(); },
     {},
     {}},
    {"wrong signature, multi-touch",
     shell::setting::kGLViewClass,
     kWrongSignature,
     [] { demoClass::setMultiTouchOn(true); },
     {},
     {}},
    {"static initialiser throws", kActivity, kBrokenInit, kShowMore, {}, {}},
    {"host method throws", kActivity, kThrowing, kShowMore, {"Throwing.showMore()"}, {}},
    {"analytics class missing",
     kAnalytics,
     kMissing,
     kSendScreen,
     {},
     {"called", "Failed to find static method of sendScreen"}},
    {"analytics signature wrong",
     kAnalytics,
     kWrongSignature,
     kSendScreen,
     {},
     {"called", "Failed to find static method of sendScreen"}},
    {"analytics class broken",
     kAnalytics,
     kBrokenInit,
     kSendScreen,
     {},
     {"called", "Failed to find static method of sendScreen"}},
    {"tracker class missing",
     kAnalytics,
     kMissing,
     kSetTracker,
     {},
     {"Failed to find static method of setTrackerWithTrackingId"}},
    {"tracker signature wrong",
     kAnalytics,
     kWrongSignature,
     kSetTracker,
     {},
     {"Failed to find static method of setTrackerWithTrackingId"}},
    // Found and run: not a lookup failure, whatever the host then does.
    {"analytics method throws",
     kAnalytics,
     kThrowing,
     kSendScreen,
     {"Throwing.sendScreen(Brindlemoor : HairSalon)"},
     {"called"}},
};

class BrokenHostTest : public BridgeTest, public ::testing::WithParamInterface<BrokenHostCase> {};

TEST_P(BrokenHostTest, SkipsTheCallAndLeavesTheBridgeUsable) {
  const BrokenHostCase& c = GetParam();
  // The redirect must be in place before the first call, or that call would reach the healthy
  // class.
  useHost(c.setting, c.classPath);
  c.call();
  c.call();  // a missing method stays missing: looked up and skipped again
  // Expectations are repeated in call order. For "analytics class missing" the log must read
  // called, Failed, called, Failed, which shows that the second call went through the lookup again
  // and did not stop silently.
  Calls twice = c.recorded;
  twice.insert(twice.end(), c.recorded.begin(), c.recorded.end());
  Calls twiceLog = c.analyticsLog;
  twiceLog.insert(twiceLog.end(), c.analyticsLog.begin(), c.analyticsLog.end());
  EXPECT_EQ(drainHostCalls(), twice);
  EXPECT_EQ(takeLog("GoogleAnalyticsJni"), twiceLog);
  expectNoPendingException();

  // Dropping the redirect brings the healthy classes back; without it, the good call to the broken
  // role would be skipped as well. One call goes to each of the activity and analytics roles, so
  // recovery is checked beside the fault and away from it.
  engine::AppConfig::reset();
  demoClass::VOKPromotion_HideMoreButton();
  GoogleAnalytics::sendScreen("after");
  EXPECT_EQ(drainHostCalls(),
            (Calls{"HostActivity.hideMore()", "AnalyticsBridge.sendScreen(after)"}));
}

TEST_P(BrokenHostTest, SkipsTheCallOnANativeThreadToo) {
  const BrokenHostCase& c = GetParam();
  useHost(c.setting, c.classPath);
  // The fault, the reset and the good call share one attached thread, so an exception left pending
  // by the first would disturb the last. Capturing by reference is fine because the join below
  // keeps the locals alive.
  std::thread caller([&] {
    c.call();
    engine::AppConfig::reset();
    demoClass::VOKPromotion_HideMoreButton();
  });
  caller.join();
  // The call is made once here, so its records are not doubled; the good call's record follows
  // them.
  Calls expected = c.recorded;
  expected.push_back("HostActivity.hideMore()");
  EXPECT_EQ(drainHostCalls(), expected);
}

INSTANTIATE_TEST_SUITE_P(EveryFault, BrokenHostTest, ::testing::ValuesIn(kBrokenHosts),
                         caseName<BrokenHostCase>);

// Many native threads at once, each attaching, calling through its own local
// frames and detaching: every call arrives, nothing leaks into the VM's tables.
TEST_F(BridgeTest, ManyNativeThreadsCallAtOnce) {
  constexpr int kThreads = 8;
  constexpr int kCallsEach = 100;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([] {
      // kCallsEach needs no capture, being a constant expression used only for its value.
      for (int i = 0; i < kCallsEach; ++i) {
        demoClass::VOKPromotion_HideMoreButton();
        GoogleAnalytics::sendScreen("Brindlemoor : Main_Screen");
      }
    });
  }
  for (auto& thread : threads) thread.join();
  const Calls calls = drainHostCalls();
  // Threads interleave freely, so the order of records means nothing and only totals are compared:
  // 8 * 100 = 800 of each kind.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "HostActivity.hideMore()"),
            kThreads * kCallsEach);
  EXPECT_EQ(std::count(calls.begin(), calls.end(),
                       "AnalyticsBridge.sendScreen(Brindlemoor : Main_Screen)"),
            kThreads * kCallsEach);
}

// Arguments that do not fit the signature would be undefined behaviour in the
// VM; they are refused before any lookup.
TEST_F(BridgeTest, ArgumentsThatDoNotFitTheSignatureAreRefused) {
  using engine::jni::CallResult;
  const char* analytics = "com/Veltrano/corvella/AnalyticsBridge";
  // Four mismatches follow: no argument for one parameter, an int for a String, a string for a
  // parameter declared as Object, and a non-void return type in a void call.
  EXPECT_EQ(engine::jni::callStaticVoidMethod(analytics, "sendScreen", "(Ljava/lang/String;)V"),
            CallResult::BadArguments);
  EXPECT_EQ(engine::jni::callStaticVoidMethod(analytics, "sendScreen", "(Ljava/lang/String;)V", 3),
            CallResult::BadArguments);
  EXPECT_EQ(engine::jni::callStaticVoidMethod(analytics, "sendScreen", "(Ljava/lang/Object;)V",
                                              std::string("x")),
            CallResult::BadArguments);
  EXPECT_EQ(engine::jni::callStaticVoidMethod(analytics, "sendScreen", "(Ljava/lang/String;)I",
                                              std::string("x")),
            CallResult::BadArguments);
  EXPECT_EQ(drainHostCalls(), Calls{});
  // The control: same class and method with a fitting argument. It shows that the refusals came
  // from the arguments, not from a wrong path or name.
  EXPECT_EQ(engine::jni::callStaticVoidMethod(analytics, "sendScreen", "(Ljava/lang/String;)V",
                                              std::string("x")),
            CallResult::Called);
  EXPECT_EQ(drainHostCalls(), Calls{"AnalyticsBridge.sendScreen(x)"});
}

// The VM's complaints are what the fixture fails on; make sure they reach it.
TEST(VMOutputCapture, SeesACheckedJNIWarning) {
  // A plain TEST, since this one provokes the very output the fixture treats as a failure.
  JNIEnv* e = env();
  // Discards earlier output, so a warning found at the end was caused here.
  takeVMOutput();
  jclass calls = hostClass("com.Veltrano.corvella.HostCalls");
  jmethodID drain = e->GetStaticMethodID(calls, "drain", "()[Ljava/lang/String;");
  // Called directly because drainHostCalls() checks for an exception right after the call, which
  // would prevent the warning.
  jobject array = e->CallStaticObjectMethod(calls, drain);
  // No exception check before the next call: -Xcheck:jni must say so.
  e->DeleteLocalRef(e->NewStringUTF("x"));
  e->ExceptionCheck();
  e->DeleteLocalRef(array);
  EXPECT_NE(takeVMOutput().find("WARNING"), std::string::npos);
}

}  // namespace
}  // namespace bridge_test
