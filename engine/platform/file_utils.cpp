/*
 * Resolves asset names to paths, reads whole files, picks and creates the writable folder, and
 * replaces files atomically. Lookups go through fullPathForFilename, which joins the asset root,
 * each search path and the name; the reading methods then hand the path it finds to readFile. The
 * writable folder is settled on first request and kept in the single instance, while the atomic
 * writes and the clean-up of their leftovers are static and share only the temporary-name pattern.
 */
#include "engine/platform/file_utils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/base/log.h"
#include "engine/platform/app_config.h"
#include "engine/platform/engine_config.h"

namespace engine {
namespace {

constexpr const char* kTag = "FileUtils";
// An atomic write's temporary file: the target's name, this, and the six
// letters or digits mkostemp picks.
constexpr std::string_view kTemporarySuffix = ".tmp-";
constexpr size_t kTemporaryUniqueChars = 6;

// Something must stand before the suffix: "a.tmp-Q7x2Lm" has 12 characters against a tail of 11
// and matches, while ".tmp-Q7x2Lm" alone has just the 11 and does not.
bool isTemporaryOfAtomicWrite(const std::string& name) {
  const size_t tail = kTemporarySuffix.size() + kTemporaryUniqueChars;
  if (name.size() <= tail ||
      name.compare(name.size() - tail, kTemporarySuffix.size(), kTemporarySuffix) != 0)
    return false;
  return std::all_of(name.end() - long(kTemporaryUniqueChars), name.end(),
                     [](unsigned char c) { return std::isalnum(c) != 0; });
}

// What open(2) would give a new file: 0666 less the process's umask (read
// once; umask can only be read by setting it).
const mode_t kNewFileMode = [] {
  // The mask is process-wide, so the next line puts it back at once. With a mask of 022 the mode
  // comes out as 0644, with 077 as 0600.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}();

std::unique_ptr<FileUtils>& instanceSlot() {
  static std::unique_ptr<FileUtils> instance;
  return instance;
}

// An empty path stays empty: as a search path it means the asset root, and a slash would turn it
// into the root of the file system.
std::string withTrailingSlash(std::string path) {
  if (!path.empty() && path.back() != '/') path += '/';
  return path;
}

// Works on the text of the path, so the target need not exist and symbolic links are not resolved:
// with /srv as the working folder, "a/../b" gives "/srv/b". On an error the path comes back
// unchanged.
std::string absoluteOf(const std::string& path) {
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute.lexically_normal().string();
}

std::string defaultAssetRoot() {
  return AppConfig::get("assets", absoluteOf("assets"));
}

std::string defaultWritablePath() {
  std::string configured = AppConfig::get("writable_path");
  if (!configured.empty()) return configured;
  // XDG asks to ignore a relative XDG_DATA_HOME.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  const std::string& folder = engineConfig().dataFolderName;
  if (dataHome && dataHome[0] == '/') return std::string(dataHome) + "/" + folder;
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return std::string(home) + "/.local/share/" + folder;
  log::warning(kTag, "neither HOME nor XDG_DATA_HOME is set; writing under the working folder");
  return absoluteOf(folder + "-data");
}

bool isRegularFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// write may take fewer bytes than asked, so the loop moves on by what was taken. A signal before
// any byte went out (EINTR) is a retry, not a failure; on false, errno still holds the reason for
// the caller.
bool writeAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

bool syncDirectory(const std::string& directory) {
  int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

}  // namespace

FileUtils* FileUtils::getInstance() {
  std::unique_ptr<FileUtils>& slot = instanceSlot();
  if (!slot) slot.reset(new FileUtils());
  return slot.get();
}

// Pointers from earlier getInstance calls are invalid after this.
void FileUtils::resetInstance() {
  instanceSlot().reset();
}

// The single empty search path makes the asset root itself the first place to look.
FileUtils::FileUtils()
    : assetRoot_(withTrailingSlash(absoluteOf(defaultAssetRoot()))), searchPaths_{""} {}

void FileUtils::setAssetRoot(const std::string& directory) {
  assetRoot_ = withTrailingSlash(absoluteOf(directory));
}

// Replaces the whole list. With an empty one no relative name is found, not even directly under
// the asset root.
void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
  searchPaths_.clear();
  for (const std::string& path : paths) addSearchPath(path);
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
  std::string entry = path == "." ? std::string() : withTrailingSlash(path);
  if (front) {
    searchPaths_.insert(searchPaths_.begin(), entry);
  } else {
    searchPaths_.push_back(entry);
  }
}

// An absolute name is returned without a look at the disk, so a non-empty result proves a file
// only for relative names. With root "/app/assets/" and search path "hd/", "a.png" is tried as
// "/app/assets/hd/a.png"; the first hit wins, so the order of the search paths decides between
// files of the same name.
std::string FileUtils::fullPathForFilename(const std::string& filename) const {
  if (filename.empty()) return {};
  if (isAbsolutePath(filename)) return filename;
  for (const std::string& searchPath : searchPaths_) {
    std::string base = isAbsolutePath(searchPath) ? searchPath : assetRoot_ + searchPath;
    std::string candidate = base + filename;
    if (isRegularFile(candidate)) return candidate;
  }
  return {};
}

bool FileUtils::isFileExist(const std::string& filename) const {
  std::string path = fullPathForFilename(filename);
  // The second check is for absolute names, which the lookup passes through unchecked.
  return !path.empty() && isRegularFile(path);
}

// Relative paths are tried under the asset root alone; the search paths play no part.
bool FileUtils::isDirectoryExist(const std::string& path) const {
  std::string full = isAbsolutePath(path) ? path : assetRoot_ + path;
  struct stat info {};
  return ::stat(full.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool FileUtils::isAbsolutePath(const std::string& path) {
  return !path.empty() && path[0] == '/';
}

std::optional<std::vector<uint8_t>> FileUtils::readFile(const std::string& path,
                                                        std::string* error) {
  // Takes the code as an argument because close may change errno before the message is made.
  auto fail = [&](int code) -> std::optional<std::vector<uint8_t>> {
    if (error) *error = std::strerror(code);
    return std::nullopt;
  };
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return fail(errno);
  struct stat info {};
  // Opening a folder for reading succeeds, so the kind of file has to be checked here; EISDIR then
  // gives the caller a fitting reason.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    int code = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
    ::close(fd);
    return fail(code);
  }
  std::vector<uint8_t> bytes;
  // The size only spares reallocations. The loop reads until end of file, so a file that grows or
  // shrinks meanwhile is still taken as far as it goes.
  bytes.reserve(static_cast<size_t>(info.st_size));
  uint8_t buffer[64 * 1024];
  for (;;) {
    ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      int code = errno;
      ::close(fd);
      return fail(code);
    }
    if (count == 0) break;
    bytes.insert(bytes.end(), buffer, buffer + count);
  }
  ::close(fd);
  return bytes;
}

std::optional<std::vector<uint8_t>> FileUtils::getDataFromFile(const std::string& filename) const {
  std::string path = fullPathForFilename(filename);
  if (path.empty()) {
    log::error(kTag, "file not found: %s", filename.c_str());
    return std::nullopt;
  }
  std::string error;
  std::optional<std::vector<uint8_t>> bytes = readFile(path, &error);
  if (!bytes) log::error(kTag, "cannot read %s: %s", path.c_str(), error.c_str());
  return bytes;
}

// A file that is empty and one that cannot be read both give ""; getDataFromFile tells them apart.
std::string FileUtils::getStringFromFile(const std::string& filename) const {
  std::optional<std::vector<uint8_t>> bytes = getDataFromFile(filename);
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// The path is returned even when the folder could not be created. The ready flag is set only on
// success, so the next call tries again.
std::string FileUtils::getWritablePath() {
  if (!writablePathReady_) {
    if (writablePath_.empty()) writablePath_ = withTrailingSlash(absoluteOf(defaultWritablePath()));
    std::error_code error;
    std::filesystem::create_directories(writablePath_, error);
    if (error) {
      log::error(kTag, "cannot create the writable folder %s: %s", writablePath_.c_str(),
                 error.message().c_str());
    }
    writablePathReady_ = !error;
  }
  return writablePath_;
}

void FileUtils::setWritablePath(const std::string& directory) {
  writablePath_ = withTrailingSlash(absoluteOf(directory));
  // Makes the next getWritablePath create the new folder.
  writablePathReady_ = false;
}

bool FileUtils::writeFileAtomically(const std::string& path, std::string_view bytes) {
  std::filesystem::path target(path);
  std::string directory = target.has_parent_path() ? target.parent_path().string() : ".";
  // The number of X's must equal kTemporaryUniqueChars, or removeInterruptedWrites would not
  // recognise the leftovers.
  std::string temporary = path + std::string(kTemporarySuffix) + "XXXXXX";
  // mkostemp fills in the X's in place, so from here on the string names the real file for rename
  // and unlink.
  int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    log::error(kTag, "cannot create a temporary file for %s: %s", path.c_str(),
               std::strerror(errno));
    return false;
  }
  // Holds the first failure; every later step but close is skipped once it is set. The data is
  // synced before the rename, since otherwise a crash could leave the target's name on a file
  // whose content never reached the disk.
  int code = 0;
  // mkostemp makes the file 0600; the file it becomes gets what any new file
  // of the user's gets.
  if (::fchmod(fd, kNewFileMode) != 0) code = errno;
  if (code == 0 && (!writeAll(fd, bytes.data(), bytes.size()) || ::fsync(fd) != 0)) code = errno;
  if (::close(fd) != 0 && code == 0) code = errno;
  if (code == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) code = errno;
  if (code != 0) {
    ::unlink(temporary.c_str());
    log::error(kTag, "cannot write %s: %s", path.c_str(), std::strerror(code));
    return false;
  }
  // The rename itself is only durable once the folder entry is on disk.
  if (!syncDirectory(directory)) {
    log::warning(kTag, "cannot sync the folder of %s: %s", path.c_str(), std::strerror(errno));
  }
  // A failed folder sync still counts as success, because the new content is already in place
  // under the target's name.
  return true;
}

void FileUtils::removeInterruptedWrites(const std::string& directory) {
  std::error_code error;
  // A folder that cannot be opened gives an empty range, so nothing is removed. Subfolders are not
  // entered.
  for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
    if (!isTemporaryOfAtomicWrite(entry.path().filename().string())) continue;
    if (!entry.is_regular_file(error)) continue;
    if (std::filesystem::remove(entry.path(), error))
      log::info(kTag, "removed %s, left by an interrupted write", entry.path().c_str());
  }
}

bool FileUtils::writeFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes) {
  return writeFileAtomically(
      path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace engine
