/*
 * Decides whether a string is a web address and, if so, hands it to a program that shows it.
 * openURL runs isOpenableURL first, then picks the replacement opener if one is set, else spawns
 * the desktop one. The replacement lives in a function-local static guarded by openerMutex, so it
 * can be swapped from another thread.
 */
#include "engine/platform/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <string_view>
#include <thread>

#include "engine/base/log.h"

extern char** environ;

namespace engine {
namespace {

constexpr const char* kTag = "URL";
constexpr const char* kDesktopOpener = "xdg-open";

std::mutex& openerMutex() {
  static std::mutex m;
  return m;
}

std::function<bool(const std::string&)>& replacementOpener() {
  static std::function<bool(const std::string&)> opener;
  return opener;
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

// For the log line: refused input may hold anything, so keep it short and on one line.
std::string printable(const std::string& url) {
  std::string shown = url.substr(0, 200);
  for (char& c : shown) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  }
  return shown;
}

bool spawnDesktopOpener(const std::string& url) {
  std::string program = kDesktopOpener;
  char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  int error = ::posix_spawnp(&pid, kDesktopOpener, nullptr, nullptr, argv, environ);
  if (error != 0) {
    log::error(kTag, "cannot start %s: %s", kDesktopOpener, std::strerror(error));
    return false;
  }
  // Reap the opener when it ends so no zombie is left behind.
  std::thread([pid] {
    int status = 0;
    // A signal can interrupt the wait before the child is reaped, so EINTR waits again.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace

bool isOpenableURL(const std::string& url) {
  std::string_view rest;
  if (startsWithIgnoringCase(url, "https://")) {
    rest = std::string_view(url).substr(8);
  } else if (startsWithIgnoringCase(url, "http://")) {
    rest = std::string_view(url).substr(7);
  } else {
    return false;
  }
  if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') {
    return false;
  }
  for (char c : url) {
    // Without the cast, bytes of 0x80 and up would be negative where char is signed, and UTF-8
    // text would be refused.
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
  }
  return true;
}

bool openURL(const std::string& url) {
  if (!isOpenableURL(url)) {
    log::warning(kTag, "refusing to open \"%s\": only http and https web addresses are opened",
                 printable(url).c_str());
    return false;
  }
  std::function<bool(const std::string&)> opener;
  {
    // The opener is copied under the lock and called after it is released, so it may itself call
    // setURLOpenerForTesting without deadlock.
    std::lock_guard lock(openerMutex());
    opener = replacementOpener();
  }
  return opener ? opener(url) : spawnDesktopOpener(url);
}

void setURLOpenerForTesting(std::function<bool(const std::string&)> opener) {
  std::lock_guard lock(openerMutex());
  replacementOpener() = std::move(opener);
}

}  // namespace engine
