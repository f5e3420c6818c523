/*
 * Converts bytes to base64 text and back, working on groups of three bytes held as four 6-bit
 * values in one integer. The encoder pads the last group with '='; the decoder takes that tail
 * with or without its padding and returns nullopt for malformed text. Empty input gives an empty
 * result, not an error.
 */
#include "engine/base/base64.h"

namespace engine {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int sextet(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

std::string encodeBase64(const std::vector<uint8_t>& bytes) {
  std::string text;
  // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    // Missing tail bytes stay zero in the group: the single byte 77 gives the values 19 and 16, so
    // "TQ==".
    uint32_t group = uint32_t{bytes[i]} << 16;
    if (i + 1 < bytes.size()) group |= uint32_t{bytes[i + 1]} << 8;
    if (i + 2 < bytes.size()) group |= bytes[i + 2];
    text += kAlphabet[(group >> 18) & 63];
    text += kAlphabet[(group >> 12) & 63];
    text += i + 1 < bytes.size() ? kAlphabet[(group >> 6) & 63] : '=';
    text += i + 2 < bytes.size() ? kAlphabet[group & 63] : '=';
  }
  return text;
}

std::optional<std::vector<uint8_t>> decodeBase64(std::string_view text) {
  std::vector<uint8_t> bytes;
  bytes.reserve(text.size() / 4 * 3);
  uint32_t group = 0;
  int filled = 0;   // sextets in the current group
  int padding = 0;  // '=' seen; only more padding and whitespace may follow
  for (char c : text) {
    if (isSpace(c)) continue;
    if (c == '=') {
      // One sextet holds less than a byte, so padding can start only after two.
      if (filled + padding < 2) return std::nullopt;
      ++padding;
      if (filled + padding > 4) return std::nullopt;
      continue;
    }
    int value = sextet(c);
    if (value < 0 || padding > 0) return std::nullopt;
    group = (group << 6) | static_cast<uint32_t>(value);
    if (++filled == 4) {
      bytes.push_back(static_cast<uint8_t>(group >> 16));
      bytes.push_back(static_cast<uint8_t>(group >> 8));
      bytes.push_back(static_cast<uint8_t>(group));
      group = 0;
      filled = 0;
    }
  }
  // Padding is optional, but once begun it must complete the group: "TQ=" fails.
  if (padding > 0 && filled + padding != 4) return std::nullopt;
  // Unpadded input is accepted when the tail is a whole number of bytes.
  if (filled == 1) return std::nullopt;
  // Two sextets are 12 bits, of which the low 4 are filler: "TQ" is 1232, and 1232 >> 4 is 77.
  // Three are 18 bits, with 2 of filler.
  if (filled == 2) bytes.push_back(static_cast<uint8_t>(group >> 4));
  if (filled == 3) {
    bytes.push_back(static_cast<uint8_t>(group >> 10));
    bytes.push_back(static_cast<uint8_t>(group >> 2));
  }
  return bytes;
}

}  // namespace engine
