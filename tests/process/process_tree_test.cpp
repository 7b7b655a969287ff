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

pid_t spawn(std::vector<std::string> arguments) {
  std::vector<char*> argv;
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

// The shell is our child: it is reaped at the end; the sleeps it leaves
// behind are killed first.
class SleepTree {
 public:
  SleepTree() : pid_(spawn({"/bin/sh", "-c", TREE_SCRIPT})) {
    root_ = lookup_process(pid_).value();
    for (auto deadline = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < deadline;) {
      if (list_descendants(root_).size() >= TREE_DESCENDANTS) {
        break;
      }
      std::this_thread::sleep_for(10ms);
    }
    all_ = list_descendants(root_);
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
  EXPECT_TRUE(wait_for_exit({sleeper}, 2s).empty());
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
  EXPECT_TRUE(terminate_process(tree.root()));
  // The subshell ends by itself once its sleep has gone, so a later signal may
  // find it ended.
  for (auto process = listed.rbegin(); process != listed.rend(); ++process) {
    terminate_process(*process);
  }
  const auto left = wait_for_exit(all, 500ms);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(command_line(left.front().pid), "sleep 31 ");

  EXPECT_TRUE(kill_process(left.front()));
  EXPECT_TRUE(wait_for_exit(all, 2s).empty());
}

TEST(ProcessTree, StopEndsTheWholeTreeIncludingTheOneIgnoringTerm) {
  SleepTree tree;
  ASSERT_EQ(tree.descendants().size(), TREE_DESCENDANTS);
  stop_process_tree(tree.root(), 300ms);
  std::vector<ProcessId> all = tree.descendants();
  all.push_back(tree.root());
  // SIGKILL takes effect a moment after it is sent.
  EXPECT_TRUE(wait_for_exit(all, 1s).empty());
}

}  // namespace
}  // namespace punchtally::process
