// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "converter_run.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace punchtally::testing_support {

// Runs the report program in a forked child and gathers its exit status and its two output files
// into a ConverterRun. start_converter returns the pid, and finish_converter reaps it, so each
// started child needs one matching finish with the same launch; run_converter does both.
// run_converter_until drives a traced child from one system call stop to the next and asks
// PointWatch at each return whether the wanted moment has come, then sends the signal and lets the
// child end. The other functions make input reports, read files and tell whether the environment
// allows a run.
pid_t start_converter(const ConverterLaunch& launch) {
  std::vector<std::string> words{PUNCHTALLY_REPORT_PROGRAM};
  words.insert(words.end(), launch.args.begin(), launch.args.end());
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  // These pointers lead into the strings in words, so words must not change between here and exec.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  // Both paths are built before the fork, since the child may not allocate memory.
  const std::string out = (launch.log_folder / "converter.out").string();
  const std::string err = (launch.log_folder / "converter.err").string();

  const pid_t child = ::fork();
  // A failed fork's -1 goes back to the caller as well, not just a child's pid.
  if (child != 0) return child;
  // Only async-signal-safe calls from here to exec.
  const int out_fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int err_fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int in_fd = ::open("/dev/null", O_RDONLY);
  // The exit codes from 120 to 123 tell a failed set-up step from the program's own codes, and
  // why_not_without_proc relies on 122.
  if (out_fd < 0 || err_fd < 0 || in_fd < 0) _exit(120);
  ::dup2(in_fd, 0);
  ::dup2(out_fd, 1);
  ::dup2(err_fd, 2);
  if (launch.file_size_limit) {
    // Soft and hard limit are equal, and the limit survives exec. It counts for the two log files
    // too, as for any file the child writes.
    const rlimit limit{*launch.file_size_limit, *launch.file_size_limit};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(121);
  }
  // The order matters: the new namespace comes first, then its mounts are made private, so that
  // the tmpfs laid over /proc does not spread to the namespace of the test.
  if (launch.without_proc &&
      (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
       ::mount("none", "/proc", "tmpfs", 0, "size=4k") != 0)) {
    _exit(122);
  }
  // This makes the coming execv stop the child with SIGTRAP, the first stop that
  // run_converter_until waits for.
  if (launch.tracing == Tracing::ByTest && ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(123);
  ::execv(argv[0], argv.data());
  _exit(127);
}

namespace {

// Returns at a stop as well as at the end when the child is traced, so such callers must look at
// WIFSTOPPED first. A wait broken off by a signal is taken up again.
int wait_for(pid_t child) {
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) throw std::runtime_error("waitpid failed");
  }
  return status;
}

// Needs the status of an ended child, as the log files are complete only then. Just one of
// exit_code and signal is set; the other keeps its default.
ConverterRun ended_run(int status, const ConverterLaunch& launch) {
  ConverterRun run;
  if (WIFEXITED(status)) run.exit_code = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  run.out = file_contents(launch.log_folder / "converter.out");
  run.err = file_contents(launch.log_folder / "converter.err");
  return run;
}

// What a descriptor of the stopped child leads to; empty once it is closed.
std::string descriptor_target(pid_t child, std::uint64_t fd) {
  std::error_code error;
  return std::filesystem::read_symlink("/proc/" + std::to_string(child) + "/fd/" + std::to_string(fd), error).string();
}

// Some architectures have no plain renameat call, hence the check for the macro.
bool is_rename(std::uint64_t number) {
#ifdef SYS_renameat
  if (number == SYS_renameat) return true;
#endif
  return number == SYS_renameat2;
}

// Sees the system calls of one run go by and tells when the point is passed.
class PointWatch {
 public:
  // The links in /proc show resolved paths, so folder and report are resolved too; a path through
  // a symbolic link would otherwise never match.
  PointWatch(pid_t child, RunPoint point, const std::filesystem::path& folder, const std::filesystem::path& report)
      : child_(child),
        point_(point),
        folder_(std::filesystem::weakly_canonical(folder).string()),
        report_(std::filesystem::weakly_canonical(report).string()) {}

  // Called at each system call's return, with the number and arguments it
  // was entered with.
  bool passed(std::uint64_t number, const std::uint64_t* args, std::int64_t result) {
    // A failed call makes no moment, and past this line the result of an openat is a real
    // descriptor.
    if (result < 0) return false;
    switch (point_) {
      case RunPoint::ReportOpened:
        // An openat tells its descriptor in the result, while write and fsync below have it as
        // their first argument.
        return number == SYS_openat && descriptor_target(child_, static_cast<std::uint64_t>(result)) == report_;
      case RunPoint::TemporaryOpened:
        return number == SYS_openat && in_folder(static_cast<std::uint64_t>(result));
      case RunPoint::FirstWrite:
        return number == SYS_write && in_folder(args[0]);
      case RunPoint::FileSynced:
        return number == SYS_fsync && in_folder(args[0]);
      case RunPoint::TemporaryNamed:
        // No path is compared here: the first linkat that succeeds counts.
        return number == SYS_linkat;
      case RunPoint::Renamed:
        return is_rename(number);
      case RunPoint::FolderSynced:
        return number == SYS_fsync && descriptor_target(child_, args[0]) == folder_;
    }
    return false;
  }

 private:
  // A file in the folder, named or not; the folder itself is not one.
  bool in_folder(std::uint64_t fd) const { return descriptor_target(child_, fd).rfind(folder_ + "/", 0) == 0; }

  pid_t child_;
  RunPoint point_;
  std::string folder_;
  std::string report_;
};

}  // namespace

ConverterRun finish_converter(pid_t child, const ConverterLaunch& launch) { return ended_run(wait_for(child), launch); }

InterruptedRun run_converter_until(const ConverterLaunch& launch, RunPoint point, const std::filesystem::path& folder,
                                   const std::filesystem::path& report, int signal_number) {
  if (launch.tracing != Tracing::ByTest) throw std::logic_error("the launch must let the test trace the child");
  const pid_t child = start_converter(launch);
  int status = wait_for(child);
  // The child ended without its first stop, for example with 127 because execv failed.
  if (!WIFSTOPPED(status)) return {false, ended_run(status, launch)};
  // A test that dies takes the child with it.
  ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_TRACEEXEC | PTRACE_O_EXITKILL);
  PointWatch watch(child, point, folder, report);
  std::uint64_t number = 0;
  std::uint64_t args[6] = {};
  int passed_on = 0;
  for (;;) {
    ::ptrace(PTRACE_SYSCALL, child, nullptr, passed_on);
    // Each resume leads to the next entry or return of a system call, to a signal, or to the end
    // of the child.
    status = wait_for(child);
    if (!WIFSTOPPED(status)) return {false, ended_run(status, launch)};
    // Without this reset, a signal handed on once would be delivered again at every later resume.
    passed_on = 0;
    if (WSTOPSIG(status) == SIGTRAP) continue;  // a program that executes itself anew, as a sanitizer may
    // PTRACE_O_TRACESYSGOOD marks system call stops with bit 0x80: SIGTRAP is 5, so they read 133,
    // and any other number is a real signal.
    if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
      // A signal on its way to the child, which it gets as it would untraced.
      passed_on = WSTOPSIG(status);
      continue;
    }
    __ptrace_syscall_info info{};
    if (::ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof info, &info) <= 0) continue;
    if (info.op == PTRACE_SYSCALL_INFO_ENTRY) {
      // The stop at the return carries only the result, so number and arguments are kept from the
      // entry.
      number = info.entry.nr;
      std::copy(std::begin(info.entry.args), std::end(info.entry.args), std::begin(args));
    } else if (info.op == PTRACE_SYSCALL_INFO_EXIT && watch.passed(number, args, info.exit.rval)) {
      // Sent while the child is stopped, the signal arrives before its next
      // instruction.
      ::kill(child, signal_number);
      ::ptrace(PTRACE_DETACH, child, nullptr, 0);
      // The child is no longer traced here, so this wait returns only at its end.
      return {true, finish_converter(child, launch)};
    }
  }
}

ConverterRun run_converter(const ConverterLaunch& launch) { return finish_converter(start_converter(launch), launch); }

std::optional<std::string> why_not_without_proc() {
  if (::geteuid() != 0) return "needs root to make a mount namespace";
  char folder_pattern[] = "/tmp/punchtally-probe-XXXXXX";
  if (::mkdtemp(folder_pattern) == nullptr) return "cannot make a folder";
  // The last value is without_proc; --help lets the program start and end without any report.
  const ConverterLaunch probe{{"--help"}, folder_pattern, std::nullopt, true};
  const ConverterRun run = run_converter(probe);
  std::filesystem::remove_all(folder_pattern);
  if (run.exit_code == 122) return "no mount namespace can be made here";
  if (run.exit_code != 0) return "the program does not start without /proc (sanitizer runtime?)";
  return std::nullopt;
}

void write_report(const std::filesystem::path& path, int employees, std::size_t name_length) {
  std::ofstream out(path, std::ios::binary);
  // The fixed seed gives the same names on each run with the same arguments.
  std::mt19937 random(20240304);
  std::uniform_int_distribution<int> letter('a', 'z');
  out << "Employee Punch Report for 3/4/2024 to 3/10/2024\n";
  for (int i = 0; i < employees; ++i) {
    std::string name;
    // Writes i in base 26 with four letters: 27 gives "aabb", then "Aabb" below. Names differ for
    // up to 456976 employees, even before the filling.
    for (int rest = i, place = 0; place < 4; ++place, rest /= 26) name.insert(name.begin(), char('a' + rest % 26));
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    while (name.size() < name_length) name += static_cast<char>(letter(random));
    out << "Worker, " << name << " Server Mon 3/4/24 8:00 AM 5:00 PM 9.00\n";
  }
}

// Looks about every 200 microseconds, so a file opened and closed between two looks goes unseen.
// The links are compared with the folder as given, which must therefore be a resolved path.
bool wait_for_open_file_in(pid_t child, const std::filesystem::path& folder) {
  const std::string prefix = folder.string() + "/";
  const std::filesystem::path descriptors = "/proc/" + std::to_string(child) + "/fd";
  for (;;) {
    siginfo_t info{};
    // WNOWAIT leaves the ended child for finish_converter to reap. With WNOHANG, a child still
    // running gives 0 and leaves si_pid at zero.
    if (::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != 0) {
      return false;
    }
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(descriptors, error)) {
      const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
      // A descriptor closed since the listing sets the error and is passed over.
      if (!error && target.compare(0, prefix.size(), prefix) == 0) return true;
    }
    ::usleep(200);
  }
}

// A file that cannot be opened gives an empty string, not an error.
std::string file_contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace punchtally::testing_support
