// The launcher run as a user runs it, a program of its own: where it starts,
// what it writes, and the answers its mistakes get.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/png_codec.h"
#include "launcher_process.h"

namespace desktop::testing {
namespace {

namespace fs = std::filesystem;

// The launcher's own lines: the engine's log lines ("W/Tag: ...") left out.
std::vector<std::string> ownLines(const std::string& output) {
  std::vector<std::string> lines;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) {
    // "W/audio: cannot open" has a capital and then a slash, so it is dropped; "assets: /art/" has
    // an 's' in second place and stays.
    const bool logLine = line.size() > 2 && line[1] == '/' && std::isupper(line[0]);
    if (!logLine) lines.push_back(line);
  }
  return lines;
}

engine::Image readShot(const fs::path& path) {
  engine::Image image;
  std::string error;
  // The launcher's screenshot is judged by decoding it, so a file that exists but holds no
  // readable PNG fails here as well.
  EXPECT_TRUE(engine::readPngFile(path.string(), image, error)) << path << ": " << error;
  return image;
}

class LauncherProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests that run side by side out of each other's
    // folders.
    folder_ = fs::temp_directory_path() /
              ("launcher_program_test_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Making "data" makes folder_ above it as well, so tests can write straight into folder_.
    fs::create_directories(folder_ / "data");
  }
  void TearDown() override { fs::remove_all(folder_); }

  // A short, small headless run that keeps its settings in the test's folder.
  LauncherRun runHeadless(std::vector<std::string> arguments, const LaunchPlace& place = {}) {
    // These go after the test's own arguments, so an option left without its value at the end of a
    // list would meet "--headless" next.
    arguments.insert(arguments.end(), {"--headless", "--frame-size", "48x64",
                                       "--writable_path=" + (folder_ / "data").string()});
    return runLauncher(arguments, place);
  }
  std::string file(const std::string& name) const { return (folder_ / name).string(); }

  fs::path folder_;
};

TEST_F(LauncherProgramTest, ListsTheCatalogAndStartsWhereItIsTold) {
  const LauncherRun list = runLauncher({"--list-scenes"});
  ASSERT_EQ(list.exitCode, 0) << list.output;
  // Names are compared as whole lines: Level1 is not taken as found because a longer name such as
  // Level10 begins with it.
  const std::vector<std::string> names = ownLines(list.output);
  for (const char* name : {"FromLaunch", "Main_Screen", "Level_screen", "Email_Popup", "Level1",
                           "Level3", "Level5_second_view", "HairDesign1"})
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;

  struct Case {
    std::vector<std::string> args;
    std::string sceneLine;
  };
  // A level number need not lead to a scene of that number: 14 is expected to open Email_Popup,
  // and 10 with design 3 opens HairDesign3. With no choice at all the run starts on SplashScreen.
  const Case cases[] = {
      {{}, "scene SplashScreen"},
      {{"--scene", "Level_screen"}, "scene Level_screen"},
      {{"--level", "1"}, "scene Level1"},
      {{"--scene", "Level8"}, "scene Level8"},
      {{"--scene", "Level5_second_view"}, "scene Level5_second_view"},
      {{"--level", "14"}, "scene Email_Popup"},
      {{"--level", "10", "--design", "3"}, "scene HairDesign3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--seconds", "0.2", "--screenshot", file("shot.png")});
    const LauncherRun run = runHeadless(args);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The first frame at 60 a second ends at 0.0167 s, printed as 0.02. The newline closes the
    // name, so "scene Level1" does not match a longer scene name.
    EXPECT_NE(run.output.find("t=0.02 s: " + c.sceneLine + "\n"), std::string::npos) << run.output;
    const engine::Image shot = readShot(file("shot.png"));
    EXPECT_EQ(shot.width, 48);
    EXPECT_EQ(shot.height, 64);
  }
}

// A mistake ends the run with one line that says what is wrong and one hint,
// never the whole usage text.
TEST_F(LauncherProgramTest, AMistakeIsOneLineAndAHint) {
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // launcher is started.
  std::ofstream(file("broken-session.txt")) << "12 touch began 0 1 2\n";
  struct Case {
    std::vector<std::string> args;
    std::string saying;
  };
  // Each `saying` is a fragment of the first line, long enough to show the cause and, for near
  // misses such as "--lvel" or "level1", the suggestion. "--screenshot" followed by "--headless"
  // must be refused, not write a file of that name.
  const Case cases[] = {
      {{"--bogus"}, "unknown option: --bogus (options: --help, --assets, --list-scenes"},
      {{"--asset=/art"}, "unknown setting: --asset (settings: assets, writable_path"},
      {{"--screenshot", "--headless"}, "--screenshot needs a file name"},
      {{"--scene", "Nowhere"}, "no scene Nowhere; the scenes: FromLaunch SplashScreen"},
      {{"--scene", "level1"}, "HairDesign10; did you mean Level1?"},
      {{"--lvel", "3"}, "; did you mean --level?"},
      {{"--assets", "/nonexistent/art"}, "the asset folder /nonexistent/art does not exist"},
      {{"--replay", file("broken-session.txt")},
       "broken-session.txt: line 1 is not a session line: 12 touch began 0 1 2"},
      {{"--replay", file("missing.txt")}, "cannot read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const LauncherRun run = runHeadless(c.args);
    // Exit code 2 stands for a mistake in what was asked; an output that cannot be written gives 1
    // in a later test.
    EXPECT_EQ(run.exitCode, 2);
    const std::vector<std::string> lines = ownLines(run.output);
    // This has to be an ASSERT, because the two checks below index into `lines`.
    ASSERT_EQ(lines.size(), 2u) << run.output;
    EXPECT_NE(lines[0].find(c.saying), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1], "see brindlemoor_desktop --help");
  }
  // Asking for help is no mistake: the full usage text comes, with exit code 0.
  const LauncherRun help = runLauncher({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.output.find("--screenshot-every S"), std::string::npos);
}

// Started from any folder, the launcher finds the files the repository ships
// (the stand-in heroine is one of them) and says which asset folder it uses.
TEST_F(LauncherProgramTest, FindsTheShippedFilesFromAnyFolder) {
  // lexically_normal folds any ".." by text alone, without looking at the disk, to give the
  // spelling the launcher is expected to print.
  const std::string repoAssets = fs::path(BRINDLEMOOR_TEST_ASSETS).lexically_normal().string();
  fs::create_directories(folder_ / "art");
  struct Case {
    std::vector<std::string> args;
    std::string assetsLine;
  };
  // The second case names an empty asset folder. The scene must still find its files, so the line
  // has to name both the chosen folder and the repository's one that fills the gaps.
  const Case cases[] = {
      {{}, "assets: " + repoAssets + "/"},
      {{"--assets", file("art")},
       "assets: " + file("art") + "/; the repository's files from " + repoAssets},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    std::vector<std::string> args = c.args;
    args.insert(args.end(),
                {"--scene", "Main_Screen", "--seconds", "0.2", "--screenshot", file("shot.png")});
    // The working directory is the test's own folder, so no path relative to the repository can
    // help the launcher here.
    const LauncherRun run = runHeadless(args, {folder_.string(), {}});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find(c.assetsLine + "\n"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("file not found"), std::string::npos) << run.output;
  }
}

// A sound device that cannot be opened is one line of ours; the sound
// library's own complaints stay out of the output.
TEST_F(LauncherProgramTest, ASoundDeviceThatCannotOpenIsOneLine) {
  // The place's SDL_AUDIODRIVER comes before the "dummy" fallback that LauncherProcess adds, so
  // this run really tries to open a device, and AUDIODEV names one that does not exist.
  const LauncherRun run =
      runHeadless({"--scene", "Level1", "--seconds", "2", "--screenshot", file("shot.png")},
                  {{}, {"SDL_AUDIODRIVER=alsa", "AUDIODEV=brindlemoor-no-such-device"}});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // The search goes through the raw output, not ownLines: the expected line starts with "W/audio",
  // which ownLines would drop as a log line.
  std::vector<std::string> aboutSound;
  std::istringstream in(run.output);
  for (std::string line; std::getline(in, line);)
    if (line.find("ALSA") != std::string::npos || line.find("audio") != std::string::npos)
      aboutSound.push_back(line);
  ASSERT_EQ(aboutSound.size(), 1u) << run.output;
  // rfind with position 0 tests for a prefix. The reason inside the parentheses is left open,
  // since its wording comes from the sound library.
  EXPECT_EQ(aboutSound[0].rfind("W/audio: cannot open the audio device (", 0), 0u) << aboutSound[0];
  EXPECT_NE(aboutSound[0].find("); sound stays silent"), std::string::npos) << aboutSound[0];
}

// What a run would write at its end is checked at its start: one line, and
// nothing is played.
TEST_F(LauncherProgramTest, AnOutputThatCannotBeWrittenStopsTheRunAtOnce) {
  // A folder that bears the screenshot's name exists but cannot be written as a file, which is the
  // third case.
  fs::create_directories(folder_ / "a-folder.png");
  struct Case {
    std::vector<std::string> args;
    std::string line;
  };
  // No file can be created under /proc, whoever runs the test, so these cases do not depend on
  // permissions. The first one gives a good screenshot path, which leaves --record as the sole
  // cause.
  const Case cases[] = {
      {{"--record", "/proc/nope/x.session", "--screenshot", file("shot.png")},
       "--record /proc/nope/x.session cannot be written: "},
      {{"--screenshot", "/proc/nope.png"}, "--screenshot /proc/nope.png cannot be written: "},
      {{"--screenshot", file("a-folder.png")},
       "--screenshot " + file("a-folder.png") + " cannot be written: it is a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--scene", "Main_Screen", "--seconds", "0.2"});
    const LauncherRun run = runHeadless(args);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    const std::vector<std::string> lines = ownLines(run.output);
    // back() on an empty vector is undefined, so an empty output has to end the test here.
    ASSERT_FALSE(lines.empty()) << run.output;
    // The complaint must be the last of the launcher's own lines; others may come before it.
    EXPECT_EQ(lines.back().rfind(c.line, 0), 0u) << lines.back();
    // The scene line is printed when a scene starts, so its absence shows that the run stopped
    // before playing.
    EXPECT_EQ(run.output.find("scene Main_Screen"), std::string::npos) << "nothing is played";
  }
}

// How many lines a file holds now.
size_t linesIn(const std::string& path) {
  // A file that does not exist yet counts as 0 lines, so a caller can poll before the launcher has
  // created it. A last line without its newline is counted too.
  std::ifstream in(path);
  size_t lines = 0;
  for (std::string line; std::getline(in, line);) ++lines;
  return lines;
}

// A recording is written as it goes: a run killed mid-way (as a crash ends
// it) leaves a session that plays to its last frame, and still matches.
TEST_F(LauncherProgramTest, AKilledRecordingKeepsWhatWasPlayed) {
  const std::string session = file("killed.session");
  // An hour of play is asked for so that the kill, not the end of the run, is what stops the
  // recording.
  LauncherProcess recording({"--headless", "--frame-size", "48x64", "--scene", "Main_Screen",
                             "--seconds", "3600", "--record", session,
                             "--writable_path=" + file("data")});
  // The head and two checksums, a second of play each.
  for (int wait = 0; wait < 600 && linesIn(session) < 3; ++wait) ::usleep(50 * 1000);
  // The loop above waits at most 600 times 50 ms, about 30 s. SIGKILL cannot be caught, so the
  // launcher gets no chance to write an end line.
  recording.finishWith(SIGKILL);
  ASSERT_GE(linesIn(session), 3u);
  std::ifstream in(session);
  std::string head;
  // The first line of a session is its head, which must already carry what a replay needs to set
  // up the same run.
  std::getline(in, head);
  EXPECT_NE(head.find(R"("frame_size":[48,64])"), std::string::npos) << head;
  EXPECT_NE(head.find(R"("scene":"Main_Screen")"), std::string::npos) << head;

  // No scene is named: it comes from the session's head. runHeadless asks for 48x64, the recorded
  // size, so the frames can be compared.
  const LauncherRun replay = runHeadless({"--replay", session, "--screenshot", file("shot.png")});
  EXPECT_EQ(replay.exitCode, 0) << replay.output;
  const size_t cut =
      replay.output.find("replay: the recording was cut short; it plays to its last frame, ");
  EXPECT_NE(cut, std::string::npos) << replay.output;
  EXPECT_NE(replay.output.find("replay matches: "), std::string::npos) << replay.output;
  EXPECT_EQ(readShot(file("shot.png")).width, 48);
}

// Ctrl-C ends a headless run as its last frame would: screenshot and all.
TEST_F(LauncherProgramTest, AHeadlessRunStopsWhenAskedTo) {
  // The process is held directly, since runHeadless would return only after the end and leave
  // nothing to signal.
  LauncherProcess run({"--headless", "--frame-size", "48x64", "--scene", "Level1", "--seconds",
                       "3600", "--screenshot", file("shot.png"),
                       "--writable_path=" + file("data")});
  // This waits for 10 s of play, allowing 120 s of real time. If it fails, the destructor of `run`
  // still stops the launcher.
  ASSERT_TRUE(run.waitFor("t=10 of 3600 s played", 120)) << run.output();
  const LauncherRun stopped = run.finishWith(SIGINT);
  // An exit code of 0 proves the launcher handled SIGINT: a process killed by the signal would
  // leave -1 here.
  EXPECT_EQ(stopped.exitCode, 0) << stopped.output;
  EXPECT_NE(stopped.output.find("asked to stop at t="), std::string::npos) << stopped.output;
  EXPECT_EQ(readShot(file("shot.png")).width, 48);
}

TEST_F(LauncherProgramTest, AFolderForTheSettingsThatCannotBeUsedIsSaidOnce) {
  std::ofstream(file("a-file")) << "not a folder";
  const std::string missingTop = "/nonexistent-" + std::to_string(::getpid());
  // The first folder would have to lie inside a regular file. The second would need a new folder
  // at the root of the file system; the process id in its name makes it unlikely to exist already.
  const std::string cases[] = {file("a-file") + "/settings", missingTop + "/w"};
  // The throw-away folder that stands in is made here, and must be gone after.
  fs::create_directories(folder_ / "tmp");
  const LaunchPlace place{{}, {"TMPDIR=" + file("tmp")}};
  for (const std::string& folder : cases) {
    SCOPED_TRACE(folder);
    const LauncherRun run =
        runLauncher({"--headless", "--frame-size", "48x64", "--seconds", "0.5", "--screenshot",
                     file("shot.png"), "--writable_path=" + folder, "--scene", "Main_Screen"},
                    place);
    // An unusable settings folder does not stop the run: it plays on, writes its screenshot and
    // succeeds.
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::string said = "the writable folder " + folder + " cannot be used";
    const size_t first = run.output.find(said);
    ASSERT_NE(first, std::string::npos) << run.output;
    EXPECT_NE(run.output.find("settings will not be kept\n", first), std::string::npos);
    // The search resumes one character past the first hit, so a second copy of the message
    // anywhere later fails the test.
    EXPECT_EQ(run.output.find(said, first + 1), std::string::npos) << "said once\n" << run.output;
    EXPECT_TRUE(fs::is_empty(folder_ / "tmp")) << "the throw-away folder is removed at exit";
  }
  EXPECT_FALSE(fs::exists(missingTop)) << "no folder is made at the top of the file system";
  // Neither "new" nor "new/settings" exists, so the launcher has to make both levels.
  const LauncherRun made =
      runLauncher({"--headless", "--frame-size", "48x64", "--seconds", "0.2", "--screenshot",
                   file("shot.png"), "--writable_path=" + file("new/settings")});
  EXPECT_EQ(made.exitCode, 0) << made.output;
  EXPECT_TRUE(fs::is_directory(folder_ / "new/settings")) << "a missing folder is made";
}

TEST_F(LauncherProgramTest, DumpsTheRunningScenesTreeAtTheEnd) {
  const LauncherRun run = runHeadless({"--scene", "Main_Screen", "--seconds", "1", "--screenshot",
                                       file("shot.png"), "--dump-tree"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  expectInOrder(run.output,
                {"the running scene's nodes:", "engine::Scene at (0, 0) 768x1024 z=0 visible"});
  // The line break and two spaces pin the depth: Main_Screen must be listed one level below the
  // scene, not merely somewhere in the tree.
  EXPECT_NE(run.output.find("\n  Main_Screen at (0, 0) "), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("'mainscreen_play.png' at ("), std::string::npos) << run.output;
}

TEST_F(LauncherProgramTest, WritesANumberedSeriesAndSaysHowALongRunGoes) {
  // In 21 s, shots every 5 s fall at 5, 10, 15 and 20, hence four numbered files and no fifth,
  // which would be due at 25. The test does not make the "shots" folder; the launcher has to.
  const LauncherRun run = runHeadless({"--scene", "Main_Screen", "--seconds", "21", "--screenshot",
                                       file("shots/home.png"), "--screenshot-every", "5"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  for (int n = 1; n <= 4; ++n) {
    const fs::path shot = folder_ / ("shots/home-000" + std::to_string(n) + ".png");
    EXPECT_EQ(readShot(shot).width, 48) << shot;
  }
  EXPECT_FALSE(fs::exists(folder_ / "shots/home-0005.png"));
  // The plain name is kept for the picture of the run's end, beside the numbered ones.
  EXPECT_TRUE(fs::exists(folder_ / "shots/home.png"));
  // Progress is told every 10 s of play, so 21 s give two such lines, and the summary must follow
  // them.
  expectInOrder(run.output,
                {"t=10 of 21 s played (Main_Screen)", "t=20 of 21 s played (Main_Screen)",
                 "headless run of 21.00 s; screenshot: " + file("shots/home.png")});
}

}  // namespace
}  // namespace desktop::testing
