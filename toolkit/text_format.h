#pragma once

#include <string>

// printf-style text of a literal format and its arguments (the scenes pass one
// integer). The format is checked at compile time; the result is never cut.
std::string getFormatedString(const char* format, ...) __attribute__((format(printf, 1, 2)));
