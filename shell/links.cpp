/*
 * Joins a configured host to a fixed path to make the https links the game opens. Both public link
 * functions go through httpsLink, which logs the reason and returns nothing when the host is
 * missing or malformed, so callers must test the result before opening it.
 */
#include "shell/links.h"

#include "engine/base/log.h"
#include "shell/host_settings.h"

namespace shell {
namespace {

constexpr size_t kMaxHostLength = 253;
constexpr size_t kMaxLabelLength = 63;
constexpr const char* kStorePackage = "com.Veltrano.corvella";

bool isLabelChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
}

// `pathAndQuery` is appended as it stands, so it must begin with a slash and already be escaped.
std::optional<std::string> httpsLink(const std::string& host, const char* setting, const char* key,
                                     const std::string& pathAndQuery) {
  if (host.empty()) {
    // Nothing is built in: a missing setting is the usual case, not a mistake.
    engine::log::warning("Links", "%s is not set (--%s=HOST); link not opened", setting, key);
    return std::nullopt;
  }
  if (!isBareHostName(host)) {
    engine::log::warning("Links", "%s is not a bare host name (\"%s\"); link not opened", setting,
                         host.c_str());
    return std::nullopt;
  }
  return "https://" + host + pathAndQuery;
}

}  // namespace

bool isBareHostName(std::string_view host) {
  if (host.empty() || host.size() > kMaxHostLength) return false;
  size_t labelStart = 0;
  // Runs one step past the end so that the end closes the last label just as a dot would. For "a."
  // the label "a" closes at index 1 and an empty one at index 2, which rejects the host.
  for (size_t i = 0; i <= host.size(); ++i) {
    if (i < host.size() && host[i] != '.') {
      if (!isLabelChar(host[i])) return false;
      continue;
    }
    const std::string_view label = host.substr(labelStart, i - labelStart);
    if (label.empty() || label.size() > kMaxLabelLength) return false;
    if (label.front() == '-' || label.back() == '-') return false;
    labelStart = i + 1;
  }
  return true;
}

std::optional<std::string> privacyPolicyUrl() {
  return httpsLink(hostSettings().privacyHost, "the privacy host", setting::kPrivacyHost,
                   "/home/privacy-policy");
}

std::optional<std::string> storePageUrl() {
  return httpsLink(hostSettings().storeHost, "the store host", setting::kStoreHost,
                   std::string("/store/apps/details?id=") + kStorePackage);
}

}  // namespace shell
