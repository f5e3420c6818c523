#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Standard base64 (RFC 4648 alphabet, '=' padding).
std::string encodeBase64(const std::vector<uint8_t>& bytes);
// Whitespace anywhere is skipped (files wrap their lines); any other stray
// character, a misplaced '=' or a dangling partial group gives nullopt.
std::optional<std::vector<uint8_t>> decodeBase64(std::string_view text);

}  // namespace engine
