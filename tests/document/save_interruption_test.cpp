// Ends punchtally-report by a signal at random moments of a large save: the
// output must hold either the old bytes or the whole new document, and no
// temporary file may be left beside it.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "converter_run.h"
#include "docx_readback.h"

namespace punchtally {
namespace {

namespace fs = std::filesystem;
using testing_support::ConverterLaunch;
using testing_support::TemporaryFolder;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool SANITIZED = true;
#elif defined(__has_feature)
constexpr bool SANITIZED = __has_feature(address_sanitizer);
#else
constexpr bool SANITIZED = false;
#endif

// Long random names make a document of about 1 MB with few rows; under the
// sanitizers, which slow the program tenfold, one of about 130 kB.
constexpr int EMPLOYEES = SANITIZED ? 100 : 800;
constexpr std::size_t NAME_LENGTH = 2000;
constexpr int SIGNALS[] = {SIGKILL, SIGTERM, SIGINT};
const std::string OLD_BYTES = "the old document";

// The document part of a .docx, the time it was made blanked; empty when the
// package cannot be read.
std::string document_part(const fs::path& docx) {
  FILE* pipe = ::popen(("unzip -p '" + docx.string() + "' word/document.xml 2>/dev/null").c_str(), "r");
  if (pipe == nullptr) return "";
  std::string text;
  char buffer[65536];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, got);
  if (::pclose(pipe) != 0) return "";
  // "Generated: MM-DD-YYYY HH:MM:SS"
  const std::size_t stamp = text.find("Generated: ");
  if (stamp != std::string::npos) text.replace(stamp + 11, 19, "<time>");
  return text;
}

struct TemporaryKind {
  const char* name;
  bool without_proc;  // then the file system's unnamed files cannot be named, and a named file is used
  int runs;
};

class SaveInterruption : public ::testing::TestWithParam<TemporaryKind> {};

TEST_P(SaveInterruption, OutputIsOldOrWholeNewAndNoTemporaryIsLeft) {
  if (GetParam().without_proc) {
    if (const auto reason = testing_support::why_not_without_proc()) GTEST_SKIP() << *reason;
  }
  TemporaryFolder root;
  const fs::path folder = root.path() / "out";
  const fs::path reference_folder = root.path() / "reference";
  fs::create_directory(folder);
  fs::create_directory(reference_folder);
  const fs::path report = root.path() / "report.txt";
  testing_support::write_report(report, EMPLOYEES, NAME_LENGTH);
  const auto launch_for = [&](const fs::path& output) {
    return ConverterLaunch{
        {report.string(), "--start", "03-04-2024", "--end", "03-10-2024", "--output", output.string()},
        root.path(),
        std::nullopt,
        GetParam().without_proc};
  };

  // One whole run gives the new document and the time a run takes.
  const fs::path reference = reference_folder / "summary.docx";
  const auto started = std::chrono::steady_clock::now();
  const auto whole = run_converter(launch_for(reference));
  const auto duration = std::chrono::steady_clock::now() - started;
  ASSERT_EQ(whole.exit_code, 0) << whole.err;
  // python-docx takes minutes over a table this long; the package check and
  // the closing paragraph show the document whole.
  ASSERT_EQ(testing_support::unzip_test(reference), 0);
  const std::string new_part = document_part(reference);
  ASSERT_NE(new_part.find("Verified Grand Total: " + std::to_string(9 * EMPLOYEES) + ".00 hours"), std::string::npos);
  std::cout << "whole run: " << std::chrono::duration_cast<std::chrono::milliseconds>(duration).count() << " ms, "
            << fs::file_size(reference) << " bytes\n";

  std::mt19937 random(std::random_device{}());
  // The moments fall in the first half of a whole run, and within 5 ms of the
  // save's start: on a quiet machine a later kill finds the program done.
  std::uniform_int_distribution<long> moment(
      0, std::chrono::duration_cast<std::chrono::microseconds>(duration).count() / 2);
  std::uniform_int_distribution<long> during_save(0, 5000);
  const fs::path output = folder / "summary.docx";
  int interrupted = 0;
  int finished = 0;
  int swept = 0;
  int replaced = 0;
  std::string leftovers;
  const int runs = GetParam().runs;
  for (int run = 0; run < runs; ++run) {
    const int signal_number = SIGNALS[run % std::size(SIGNALS)];
    std::ofstream(output, std::ios::binary | std::ios::trunc) << OLD_BYTES;
    const ConverterLaunch launch = launch_for(output);
    const pid_t child = testing_support::start_converter(launch);
    // Every other run aims at the save itself: a moment of its write, flush
    // or rename, once the file is open in the output's folder.
    if (run % 2 == 1 && testing_support::wait_for_open_file_in(child, folder)) {
      std::this_thread::sleep_for(std::chrono::microseconds(during_save(random)));
    } else {
      std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
    }
    ::kill(child, signal_number);
    const auto ended = testing_support::finish_converter(child, launch);

    if (ended.signal == signal_number) {
      ++interrupted;
    } else {
      EXPECT_EQ(ended.exit_code, 0) << "run " << run << ": signal " << ended.signal << ", " << ended.err;
      ++finished;
    }
    const auto others = [&] {
      std::string names;
      for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path() != output) names += " " + entry.path().filename().string();
      }
      return names;
    };
    std::string left = others();
    // SIGKILL cannot be caught: a named temporary file it leaves is the next
    // save's to remove, which it must, as no live process holds it.
    if (!left.empty() && GetParam().without_proc && ended.signal == SIGKILL) {
      ++swept;
      const auto next = run_converter(launch_for(reference_folder / "next.docx"));
      EXPECT_EQ(next.exit_code, 0) << next.err;
      const auto sweeping = run_converter(launch);
      EXPECT_EQ(sweeping.exit_code, 0) << sweeping.err;
      left = others();
    }
    if (!left.empty()) leftovers += "run " + std::to_string(run) + ":" + left + "\n";
    const std::string content = testing_support::file_contents(output);
    if (content != OLD_BYTES) {
      EXPECT_EQ(testing_support::unzip_test(output), 0) << "run " << run;
      EXPECT_TRUE(document_part(output) == new_part) << "run " << run << ": neither the old nor the whole new";
      ++replaced;
    }
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
  }
  EXPECT_EQ(leftovers, "") << "temporary files left";
  std::cout << interrupted << " runs ended by their signal, " << finished << " finished first, " << swept
            << " SIGKILL leftovers removed by the next save, " << replaced << " outputs hold the new document\n";
  EXPECT_GE(interrupted, runs / 4);
}

INSTANTIATE_TEST_SUITE_P(Saves, SaveInterruption,
                         ::testing::Values(TemporaryKind{"UnnamedTemporary", false, 21},
                                           TemporaryKind{"NamedTemporary", true, 9}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace punchtally
