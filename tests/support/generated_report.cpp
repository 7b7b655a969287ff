// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/generated_report.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace punchtally::test_support {
namespace {

// Builds a punch report as one string, one employee block at a time: up to seven punch lines, then
// a total line. The employee's index chooses the name and job, and the shift's index chooses the
// day. The count still to be written runs down by each block's shifts and ends the loop, so only
// the last block can be shorter.
constexpr std::size_t SHIFTS_PER_EMPLOYEE = 7;
constexpr std::array<std::string_view, 7> DAYS{"Mon 3/4/24", "Tue 3/5/24", "Wed 3/6/24", "Thu 3/7/24",
                                               "Fri 3/8/24", "Sat 3/9/24", "Sun 3/10/24"};
constexpr std::array<std::string_view, 4> JOBS{"Line Cook", "Server", "Host", "Dishwasher"};

// "Ab", "Ac", ...: a distinct capitalised word of letters for every number.
std::string letters(std::size_t number) {
  std::string word;
  // The body runs once even for 0, which gives "Qa".
  do {
    word += static_cast<char>('a' + number % 26);
    number /= 26;
  } while (number != 0);
  // Digits come out lowest first: 26 gives "ab", turned round to "ba" and returned as "Qba".
  std::reverse(word.begin(), word.end());
  return "Q" + word;
}

}  // namespace

std::string generated_punch_report(std::size_t punch_lines) {
  std::string report = "Lakeside Grill - Stores 0100 to 0199\nEmployee Job Day Shift Begin Shift End Hours\n";
  for (std::size_t employee = 0; punch_lines > 0; ++employee) {
    const std::size_t shifts = std::min(punch_lines, SHIFTS_PER_EMPLOYEE);
    const std::string head = letters(employee) + ", Pat " + std::string(JOBS[employee % JOBS.size()]) + " ";
    for (std::size_t shift = 0; shift < shifts; ++shift) {
      report += head + std::string(DAYS[shift]) + " 6:00 AM 2:30 PM 8.50\n";
    }
    // Whole tenths keep the total exact: three shifts make 255, printed as "25.50". The 85 must
    // match the 8.50 on each punch line.
    const auto tenths = static_cast<unsigned>(shifts) * 85;
    report += "Employee Total " + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "0\n";
    punch_lines -= shifts;
  }
  return report;
}

}  // namespace punchtally::test_support
