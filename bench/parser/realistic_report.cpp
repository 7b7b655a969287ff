// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "realistic_report.h"

#include <array>
#include <random>
#include <string_view>

namespace punchtally {

namespace {

// Builds punch report text of a chosen length from small tables of jobs, days, shifts and notes.
// realistic_report writes two heading lines, then one employee after another: up to fourteen punch
// lines, some followed by a tip or a note, then a total of the hours. The line counter is checked
// before each further line, so the text can end in the middle of an employee, who then gets no
// total.
constexpr std::array<std::string_view, 8> JOBS = {"Server",     "Line Cook", "Host",   "Bartender",
                                                  "Dishwasher", "Prep Cook", "Busser", "Shift Lead"};
constexpr std::array<std::string_view, 7> DAYS = {"Mon 3/4/24", "Tue 3/5/24", "Wed 3/6/24", "Thu 3/7/24",
                                                  "Fri 3/8/24", "Sat 3/9/24", "Sun 3/10/24"};
constexpr std::array<std::string_view, 6> SHIFTS = {"8:00 AM 4:30 PM 8.50",  "10:45 AM 3:15 PM 4.50",
                                                    "4:00 PM 11:30 PM 7.50", "5:30 PM 1:15 AM 7.75",
                                                    "11:00 AM 7:00 PM 8.00", "6:15 AM 2:00 PM 7.75"};
// The hours of each of SHIFTS, in hundredths.
constexpr std::array<int, 6> SHIFT_HUNDREDTHS = {850, 450, 750, 775, 800, 775};
constexpr std::array<std::string_view, 3> NOTES = {"Auto-clocked out by system", "Unusually long shift",
                                                   "Manager: please verify punches"};

}  // namespace

std::string realistic_report(std::size_t line_count) {
  std::mt19937 random(12345);
  std::string text;
  text.reserve(line_count * 46);
  text += "Employee Punch Report for 3/4/2024 to 3/10/2024\n";
  text += "Employee Job Day Shift Begin Shift End Hours\n";
  // The headings count as lines, so a line_count of 0 or 1 still gives two.
  std::size_t lines = 2;
  for (std::size_t employee = 0; lines < line_count; ++employee) {
    // Names repeat after 4000 employees; 4000 is a multiple of the eight jobs, so employee 4001 is
    // Worker1 again and still a Line Cook.
    const std::string name = "Worker" + std::to_string(employee % 4000) + ", Alexis";
    const std::string_view job = JOBS[employee % JOBS.size()];
    int hundredths = 0;
    for (int shift = 0; shift < 14 && lines < line_count; ++shift) {
      text += name;
      text += ' ';
      text += job;
      text += ' ';
      // One punch line in four relies on the header's date.
      if (random() % 4 != 0) {
        text += DAYS[static_cast<std::size_t>(shift) % DAYS.size()];
        text += ' ';
      }
      // One index picks both the shift and its hundredths, so the two tables must keep the same
      // order for the totals to add up.
      const std::size_t kind = random() % SHIFTS.size();
      text += SHIFTS[kind];
      hundredths += SHIFT_HUNDREDTHS[kind];
      text += '\n';
      ++lines;
      const auto extra = random() % 10;
      if (extra < 3 && lines < line_count) {
        text += "$" + std::to_string(random() % 200) + "." + std::to_string(10 + random() % 90) + "\n";
        ++lines;
      } else if (extra == 3 && lines < line_count) {
        text += NOTES[random() % NOTES.size()];
        text += '\n';
        ++lines;
      }
    }
    if (lines < line_count) {
      // Adding 100 and dropping the first digit keeps a leading zero: 11200 hundredths give "100",
      // then "00", and the total reads 112.00.
      const std::string cents = std::to_string(100 + hundredths % 100);
      text += "Employee Total " + std::to_string(hundredths / 100) + "." + cents.substr(1) + "\n";
      ++lines;
    }
  }
  return text;
}

}  // namespace punchtally
