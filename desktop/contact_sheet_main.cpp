// Lays screenshots out as one contact sheet (scripts/gallery calls it).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "desktop/contact_sheet.h"

// Exits with 2 when arguments are missing, 1 when no sheet could be written and 0 on success.
int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: brindlemoor_contact_sheet SHEET.png COLUMNS SHOT.png...\n");
    return 2;
  }
  // Text that is not a number becomes 0, which writeContactSheet turns down like any count below
  // 1.
  const int columns = std::atoi(argv[2]);
  const std::vector<std::string> shots(argv + 3, argv + argc);
  std::string error;
  if (!desktop::writeContactSheet(shots, argv[1], columns, error)) {
    std::fprintf(stderr, "the contact sheet was not written: %s\n", error.c_str());
    return 1;
  }
  std::printf("contact sheet of %zu screenshots: %s\n", shots.size(), argv[1]);
  return 0;
}
