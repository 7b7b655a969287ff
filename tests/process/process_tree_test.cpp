// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "process/process_tree.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "process/proc_stat.h"

extern char** environ;

namespace punchtally::process {
namespace {

using namespace std::chrono_literals;

// A shell that runs a small tree of sleeps: two direct children, a subshell
// with a child of its own, and one sleep (of 31 s, to tell it apart) that
// ignores SIGTERM.
constexpr const char* TREE_SCRIPT = "sleep 30 & (trap '' TERM; exec sleep 31) & (sleep 30 & wait) & wait";
constexpr std::size_t TREE_DESCENDANTS = 4;
constexpr std::size_t TREE_SLEEPS = 3;

// Far longer than any wait below takes on a loaded machine; a passing test
// never waits it out.
constexpr auto DEADLINE = 60s;

pid_t spawn(std::vector<std::string> arguments) {
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (std::string& argument : arguments) {
    argv.push_back(argument.data());
  }
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (::posix_spawn(&pid, argv.front(), nullptr, nullptr, argv.data(), environ) != 0) {
    ADD_FAILURE() << "could not start " << arguments.front();
  }
  return pid;
}

std::string command_line(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/cmdline");
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::replace(text.begin(), text.end(), '\0', ' ');
  return text;
}

std::size_t count_sleeps(const std::vector<ProcessId>& processes) {
  return static_cast<std::size_t>(std::count_if(processes.begin(), processes.end(), [](const ProcessId& process) {
    return command_line(process.pid).rfind("sleep ", 0) == 0;
  }));
}

// The shell is our child: it is reaped at the end; the sleeps it leaves
// behind are killed first. The tree is ready once every sleep runs, so the
// one that ignores SIGTERM has set that up before it became a sleep.
class SleepTree {
 public:
  SleepTree() : pid_(spawn({"/bin/sh", "-c", TREE_SCRIPT})) {
    root_ = lookup_process(pid_).value();
    for (auto deadline = std::chrono::steady_clock::now() + DEADLINE; std::chrono::steady_clock::now() < deadline;) {
      all_ = list_descendants(root_);
      if (all_.size() >= TREE_DESCENDANTS && count_sleeps(all_) >= TREE_SLEEPS) {
        break;
      }
      std::this_thread::sleep_for(10ms);
    }
  }
  ~SleepTree() {
    for (const ProcessId& process : all_) {
      kill_process(process);
    }
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  const ProcessId& root() const { return root_; }
  const std::vector<ProcessId>& descendants() const { return all_; }

 private:
  pid_t pid_;
  ProcessId root_;
  std::vector<ProcessId> all_;
};

TEST(ProcessLookup, ReadsStartTimeAndCountsAZombieAsEnded) {
  const auto self = lookup_process(::getpid());
  ASSERT_TRUE(self.has_value());
  EXPECT_GT(self->start_time, 0u);
  EXPECT_TRUE(is_running(*self));

  const pid_t child = ::fork();
  if (child == 0) {
    ::_exit(0);
  }
  siginfo_t info{};
  // WNOWAIT leaves the child a zombie, its id still taken.
  ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOWAIT), 0);
  ASSERT_TRUE(read_proc_stat(child).has_value());
  EXPECT_EQ(read_proc_stat(child)->state, 'Z');
  EXPECT_FALSE(lookup_process(child).has_value());
  ::waitpid(child, nullptr, 0);
  EXPECT_FALSE(lookup_process(child).has_value());
}

TEST(ProcessSignals, NeverSignalAProcessWhoseStartTimeDiffers) {
  const pid_t pid = spawn({"/bin/sleep", "30"});
  const ProcessId sleeper = lookup_process(pid).value();
  const ProcessId stranger{sleeper.pid, sleeper.start_time + 1};

  EXPECT_FALSE(is_running(stranger));
  EXPECT_FALSE(terminate_process(stranger));
  EXPECT_FALSE(kill_process(stranger));
  stop_process_tree(stranger, 100ms);
  EXPECT_TRUE(is_running(sleeper));

  EXPECT_TRUE(terminate_process(sleeper));
  EXPECT_TRUE(wait_for_exit({sleeper}, DEADLINE).empty());
  EXPECT_FALSE(terminate_process(sleeper));
  ::waitpid(pid, nullptr, 0);
}

TEST(ProcessTree, ListsEveryDepthParentsFirstAndWaitsOutTheOneIgnoringTerm) {
  SleepTree tree;
  const auto& listed = tree.descendants();
  ASSERT_EQ(listed.size(), TREE_DESCENDANTS);
  for (std::size_t i = 0; i < listed.size(); ++i) {
    const pid_t parent = read_proc_stat(listed[i].pid).value().parent;
    const bool parent_listed_before =
        parent == tree.root().pid || std::any_of(listed.begin(), listed.begin() + static_cast<long>(i),
                                                 [parent](const ProcessId& earlier) { return earlier.pid == parent; });
    EXPECT_TRUE(parent_listed_before) << "process " << listed[i].pid;
  }
  const auto deepest = std::count_if(listed.begin(), listed.end(), [&](const ProcessId& process) {
    return read_proc_stat(process.pid).value().parent != tree.root().pid;
  });
  EXPECT_EQ(deepest, 1);

  std::vector<ProcessId> all = listed;
  all.push_back(tree.root());
  std::vector<ProcessId> others;
  std::vector<ProcessId> ignoring;
  for (const ProcessId& process : all) {
    (command_line(process.pid) == "sleep 31 " ? ignoring : others).push_back(process);
  }
  ASSERT_EQ(ignoring.size(), 1u);
  EXPECT_TRUE(terminate_process(tree.root()));
  // The subshell ends by itself once its sleep has gone, so a later signal may
  // find it ended.
  std::for_each(listed.rbegin(), listed.rend(), [](const ProcessId& process) { terminate_process(process); });
  // An ignored signal is dropped when it is sent, so the sleep that ignores
  // it still runs once all the others have ended of theirs.
  EXPECT_TRUE(wait_for_exit(others, DEADLINE).empty());
  EXPECT_TRUE(is_running(ignoring.front()));

  EXPECT_TRUE(kill_process(ignoring.front()));
  EXPECT_TRUE(wait_for_exit(all, DEADLINE).empty());
}

TEST(ProcessTree, StopEndsTheWholeTreeIncludingTheOneIgnoringTerm) {
  SleepTree tree;
  ASSERT_EQ(tree.descendants().size(), TREE_DESCENDANTS);
  stop_process_tree(tree.root(), 300ms);
  std::vector<ProcessId> all = tree.descendants();
  all.push_back(tree.root());
  // SIGKILL takes effect a moment after it is sent.
  EXPECT_TRUE(wait_for_exit(all, DEADLINE).empty());
}

}  // namespace
}  // namespace punchtally::process
