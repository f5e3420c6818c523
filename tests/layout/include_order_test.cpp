// The house plan in docs/architecture.md is the rule: includes only point down
// the floors and the engine's rooms, and the plan names only folders that exist.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "layout_rules.h"

namespace layout {
namespace {

namespace fs = std::filesystem;

const fs::path kRoot = fs::path(BRINDLEMOOR_TEST_ASSETS).parent_path();

std::string readText(const fs::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

Plan housePlan() {
  return parsePlan(readText(kRoot / "docs" / "architecture.md"));
}

std::vector<Source> sourcesOf(const Plan& plan) {
  std::vector<Source> sources;
  for (const std::string& floor : plan.floors) {
    if (!fs::is_directory(kRoot / floor)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(kRoot / floor)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".c")) continue;
      sources.push_back({fs::relative(entry.path(), kRoot).generic_string(),
                         quotedIncludes(readText(entry.path()))});
    }
  }
  return sources;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

TEST(IncludeOrder, EveryIncludeInTheTreeFollowsThePlan) {
  const Plan plan = housePlan();
  ASSERT_GE(plan.floors.size(), 5u);
  ASSERT_GE(plan.rooms.size(), 10u);
  const std::vector<std::string> violations = findViolations(plan, sourcesOf(plan));
  EXPECT_TRUE(violations.empty()) << joined(violations);
}

TEST(IncludeOrder, ThePlanNamesEveryEngineRoomAndOnlyFoldersThatExist) {
  const Plan plan = housePlan();
  for (const std::string& floor : plan.floors)
    EXPECT_TRUE(fs::is_directory(kRoot / floor)) << floor;
  std::vector<std::string> listed = plan.rooms;
  std::vector<std::string> present;
  for (const auto& entry : fs::directory_iterator(kRoot / "engine"))
    if (entry.is_directory()) present.push_back(entry.path().filename().string());
  std::sort(listed.begin(), listed.end());
  std::sort(present.begin(), present.end());
  EXPECT_EQ(listed, present);
}

// A small plan and tree that breaks each rule once, beside includes that keep them.
TEST(IncludeOrder, EachKindOfWrongIncludeIsReported) {
  const Plan plan = parsePlan(R"(## Floors
```
shell/   screens
engine/  the engine
```

## The engine, room by room
| room | holds |
|---|---|
| `base/` | basics |
| `render/` | drawing |
| `scene/` | nodes |

### Ties that remain
| tie | files | why |
|---|---|---|
| `render` → `scene` | `render/allowed.cpp` | a named reason with `code` in it |
)");
  ASSERT_EQ(plan.floors, (std::vector<std::string>{"shell", "engine"}));
  ASSERT_EQ(plan.rooms, (std::vector<std::string>{"base", "render", "scene"}));
  ASSERT_EQ(plan.ties.size(), 1u);
  EXPECT_EQ(plan.ties[0].files, std::vector<std::string>{"render/allowed.cpp"});

  struct Case {
    const char* file;
    const char* include;
    const char* reported;  // the reason, or "" when the include is fine
  };
  const Case cases[] = {
      {"shell/screen.cpp", "engine/scene/node.h", ""},
      {"shell/screen.cpp", "screen.h", ""},
      {"engine/scene/node.cpp", "engine/render/texture.h", ""},
      {"engine/render/allowed.cpp", "engine/scene/node.h", ""},
      {"engine/base/ref.cpp", "shell/screen.h", "a floor up"},
      {"engine/render/texture.cpp", "engine/scene/node.h", "against the room order"},
      {"engine/base/ref.cpp", "engine/render/texture.h", "against the room order"},
      {"engine/scene/node.cpp", "engine/audio/sound.h", "a room the plan does not list"},
      {"shell/screen.cpp", "tests/support/double.h", "not a floor"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " -> " + c.include);
    std::vector<Source> sources{{c.file, {c.include}},
                                {"engine/render/allowed.cpp", {"engine/scene/node.h"}}};
    const std::vector<std::string> found = findViolations(plan, sources);
    if (*c.reported == '\0') {
      EXPECT_TRUE(found.empty()) << joined(found);
    } else {
      ASSERT_EQ(found.size(), 1u) << joined(found);
      EXPECT_NE(found[0].find(c.reported), std::string::npos) << found[0];
    }
  }

  // A tie whose file no longer includes the room it names is stale.
  const std::vector<std::string> stale =
      findViolations(plan, {{"engine/render/allowed.cpp", {"engine/base/ref.h"}}});
  ASSERT_EQ(stale.size(), 1u);
  EXPECT_NE(stale[0].find("no longer includes scene"), std::string::npos) << stale[0];
}

// What two levels share lives lower down; a level never reaches into another.
TEST(IncludeOrder, ALevelIncludesNoOtherLevel) {
  const Plan plan = parsePlan(R"(## Floors
```
activities/  the levels
toolkit/     helpers
```
)");
  struct Case {
    const char* file;
    const char* include;
    bool reported;
  };
  const Case cases[] = {
      {"activities/spa/masks.cpp", "activities/spa/view.h", false},
      {"activities/spa/masks.cpp", "toolkit/drawing.h", false},
      {"activities/level_routes.cpp", "activities/spa/view.h", false},
      {"activities/spa/masks.cpp", "activities/hair/paint.h", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " -> " + c.include);
    const std::vector<std::string> found = findViolations(plan, {{c.file, {c.include}}});
    if (!c.reported) {
      EXPECT_TRUE(found.empty()) << joined(found);
    } else {
      ASSERT_EQ(found.size(), 1u) << joined(found);
      EXPECT_NE(found[0].find("another level"), std::string::npos) << found[0];
    }
  }
}

}  // namespace
}  // namespace layout
