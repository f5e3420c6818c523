#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace layout {

// The house plan as docs/architecture.md writes it down.
struct Tie {
  std::string from, to;            // rooms
  std::vector<std::string> files;  // under engine/, the only files the tie allows
};

// One row of the level table: a level (or an engine levels share), the files
// under activities/ that are its own, and the engines it may include.
struct LevelFiles {
  std::string name;
  std::vector<std::string> files;  // from activities/; `*` stands for any part of a name
  std::vector<std::string> shares;
};

struct Plan {
  std::vector<std::string> floors;  // top floor first
  std::vector<std::string> rooms;   // the engine's, lowest first
  std::vector<Tie> ties;
  std::vector<LevelFiles> levels;
};

Plan parsePlan(const std::string& markdown);

// A file by its path from the repository root, with the project headers it
// includes.
struct Source {
  std::string path;
  std::vector<std::string> includes;
};

// Every `#include "path"`, and every `#include <path>` whose first folder is
// one of `projectFolders` (a library's header, <vector> or <gtest/gtest.h>,
// is not the house's business).
std::vector<std::string> projectIncludes(const std::string& text,
                                         const std::vector<std::string>& projectFolders);

// Every file under the plan's floors in the tree at `root`, whatever its
// ending, with its project includes; the folders at the root are the project's.
std::vector<Source> sourcesUnder(const std::filesystem::path& root, const Plan& plan);

// Every include that points up a floor, against the room order (outside the
// named ties), into a folder that is no floor, or from one level's files into
// another's (outside the engines its row shares); every file under a level
// folder that no row of the level table (or more than one) claims; and every
// tie that no longer holds. One line each.
std::vector<std::string> findViolations(const Plan& plan, const std::vector<Source>& sources);

}  // namespace layout
