#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace shell {

// A DNS host name and nothing else: dot-separated labels of letters, digits and
// inner hyphens. No scheme, port, path, query, user or blank can slip in.
bool isBareHostName(std::string_view host);

// The links the game opens, built from the configured host and fixed parts;
// nothing when the host setting is missing or not a bare host name.
std::optional<std::string> privacyPolicyUrl();
std::optional<std::string> storePageUrl();

}  // namespace shell
