/*
 * Sets up and lets go the process-wide state that would otherwise carry over from one test played
 * in this process to the next.
 */
#include "fresh_game.h"

#include "engine/director/director.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/settings_store.h"
#include "engine/render/placeholder.h"
#include "game_state/globals.h"
#include "shell/level_routes.h"

void startFreshGame(const std::string& writableFolder) {
  engine::Director::resetInstance();
  resetGameGlobals();
  shell::resetLevelRoutes();
  // The file utilities are kept here and only given new folders; endFreshGame drops the instance
  // itself.
  engine::FileUtils::getInstance()->setAssetRoot(BRINDLEMOOR_TEST_ASSETS);
  engine::FileUtils::getInstance()->setWritablePath(writableFolder);
  engine::SettingsStore::resetInstance();
  engine::Placeholders::reloadTable();
}

void endFreshGame() {
  engine::Director::resetInstance();
  resetGameGlobals();
  shell::resetLevelRoutes();
  engine::SettingsStore::resetInstance();
  engine::FileUtils::resetInstance();
}
