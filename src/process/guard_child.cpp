// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "process/guard_child.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>

#include "text/ascii.h"

// Only system calls below this line: this code runs between fork and exec, or
// as the guard, in a copy of a multithreaded program.

namespace punchtally::process {

namespace {

constexpr int MAX_FOLDER_DEPTH = 48;
constexpr int MAX_SIGNALLED = 1024;
constexpr long POLL_MILLISECONDS = 50;
// The pause between two looks at the tree while it ends grows from the
// first to the longest: a tree that ends at once (the browser already quit)
// is seen gone at once, and a slow one costs few scans of /proc.
constexpr long FIRST_STEP_MILLISECONDS = 1;
constexpr long STEP_MILLISECONDS = 10;
constexpr int EXEC_FAILED_STATUS = 127;

struct LinuxDirent64 {
  ino64_t d_ino;
  off64_t d_off;
  unsigned short d_reclen;
  unsigned char d_type;
  char d_name[1];
};

bool is_dot_or_dot_dot(const char* name) {
  return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

long now_milliseconds() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000 + now.tv_nsec / 1000000;
}

void sleep_milliseconds(long milliseconds) {
  timespec pause{0, milliseconds * 1000000};
  while (::nanosleep(&pause, &pause) != 0 && errno == EINTR) {
  }
}

// Writes `value` in decimal at `out`, returns the end.
char* append_decimal(char* out, long value) {
  char digits[24];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value > 0);
  while (count > 0) {
    *out++ = digits[--count];
  }
  return out;
}

char* append_text(char* out, const char* text) {
  while (*text != '\0') {
    *out++ = *text++;
  }
  return out;
}

// The parent id of a process from /proc/<pid>/stat, or -1. The command name
// in parentheses may hold spaces and ')', and every field after it is a
// number, so the parent id follows the last ')' of the first bytes.
pid_t parent_of(long pid) {
  char path[48];
  char* end = append_text(path, "/proc/");
  end = append_decimal(end, pid);
  end = append_text(end, "/stat");
  *end = '\0';
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    return -1;
  }
  char text[256];
  const ssize_t length = ::read(fd, text, sizeof text);
  ::close(fd);
  if (length <= 0) {
    return -1;
  }
  ssize_t close = -1;
  for (ssize_t index = 0; index < length; ++index) {
    if (text[index] == ')') {
      close = index;
    }
  }
  // ") S 1234": state at close + 2, parent from close + 4.
  ssize_t index = close + 4;
  if (close < 0 || index >= length) {
    return -1;
  }
  long parent = 0;
  for (; index < length && is_ascii_digit(text[index]); ++index) {
    parent = parent * 10 + static_cast<long>(ascii_digit_value(text[index]));
  }
  return static_cast<pid_t>(parent);
}

// Calls `visit` for every process whose parent is `parent`. This kernel may
// lack /proc/<pid>/task/<tid>/children, so /proc is scanned.
template <class Visit>
void for_each_child(pid_t parent, Visit visit) {
  const int proc = ::open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (proc < 0) {
    return;
  }
  char buffer[2048];
  long length = 0;
  while ((length = ::syscall(SYS_getdents64, proc, buffer, sizeof buffer)) > 0) {
    for (long offset = 0; offset < length;) {
      const auto* entry = reinterpret_cast<const LinuxDirent64*>(buffer + offset);
      offset += entry->d_reclen;
      long pid = 0;
      const char* digit = entry->d_name;
      for (; is_ascii_digit(*digit); ++digit) {
        pid = pid * 10 + static_cast<long>(ascii_digit_value(*digit));
      }
      if (*digit == '\0' && pid > 0 && parent_of(pid) == parent) {
        visit(static_cast<pid_t>(pid));
      }
    }
  }
  ::close(proc);
}

// Reaps every ended child; returns false once no child at all is left, which
// for a subreaper means that no descendant is left.
bool reap_and_check_children(pid_t watched, int& watched_status, bool& watched_ended) {
  for (;;) {
    int status = 0;
    const pid_t pid = ::waitpid(-1, &status, WNOHANG);
    if (pid > 0) {
      if (pid == watched) {
        watched_status = status;
        watched_ended = true;
      }
      continue;
    }
    if (pid == 0) {
      return true;
    }
    if (errno == EINTR) {
      continue;
    }
    return errno != ECHILD;
  }
}

bool remove_entries(int folder, int depth) {
  bool complete = true;
  for (;;) {
    ::lseek(folder, 0, SEEK_SET);
    bool removed = false;
    bool seen = false;
    char buffer[2048];
    long length = 0;
    while ((length = ::syscall(SYS_getdents64, folder, buffer, sizeof buffer)) > 0) {
      for (long offset = 0; offset < length;) {
        const auto* entry = reinterpret_cast<const LinuxDirent64*>(buffer + offset);
        offset += entry->d_reclen;
        if (is_dot_or_dot_dot(entry->d_name)) {
          continue;
        }
        seen = true;
        if (::unlinkat(folder, entry->d_name, 0) == 0) {
          removed = true;
          continue;
        }
        if (errno != EISDIR || depth >= MAX_FOLDER_DEPTH) {
          complete = false;
          continue;
        }
        const int inner = ::openat(folder, entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (inner >= 0) {
          complete = remove_entries(inner, depth + 1) && complete;
          ::close(inner);
        }
        if (::unlinkat(folder, entry->d_name, AT_REMOVEDIR) == 0) {
          removed = true;
        } else {
          complete = false;
        }
      }
    }
    // Removing entries while reading a folder may make the reading skip some,
    // so it is read again until a pass finds nothing left or removes nothing.
    if (!seen) {
      return complete;
    }
    if (!removed) {
      return false;
    }
    complete = true;
  }
}

// Closes every descriptor from 3 up except those in `keep`.
void close_other_descriptors(int first_kept, int second_kept, int third_kept) {
  int keep[3] = {first_kept, second_kept, third_kept};
  for (int outer = 0; outer < 3; ++outer) {
    for (int inner = outer + 1; inner < 3; ++inner) {
      if (keep[inner] < keep[outer]) {
        const int swap = keep[inner];
        keep[inner] = keep[outer];
        keep[outer] = swap;
      }
    }
  }
  unsigned int from = 3;
  for (const int fd : keep) {
    if (fd < static_cast<int>(from)) {
      continue;
    }
    if (static_cast<unsigned int>(fd) > from) {
      ::syscall(SYS_close_range, from, static_cast<unsigned int>(fd) - 1, 0U);
    }
    from = static_cast<unsigned int>(fd) + 1;
  }
  ::syscall(SYS_close_range, from, ~0U, 0U);
}

void set_disposition(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  ::sigaction(signal, &action, nullptr);
}

// The program's handlers would run its code in the guard, so every signal
// starts from its default; the terminal's signals are then ignored, because
// the guard must outlive the program to clean up after it.
void reset_signals_for_guard() {
  for (int signal = 1; signal < NSIG; ++signal) {
    if (signal != SIGKILL && signal != SIGSTOP) {
      set_disposition(signal, SIG_DFL);
    }
  }
  set_disposition(SIGHUP, SIG_IGN);
  set_disposition(SIGINT, SIG_IGN);
  set_disposition(SIGQUIT, SIG_IGN);
  set_disposition(SIGPIPE, SIG_IGN);
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
}

[[noreturn]] void exec_program(const GuardPlan& plan, pid_t guard) {
  // The program's id and, if it cannot be executed, the reason go through the
  // report pipe from this one process, so they arrive in that order. Written
  // by the guard instead, the id could follow a quickly failed execve's reason.
  const pid_t self = ::getpid();
  [[maybe_unused]] const ssize_t announced = ::write(plan.report, &self, sizeof self);
  set_disposition(SIGHUP, SIG_DFL);
  set_disposition(SIGINT, SIG_DFL);
  set_disposition(SIGQUIT, SIG_DFL);
  set_disposition(SIGPIPE, SIG_DFL);
  // Its own process group lets the guard signal the program and every
  // descendant that stays in the group with one call.
  ::setpgid(0, 0);
  // The guard is single-threaded, so the death of its thread is its death.
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (::getppid() != guard) {
    ::_exit(EXEC_FAILED_STATUS);
  }
  if (plan.held >= 0) {
    ::fcntl(plan.held, F_SETFD, 0);
  }
  ::execve(plan.executable, plan.argv, plan.envp);
  const int error = errno;
  [[maybe_unused]] const ssize_t written = ::write(plan.report, &error, sizeof error);
  ::_exit(EXEC_FAILED_STATUS);
}

// SIGTERM to the program's group and to each child as it appears (orphans of
// the tree become the guard's children), until no child is left or the grace
// has passed; then SIGKILL in the same way until no child is left.
void stop_tree(pid_t program, long grace_milliseconds, int& program_status, bool& program_ended) {
  pid_t signalled[MAX_SIGNALLED];
  int signalled_count = 0;
  const pid_t self = ::getpid();
  // Once the program is reaped its id may be reused, so its group is signalled
  // only before that; its orphans are the guard's children by then anyway.
  if (!program_ended) {
    ::kill(-program, SIGTERM);
  }
  const long deadline = now_milliseconds() + grace_milliseconds;
  long step = FIRST_STEP_MILLISECONDS;
  const auto pause = [&step] {
    sleep_milliseconds(step);
    step = step * 2 < STEP_MILLISECONDS ? step * 2 : STEP_MILLISECONDS;
  };
  while (reap_and_check_children(program, program_status, program_ended) && now_milliseconds() < deadline) {
    for_each_child(self, [&](pid_t child) {
      for (int index = 0; index < signalled_count; ++index) {
        if (signalled[index] == child) {
          return;
        }
      }
      ::kill(child, SIGTERM);
      if (signalled_count < MAX_SIGNALLED) {
        signalled[signalled_count++] = child;
      }
    });
    pause();
  }
  while (reap_and_check_children(program, program_status, program_ended)) {
    if (!program_ended) {
      ::kill(-program, SIGKILL);
    }
    for_each_child(self, [](pid_t child) { ::kill(child, SIGKILL); });
    pause();
  }
}

int exit_code_of(int status) {
  if (WIFEXITED(status)) {
    return WEXITSTATUS(status);
  }
  return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : 1;
}

}  // namespace

bool remove_folder_tree(const char* path) noexcept {
  const int folder = ::open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folder < 0) {
    return errno == ENOENT;
  }
  const bool complete = remove_entries(folder, 0);
  ::close(folder);
  return ::rmdir(path) == 0 && complete;
}

void run_guard(const GuardPlan& plan) noexcept {
  ::dup2(plan.null_device, STDIN_FILENO);
  ::dup2(plan.null_device, STDOUT_FILENO);
  ::dup2(plan.null_device, STDERR_FILENO);
  close_other_descriptors(plan.control, plan.report, plan.held);
  reset_signals_for_guard();
  // Its own process group keeps the guard out of the signals that a terminal
  // or a shell sends to the program's job (Ctrl-C, a hang-up, a kill of the
  // job), which end the program it watches. It stays in the program's
  // session: a session of its own is also a scheduling group of its own
  // (the kernel's autogroup), in which the browser's whole tree gets one
  // process's share of a busy processor, and starts several times slower.
  ::setpgid(0, 0);
  ::prctl(PR_SET_CHILD_SUBREAPER, 1);
  const pid_t guard = ::getpid();

  const pid_t program = ::fork();
  if (program == 0) {
    exec_program(plan, guard);
  }
  if (program < 0) {
    ::_exit(EXEC_FAILED_STATUS);
  }
  ::close(plan.report);

  int program_status = 0;
  bool program_ended = false;
  for (;;) {
    pollfd watch{plan.control, POLLIN, 0};
    const int ready = ::poll(&watch, 1, POLL_MILLISECONDS);
    if (ready > 0) {
      char ignored[64];
      const ssize_t length = ::read(plan.control, ignored, sizeof ignored);
      if (length == 0 || (length < 0 && errno != EINTR && errno != EAGAIN)) {
        break;
      }
    }
    reap_and_check_children(program, program_status, program_ended);
    if (program_ended) {
      break;
    }
  }
  const bool ended_on_its_own = program_ended;
  stop_tree(program, plan.grace_milliseconds, program_status, program_ended);
  const bool removed = plan.cleanup_folder == nullptr || remove_folder_tree(plan.cleanup_folder);
  if (ended_on_its_own) {
    ::_exit(exit_code_of(program_status));
  }
  ::_exit(removed ? 0 : 1);
}

}  // namespace punchtally::process
