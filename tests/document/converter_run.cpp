#include "converter_run.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace punchtally::testing_support {

pid_t start_converter(const ConverterLaunch& launch) {
  std::vector<std::string> words{PUNCHTALLY_REPORT_PROGRAM};
  words.insert(words.end(), launch.args.begin(), launch.args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const std::string out = (launch.log_folder / "converter.out").string();
  const std::string err = (launch.log_folder / "converter.err").string();

  const pid_t child = ::fork();
  if (child != 0) return child;
  // Only async-signal-safe calls from here to exec.
  const int out_fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int err_fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int in_fd = ::open("/dev/null", O_RDONLY);
  if (out_fd < 0 || err_fd < 0 || in_fd < 0) _exit(120);
  ::dup2(in_fd, 0);
  ::dup2(out_fd, 1);
  ::dup2(err_fd, 2);
  if (launch.file_size_limit) {
    const rlimit limit{*launch.file_size_limit, *launch.file_size_limit};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(121);
  }
  if (launch.without_proc &&
      (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
       ::mount("none", "/proc", "tmpfs", 0, "size=4k") != 0)) {
    _exit(122);
  }
  ::execv(argv[0], argv.data());
  _exit(127);
}

ConverterRun finish_converter(pid_t child, const ConverterLaunch& launch) {
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) throw std::runtime_error("waitpid failed");
  }
  ConverterRun run;
  if (WIFEXITED(status)) run.exit_code = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  run.out = file_contents(launch.log_folder / "converter.out");
  run.err = file_contents(launch.log_folder / "converter.err");
  return run;
}

ConverterRun run_converter(const ConverterLaunch& launch) { return finish_converter(start_converter(launch), launch); }

std::optional<std::string> why_not_without_proc() {
  if (::geteuid() != 0) return "needs root to make a mount namespace";
  char folder_pattern[] = "/tmp/punchtally-probe-XXXXXX";
  if (::mkdtemp(folder_pattern) == nullptr) return "cannot make a folder";
  const ConverterLaunch probe{{"--help"}, folder_pattern, std::nullopt, true};
  const ConverterRun run = run_converter(probe);
  std::filesystem::remove_all(folder_pattern);
  if (run.exit_code == 122) return "no mount namespace can be made here";
  if (run.exit_code != 0) return "the program does not start without /proc (sanitizer runtime?)";
  return std::nullopt;
}

void write_report(const std::filesystem::path& path, int employees, std::size_t name_length) {
  std::ofstream out(path, std::ios::binary);
  std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<int> letter('a', 'z');
  out << "Employee Punch Report for 3/4/2024 to 3/10/2024\n";
  for (int i = 0; i < employees; ++i) {
    std::string name;
    for (int rest = i, place = 0; place < 4; ++place, rest /= 26) name.insert(name.begin(), char('a' + rest % 26));
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    while (name.size() < name_length) name += static_cast<char>(letter(random));
    out << "Worker, " << name << " Server Mon 3/4/24 8:00 AM 5:00 PM 9.00\n";
  }
}

bool wait_for_open_file_in(pid_t child, const std::filesystem::path& folder) {
  const std::string prefix = folder.string() + "/";
  const std::filesystem::path descriptors = "/proc/" + std::to_string(child) + "/fd";
  for (;;) {
    siginfo_t info{};
    if (::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != 0) {
      return false;
    }
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(descriptors, error)) {
      const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
      if (!error && target.compare(0, prefix.size(), prefix) == 0) return true;
    }
    ::usleep(200);
  }
}

std::string file_contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace punchtally::testing_support
