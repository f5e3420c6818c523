#include "engine/base/utf8.h"

#include <cstdint>

namespace engine {
namespace {

struct Lead {
  int length;        // bytes in the sequence, 0 when the byte cannot start one
  char32_t bits;     // the payload of the lead byte
  char32_t minimum;  // smallest code point this length may carry
};

Lead classify(uint8_t byte) {
  if (byte < 0x80) return {1, byte, 0};
  if ((byte & 0xE0) == 0xC0) return {2, byte & 0x1Fu, 0x80};
  if ((byte & 0xF0) == 0xE0) return {3, byte & 0x0Fu, 0x800};
  if ((byte & 0xF8) == 0xF0) return {4, byte & 0x07u, 0x10000};
  return {0, 0, 0};
}

bool isContinuation(uint8_t byte) {
  return (byte & 0xC0) == 0x80;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const Lead lead = classify(static_cast<uint8_t>(text[i]));
    bool valid = lead.length > 0 && i + lead.length <= text.size();
    char32_t code = lead.bits;
    for (int k = 1; valid && k < lead.length; ++k) {
      const auto byte = static_cast<uint8_t>(text[i + k]);
      valid = isContinuation(byte);
      code = (code << 6) | (byte & 0x3Fu);
    }
    valid =
        valid && code >= lead.minimum && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
    if (valid) {
      out.push_back(code);
      i += lead.length;
    } else {
      out.push_back(kReplacementCharacter);
      ++i;
    }
  }
  return out;
}

}  // namespace engine
