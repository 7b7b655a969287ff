// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "process/guard.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>

#include "process/guard_child.h"
#include "process/proc_stat.h"
#include "process/process_error.h"
#include "process/process_tree.h"

extern char** environ;

namespace punchtally::process {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

std::vector<std::string> current_environment() {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    environment.emplace_back(*entry);
  }
  return environment;
}

// A folder with nested folders, files and links that point out of it.
fs::path make_cleanup_folder(const fs::path& outside) {
  // mkdtemp() writes the final name over the X's, so this has to be a writable array.
  char name[] = "/tmp/guard-test-XXXXXX";
  fs::path folder = ::mkdtemp(name);
  fs::create_directories(folder / "a" / "b" / "c");
  for (int index = 0; index < 300; ++index) {
    std::ofstream(folder / "a" / ("file-" + std::to_string(index))) << index;
  }
  std::ofstream(folder / "a" / "b" / "c" / "deep") << "deep";
  fs::create_directory_symlink(outside, folder / "link-to-outside");
  fs::create_symlink(outside / "keep", folder / "a" / "link-to-file");
  ::mkfifo((folder / "a" / "fifo").c_str(), 0600);
  return folder;
}

// The target of the links. If removal followed one of them, "keep" would be gone; the destructor
// clears the folder even when an assertion leaves the test early.
struct Outside {
  fs::path folder;
  Outside() {
    char name[] = "/tmp/guard-outside-XXXXXX";
    folder = ::mkdtemp(name);
    std::ofstream(folder / "keep") << "keep";
  }
  ~Outside() { fs::remove_all(folder); }
};

// A shell that starts a tree: children, a grandchild whose parent exits at
// once (an orphan), one in a session of its own, and a program that ignores
// SIGTERM.
GuardedLaunch tree_launch(const fs::path& cleanup) {
  GuardedLaunch launch;
  launch.arguments = {"/bin/sh", "-c",
                      "sleep 300 & (sleep 300 &) ; setsid sleep 300 & "
                      "sh -c 'trap \"\" TERM; while :; do sleep 1; done' & "
                      "trap '' TERM; wait"};
  launch.environment = current_environment();
  launch.cleanup_folder = cleanup.string();
  // The outer shell and the looping one ignore SIGTERM, and the loop's sleeps inherit that, so
  // SIGTERM alone cannot end this tree, however long the grace.
  launch.grace = 400ms;
  return launch;
}

// The guard process: the guarded program's parent, as the guard forks it.
ProcessId guard_process(const Guard& guard) {
  const std::optional<ProcessId> program = guard.program();
  if (!program) throw std::runtime_error("the guarded program is not running");
  const std::optional<ProcStat> stat = read_proc_stat(program->pid);
  const std::optional<ProcessId> parent = stat ? lookup_process(stat->parent) : std::nullopt;
  if (!parent) throw std::runtime_error("the guarded program has no parent");
  return *parent;
}

std::vector<ProcessId> whole_tree(const Guard& guard) {
  std::vector<ProcessId> tree = list_descendants(guard_process(guard));
  tree.push_back(guard_process(guard));
  return tree;
}

// Far longer than any wait below takes on a loaded machine; a passing test
// never waits it out.
constexpr auto DEADLINE = 60s;

// Asks until the answer is yes or the deadline has passed; the last answer.
template <typename Condition>
bool wait_until(Condition condition) {
  const auto deadline = std::chrono::steady_clock::now() + DEADLINE;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

// Waits until the shell has started its tree.
void wait_for_tree(const ProcessId& guard) {
  // The outer shell, three long sleeps and the looping shell make 5. The loop's own short sleep
  // comes and goes, so the count is only a lower bound.
  ASSERT_TRUE(wait_until([&] { return list_descendants(guard).size() >= 5; }))
      << list_descendants(guard).size() << " processes below the guard";
}

TEST(Guard, StopEndsEveryProcessOfTheTreeAndRemovesTheFolderWithoutFollowingLinks) {
  const Outside outside;
  const fs::path folder = make_cleanup_folder(outside.folder);
  auto guard = Guard::start(tree_launch(folder));
  ASSERT_TRUE(guard->program().has_value());
  wait_for_tree(guard_process(*guard));
  const auto tree = whole_tree(*guard);
  guard->stop();
  EXPECT_TRUE(wait_for_exit(tree, 0ms).empty());
  EXPECT_FALSE(fs::exists(fs::symlink_status(folder)));
  EXPECT_TRUE(fs::exists(outside.folder / "keep"));
}

TEST(Guard, AProgramThatEndsOnItsOwnEndsTheGuardWithItsStatus) {
  const Outside outside;
  const fs::path folder = make_cleanup_folder(outside.folder);
  GuardedLaunch launch;
  // The shell exits while its sleep still runs, so the guard has to report 7 and also end the
  // leftover.
  launch.arguments = {"/bin/sh", "-c", "sleep 300 & exit 7"};
  launch.environment = current_environment();
  launch.cleanup_folder = folder.string();
  auto guard = Guard::start(launch);
  std::optional<int> status;
  // The result of the wait can be dropped: after a timeout status is still empty, and the
  // comparison with 7 fails.
  wait_until([&] { return (status = guard->ended()).has_value(); });
  EXPECT_EQ(status, 7);
  EXPECT_TRUE(list_descendants(lookup_process(::getpid()).value()).empty());
  EXPECT_FALSE(fs::exists(fs::symlink_status(folder)));
}

TEST(Guard, AProgramThatCannotBeExecutedRaisesItsReason) {
  GuardedLaunch launch;
  launch.arguments = {"/nonexistent/driver"};
  launch.environment = current_environment();
  try {
    Guard::start(launch);
    FAIL() << "the guard started a program that does not exist";
  } catch (const ProcessError& error) {
    // The reason for the failed exec has to reach the caller of start() as an error code, with the
    // path in the message.
    EXPECT_EQ(error.code().value(), ENOENT);
    EXPECT_NE(std::string(error.what()).find("/nonexistent/driver"), std::string::npos);
  }
  EXPECT_TRUE(list_descendants(lookup_process(::getpid()).value()).empty());
}

// A process that starts a guarded tree and waits; with a group of its own it
// leads its process group, as the job of a shell does.
enum class OwnerGroup : unsigned char { Inherited, OwnGroup };

struct Owner {
  pid_t pid = -1;
  std::vector<ProcessId> tree;  // the guard and every process below it
};

void start_owner(const fs::path& folder, OwnerGroup group, Owner& owner) {
  int ids[2];
  ASSERT_EQ(::pipe(ids), 0);
  owner.pid = ::fork();
  ASSERT_GE(owner.pid, 0);
  if (owner.pid == 0) {
    ::close(ids[0]);
    if (group == OwnerGroup::OwnGroup) ::setpgid(0, 0);
    auto guard = Guard::start(tree_launch(folder));
    const pid_t guard_pid = guard_process(*guard).pid;
    [[maybe_unused]] const ssize_t written = ::write(ids[1], &guard_pid, sizeof guard_pid);
    ::pause();
    ::_exit(0);
  }
  ::close(ids[1]);
  pid_t guard_pid = 0;
  const ssize_t length = ::read(ids[0], &guard_pid, sizeof guard_pid);
  ::close(ids[0]);
  const std::optional<ProcessId> guard =
      length == static_cast<ssize_t>(sizeof guard_pid) ? lookup_process(guard_pid) : std::optional<ProcessId>();
  if (guard) wait_for_tree(*guard);
  if (!guard || ::testing::Test::HasFatalFailure()) {
    ::kill(owner.pid, SIGKILL);
    ::waitpid(owner.pid, nullptr, 0);
    FAIL() << "the owner's guarded tree did not start";
  }
  owner.tree = list_descendants(*guard);
  owner.tree.push_back(*guard);
}

// Where a test sends the owner's signal: to the owner alone, or to the whole
// process group it leads.
enum class SignalTo : unsigned char { Owner, OwnerGroup };

// Starts an owner of a guarded tree in the group, signals it, and checks
// that its guard then ends the tree and removes the folder.
void signal_owner_and_check_the_guard(const fs::path& folder, OwnerGroup group, SignalTo to, int signal) {
  Owner owner;
  start_owner(folder, group, owner);
  if (::testing::Test::HasFatalFailure()) return;

  ::kill(to == SignalTo::OwnerGroup ? -owner.pid : owner.pid, signal);
  ::waitpid(owner.pid, nullptr, 0);
  EXPECT_TRUE(wait_for_exit(owner.tree, DEADLINE).empty());
  EXPECT_FALSE(fs::exists(fs::symlink_status(folder)));
}

// The program that owns the guard dies in each of these ways; its guard must
// still end the whole tree and remove the folder.
class GuardedProgramDeath : public testing::TestWithParam<int> {};

TEST_P(GuardedProgramDeath, EndsTheTreeAndRemovesTheFolder) {
  const Outside outside;
  const fs::path folder = make_cleanup_folder(outside.folder);
  signal_owner_and_check_the_guard(folder, OwnerGroup::Inherited, SignalTo::Owner, GetParam());
  if (HasFatalFailure()) return;
  EXPECT_TRUE(fs::exists(outside.folder / "keep"));
}

INSTANTIATE_TEST_SUITE_P(Signals, GuardedProgramDeath, testing::Values(SIGKILL, SIGTERM, SIGSEGV, SIGABRT),
                         [](const testing::TestParamInfo<int>& signal) {
                           // Gives names such as "KILL" and "TERM"; gtest accepts only letters,
                           // digits and underscores here.
                           return std::string(sigabbrev_np(signal.param));
                         });

// A shell ends a job, and a terminal interrupts it or hangs up, by signalling
// the job's whole process group: the guard is outside that group, so it
// outlives the program and ends the tree after it.
class GuardedJobSignal : public testing::TestWithParam<int> {};

TEST_P(GuardedJobSignal, EndsTheProgramYetTheGuardEndsTheTree) {
  const Outside outside;
  const fs::path folder = make_cleanup_folder(outside.folder);
  signal_owner_and_check_the_guard(folder, OwnerGroup::OwnGroup, SignalTo::OwnerGroup, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Signals, GuardedJobSignal, testing::Values(SIGKILL, SIGTERM, SIGINT, SIGHUP),
                         [](const testing::TestParamInfo<int>& signal) {
                           return std::string(sigabbrev_np(signal.param));
                         });

// The guard and the program stay in this program's session, and so in its
// scheduling group: in a session of its own the browser's whole tree would
// share one process's part of a busy processor.
TEST(Guard, TheGuardAndTheProgramStayInThisSessionOutsideThisProcessGroup) {
  GuardedLaunch launch;
  launch.arguments = {"/bin/sh", "-c", "sleep 300"};
  launch.environment = current_environment();
  auto guard = Guard::start(launch);
  ASSERT_TRUE(guard->program().has_value());
  const pid_t guard_pid = guard_process(*guard).pid;
  const pid_t program_pid = guard->program()->pid;
  EXPECT_EQ(::getsid(guard_pid), ::getsid(0));
  EXPECT_EQ(::getsid(program_pid), ::getsid(0));
  EXPECT_NE(::getpgid(guard_pid), ::getpgid(0));
  EXPECT_NE(::getpgid(program_pid), ::getpgid(0));
  guard->stop();
}

TEST(FolderRemoval, AMissingFolderCountsAsRemovedAndALinkIsNotFollowed) {
  EXPECT_TRUE(remove_folder_tree("/tmp/guard-test-does-not-exist"));
  const Outside outside;
  // The link lies beside the outside folder, not in it, so the destructor of Outside does not
  // reach it and the test removes it itself.
  const fs::path link = outside.folder.string() + "-link";
  fs::create_directory_symlink(outside.folder, link);
  EXPECT_FALSE(remove_folder_tree(link.c_str()));
  EXPECT_TRUE(fs::exists(outside.folder / "keep"));
  fs::remove(link);
}

}  // namespace
}  // namespace punchtally::process
