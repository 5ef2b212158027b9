/*
 * Runs a command as a child and collects its output in an anonymous memory file that both
 * processes share. The exit status is reaped once and remembered, and every later question about
 * the child is answered from it.
 */
#include "display/process.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "support/eventually.h"

namespace beltsim {

Process::Process(std::vector<std::string> command, std::vector<std::string> environment,
                 const std::vector<int>& closed)
    : output_(memfd_create("output", MFD_CLOEXEC)), id_(fork()) {
  if (id_ < 0) throw std::runtime_error("Cannot start " + command.front());
  if (id_ > 0) return;

  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // The copies survive exec, while the original descriptor closes by itself.
  dup2(output_, STDOUT_FILENO);
  dup2(output_, STDERR_FILENO);
  for (const int descriptor : closed) close(descriptor);
  // putenv() keeps the pointer, so the strings must live until exec.
  for (std::string& change : environment) putenv(change.data());
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  execvp(arguments.front(), arguments.data());
  // Leaves without running the exit handlers copied from the test.
  _exit(EXIT_FAILURE);
}

Process::~Process() {
  // If SIGTERM was enough, the second round does nothing.
  for (const int number : {SIGTERM, SIGKILL}) {
    signal(number);
    awaitExit();
  }
  close(output_);
}

void Process::signal(int number) const {
  // Once reaped, the id may belong to another process.
  if (!status_) kill(id_, number);
}

bool Process::isRunning() {
  int status = 0;
  if (!status_ && waitpid(id_, &status, WNOHANG) == id_) status_ = status;
  return !status_;
}

std::optional<int> Process::awaitExit() {
  if (!eventually([this] { return !isRunning(); }) || !WIFEXITED(*status_)) return std::nullopt;
  return WEXITSTATUS(*status_);
}

std::vector<std::string> Process::lines() const {
  // Opening it anew gives a separate read position, so the child's writing is not disturbed.
  std::ifstream text("/proc/self/fd/" + std::to_string(output_));
  std::vector<std::string> lines;
  // An unfinished last line is dropped: "a\nbc" gives only "a".
  for (std::string line; std::getline(text, line) && !text.eof();) lines.push_back(line);
  return lines;
}

}  // namespace beltsim
