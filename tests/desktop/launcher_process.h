#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace desktop::testing {

struct LauncherRun {
  int exitCode = -1;
  std::string output;  // stdout and stderr together
};

// Where and with what the launcher runs, beside this process's environment.
struct LaunchPlace {
  std::string workingDirectory;        // empty: this process's
  std::vector<std::string> variables;  // "NAME=value", over the inherited ones
};

// The launcher as a program of its own, its output read as it comes.
class LauncherProcess {
 public:
  LauncherProcess(const std::vector<std::string>& arguments, const LaunchPlace& place = {});
  // Another program (looked up on PATH), run the same way.
  LauncherProcess(const std::string& program, const std::vector<std::string>& arguments,
                  const LaunchPlace& place);
  ~LauncherProcess();
  LauncherProcess(const LauncherProcess&) = delete;
  LauncherProcess& operator=(const LauncherProcess&) = delete;

  bool started() const { return pid_ > 0; }
  // False once its output has ended (it closed it, or ended).
  bool running() const { return out_ >= 0; }
  // Reads until the output holds `text` (true) or `seconds` pass or it ends.
  bool waitFor(const std::string& text, double seconds);
  // Asks it to close (as a desktop's close does), reads to the end and waits.
  LauncherRun finish(bool askToClose);
  // Sends it `signal` (SIGKILL: a crash), reads to the end and waits.
  LauncherRun finishWith(int signal);
  const std::string& output() const { return output_; }

 private:
  bool readSome(int timeoutMilliseconds);

  pid_t pid_ = -1;
  int out_ = -1;
  std::string output_;
};

// Runs the launcher with `arguments` and waits for it to end.
LauncherRun runLauncher(const std::vector<std::string>& arguments, const LaunchPlace& place = {});

// Fails unless each of `lines` comes, a whole line and in this order, in `output`.
void expectInOrder(const std::string& output, const std::vector<std::string>& lines);

}  // namespace desktop::testing
