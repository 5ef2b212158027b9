/*
 * Runs a piece of a test in a forked child and brings back its words and its end, with two helpers
 * that the child may call to restrict itself first. The words travel through a pipe and the kind
 * of end through the exit status. Whatever the helpers cannot arrange is thrown as Unarranged,
 * which inChild() turns into an exit code of its own, so that the test can tell it from a failure.
 */
#include "bake/child_process.h"

#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace beltsim {
namespace {

// Must differ from 0 and 1, the codes for work that returned and work that threw.
constexpr int kUnarrangedCode = 77;

// One write may take only part of the text, so the loop goes on from what was sent. An interrupted
// call is tried again; any other failure ends the sending without a word.
void sendAll(int descriptor, const std::string& text) {
  for (std::size_t sent = 0; sent < text.size();) {
    const ssize_t written = ::write(descriptor, text.data() + sent, text.size() - sent);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    sent += static_cast<std::size_t>(written);
  }
}

// Reads until the end of the pipe, which comes only once every copy of its writing end is closed.
// The parent must therefore close its own copy first, or it would wait for ever.
std::string receiveAll(int descriptor) {
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return text;
    text.append(buffer, static_cast<std::size_t>(got));
  }
}

// Reads errno, so it has to be called right after the call that failed.
[[noreturn]] void refuse(const std::string& what) { throw Unarranged(what + ": " + std::strerror(errno)); }

void writeTo(const char* file, const std::string& text) {
  std::ofstream out(file);
  out << text;
  // The text may sit in the stream's buffer until now, so a refused write may show only after the
  // close.
  out.close();
  if (!out) refuse(std::string("cannot write ") + file);
}

// A read-only bind mount keeps the flags of the mount below it, which a namespace of a user's own may not
// change.
unsigned long mountFlagsOf(const std::filesystem::path& folder) {
  struct statvfs facts {};
  if (::statvfs(folder.c_str(), &facts) != 0) refuse("cannot look at " + folder.string());
  // What statvfs reports and what mount takes are two sets of flags whose values do not all agree,
  // so they are translated one by one.
  const std::pair<unsigned long, unsigned long> kept[] = {
      {ST_NOSUID, MS_NOSUID},   {ST_NODEV, MS_NODEV},           {ST_NOEXEC, MS_NOEXEC},
      {ST_NOATIME, MS_NOATIME}, {ST_NODIRATIME, MS_NODIRATIME}, {ST_RELATIME, MS_RELATIME}};
  unsigned long flags = 0;
  for (const auto& [seen, given] : kept) {
    if ((facts.f_flag & seen) != 0) flags |= given;
  }
  return flags;
}

}  // namespace

ChildEnd inChild(const std::function<std::string()>& work) {
  int channel[2];
  if (::pipe(channel) != 0) throw std::runtime_error("no pipe");
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("no child");
  if (child == 0) {
    ::close(channel[0]);
    int code = 0;
    std::string said;
    // Unarranged is itself a std::exception, so its handler has to come first, or it would end
    // with code 1.
    try {
      said = work();
    } catch (const Unarranged& why) {
      said = why.what();
      code = kUnarrangedCode;
    } catch (const std::exception& error) {
      said = error.what();
      code = 1;
    }
    sendAll(channel[1], said);
    // Neither the test's own clean-up nor the leak check is the child's to run.
    ::_exit(code);
  }
  ::close(channel[1]);
  // Read before waiting: a pipe holds only so much, and a child with more to say would block in
  // its write while the parent waited for it to end.
  ChildEnd end{.said = receiveAll(channel[0])};
  ::close(channel[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) end.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) end.signal = WTERMSIG(status);
  // False after a signal too, since an empty exitCode equals no number.
  end.unarranged = end.exitCode == kUnarrangedCode;
  return end;
}

void seeReadOnly(const std::vector<std::filesystem::path>& folders) {
  // Taken before the new user namespace, in which the process has no mapped ids until the maps are
  // written.
  const uid_t user = ::geteuid();
  const gid_t group = ::getegid();
  if (::unshare(CLONE_NEWNS) != 0) {
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) refuse("no mount namespace");
    // Without privileges the kernel accepts a gid_map only after setgroups has been denied, so
    // this comes first. Each map then makes one outside id root inside: for user 1000 the line is
    // "0 1000 1".
    writeTo("/proc/self/setgroups", "deny");
    writeTo("/proc/self/uid_map", "0 " + std::to_string(user) + " 1");
    writeTo("/proc/self/gid_map", "0 " + std::to_string(group) + " 1");
  }
  // So that nothing done here reaches the mounts that the test sees.
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    refuse("cannot keep the mounts apart");
  }
  for (const std::filesystem::path& folder : folders) {
    const unsigned long flags = mountFlagsOf(folder);
    // Linux ignores the read-only flag while it makes a bind mount, so the folder is first bound
    // onto itself and then remounted read-only.
    if (::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
        ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY | flags, nullptr) != 0) {
      refuse("cannot mount " + folder.string() + " read-only");
    }
  }
}

void keepToPermissions() {
  // This version spreads the rights over two words of 32 bits, hence the array of two. A pid of 0
  // means the caller itself.
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct rights[2]{};
  if (::syscall(SYS_capget, &header, rights) != 0) refuse("cannot read the process's rights");
  for (const int right : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
    rights[right / 32].effective &= ~(1U << (right % 32));
  }
  if (::syscall(SYS_capset, &header, rights) != 0) refuse("cannot give up the process's rights");
}

}  // namespace beltsim
