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

// The assets folder's parent is taken as the repository root. The macro must not end in a slash,
// since parent_path would then strip only the slash.
const fs::path kRoot = fs::path(BRINDLEMOOR_TEST_ASSETS).parent_path();

// A file that can't be opened reads as empty text, so a missing plan parses to empty lists, which
// the size checks in the first test turn into a failure.
std::string readText(const fs::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

Plan housePlan() {
  return parsePlan(readText(kRoot / "docs" / "architecture.md"));
}

// The folders come first because ofstream doesn't create them. The stream is a temporary, so the
// file is closed, and its text written out, before the function returns.
void write(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

TEST(IncludeOrder, EveryIncludeInTheTreeFollowsThePlan) {
  const Plan plan = housePlan();
  // These minimums guard against a test that passes on nothing. If the floors heading were
  // renamed, parsePlan would return no floors, sourcesUnder would then read no files, and no
  // include could be reported.
  ASSERT_GE(plan.floors.size(), 5u);
  ASSERT_GE(plan.rooms.size(), 10u);
  ASSERT_GE(plan.levels.size(), 13u);
  const std::vector<std::string> violations = findViolations(plan, sourcesUnder(kRoot, plan));
  EXPECT_TRUE(violations.empty()) << joined(violations);
}

TEST(IncludeOrder, ThePlanNamesEveryEngineRoomAndOnlyFoldersThatExist) {
  const Plan plan = housePlan();
  // This checks one direction only: a listed floor must exist, but a top folder that is not listed
  // goes unnoticed here. The rooms below are compared both ways.
  for (const std::string& floor : plan.floors)
    EXPECT_TRUE(fs::is_directory(kRoot / floor)) << floor;
  std::vector<std::string> listed = plan.rooms;
  std::vector<std::string> present;
  for (const auto& entry : fs::directory_iterator(kRoot / "engine"))
    if (entry.is_directory()) present.push_back(entry.path().filename().string());
  // The plan lists rooms by rank and the directory walk has no set order, so both are sorted
  // before comparing. `listed` is a copy; the order in the plan itself carries meaning.
  std::sort(listed.begin(), listed.end());
  std::sort(present.begin(), present.end());
  EXPECT_EQ(listed, present);
}

// A small plan and tree that breaks each rule once, beside includes that keep them.
TEST(IncludeOrder, EachKindOfWrongIncludeIsReported) {
  // The ranks come from the order of the lines: shell is above engine, and base is below render,
  // which is below scene. The backticks in the tie's last column check that only the second column
  // is read as files.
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
  // ASSERT rather than EXPECT, as the lines below index into these lists.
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
    // The second source keeps the plan's one tie in use. Without it most cases would get an extra
    // line about a stale tie, and the counts below would be wrong.
    std::vector<Source> sources{{c.file, {c.include}},
                                {"engine/render/allowed.cpp", {"engine/scene/node.h"}}};
    const std::vector<std::string> found = findViolations(plan, sources);
    if (*c.reported == '\0') {
      EXPECT_TRUE(found.empty()) << joined(found);
    } else {
      // Exactly one line: an include that breaks a rule must not be reported under a second one
      // too.
      ASSERT_EQ(found.size(), 1u) << joined(found);
      EXPECT_NE(found[0].find(c.reported), std::string::npos) << found[0];
    }
  }

  // A tie whose file no longer includes the room it names is stale.
  const std::vector<std::string> stale =
      findViolations(plan, {{"engine/render/allowed.cpp", {"engine/base/ref.h"}}});
  // Render may include base, so the include itself is fine and the single line comes from the tie.
  ASSERT_EQ(stale.size(), 1u);
  EXPECT_NE(stale[0].find("no longer includes scene"), std::string::npos) << stale[0];
}

// A level includes its own files and the engines its row shares, never
// another level's, whether the two live in one folder or in two.
TEST(IncludeOrder, ALevelIncludesNoOtherLevel) {
  // Levels are named by a plain number or by a name in backticks, and the last column may be
  // blank. Both forms must give a row.
  const Plan plan = parsePlan(R"(## Floors
```
activities/  the levels
toolkit/     helpers
```

## The levels, file by file
| level | files | shares |
|---|---|---|
| 1 | `hair/day_*`, `hair/paint.h` | |
| 3 | `hair/salon*` | `dressing` |
| 4 | `spa/*` | |
| `dressing` | `hair/dressing.*` | |
)");
  ASSERT_EQ(plan.levels.size(), 4u);
  EXPECT_EQ(plan.levels[0].files, (std::vector<std::string>{"hair/day_*", "hair/paint.h"}));
  EXPECT_EQ(plan.levels[1].shares, std::vector<std::string>{"dressing"});
  EXPECT_EQ(plan.levels[3].name, "dressing");

  struct Case {
    const char* file;
    const char* include;
    const char* reported;  // the reason, or "" when the include is fine
  };
  // Sharing runs one way: level 3 may include dressing, but dressing may not include level 3's
  // salon.h, and level 1 has no share in dressing at all. level_routes.cpp lies beside the level
  // folders, so it has no owner and may include any level.
  const Case cases[] = {
      {"activities/hair/day_view.cpp", "activities/hair/day_tables.h", ""},
      {"activities/hair/day_view.cpp", "activities/hair/paint.h", ""},
      {"activities/hair/day_view.cpp", "toolkit/drawing.h", ""},
      {"activities/hair/salon_tools.cpp", "activities/hair/dressing.h", ""},
      {"activities/level_routes.cpp", "activities/spa/view.h", ""},
      {"activities/spa/masks.cpp", "activities/hair/paint.h", "another level"},
      {"activities/hair/salon.cpp", "activities/hair/paint.h", "another level"},
      {"activities/hair/day_view.cpp", "activities/hair/dressing.h", "another level"},
      {"activities/hair/dressing.cpp", "activities/hair/salon.h", "another level"},
      {"activities/hair/stray.cpp", "toolkit/drawing.h", "no level in the plan holds it"},
      {"activities/hair/day_paint.h", "toolkit/drawing.h", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " -> " + c.include);
    const std::vector<std::string> found = findViolations(plan, {{c.file, {c.include}}});
    if (*c.reported == '\0') {
      EXPECT_TRUE(found.empty()) << joined(found);
    } else {
      ASSERT_EQ(found.size(), 1u) << joined(found);
      EXPECT_NE(found[0].find(c.reported), std::string::npos) << found[0];
    }
  }

  Plan overlapping = plan;
  // Level 1 already claims `hair/day_*`. The source below has no includes, so its one line can
  // come only from the ownership check.
  overlapping.levels.push_back({"2", {"hair/day_*"}, {}});
  const std::vector<std::string> twice =
      findViolations(overlapping, {{"activities/hair/day_view.cpp", {}}});
  ASSERT_EQ(twice.size(), 1u) << joined(twice);
  EXPECT_NE(twice[0].find("more than one level"), std::string::npos) << twice[0];
}

// Angle includes of the house's headers count as much as quoted ones, and
// every file under a floor is read, whatever its ending.
TEST(IncludeOrder, EveryIncludeFormInEveryFileIsRead) {
  // `tests` is a project folder here without being a floor, so its angle includes are kept and can
  // be reported later.
  const std::vector<std::string> folders{"engine", "shell", "tests"};
  EXPECT_EQ(projectIncludes("#include \"shell/a.h\"\n"
                            "  #  include <shell/b.h>\n"
                            "#include <vector>\n"
                            "#include <gtest/gtest.h>\n"
                            "#include <tests/support/c.h>\n"
                            "// #include \"shell/d.h\"\n",
                            folders),
            (std::vector<std::string>{"shell/a.h", "shell/b.h", "tests/support/c.h"}));

  const fs::path root = fs::path(testing::TempDir()) / "layout_every_file";
  // Files left by an interrupted run would be read as sources and spoil the count.
  fs::remove_all(root);
  write(root / "shell" / "screen.h", "#pragma once\n");
  write(root / "engine" / "base" / "ref.cpp", "#include <shell/screen.h>\n");
  write(root / "engine" / "base" / "sneaky.inl", "#include \"shell/screen.h\"\n");
  write(root / "engine" / "base" / "glue.mm", "#include \"tests/support/double.h\"\n");
  write(root / "engine" / "base" / "notes.txt", "no includes here\n");
  const Plan plan = parsePlan("## Floors\n```\nshell/  screens\nengine/  the engine\n```\n");
  const std::vector<std::string> found = findViolations(plan, sourcesUnder(root, plan));
  // The lines in `found` own their text, so the tree can go now. Doing it before the ASSERT cleans
  // up even when that ends the test early.
  fs::remove_all(root);
  // Four engine files were written but notes.txt has no include. The fixed indexes below rely on
  // sourcesUnder sorting by path: glue.mm, ref.cpp, sneaky.inl.
  ASSERT_EQ(found.size(), 3u) << joined(found);
  EXPECT_NE(found[0].find("engine/base/glue.mm includes tests/support/double.h: not a floor"),
            std::string::npos)
      << found[0];
  EXPECT_NE(found[1].find("engine/base/ref.cpp includes shell/screen.h: a floor up"),
            std::string::npos)
      << found[1];
  EXPECT_NE(found[2].find("engine/base/sneaky.inl includes shell/screen.h: a floor up"),
            std::string::npos)
      << found[2];
}

}  // namespace
}  // namespace layout
