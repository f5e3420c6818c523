#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
// Ordered so that a saved plist lists its keys the same way every time.
using ValueMap = std::map<std::string, Value>;
using ValueData = std::vector<uint8_t>;

// A property-list value: null, bool, integer, float, double, string, array,
// dictionary or raw bytes. The typed accessors convert between the scalar kinds
// the way a reader of hand-edited files expects ("12" is 12, 1 is true); a
// value of an unrelated kind reads as the type's empty value.
class Value {
 public:
  enum class Type { Null, Bool, Integer, Float, Double, String, Vector, Map, Data };

  Value();
  Value(bool value);
  Value(int value);
  Value(int64_t value);
  Value(float value);
  Value(double value);
  Value(const char* value);
  Value(std::string value);
  Value(ValueVector value);
  Value(ValueMap value);
  Value(ValueData value);
  Value(const Value& other);
  Value(Value&& other) noexcept;
  Value& operator=(const Value& other);
  Value& operator=(Value&& other) noexcept;
  ~Value();

  Type getType() const { return type_; }
  bool isNull() const { return type_ == Type::Null; }
  bool isNumber() const;

  bool asBool() const;
  // Saturates at the int range; NaN and unparsable text read as 0.
  int asInt() const;
  int64_t asInt64() const;
  float asFloat() const;
  double asDouble() const;
  // Numbers in their shortest exact form, bools as "true"/"false".
  std::string asString() const;
  const ValueVector& asValueVector() const;
  const ValueMap& asValueMap() const;
  const ValueData& asData() const;

  // Same kind and same content (a Float 1 is not an Integer 1).
  bool operator==(const Value& other) const;
  bool operator!=(const Value& other) const { return !(*this == other); }

 private:
  // Heap boxes give the containers of Values a complete type to live in.
  using Payload =
      std::variant<std::monostate, bool, int64_t, double, std::string, std::unique_ptr<ValueVector>,
                   std::unique_ptr<ValueMap>, std::unique_ptr<ValueData>>;
  static Payload copyPayload(const Payload& payload);

  Type type_ = Type::Null;
  Payload payload_;
};

// Whole-text number parsing (surrounding whitespace and a leading '+' allowed):
// "12abc" is not a number.
std::optional<int64_t> parseInteger(std::string_view text);
std::optional<double> parseReal(std::string_view text);
// A well-formed number too large for its kind ("1e400" as a real, 23 digits
// as an integer): what parseInteger or parseReal refused for its size alone.
bool isIntegerOutOfRange(std::string_view text);
bool isRealOutOfRange(std::string_view text);

}  // namespace engine
