#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/value.h"

namespace engine {

// XML property lists: dict, array, string, integer, real, true, false, data
// (base64, read as bytes) and date (kept as its text). A file is read whole or
// not at all: anything malformed logs one error (tag "Plist", with the file
// name) and gives nullopt. The one exception is a well-formed number too large
// for its kind (a real of 1e400, a 23-digit integer): the key that holds it is
// dropped with a warning and every other key is kept.
//
// The file forms take an asset name or an absolute path.
std::optional<ValueMap> readPlistDictionary(const std::string& filename);
std::optional<ValueMap> readPlistDictionaryFromString(std::string_view xml,
                                                      const std::string& sourceName = "<memory>");
std::optional<ValueVector> readPlistArray(const std::string& filename);
std::optional<ValueVector> readPlistArrayFromString(std::string_view xml,
                                                    const std::string& sourceName = "<memory>");

// Null values are left out (a dictionary holds no null). Floats and doubles
// are written in their shortest exact form, so they read back unchanged.
std::string writePlistToString(const ValueMap& dictionary);
// Atomic: the file holds the old or the new dictionary, never a torn write.
bool writePlistFile(const ValueMap& dictionary, const std::string& path);

}  // namespace engine
