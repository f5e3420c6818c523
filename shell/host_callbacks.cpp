/*
 * Turns the host's events into log lines, changes of game globals and director calls. Work on the
 * globals or the director goes into a lambda for postToMainThread(), and the lambdas capture by
 * value, so none of them refers to the caller's arguments after the callback has returned. The
 * callbacks that take lists, and onInternet(), only log and so finish on the calling thread.
 */
#include "shell/host_callbacks.h"

#include <limits>

#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/jni/static_call.h"
#include "game_state/globals.h"
#include "shell/host_settings.h"
#include "shell/main_thread_handoff.h"

namespace shell::host {
namespace {

constexpr const char* kTag = "AndroidJNI";

}  // namespace

void onMorePath(std::string path) {
  engine::log::debug(kTag, "MoreAppBTNImgPath : %s", path.c_str());
  engine::log::debug(kTag, "img Path 1");
  // The closure owns the string from here on. The log line above has to come first, because `path`
  // has no specified content once moved from.
  postToMainThread([path = std::move(path)] { MoreAppPath = path; });
}

void onMoreAppShowFromService(bool allowed) {
  postToMainThread([allowed] { isMoreAppShowFromService = allowed; });
}

void onFullAdAtLevelScreenFromService(bool wanted) {
  postToMainThread([wanted] { isshowFullAdAtLevelScreenFromService = wanted; });
}

void onPauseView() {
  postToMainThread([] { engine::Director::getInstance()->pause(); });
}

void onResumeView() {
  postToMainThread([] { engine::Director::getInstance()->resume(); });
}

// The vectors are borrowed for the length of the call and nothing is kept from them.
void onMoreAppImgPath(const std::vector<std::string>& images,
                      const std::vector<std::string>& links) {
  engine::log::debug(kTag, "img Path");
  for (const std::string& image : images)
    engine::log::debug(kTag, "MoreAppImgPath : %s", image.c_str());
  engine::log::debug(kTag, "img Path 1");
  for (const std::string& link : links)
    engine::log::debug(kTag, "MoreAppImgPath : %s", link.c_str());
  engine::log::debug(kTag, "img Path over");
}

void onMoreAppBtnImgPath(const std::vector<std::string>& images,
                         const std::vector<std::string>& links) {
  engine::log::debug(kTag, "img Path");
  for (const std::string& image : images)
    engine::log::debug(kTag, "MoreAppBTNImgPath : %s", image.c_str());
  engine::log::debug(kTag, "img Path 1");
  for (const std::string& link : links)
    engine::log::debug(kTag, "MoreAppBTNImgUrl : %s", link.c_str());
  engine::log::debug(kTag, "img Path 2");
  engine::log::debug(kTag, "img Path over");
}

void onMoreAppExtras(const std::vector<int32_t>& values) {
  engine::log::debug(kTag, "img Path");
  for (int32_t value : values) engine::log::debug(kTag, "MoreAppExtras : %d", value);
  engine::log::debug(kTag, "img Path 2");
  engine::log::debug(kTag, "img Path over");
}

void onInternet(bool connected) {
  if (connected) {
    engine::log::debug(kTag, "Internet True Callback");
  } else {
    engine::log::debug(kTag, "Internet False Callback");
  }
}

void onScaleMyView(std::string_view number) {
  // `number` is only a view, so it is parsed before this returns; the lambda carries the plain
  // integer.
  const int32_t value = parseLeadingInteger(number);
  // Whether a scene runs yet is the director's business, so ask on its thread.
  postToMainThread([value] {
    // The host's taskbarRemoveCallback is called only while no scene runs; the value itself goes
    // no further than the log.
    if (!engine::Director::getInstance()->getRunningScene()) {
      engine::jni::callStaticVoidMethod(hostSettings().bridgeClass, "taskbarRemoveCallback", "()V");
    }
    engine::log::debug(kTag, "%d View Scale", value);
  });
}

// Reads blanks, one optional sign and then digits, and stops at the first other character: "
// -42px" gives -42, while "abc" and a lone "+" give 0.
int32_t parseLeadingInteger(std::string_view text) {
  size_t at = 0;
  while (at < text.size() && (text[at] == ' ' || (text[at] >= '\t' && text[at] <= '\r'))) ++at;
  bool negative = false;
  // At most one sign is taken, so "--5" stops at the second minus and gives 0.
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
  // 64 bits leave room for one digit too many: the largest magnitude still multiplied is
  // 2147483647, which yields at most 21474836479.
  int64_t magnitude = 0;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    // Past int32 the value only saturates; the remaining digits change nothing.
    if (magnitude <= kMax) magnitude = magnitude * 10 + (text[at] - '0');
  }
  // The sign is applied before clamping, so "-2147483648" survives: its magnitude is above kMax,
  // but the negated value equals kMin. "99999999999" ends as 2147483647.
  const int64_t value = negative ? -magnitude : magnitude;
  return static_cast<int32_t>(value > kMax ? kMax : (value < kMin ? kMin : value));
}

}  // namespace shell::host
