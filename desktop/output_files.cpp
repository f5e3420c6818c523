/*
 * Finds out whether a file can be written by trying it: canWriteFile refuses a folder, has
 * makeFolderFor create the parent, then has whyNotWritable create and remove a probe file there.
 */
#include "desktop/output_files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace desktop {

namespace fs = std::filesystem;

bool makeFolderFor(const std::string& path, std::string& why) {
  const fs::path folder = fs::path(path).parent_path();
  std::error_code error;
  // A bare file name has no parent part and goes to the working directory, so nothing needs
  // making.
  if (folder.empty() || fs::is_directory(folder, error)) return true;
  fs::create_directories(folder, error);
  if (error) why = error.message();
  return !error;
}

std::string whyNotWritable(const std::string& folder) {
  std::string probe = folder + ".write-test-XXXXXX";
  // mkstemp writes the name it made into probe, so unlink removes that very file.
  const int fd = mkstemp(probe.data());
  if (fd < 0) return std::strerror(errno);
  ::close(fd);
  ::unlink(probe.c_str());
  return {};
}

bool canWriteFile(const std::string& path, std::string& why) {
  std::error_code error;
  if (fs::is_directory(path, error)) {
    why = "it is a folder";
    return false;
  }
  if (!makeFolderFor(path, why)) return false;
  // A probe beside it: the file itself is replaced whole when it is written.
  const fs::path folder = fs::path(path).parent_path();
  why = whyNotWritable(folder.empty() ? std::string("./") : folder.string() + "/");
  return why.empty();
}

}  // namespace desktop
