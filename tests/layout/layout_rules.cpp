/*
 * Turns the Markdown plan into ordered lists and holds the includes of the source tree against
 * them. parsePlan yields the Plan; sourcesUnder walks its floors and runs projectIncludes on each
 * file; findViolations takes both results and returns one line per breach. Position in a list is
 * rank, but floors run from the top down and rooms from the lowest up, so the two comparisons
 * point opposite ways. Only sourcesUnder touches the disk, which lets plans and sources be made by
 * hand.
 */
#include "layout_rules.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace layout {
namespace {

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Backticks are taken in pairs, so "`a`, `b`" gives a and b. An opening one without a partner ends
// the search, and what follows it is dropped.
std::vector<std::string> backticked(const std::string& line) {
  std::vector<std::string> out;
  for (size_t open = line.find('`'); open != std::string::npos;) {
    const size_t close = line.find('`', open + 1);
    if (close == std::string::npos) break;
    out.push_back(line.substr(open + 1, close - open - 1));
    open = line.find('`', close + 1);
  }
  return out;
}

std::string withoutSlash(std::string name) {
  if (!name.empty() && name.back() == '/') name.pop_back();
  return name;
}

// The lines of the section under `heading`, up to the next heading of any level.
std::vector<std::string> section(const std::vector<std::string>& all, const std::string& heading) {
  std::vector<std::string> out;
  // The whole line must equal the heading; a missing heading gives an empty section, not an error.
  auto it = std::find(all.begin(), all.end(), heading);
  if (it == all.end()) return out;
  // Any line that starts with `#` ends the section, even one inside a code block.
  for (++it; it != all.end() && it->rfind("#", 0) != 0; ++it) out.push_back(*it);
  return out;
}

// Without a slash, find returns npos and the whole string comes back: "vector" stays "vector".
std::string firstPart(const std::string& path) {
  return path.substr(0, path.find('/'));
}

// `*` stands for any run of characters within one name.
bool matches(const char* pattern, const char* path) {
  if (*pattern == '\0') return *path == '\0';
  if (*pattern == '*') {
    for (const char* rest = path;; ++rest) {
      if (matches(pattern + 1, rest)) return true;
      if (*rest == '\0' || *rest == '/') return false;
    }
  }
  return *pattern == *path && matches(pattern + 1, path + 1);
}

// The rows of the level table that claim a path under activities/.
std::vector<const LevelFiles*> ownersOf(const Plan& plan, const std::string& path) {
  const std::string inFloor = path.substr(path.find('/') + 1);
  std::vector<const LevelFiles*> owners;
  // A row is added once however many of its patterns match. The pointers lead into plan.levels and
  // hold only while that vector is unchanged.
  for (const LevelFiles& row : plan.levels)
    if (std::any_of(row.files.begin(), row.files.end(),
                    [&](const std::string& p) { return matches(p.c_str(), inFloor.c_str()); }))
      owners.push_back(&row);
  return owners;
}

// A file in a level folder, not beside the folders (activities/level_routes.cpp).
bool inLevelFolder(const std::string& path) {
  // Looks for a second slash: `activities/spa/view.h` has one, `activities/level_routes.cpp` does
  // not.
  return path.find('/', path.find('/') + 1) != std::string::npos;
}

std::string readText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Gives -1 for an unknown name. Callers must test for that before comparing, as -1 would otherwise
// pass for a place before the first.
long rank(const std::vector<std::string>& order, const std::string& name) {
  auto it = std::find(order.begin(), order.end(), name);
  return it == order.end() ? -1 : it - order.begin();
}

}  // namespace

Plan parsePlan(const std::string& markdown) {
  const std::vector<std::string> all = lines(markdown);
  Plan plan;
  bool inBlock = false;
  for (const std::string& line : section(all, "## Floors")) {
    // The first fence opens the list and the second ends it; text before the first is ignored.
    if (line.rfind("```", 0) == 0) {
      if (inBlock) break;
      inBlock = true;
      continue;
    }
    if (inBlock && !line.empty())
      plan.floors.push_back(withoutSlash(line.substr(0, line.find(' '))));
  }
  for (const std::string& line : section(all, "## The engine, room by room")) {
    // The heading row and the dashes don't begin with a backticked cell, so they drop out here.
    if (line.rfind("| `", 0) != 0) continue;
    plan.rooms.push_back(withoutSlash(backticked(line).front()));
  }
  for (const std::string& line : section(all, "### Ties that remain")) {
    if (line.rfind("| `", 0) != 0) continue;
    // | `from` → `to` | `file`, `file` | why |
    std::vector<std::string> cells;
    // Dropping the leading bar makes the first column cells[0] instead of an empty string.
    std::istringstream row(line.substr(1));
    for (std::string cell; std::getline(row, cell, '|');) cells.push_back(cell);
    if (cells.size() < 2) continue;
    const std::vector<std::string> rooms = backticked(cells[0]);
    if (rooms.size() != 2) continue;
    // Only the second cell is searched for files, so backticks in the reason do no harm.
    plan.ties.push_back({rooms[0], rooms[1], backticked(cells[1])});
  }
  for (const std::string& line : section(all, "## The levels, file by file")) {
    // | name | `file`, `file` | `engine`, `engine` |
    std::vector<std::string> cells;
    // This split runs before the line is checked, so it also sees empty lines, where substr(1)
    // would throw; min keeps the start in range.
    std::istringstream row(line.substr(std::min<size_t>(line.size(), 1)));
    for (std::string cell; std::getline(row, cell, '|');) cells.push_back(cell);
    if (line.rfind("| ", 0) != 0 || cells.size() < 3 || backticked(cells[1]).empty()) continue;
    std::string name = backticked(cells[0]).empty() ? cells[0] : backticked(cells[0]).front();
    // A plain cell arrives as " 1 " and must become "1", since names are compared exactly when
    // shares are checked.
    name.erase(0, name.find_first_not_of(' '));
    name.erase(name.find_last_not_of(' ') + 1);
    plan.levels.push_back({name, backticked(cells[1]), backticked(cells[2])});
  }
  return plan;
}

std::vector<std::string> projectIncludes(const std::string& text,
                                         const std::vector<std::string>& projectFolders) {
  std::vector<std::string> out;
  for (const std::string& line : lines(text)) {
    // #include "path" or #include <path>, spaces allowed around the '#'.
    size_t at = line.find_first_not_of(" \t");
    // The first character that is not blank must be `#`, so an include behind `//` is passed over.
    // Conditions such as #if are not evaluated: includes in every branch count.
    if (at == std::string::npos || line[at] != '#') continue;
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line.compare(at, 7, "include") != 0) continue;
    const size_t open = line.find_first_not_of(" \t", at + 7);
    if (open == std::string::npos || (line[open] != '"' && line[open] != '<')) continue;
    const size_t close = line.find(line[open] == '"' ? '"' : '>', open + 1);
    if (close == std::string::npos) continue;
    const std::string path = line.substr(open + 1, close - open - 1);
    // Quoted paths are all kept; angle ones only when their first folder belongs to the project.
    // <vector> and <gtest/gtest.h> fall out here.
    if (line[open] == '<' && std::find(projectFolders.begin(), projectFolders.end(),
                                       firstPart(path)) == projectFolders.end())
      continue;
    out.push_back(path);
  }
  return out;
}

std::vector<Source> sourcesUnder(const std::filesystem::path& root, const Plan& plan) {
  namespace fs = std::filesystem;
  std::vector<std::string> projectFolders;
  // Takes every folder at the root, not just the floors, so an angle include of a project folder
  // outside the plan still gets reported.
  for (const auto& entry : fs::directory_iterator(root))
    if (entry.is_directory()) projectFolders.push_back(entry.path().filename().string());
  std::vector<Source> sources;
  for (const std::string& floor : plan.floors) {
    // The recursive iterator throws on a folder that doesn't exist, so such a floor is skipped.
    if (!fs::is_directory(root / floor)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / floor)) {
      if (!entry.is_regular_file()) continue;
      // generic_string writes `/` on every platform, and the path rules all split on that.
      sources.push_back({fs::relative(entry.path(), root).generic_string(),
                         projectIncludes(readText(entry.path()), projectFolders)});
    }
  }
  // The directory walk has no set order; sorting makes the report the same on each run.
  std::sort(sources.begin(), sources.end(),
            [](const Source& a, const Source& b) { return a.path < b.path; });
  return sources;
}

std::vector<std::string> findViolations(const Plan& plan, const std::vector<Source>& sources) {
  std::vector<std::string> found;
  auto tied = [&](const std::string& from, const std::string& to, const std::string& file) {
    for (const Tie& tie : plan.ties)
      if (tie.from == from && tie.to == to &&
          std::find(tie.files.begin(), tie.files.end(), file) != tie.files.end())
        return true;
    return false;
  };
  for (const Source& source : sources) {
    const std::string floor = firstPart(source.path);
    const long floorRank = rank(plan.floors, floor);
    if (floorRank < 0) continue;
    // Files directly in activities/ need no owner; only those in a folder below it do.
    if (floor == "activities" && inLevelFolder(source.path)) {
      const size_t owners = ownersOf(plan, source.path).size();
      if (owners == 0) found.push_back(source.path + ": no level in the plan holds it");
      if (owners > 1) found.push_back(source.path + ": more than one level in the plan holds it");
    }
    for (const std::string& include : source.includes) {
      if (include.find('/') == std::string::npos) continue;  // beside the file
      const std::string target = firstPart(include);
      const long targetRank = rank(plan.floors, target);
      if (targetRank < 0) {
        found.push_back(source.path + " includes " + include + ": not a floor");
        continue;
      }
      // Floors are listed top first, so a smaller rank is higher. With shell 0 and engine 1,
      // engine including shell is 0 < 1 and reported.
      if (targetRank < floorRank) {
        found.push_back(source.path + " includes " + include + ": a floor up");
        continue;
      }
      if (floor == "activities" && target == "activities") {
        const std::vector<const LevelFiles*> owners = ownersOf(plan, source.path);
        const std::vector<const LevelFiles*> targets = ownersOf(plan, include);
        // A file beside the level folders that no row claims also leaves here, which lets
        // level_routes.cpp include every level.
        if (owners.size() != 1 || targets.size() != 1) continue;  // reported with the file
        const LevelFiles& own = *owners.front();
        const std::string& other = targets.front()->name;
        // Only the including row's shares are consulted, so a share doesn't work in reverse.
        if (other != own.name &&
            std::find(own.shares.begin(), own.shares.end(), other) == own.shares.end())
          found.push_back(source.path + " (" + own.name + ") includes " + include + " (" + other +
                          "): another level");
        continue;
      }
      if (floor != "engine" || target != "engine") continue;
      const std::string inEngine = source.path.substr(std::string("engine/").size());
      const std::string room = firstPart(inEngine);
      const std::string targetRoom = firstPart(include.substr(std::string("engine/").size()));
      const long roomRank = rank(plan.rooms, room);
      const long targetRoomRank = rank(plan.rooms, targetRoom);
      // A file directly in engine/ has its own file name as its room, so it is reported here
      // unless the plan lists that name.
      if (roomRank < 0 || targetRoomRank < 0) {
        found.push_back(source.path + " includes " + include + ": a room the plan does not list");
      } else if (targetRoomRank > roomRank && !tied(room, targetRoom, inEngine)) {
        found.push_back(source.path + " includes " + include + ": against the room order");
      }
    }
  }
  // Ties are checked from the plan's side as well, so an exception can't outlive its need. A named
  // file that is not among the sources counts as stale too.
  for (const Tie& tie : plan.ties) {
    for (const std::string& file : tie.files) {
      auto it = std::find_if(sources.begin(), sources.end(),
                             [&](const Source& s) { return s.path == "engine/" + file; });
      const bool holds = it != sources.end() &&
                         std::any_of(it->includes.begin(), it->includes.end(), [&](const auto& i) {
                           // The closing slash keeps a room from matching a longer name that
                           // merely begins the same way.
                           return i.rfind("engine/" + tie.to + "/", 0) == 0;
                         });
      if (!holds)
        found.push_back("tie " + tie.from + " -> " + tie.to + " names " + file +
                        ", which no longer includes " + tie.to);
    }
  }
  return found;
}

}  // namespace layout
