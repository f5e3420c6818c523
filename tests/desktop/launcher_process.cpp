/*
 * Starts a program with stdout and stderr joined in one pipe and gathers its output until it ends.
 * The constructor stores the process id and the pipe's reading end; readSome does the reading, and
 * waitFor and finishWith both loop on it. finishWith drains the pipe, collects the exit status and
 * clears the id, so a process is waited for once. The destructor takes the same path for a process
 * still held.
 */
#include "launcher_process.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

extern char** environ;

namespace desktop::testing {
namespace {

std::string nameOf(const std::string& variable) {
  return variable.substr(0, variable.find('='));
}

}  // namespace

LauncherProcess::LauncherProcess(const std::vector<std::string>& arguments,
                                 const LaunchPlace& place)
    : LauncherProcess(DESKTOP_LAUNCHER, arguments, place) {}

LauncherProcess::LauncherProcess(const std::string& program,
                                 const std::vector<std::string>& arguments,
                                 const LaunchPlace& place) {
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  // argv points into the strings of `words`, so `words` must be complete before this loop and stay
  // unchanged until the spawn. The same holds for envp and `variables`.
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  // The VM handles its own SIGSEGV (safepoints, null checks); sanitizers must let it.
  // The place's own variables first: the first of a name is the one that counts.
  std::vector<std::string> variables = place.variables;
  for (const char* fallback :
       {"ASAN_OPTIONS=handle_segv=0:allow_user_segv_handler=1:detect_leaks=0:use_sigaltstack=0",
        "SDL_AUDIODRIVER=dummy"})
    variables.emplace_back(fallback);
  for (char** v = environ; *v; ++v) {
    bool overridden = false;
    for (const std::string& set : variables) overridden = overridden || nameOf(set) == nameOf(*v);
    if (!overridden) variables.emplace_back(*v);
  }
  std::vector<char*> envp;
  for (std::string& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);

  int pipeEnds[2];
  // A failed pipe or spawn leaves pid_ and out_ at -1: started() is false and finish() returns
  // exit code -1 with no output.
  if (::pipe(pipeEnds) != 0) return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  if (!place.workingDirectory.empty())
    posix_spawn_file_actions_addchdir_np(&actions, place.workingDirectory.c_str());
  pid_t pid = 0;
  const int spawned = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  // This process must close its writing end too, or read would never report the end of the output.
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);
  if (spawned != 0) {
    ::close(pipeEnds[0]);
    return;
  }
  pid_ = pid;
  out_ = pipeEnds[0];
}

LauncherProcess::~LauncherProcess() {
  if (pid_ > 0) finish(true);
}

bool LauncherProcess::readSome(int timeoutMilliseconds) {
  if (out_ < 0) return false;
  pollfd ready{out_, POLLIN, 0};
  // A timeout counts as "still open", so callers simply ask again; false means the pipe has ended.
  if (::poll(&ready, 1, timeoutMilliseconds) <= 0) return true;
  char buffer[4096];
  const ssize_t n = ::read(out_, buffer, sizeof buffer);
  if (n > 0) output_.append(buffer, static_cast<size_t>(n));
  if (n == 0 || (n < 0 && errno != EINTR)) {
    ::close(out_);
    out_ = -1;
    return false;
  }
  return true;
}

bool LauncherProcess::waitFor(const std::string& text, double seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (output_.find(text) == std::string::npos) {
    if (std::chrono::steady_clock::now() > until || !readSome(100)) break;
  }
  return output_.find(text) != std::string::npos;
}

LauncherRun LauncherProcess::finish(bool askToClose) {
  return finishWith(askToClose ? SIGTERM : 0);
}

LauncherRun LauncherProcess::finishWith(int signal) {
  LauncherRun run;
  if (pid_ <= 0) return run;
  if (signal != 0) ::kill(pid_, signal);
  // The output is drained before waitpid: a program blocked on a full pipe would never exit.
  while (readSome(-1)) {
  }
  int status = 0;
  // An end by signal is no exit, so exitCode stays -1.
  if (::waitpid(pid_, &status, 0) == pid_ && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  pid_ = -1;
  run.output = output_;
  return run;
}

LauncherRun runLauncher(const std::vector<std::string>& arguments, const LaunchPlace& place) {
  LauncherProcess process(arguments, place);
  return process.finish(false);
}

void expectInOrder(const std::string& output, const std::vector<std::string>& lines) {
  size_t at = 0;
  for (const std::string& line : lines) {
    const size_t found = output.find(line + "\n", at);
    // A failed ASSERT leaves this helper, not the test that called it.
    ASSERT_NE(found, std::string::npos) << "missing after offset " << at << ": " << line << "\n"
                                        << output;
    at = found + line.size();
  }
}

}  // namespace desktop::testing
