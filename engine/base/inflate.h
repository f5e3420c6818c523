#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Unpacks gzip or zlib data (the header tells which). Gives nullopt, with the
// reason in `error`, for corrupt or truncated input, or output that would
// exceed `maxOutput` bytes: outside data must not decide how much we allocate.
std::optional<std::vector<uint8_t>> inflateBytes(const std::vector<uint8_t>& compressed,
                                                 size_t maxOutput, std::string& error);

}  // namespace engine
