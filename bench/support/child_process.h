#pragma once

#include <optional>
#include <string>

namespace bench {

// Starts this program again with one argument and waits for it: what it
// printed, or nothing when it could not start or did not exit with 0. A
// process of its own measures from a clean start: an empty texture cache
// and a heap no earlier run has shaped.
std::optional<std::string> runThisProgram(const std::string& argument);

}  // namespace bench
