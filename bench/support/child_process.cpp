/*
 * Runs the current executable as a child whose standard output is a pipe, collects the text until
 * the pipe ends, then reaps the child and judges its exit status.
 */
#include "child_process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {

std::optional<std::string> runThisProgram(const std::string& argument) {
  int out[2];
  if (pipe(out) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::string self = "/proc/self/exe", flag = argument;
  char* argv[] = {self.data(), flag.data(), nullptr};
  pid_t child = 0;
  const int failed = posix_spawn(&child, self.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's copy of the write end must go before reading, or the loop below would never see
  // the end.
  close(out[1]);
  std::string printed;
  char buffer[256];
  // Reading before waitpid keeps a child that fills the pipe from blocking forever.
  for (ssize_t n; !failed && (n = read(out[0], buffer, sizeof buffer)) > 0;)
    printed.append(buffer, size_t(n));
  close(out[0]);
  int status = 0;
  if (failed || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0)
    return std::nullopt;
  return printed;
}

}  // namespace bench
