/*
 * Converts between XML property lists and Value trees. Reading goes from parseFile or straight
 * from text into parseRoot, which lets pugixml build the document and a Reader walk it
 * recursively; rootAs then checks that the root is of the kind the caller asked for. Writing goes
 * the other way through writeValue, and writePlistFile hands the text to an atomic write. Failures
 * travel up as nullopt and are logged once, by the step that found them or by parseRoot for the
 * Reader.
 */
#include "engine/platform/plist.h"

#include <cstring>
#include <pugixml.hpp>
#include <sstream>
#include <type_traits>
#include <utility>

#include "engine/base/base64.h"
#include "engine/base/log.h"
#include "engine/platform/file_utils.h"

namespace engine {
namespace {

constexpr const char* kTag = "Plist";
// Deeper nesting than any real file has; stops a hostile file from exhausting the stack.
constexpr int kMaxDepth = 128;

struct ParseError {
  std::string reason;
};

// Turns one element and all below it into a Value. A failure leaves its reason in reason_ and
// returns nullopt through every level; tooLarge_ marks the one kind that readDict may absorb. Made
// anew for each document, as both fields carry over between calls.
class Reader {
 public:
  explicit Reader(std::string sourceName) : sourceName_(std::move(sourceName)) {}

  // The root has depth 0 and each dict or array adds one, so an element 128 levels below the root
  // is still read and one at 129 fails the file.
  std::optional<Value> read(pugi::xml_node node, int depth) {
    if (depth > kMaxDepth) return fail("nesting too deep");
    std::string_view name = node.name();
    if (name == "dict") return readDict(node, depth);
    if (name == "array") return readArray(node, depth);
    if (name == "string" || name == "date") return Value(std::string(node.text().get()));
    if (name == "integer") return readInteger(node);
    if (name == "real") return readReal(node);
    // Booleans are carried by the element's name; any text inside is ignored.
    if (name == "true") return Value(true);
    if (name == "false") return Value(false);
    if (name == "data") return readData(node);
    return fail("unknown element <" + std::string(name) + ">");
  }

  const std::string& reason() const { return reason_; }

 private:
  std::optional<Value> fail(std::string reason) {
    // The first reason is kept, so the message names the original cause. readDict has to clear it
    // when it drops a key, or a later real error would be reported with the dropped key's reason.
    if (reason_.empty()) reason_ = std::move(reason);
    return std::nullopt;
  }

  // Keys and values are siblings, not nested: each round takes a key, finds the next element as
  // its value, then moves the cursor onto that value so that the loop's own step leads to the next
  // key.
  std::optional<Value> readDict(pugi::xml_node node, int depth) {
    ValueMap map;
    for (pugi::xml_node key = node.first_child(); key; key = key.next_sibling()) {
      // Text between the elements is a node too and is passed over.
      if (key.type() != pugi::node_element) continue;
      if (std::strcmp(key.name(), "key") != 0) {
        return fail("expected <key> in <dict>, found <" + std::string(key.name()) + ">");
      }
      pugi::xml_node value = key.next_sibling();
      while (value && value.type() != pugi::node_element) value = value.next_sibling();
      if (!value) return fail("key \"" + std::string(key.text().get()) + "\" has no value");
      std::optional<Value> parsed = read(value, depth + 1);
      // The exchange clears the flag as it tests it, so one oversized number excuses one key only.
      // With a = 1e400 and b = 2 the result holds just b, while a malformed number under a would
      // fail the whole file.
      if (!parsed && std::exchange(tooLarge_, false)) {
        log::warning(kTag, "%s: key \"%s\" dropped: %s", sourceName_.c_str(), key.text().get(),
                     reason_.c_str());
        reason_.clear();
        key = value;
        continue;
      }
      if (!parsed) return std::nullopt;
      // When a key comes twice the later value wins, unless that one was dropped as too large;
      // then the earlier stays.
      map.insert_or_assign(key.text().get(), std::move(*parsed));
      key = value;
    }
    return Value(std::move(map));
  }

  // One bad item fails the whole array. This holds for an oversized number too, since leaving it
  // out would shift the items after it; the flag stays set, so the dictionary above drops the key
  // with the entire array.
  std::optional<Value> readArray(pugi::xml_node node, int depth) {
    ValueVector vector;
    for (pugi::xml_node item : node.children()) {
      if (item.type() != pugi::node_element) continue;
      std::optional<Value> parsed = read(item, depth + 1);
      if (!parsed) return std::nullopt;
      vector.push_back(std::move(*parsed));
    }
    return Value(std::move(vector));
  }

  // The range is looked at only after parsing failed, to tell a well-formed number that does not
  // fit 64 bits from text that is no number at all.
  std::optional<Value> readInteger(pugi::xml_node node) {
    std::optional<int64_t> number = parseInteger(node.text().get());
    if (number) return Value(*number);
    if (isIntegerOutOfRange(node.text().get())) return tooLarge(node);
    return fail("bad integer \"" + std::string(node.text().get()) + "\"");
  }

  std::optional<Value> readReal(pugi::xml_node node) {
    std::optional<double> number = parseReal(node.text().get());
    if (number) return Value(*number);
    if (isRealOutOfRange(node.text().get())) return tooLarge(node);
    return fail("bad real \"" + std::string(node.text().get()) + "\"");
  }

  // A well-formed number beyond its kind's range: the nearest dictionary drops
  // the key that holds it (a number, or an array with it) and keeps the rest;
  // with no dictionary above it, it fails the file like any bad number.
  std::optional<Value> tooLarge(pugi::xml_node node) {
    // Stays set while the failure passes up through arrays, until a readDict takes it.
    tooLarge_ = true;
    return fail(std::string("<") + node.name() + "> out of range \"" + node.text().get() + "\"");
  }

  std::optional<Value> readData(pugi::xml_node node) {
    std::optional<std::vector<uint8_t>> bytes = decodeBase64(node.text().get());
    if (!bytes) return fail("bad base64 in <data>");
    return Value(std::move(*bytes));
  }

  std::string sourceName_;
  std::string reason_;
  bool tooLarge_ = false;  // the last failure was a number out of range
};

std::optional<Value> parseRoot(std::string_view xml, const std::string& sourceName) {
  pugi::xml_document document;
  // The extra flag keeps white space that is an element's only content: a string of one blank
  // reads as " " instead of "".
  pugi::xml_parse_result result = document.load_buffer(
      xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
  if (!result) {
    log::error(kTag, "%s is not well-formed XML (offset %td): %s", sourceName.c_str(),
               result.offset, result.description());
    return std::nullopt;
  }
  pugi::xml_node plist = document.document_element();
  if (std::strcmp(plist.name(), "plist") != 0) {
    log::error(kTag, "%s has no <plist> root element", sourceName.c_str());
    return std::nullopt;
  }
  // The first element child is the root value; text before it is skipped and elements after it are
  // ignored.
  pugi::xml_node root =
      plist.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; });
  if (!root) {
    log::error(kTag, "%s holds an empty <plist>", sourceName.c_str());
    return std::nullopt;
  }
  Reader reader(sourceName);
  std::optional<Value> value = reader.read(root, 0);
  if (!value) log::error(kTag, "%s is malformed: %s", sourceName.c_str(), reader.reason().c_str());
  return value;
}

// Uses readFile instead of getDataFromFile, which logs on its own, so that a failure gives a
// single error under this tag. Messages carry the name the caller passed, not the resolved path.
std::optional<Value> parseFile(const std::string& filename) {
  std::string path = FileUtils::getInstance()->fullPathForFilename(filename);
  if (path.empty()) {
    log::error(kTag, "%s: file not found", filename.c_str());
    return std::nullopt;
  }
  std::string error;
  std::optional<std::vector<uint8_t>> bytes = FileUtils::readFile(path, &error);
  if (!bytes) {
    log::error(kTag, "%s: cannot read: %s", filename.c_str(), error.c_str());
    return std::nullopt;
  }
  return parseRoot(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                   filename);
}

// Result and type must agree: ValueMap with Map, otherwise ValueVector with Vector. An empty value
// passes through silently because the parser has already logged why.
template <typename Result>
std::optional<Result> rootAs(std::optional<Value> value, Value::Type type, const char* kind,
                             const std::string& sourceName) {
  if (!value) return std::nullopt;
  if (value->getType() != type) {
    log::error(kTag, "%s: the root is not %s", sourceName.c_str(), kind);
    return std::nullopt;
  }
  // Decided at compile time, as the two branches return different types and only one fits Result.
  if constexpr (std::is_same_v<Result, ValueMap>) {
    return value->asValueMap();
  } else {
    return value->asValueVector();
  }
}

// Appends the value as a child of parent, calling itself for arrays and dictionaries. A null adds
// nothing, so in an array the items after it move up: 1, null, 2 is written as two integers.
void writeValue(pugi::xml_node parent, const Value& value) {
  switch (value.getType()) {
    case Value::Type::Null:
      return;
    case Value::Type::Bool:
      parent.append_child(value.asBool() ? "true" : "false");
      return;
    case Value::Type::Integer:
      parent.append_child("integer").text().set(value.asString().c_str());
      return;
    case Value::Type::Float:
    case Value::Type::Double:
      parent.append_child("real").text().set(value.asString().c_str());
      return;
    case Value::Type::String:
      parent.append_child("string").text().set(value.asString().c_str());
      return;
    case Value::Type::Data:
      parent.append_child("data").text().set(encodeBase64(value.asData()).c_str());
      return;
    case Value::Type::Vector: {
      pugi::xml_node array = parent.append_child("array");
      for (const Value& item : value.asValueVector()) writeValue(array, item);
      return;
    }
    case Value::Type::Map: {
      pugi::xml_node dict = parent.append_child("dict");
      for (const auto& [key, item] : value.asValueMap()) {
        // Checked before the key is written: a key without a value would make readDict take the
        // next key element for the value, or find none, and fail the file.
        if (item.isNull()) continue;
        dict.append_child("key").text().set(key.c_str());
        writeValue(dict, item);
      }
      return;
    }
  }
}

}  // namespace

std::optional<ValueMap> readPlistDictionary(const std::string& filename) {
  return rootAs<ValueMap>(parseFile(filename), Value::Type::Map, "a dictionary", filename);
}

std::optional<ValueMap> readPlistDictionaryFromString(std::string_view xml,
                                                      const std::string& sourceName) {
  return rootAs<ValueMap>(parseRoot(xml, sourceName), Value::Type::Map, "a dictionary", sourceName);
}

std::optional<ValueVector> readPlistArray(const std::string& filename) {
  return rootAs<ValueVector>(parseFile(filename), Value::Type::Vector, "an array", filename);
}

std::optional<ValueVector> readPlistArrayFromString(std::string_view xml,
                                                    const std::string& sourceName) {
  return rootAs<ValueVector>(parseRoot(xml, sourceName), Value::Type::Vector, "an array",
                             sourceName);
}

std::string writePlistToString(const ValueMap& dictionary) {
  pugi::xml_document document;
  // pugixml's default declaration names no encoding, so one is built here. The no-declaration flag
  // at the save only stops the default one; this node is still written.
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-8";
  pugi::xml_node plist = document.append_child("plist");
  plist.append_attribute("version") = "1.0";
  writeValue(plist, Value(dictionary));
  std::ostringstream out;
  document.save(out, "\t", pugi::format_default | pugi::format_no_declaration);
  // A reader folds a raw CR into a line break; as a character reference it survives.
  // The layout itself never holds a CR, so every one is text.
  std::string xml;
  for (char c : out.str()) {
    if (c == '\r') {
      xml += "&#13;";
    } else {
      xml += c;
    }
  }
  return xml;
}

// False means the write failed, which writeFileAtomically has already logged.
bool writePlistFile(const ValueMap& dictionary, const std::string& path) {
  return FileUtils::writeFileAtomically(path, writePlistToString(dictionary));
}

}  // namespace engine
