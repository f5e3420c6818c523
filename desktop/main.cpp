// The desktop launcher: the game in a window, or headless with a screenshot.
#include <cstdio>
#include <string>
#include <vector>

#include "catalog/scene_catalog.h"
#include "desktop/game_run.h"
#include "desktop/game_start.h"
#include "desktop/launch_options.h"
#include "desktop/replay_check.h"
#include "desktop/session_record.h"
#include "desktop/shipped_files.h"
#include "desktop/showcase_scene.h"
#include "desktop/vm_launch.h"
#include "engine/director/director.h"
#include "engine/render/placeholder.h"
#include "shell/engine_identity.h"

namespace {

// The reason comes first and the usage hint under it, both on stderr; main returns the 2 as its
// exit status, against 0 for --help, --version and the scene list.
int failWith(const std::string& message) {
  std::fprintf(stderr, "%s\n%s\n", message.c_str(), desktop::kUsageHint);
  return 2;
}

std::vector<std::string> sceneNames(const std::vector<play::CatalogScene>& catalog) {
  std::vector<std::string> names;
  for (const play::CatalogScene& scene : catalog) names.push_back(scene.name);
  return names;
}

std::string joined(const std::vector<std::string>& names) {
  std::string line;
  // The space goes in only once the line holds something, so "a" and "b" give "a b" with none at
  // either end.
  for (const std::string& name : names) line += (line.empty() ? "" : " ") + name;
  return line;
}

// --level and --design name a catalog scene; a replay starts where it was recorded.
std::string chosenScene(const desktop::LaunchOptions& options, const desktop::Session& replay) {
  // Tested before the plain level, which would match too: level 10 with design 3 takes the
  // design's scene, level 10 alone takes the level's, and a design beside another level is not
  // used here.
  if (options.level == 10 && options.design > 0) return play::hairDesignSceneName(options.design);
  if (options.level > 0) return play::levelSceneName(options.level);
  return options.scene.empty() ? replay.scene : options.scene;
}

}  // namespace

int main(int argc, char** argv) {
  // Lines come out in the order they were written, also into a captured log.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  engine::EngineConfig identity = shell::engineIdentity();
  // The stand-in sizes the repository ships, found from the program itself:
  // they hold wherever it starts from, even when --assets points elsewhere.
  const std::string shipped = desktop::findShippedFolder(desktop::programPath());
  if (!shipped.empty())
    identity.placeholderTablePath = shipped + "/" + engine::Placeholders::kTableName;
  engine::setEngineConfig(identity);
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  desktop::LaunchOptions options = desktop::parseLaunchOptions(arguments);
  if (!options.error.empty()) return failWith(options.error);
  if (options.help) {
    std::fputs(desktop::usageText().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("brindlemoor_desktop build %s\n", desktop::buildId().c_str());
    return 0;
  }
  const std::vector<play::CatalogScene> catalog = play::sceneCatalog();
  if (options.listScenes) {
    for (const play::CatalogScene& scene : catalog) std::printf("%s\n", scene.name.c_str());
    return 0;
  }
  desktop::Session replay;
  std::string error;
  // Read before the scene is chosen, because the recording may supply it; without a replay path
  // the session stays empty and so does its scene name.
  if (!options.replayPath.empty() && !desktop::readSessionFile(options.replayPath, replay, error))
    return failWith("--replay " + options.replayPath + ": " + error);
  options.scene = chosenScene(options, replay);
  // Stays null when no scene was named by option or replay; a name that is given must be in the
  // catalog or the launch ends here.
  const play::CatalogScene* scene = nullptr;
  if (!options.scene.empty()) {
    scene = play::findScene(catalog, options.scene);
    if (!scene) {
      const std::string what =
          options.level > 0
              ? "level " + std::to_string(options.level) +
                    (options.design > 0 ? " design " + std::to_string(options.design) : "") +
                    " is not built yet"
              : "no scene " + options.scene;
      const std::vector<std::string> names = sceneNames(catalog);
      const std::string near = desktop::closest(options.scene, names);
      // The nearest name is offered only when no level was given, since a level's scene name was
      // built here and not typed.
      return failWith(what + "; the scenes: " + joined(names) +
                      (near.empty() || options.level > 0 ? "" : "; did you mean " + near + "?"));
    }
  }
  // Comes after the scene check, so an unknown scene is refused before a Java VM is started. Paths
  // already given are kept; only empty ones are filled in.
  if (options.jvm) {
    if (options.jvmClassPath.empty())
      options.jvmClassPath =
          desktop::installedOrBuilt("../share/brindlemoor", BRINDLEMOOR_HOST_CLASS_PATH);
    if (options.modulePath.empty())
      options.modulePath = desktop::installedOrBuilt("../lib", BRINDLEMOOR_MODULE_PATH);
    return desktop::runInJavaVM(arguments, options);
  }
  if (!desktop::applySettings(arguments, options)) {
    std::fprintf(stderr, "%s\n", desktop::kUsageHint);
    return 2;
  }
  // The callback holds main's locals by reference, so it must not be called after runGame returns.
  return desktop::runGame(
      options,
      [&] {
        // The showcase wins over a chosen scene, though that scene still had to pass the catalog
        // check.
        if (options.showcase) {
          engine::Director::getInstance()->runWithScene(desktop::ShowcaseScene::create());
        } else {
          desktop::startGame(scene);
        }
      },
      &play::catalogNameOfClass);
}
