// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "portal/portal_narration.h"
#include "webdriver/session.h"

namespace punchtally {

// What one page script read from the current tab: its address, its title
// and the report lines of its text and its frames' (none when it has no
// body), each with its line number in that text.
struct TabReading {
  std::string url;
  std::string title;
  std::vector<std::string> lines;
  std::vector<std::size_t> line_numbers;
  std::size_t last_line_number = 0;
  bool has_body = false;
  // False while the tab shows what it showed when it was marked with the
  // mark of the reading: an earlier result is no answer to a submission.
  bool fresh = true;
  // The addresses of shown frames that the page may not read.
  std::vector<std::string> unreadable_frames;
  // The changes to the tab's text seen since it was first read, and how
  // long it has been quiet.
  std::uint64_t changes = 0;
  std::chrono::milliseconds quiet{0};
  // False when nothing in the tab's documents can change their text any
  // more: each has loaded, not changed since, and holds nothing that draws.
  bool may_draw = true;
};

// The result page that a submission reached: the reading the watch took of
// it once it stood still, and the submission's mark, by which a later
// reading of the tab tells an earlier page. A large page's text is costly to
// render and to carry, so the rows are read from this reading while the tab
// still shows the same address.
struct ResultPage {
  TabReading reading;
  std::string mark;
};

// How long the text of a result page must stand still before it is read:
// the portals that draw late draw in one go or in quick chunks.
inline constexpr std::chrono::milliseconds SETTLE_TIME{300};
// How long the report's lines must stop growing while the text ends in an
// employee's block without its total: a viewer that draws its chunks farther
// apart is still drawing. Counted on the lines, not on every change, so that
// a clock or a banner that ticks does not hold it up.
inline constexpr std::chrono::milliseconds UNFINISHED_SETTLE_TIME{2000};
// Otherwise the lines must stop growing for twice the longest pause seen
// between two of their growths, up to this.
inline constexpr std::chrono::milliseconds LONGEST_GROWTH_SETTLE_TIME{3000};

// Reads the current tab; `mark` is the mark by which it tells an earlier
// page.
TabReading read_tab(webdriver::Session& driver, const std::string& mark);

// The reading once the tab's text has not changed for the settle time and
// its lines have stopped growing as long as the constants above ask, read
// again if it changed since; the tab's text as it stands at the deadline. A
// reading of a page that can draw nothing more and whose report is whole by
// its own structure (every block ends with its total) is taken at once.
TabReading settled_reading(webdriver::Session& driver, TabReading reading, const std::string& mark,
                           std::chrono::steady_clock::time_point deadline, const PortalNarration& narration);

}  // namespace punchtally
