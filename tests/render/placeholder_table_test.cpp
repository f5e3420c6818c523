// The placeholder table is one table every subsystem adds rows to: a name
// listed twice would leave one of two layouts working by accident.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

TEST(PlaceholderTable, EachImageIsListedOnceWithAPositiveSize) {
  std::ifstream table(std::string(BRINDLEMOOR_TEST_ASSETS) + "/placeholder_sizes.tsv");
  ASSERT_TRUE(table) << "assets/placeholder_sizes.tsv is missing";
  std::set<std::string> seen;
  std::string line;
  int number = 0;
  while (std::getline(table, line)) {
    ++number;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name;
    int width = 0, height = 0;
    ASSERT_TRUE(std::getline(fields, name, '\t') && fields >> width >> height)
        << "line " << number << ": " << line;
    EXPECT_TRUE(seen.insert(name).second) << name << " is listed again on line " << number;
    EXPECT_GT(width, 0) << "line " << number;
    EXPECT_GT(height, 0) << "line " << number;
  }
  EXPECT_GT(seen.size(), 100u);
}

}  // namespace
