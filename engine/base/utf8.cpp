/*
 * Converts UTF-8 to code points by a lead-byte lookup followed by six-bit shifts, and back by
 * choosing the shortest form that holds the code.
 */
#include "engine/base/utf8.h"

#include <cstdint>

namespace engine {
namespace {

struct Lead {
  int length;          // bytes in the sequence, 0 when the byte cannot start one
  char32_t bits;       // the payload of the lead byte
  uint8_t secondLow;   // the second byte's range: it is narrower after some leads,
  uint8_t secondHigh;  // which shuts out overlong forms, surrogates and > U+10FFFF
};

// C0 and C1 could only start overlong two-byte forms, and F5 and up would pass U+10FFFF, so they
// fall through to length 0, as do stray continuation bytes. ED is tested before the E1 to EF range
// that contains it, or its narrower limit would be lost.
Lead classify(uint8_t byte) {
  if (byte < 0x80) return {1, byte, 0, 0};
  if (byte >= 0xC2 && byte <= 0xDF) return {2, byte & 0x1Fu, 0x80, 0xBF};
  if (byte == 0xE0) return {3, byte & 0x0Fu, 0xA0, 0xBF};
  if (byte == 0xED) return {3, byte & 0x0Fu, 0x80, 0x9F};
  if (byte >= 0xE1 && byte <= 0xEF) return {3, byte & 0x0Fu, 0x80, 0xBF};
  if (byte == 0xF0) return {4, byte & 0x07u, 0x90, 0xBF};
  if (byte >= 0xF1 && byte <= 0xF3) return {4, byte & 0x07u, 0x80, 0xBF};
  if (byte == 0xF4) return {4, byte & 0x07u, 0x80, 0x8F};
  return {0, 0, 0, 0};
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const Lead lead = classify(static_cast<uint8_t>(text[i]));
    char32_t code = lead.bits;
    int taken = 1;
    for (; taken < lead.length && i + taken < text.size(); ++taken) {
      const auto byte = static_cast<uint8_t>(text[i + taken]);
      const uint8_t low = taken == 1 ? lead.secondLow : 0x80;
      const uint8_t high = taken == 1 ? lead.secondHigh : 0xBF;
      if (byte < low || byte > high) break;
      // E2 82 AC starts with the bits 2, becomes 0x82 and then 0x20AC.
      code = (code << 6) | (byte & 0x3Fu);
    }
    // A sequence that stopped early gives one replacement and skips just the bytes accepted so
    // far: E2 82 41 gives U+FFFD and then 'A'. taken is at least 1, so the outer loop moves on.
    out.push_back(lead.length > 0 && taken == lead.length ? code : kReplacementCharacter);
    i += taken;
  }
  return out;
}

void appendUtf8(std::string& out, char32_t code) {
  if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = kReplacementCharacter;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    // U+1F600 becomes F0 9F 98 80.
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace engine
