#pragma once

#include <string>
#include <vector>

namespace layout {

// The house plan as docs/architecture.md writes it down.
struct Tie {
  std::string from, to;            // rooms
  std::vector<std::string> files;  // under engine/, the only files the tie allows
};

struct Plan {
  std::vector<std::string> floors;  // top floor first
  std::vector<std::string> rooms;   // the engine's, lowest first
  std::vector<Tie> ties;
};

Plan parsePlan(const std::string& markdown);

// A source file by its path from the repository root, with its quoted includes.
struct Source {
  std::string path;
  std::vector<std::string> includes;
};

std::vector<std::string> quotedIncludes(const std::string& text);

// Every include that points up a floor, against the room order (outside the
// named ties), into a folder that is no floor, or from one level's folder
// under activities/ into another's; and every tie that no longer holds. One
// line each.
std::vector<std::string> findViolations(const Plan& plan, const std::vector<Source>& sources);

}  // namespace layout
