/*
 * Implements a tagged value whose type_ says which payload alternative is filled, plus the number
 * parsing its conversions rely on. Float and Double share the double alternative, so only type_
 * tells them apart. Text is trimmed and must parse as a whole, and reals too large for an integer
 * kind are clamped by saturate. Arrays, maps and byte data sit in heap boxes owned by one Value
 * each, and copying a Value copies the whole tree beneath it.
 */
#include "engine/base/value.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

namespace engine {
namespace {

// Clamps before casting, since casting an out-of-range double to an integer is undefined. For
// int64_t the maximum rounds up to 2^63 as a double, so the >= test is needed to stop 2^63 itself.
// Inside the range the fraction is cut: -3.7 gives -3.
template <typename Int>
Int saturate(double number) {
  if (std::isnan(number)) return 0;
  if (number <= static_cast<double>(std::numeric_limits<Int>::min())) {
    return std::numeric_limits<Int>::min();
  }
  if (number >= static_cast<double>(std::numeric_limits<Int>::max())) {
    return std::numeric_limits<Int>::max();
  }
  return static_cast<Int>(number);
}

// The result views the caller's text and must not outlive it; all-blank text gives an empty view.
std::string_view trimmed(std::string_view text) {
  const char* spaces = " \t\r\n";
  size_t first = text.find_first_not_of(spaces);
  if (first == std::string_view::npos) return {};
  size_t last = text.find_last_not_of(spaces);
  return text.substr(first, last - first + 1);
}

template <typename Number>
std::errc parseWholeInto(std::string_view text, Number& number) {
  text = trimmed(text);
  // from_chars takes a minus sign but refuses a plus.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::errc::invalid_argument;
  // For "12abc" end stops at the a, so the check below reports invalid_argument though 12 was
  // read.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Out of range still reads the whole number; trailing text is never a number.
  return end == text.data() + text.size() ? error : std::errc::invalid_argument;
}

template <typename Number>
std::optional<Number> parseWhole(std::string_view text) {
  Number number{};
  if (parseWholeInto(text, number) != std::errc()) return std::nullopt;
  return number;
}

template <typename Number>
bool outOfRange(std::string_view text) {
  Number number{};
  return parseWholeInto(text, number) == std::errc::result_out_of_range;
}

// Folds the ASCII letters of a only, so b must be given in lower case.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
    if (x != b[i]) return false;
  }
  return true;
}

template <typename Number>
std::string shortest(Number number) {
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number);
  if (error != std::errc()) return {};
  return std::string(buffer, end);
}

}  // namespace

std::optional<int64_t> parseInteger(std::string_view text) {
  return parseWhole<int64_t>(text);
}
std::optional<double> parseReal(std::string_view text) {
  return parseWhole<double>(text);
}
bool isIntegerOutOfRange(std::string_view text) {
  return outOfRange<int64_t>(text);
}
bool isRealOutOfRange(std::string_view text) {
  return outOfRange<double>(text);
}

Value::Value() = default;
Value::Value(bool value) : type_(Type::Bool), payload_(value) {}
Value::Value(int value) : type_(Type::Integer), payload_(int64_t{value}) {}
Value::Value(int64_t value) : type_(Type::Integer), payload_(value) {}
Value::Value(float value) : type_(Type::Float), payload_(double{value}) {}
Value::Value(double value) : type_(Type::Double), payload_(value) {}
// A null pointer becomes an empty string, since std::string cannot be built from null.
Value::Value(const char* value) : Value(std::string(value ? value : "")) {}
Value::Value(std::string value) : type_(Type::String), payload_(std::move(value)) {}
Value::Value(ValueVector value)
    : type_(Type::Vector), payload_(std::make_unique<ValueVector>(std::move(value))) {}
Value::Value(ValueMap value)
    : type_(Type::Map), payload_(std::make_unique<ValueMap>(std::move(value))) {}
Value::Value(ValueData value)
    : type_(Type::Data), payload_(std::make_unique<ValueData>(std::move(value))) {}
Value::Value(const Value& other) : type_(other.type_), payload_(copyPayload(other.payload_)) {}
// A moved-from value is null, never a kind without its box.
Value::Value(Value&& other) noexcept
    : type_(std::exchange(other.type_, Type::Null)),
      payload_(std::exchange(other.payload_, std::monostate{})) {}
Value::~Value() = default;

Value& Value::operator=(const Value& other) {
  if (this != &other) {
    // The copy is finished before anything changes, so a failed allocation leaves this value
    // intact. It also lets other be an element inside this value's own array: its type is read
    // before the old payload, and other with it, is destroyed.
    Payload copy = copyPayload(other.payload_);
    type_ = other.type_;
    payload_ = std::move(copy);
  }
  return *this;
}

Value& Value::operator=(Value&& other) noexcept {
  if (this != &other) {
    type_ = std::exchange(other.type_, Type::Null);
    // The exchange empties other before the old payload is destroyed, which matters when other
    // lives inside it.
    payload_ = std::exchange(other.payload_, std::monostate{});
  }
  return *this;
}

// unique_ptr makes the variant uncopyable, so each alternative is copied by hand. Boxed arrays and
// maps copy their elements through Value's copy constructor, which comes back here for nested
// values. An empty payload falls through to monostate.
Value::Payload Value::copyPayload(const Payload& payload) {
  if (auto* vector = std::get_if<std::unique_ptr<ValueVector>>(&payload)) {
    return std::make_unique<ValueVector>(**vector);
  }
  if (auto* map = std::get_if<std::unique_ptr<ValueMap>>(&payload)) {
    return std::make_unique<ValueMap>(**map);
  }
  if (auto* data = std::get_if<std::unique_ptr<ValueData>>(&payload)) {
    return std::make_unique<ValueData>(**data);
  }
  if (auto* flag = std::get_if<bool>(&payload)) return *flag;
  if (auto* integer = std::get_if<int64_t>(&payload)) return *integer;
  if (auto* real = std::get_if<double>(&payload)) return *real;
  if (auto* text = std::get_if<std::string>(&payload)) return *text;
  return {};
}

bool Value::isNumber() const {
  return type_ == Type::Integer || type_ == Type::Float || type_ == Type::Double;
}

bool Value::asBool() const {
  switch (type_) {
    case Type::Bool:
      return std::get<bool>(payload_);
    case Type::Integer:
      return std::get<int64_t>(payload_) != 0;
    case Type::Float:
    case Type::Double:
      return std::get<double>(payload_) != 0;
    case Type::String: {
      std::string_view text = trimmed(std::get<std::string>(payload_));
      if (equalsIgnoringCase(text, "true") || equalsIgnoringCase(text, "yes")) return true;
      // Other text is true when it parses to a non-zero number: "0.5" is true, "no" and "0" are
      // false.
      return parseReal(text).value_or(0) != 0;
    }
    default:
      return false;
  }
}

int Value::asInt() const {
  if (type_ == Type::Float || type_ == Type::Double) return saturate<int>(asDouble());
  // The remaining kinds go through int64_t and are then clamped: 3000000000 gives 2147483647.
  int64_t wide = asInt64();
  if (wide < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  if (wide > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(wide);
}

int64_t Value::asInt64() const {
  switch (type_) {
    case Type::Bool:
      return std::get<bool>(payload_) ? 1 : 0;
    case Type::Integer:
      return std::get<int64_t>(payload_);
    case Type::Float:
    case Type::Double:
      return saturate<int64_t>(std::get<double>(payload_));
    case Type::String: {
      const std::string& text = std::get<std::string>(payload_);
      // The integer parse comes first because a double cannot hold every int64_t:
      // "9007199254740993" would end in 2. Text such as "3.7" or twenty nines falls to the real
      // parse and gives 3 or the int64_t maximum.
      if (std::optional<int64_t> integer = parseInteger(text)) return *integer;
      return saturate<int64_t>(parseReal(text).value_or(0));
    }
    default:
      return 0;
  }
}

float Value::asFloat() const {
  return static_cast<float>(asDouble());
}

double Value::asDouble() const {
  switch (type_) {
    case Type::Bool:
      return std::get<bool>(payload_) ? 1 : 0;
    case Type::Integer:
      return static_cast<double>(std::get<int64_t>(payload_));
    case Type::Float:
    case Type::Double:
      return std::get<double>(payload_);
    case Type::String: {
      return parseReal(std::get<std::string>(payload_)).value_or(0);
    }
    default:
      return 0;
  }
}

std::string Value::asString() const {
  switch (type_) {
    case Type::Bool:
      return std::get<bool>(payload_) ? "true" : "false";
    case Type::Integer:
      return std::to_string(std::get<int64_t>(payload_));
    case Type::Float:
      // Narrowed first so that 0.1f prints as 0.1 and not with the extra digits of its double
      // form.
      return shortest(static_cast<float>(std::get<double>(payload_)));
    case Type::Double:
      return shortest(std::get<double>(payload_));
    case Type::String:
      return std::get<std::string>(payload_);
    default:
      return {};
  }
}

const ValueVector& Value::asValueVector() const {
  // The shared empty object lets a mismatched kind return a reference; otherwise the reference
  // points into this value and ends with its payload.
  static const ValueVector empty;
  return type_ == Type::Vector ? *std::get<std::unique_ptr<ValueVector>>(payload_) : empty;
}

const ValueMap& Value::asValueMap() const {
  static const ValueMap empty;
  return type_ == Type::Map ? *std::get<std::unique_ptr<ValueMap>>(payload_) : empty;
}

const ValueData& Value::asData() const {
  static const ValueData empty;
  return type_ == Type::Data ? *std::get<std::unique_ptr<ValueData>>(payload_) : empty;
}

// The type test makes the std::get calls valid and keeps a Float from equalling a Double of the
// same number. NaN does not equal itself, so a value holding NaN differs from its own copy.
bool Value::operator==(const Value& other) const {
  if (type_ != other.type_) return false;
  switch (type_) {
    case Type::Null:
      return true;
    case Type::Bool:
      return std::get<bool>(payload_) == std::get<bool>(other.payload_);
    case Type::Integer:
      return std::get<int64_t>(payload_) == std::get<int64_t>(other.payload_);
    case Type::Float:
    case Type::Double:
      return std::get<double>(payload_) == std::get<double>(other.payload_);
    case Type::String:
      return std::get<std::string>(payload_) == std::get<std::string>(other.payload_);
    case Type::Vector:
      return asValueVector() == other.asValueVector();
    case Type::Map:
      return asValueMap() == other.asValueMap();
    case Type::Data:
      return asData() == other.asData();
  }
  return false;
}

}  // namespace engine
