#pragma once

#include <string>

namespace desktop {

// Makes the folder a file goes to (a gallery's may not exist yet); false,
// with the reason, when it cannot be made.
bool makeFolderFor(const std::string& path, std::string& why);
// Why no file can be made in `folder` (which ends with '/' or is a path
// prefix); empty when one can.
std::string whyNotWritable(const std::string& folder);
// Whether the file `path` can be written, its folder made if need be: a file
// the run writes at its end is checked at its start. False, with the reason,
// when not.
bool canWriteFile(const std::string& path, std::string& why);

}  // namespace desktop
