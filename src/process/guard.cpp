// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "process/guard.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <system_error>
#include <thread>

#include "process/guard_child.h"
#include "process/process_error.h"

namespace punchtally::process {

namespace {

// The guard ends a moment after its tree; the pause between two looks
// grows from the first to the longest, so that a quick end is seen at once.
constexpr auto FIRST_REAP_POLL = std::chrono::milliseconds(1);
constexpr auto REAP_POLL = std::chrono::milliseconds(5);

// A descriptor that closes itself; the guard's plan needs descriptors above
// the standard streams, which it replaces with /dev/null.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() { reset(); }
  // Two copies would close the same number twice. Declaring the copy operations also leaves the
  // class without a move, so the functions below hand it on as a fresh temporary, which C++17
  // constructs in place.
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  void reset() {
    if (fd_ >= 0) {
      ::close(fd_);
      // Forgetting the number makes a second reset, or the destructor after a reset, do nothing;
      // by then the system may have given the number to another file.
      fd_ = -1;
    }
  }
  // Hands the descriptor to the caller, who must close it from now on.
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_ = -1;
};

// Reads errno as it stands, so it must follow the failed call directly, before anything else can
// change it.
[[noreturn]] void raise_errno(const char* what) {
  throw ProcessError(std::error_code(errno, std::generic_category()), what);
}

// Takes ownership of `fd` and returns a descriptor of at least 3. A negative `fd` is taken as the
// failure of the call that made it, whose errno is still in place.
Descriptor above_standard_streams(int fd, const char* what) {
  if (fd < 0) {
    raise_errno(what);
  }
  Descriptor original(fd);
  if (fd > STDERR_FILENO) {
    return Descriptor(original.release());
  }
  // Finds the lowest free number from 3 up, so descriptor 1 may become 3. The copy needs its own
  // close-on-exec flag, and `original` closes the low number on return.
  const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
  if (moved < 0) {
    raise_errno(what);
  }
  return Descriptor(moved);
}

struct Pipe {
  Descriptor read;
  Descriptor write;
};

Pipe make_pipe() {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) {
    raise_errno("Could not make a pipe for the guard process");
  }
  Descriptor read_end(ends[0]);
  Descriptor write_end(ends[1]);
  // Each release passes one end on just before it is checked. Braces evaluate from left to right,
  // so if moving the read end throws, `write_end` still owns the other and closes it.
  return {above_standard_streams(read_end.release(), "Could not make a pipe for the guard process"),
          above_standard_streams(write_end.release(), "Could not make a pipe for the guard process")};
}

// Reads up to `size` bytes; fewer only at the end of the stream.
std::size_t read_fully(int fd, void* data, std::size_t size) {
  auto* bytes = static_cast<char*>(data);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t length = ::read(fd, bytes + done, size - done);
    if (length > 0) {
      done += static_cast<std::size_t>(length);
    } else if (length == 0 || errno != EINTR) {
      // The end of the stream or a real error ends the reading with a short count, which the
      // caller must compare with the size it asked for; an interrupted read is tried again.
      break;
    }
  }
  return done;
}

// Builds the null-terminated array that the exec calls expect. The pointers lead into `texts`
// itself, so those strings must outlive the result and stay unchanged.
std::vector<char*> pointers_to(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  pointers.reserve(texts.size() + 1);
  for (std::string& text : texts) {
    pointers.push_back(text.data());
  }
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

std::unique_ptr<Guard> Guard::start(const GuardedLaunch& launch) {
  if (launch.arguments.empty()) {
    throw ProcessError(std::make_error_code(std::errc::invalid_argument), "No program given to the guard");
  }
  // The copies give pointers_to strings it may point into. All of this is prepared before the
  // fork, because the child of a process with several threads may only make async-signal-safe
  // calls, which rules out allocating memory.
  std::vector<std::string> arguments = launch.arguments;
  std::vector<std::string> environment = launch.environment;
  std::string cleanup = launch.cleanup_folder;
  const std::vector<char*> argv = pointers_to(arguments);
  const std::vector<char*> envp = pointers_to(environment);
  Pipe control = make_pipe();
  Pipe report = make_pipe();
  Descriptor null_device =
      above_standard_streams(::open("/dev/null", O_RDWR | O_CLOEXEC), "Could not open /dev/null for the guard process");

  GuardPlan plan;
  plan.executable = arguments.front().c_str();
  plan.argv = argv.data();
  plan.envp = envp.data();
  plan.cleanup_folder = cleanup.empty() ? nullptr : cleanup.c_str();
  plan.control = control.read.get();
  plan.report = report.write.get();
  plan.null_device = null_device.get();
  plan.held = launch.held_descriptor;
  plan.grace_milliseconds = static_cast<long>(launch.grace.count());

  const pid_t pid = ::fork();
  if (pid < 0) {
    raise_errno("Could not start the guard process");
  }
  // The child's path ends in run_guard; were that to return, the child would carry on below as a
  // second parent.
  if (pid == 0) {
    run_guard(plan);
  }
  // The parent must drop its own write end of the report pipe, or the reads below would never meet
  // the end of the stream and would block for good.
  control.read.reset();
  report.write.reset();
  // From here the Guard owns the control pipe's write end and the child, so leaving by an
  // exception also stops and reaps the guard process.
  std::unique_ptr<Guard> guard(new Guard(pid, control.write.release(), launch.grace));

  pid_t program = 0;
  // The first message on the report pipe is the program's process id; a shorter read means that
  // the pipe closed before one was sent.
  if (read_fully(report.read.get(), &program, sizeof program) != sizeof program) {
    guard->stop();
    throw ProcessError(std::make_error_code(std::errc::no_child_process),
                       "The guard process could not start " + arguments.front());
  }
  // The program's copy of the report pipe closes when it executes; before
  // that it sends the reason why it could not.
  int exec_error = 0;
  if (read_fully(report.read.get(), &exec_error, sizeof exec_error) == sizeof exec_error) {
    guard->stop();
    throw ProcessError(std::error_code(exec_error, std::generic_category()), "Could not start " + arguments.front());
  }
  // Reached only when no error number followed the process id.
  guard->program_ = lookup_process(program);
  return guard;
}

// If the process can't be looked up, the bare pid with 0 in the second field stands in, so that
// stop() still has an id to work with.
Guard::Guard(pid_t pid, int control, std::chrono::milliseconds grace)
    : pid_(pid), guard_(lookup_process(pid).value_or(ProcessId{pid, 0})), control_(control), grace_(grace) {}

Guard::~Guard() { stop(); }

// Never blocks on the process. A child can be reaped only once, so the status is kept and later
// calls answer from it without another waitpid.
std::optional<int> Guard::ended() {
  const std::lock_guard lock(mutex_);
  if (!status_) {
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      // Follows the shell's convention: exit code 3 stays 3, and an end by signal 9 becomes 137.
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
  }
  return status_;
}

// Closes the control pipe, then gives the guard the grace time plus `margin` to end before killing
// it. The mutex is held throughout, so a concurrent ended() waits until the stop is over.
void Guard::stop(std::chrono::milliseconds margin) noexcept {
  const std::lock_guard lock(mutex_);
  // A negative `control_` marks a stop already made, which lets the destructor follow an explicit
  // stop().
  if (control_ < 0) {
    return;
  }
  ::close(control_);
  control_ = -1;
  // ended() has already reaped the guard, so its pid may by now belong to another process and must
  // be neither waited for nor killed.
  if (status_) {
    return;
  }
  const auto deadline = std::chrono::steady_clock::now() + grace_ + margin;
  int status = 0;
  auto poll = FIRST_REAP_POLL;
  for (;;) {
    const pid_t reaped = ::waitpid(pid_, &status, WNOHANG);
    if (reaped == pid_ || (reaped < 0 && errno != EINTR)) {
      break;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      // The guard is not reaped yet, so its id still names it.
      stop_process_tree(guard_, std::chrono::milliseconds(0));
      ::kill(pid_, SIGKILL);
      // After SIGKILL the wait may block, since the end is certain to come; it repeats when
      // interrupted, so that no zombie is left.
      while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
      }
      break;
    }
    std::this_thread::sleep_for(poll);
    // The pauses run 1, 2, 4 and then 5 ms.
    poll = std::min(2 * poll, REAP_POLL);
  }
  // Kept so that ended() can still report the status after the stop.
  status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace punchtally::process
