/*
 * Works out which folders a run reads from and writes to. The search for shipped files starts at
 * the running program's own path and climbs towards the root; useAssetFolders feeds the result to
 * the engine's FileUtils as the asset root or as a search path behind it. checkWritableFolder
 * tests the settings' folder and, when that fails, switches FileUtils to a temporary one. The path
 * of that temporary folder is shared state: the exit handler deletes it, and writableFolderIsKept
 * reads it.
 */
#include "desktop/shipped_files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "desktop/output_files.h"
#include "engine/platform/app_config.h"
#include "engine/platform/file_utils.h"
#include "engine/render/placeholder.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

bool isFolder(const fs::path& path) {
  std::error_code error;
  // With an error code the call does not throw on a file system error; a path that cannot be
  // examined counts as no folder.
  return fs::is_directory(path, error);
}

bool holdsTable(const fs::path& folder) {
  std::error_code error;
  return fs::is_regular_file(folder / engine::Placeholders::kTableName, error);
}

// "/nonexistent" for "/nonexistent/w"; empty for a relative path.
fs::path topFolder(const fs::path& path) {
  if (!path.is_absolute()) return {};
  // The first element of an absolute path is the root "/", so the second one is the top folder;
  // "/" alone has none and gives an empty path.
  auto part = path.begin();
  if (++part == path.end()) return {};
  return path.root_path() / *part;
}

// The folder a run keeps nothing in; removed at exit, with what the run left there.
std::string& throwAwayPath() {
  static std::string path;
  return path;
}

std::string throwAwayFolder() {
  std::string pattern = (fs::temp_directory_path() / "brindlemoor-unkept-XXXXXX").string();
  // mkdtemp fills in the X's in place, so `pattern` then names the new folder. On failure the
  // shared temporary folder is returned but not recorded, so the exit handler never deletes it.
  if (!mkdtemp(pattern.data())) return fs::temp_directory_path().string();
  if (throwAwayPath().empty())
    std::atexit([] {
      std::error_code ignored;
      fs::remove_all(throwAwayPath(), ignored);
    });
  throwAwayPath() = pattern;
  return pattern;
}

}  // namespace

std::string programPath() {
  std::error_code error;
  // On Linux this link leads to the running executable, whatever the working directory or argv[0].
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  return error ? std::string() : self.string();
}

std::string findShippedFolder(const std::string& program) {
  if (program.empty()) return {};
  // For /opt/x/bin/launcher this tries /opt/x/bin/assets and /opt/x/bin/share/brindlemoor/assets,
  // then the same two names under /opt/x, /opt and /.
  for (fs::path folder = fs::path(program).parent_path(); !folder.empty();
       folder = folder.parent_path()) {
    for (const fs::path& candidate :
         {folder / "assets", folder / "share" / "brindlemoor" / "assets"}) {
      std::error_code error;
      // Fails when the candidate does not exist, which moves the search on to the next one.
      const fs::path real = fs::canonical(candidate, error);
      if (!error && holdsTable(real)) return real.string();
    }
    // The parent of the root is the root itself, so without this the climb would not end.
    if (folder == folder.root_path()) break;
  }
  return {};
}

std::string installedOrBuilt(const std::string& installedFolder, const std::string& built) {
  const std::string program = programPath();
  if (program.empty()) return built;
  // With the program at /opt/x/bin/launcher, "../lib" and a built file /b/libgame.so, this gives
  // /opt/x/lib/libgame.so.
  const fs::path beside =
      (fs::path(program).parent_path() / installedFolder / fs::path(built).filename())
          .lexically_normal();
  std::error_code error;
  return fs::exists(beside, error) ? beside.string() : built;
}

bool useAssetFolders(const std::string& configured) {
  engine::FileUtils& files = *engine::FileUtils::getInstance();
  const std::string shipped = findShippedFolder(programPath());
  std::string root = configured;
  if (!configured.empty() && !isFolder(configured)) {
    std::fprintf(stderr,
                 "the asset folder %s does not exist (from --assets or BRINDLEMOOR_ASSETS)\n",
                 configured.c_str());
    return false;
  }
  // An "assets" folder in the working directory wins over the shipped one. The same name is also
  // the last resort when no shipped folder was found.
  if (root.empty()) root = isFolder("assets") || shipped.empty() ? "assets" : shipped;
  files.setAssetRoot(root);
  const std::string inUse = files.getAssetRoot();
  // A shipped folder that already is the root is not added again as a search path. The comparison
  // is on text, with the trailing slash the root is expected to carry.
  const bool backedUp =
      !shipped.empty() && fs::path(inUse).lexically_normal() != fs::path(shipped + "/");
  if (backedUp) files.addSearchPath(shipped);
  std::printf("assets: %s%s%s\n", inUse.c_str(), backedUp ? "; the repository's files from " : "",
              backedUp ? shipped.c_str() : "");
  if (shipped.empty())
    std::printf("the repository's assets folder was not found beside the launcher\n");
  return true;
}

bool writableFolderIsKept() {
  return throwAwayPath().empty();
}

void checkWritableFolder() {
  engine::FileUtils& files = *engine::FileUtils::getInstance();
  const std::string configured = engine::AppConfig::get("writable_path");
  const fs::path top = topFolder(configured);
  std::string why;
  // Tested before getWritablePath is called. A relative or empty setting has no top folder and
  // goes straight to the second branch.
  if (!top.empty() && !isFolder(top)) {
    why = top.string() + " does not exist";
  } else {
    const std::string folder = files.getWritablePath();
    why = isFolder(folder) ? whyNotWritable(folder) : "it cannot be made";
  }
  if (why.empty()) return;
  const std::string shown = configured.empty() ? files.getWritablePath() : configured;
  std::fprintf(stderr, "the writable folder %s cannot be used (%s); settings will not be kept\n",
               shown.c_str(), why.c_str());
  files.setWritablePath(throwAwayFolder());
}

}  // namespace desktop
