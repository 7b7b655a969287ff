// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "report_text.h"

namespace punchtally::stand_in {

// How the result page presents the report, chosen by the query's `design`
// (docs/stand-in-portal.md); it applies on top of the result variant, which
// decides where the page opens.
enum class ResultDesign { Plain, Frame, Pages, Late, NeverDrawn, Ticking, NoPunches, LateNoPunches };

// The pagers of the Pages design: the control to the next page, and how the
// page marker is written.
enum class Pager {
  RelNext,          // an <a rel="next">Next</a>; "Page 1 of 3"
  NextWord,         // an <a>Next</a> without rel; "page 1 / 3"
  SingleGuillemet,  // a <button>›</button> that loads the page; "PAGE 1 OF 3"
  DoubleGuillemet,  // an <a>»</a>; "Page 1/3"
  GreaterThan,      // an <a>&gt;</a>; "Page 1 of 3"
  InPage,           // a <button>Next</button> that shows the next page without a load
  Broken,           // as RelNext, but the last page answers 404
};

// How far apart the Late design draws its chunks, unless its name says.
inline constexpr int DEFAULT_CHUNK_GAP_MS = 120;

struct DesignChoice {
  ResultDesign design = ResultDesign::Plain;
  Pager pager = Pager::RelNext;
  int late_ms = 0;                          // only for ResultDesign::Late
  int chunk_gap_ms = DEFAULT_CHUNK_GAP_MS;  // only for ResultDesign::Late
};

// Nothing for a name that is no design.
std::optional<DesignChoice> parse_result_design(std::string_view name);

// The number of pages of the Pages design.
inline constexpr int PAGE_COUNT = 3;

// The report viewer of the Frame design: a toolbar, the plain result page at
// `plain_address` in a same-origin frame, and a help frame of another site
// at `foreign_address`.
std::string frame_viewer_page(const std::string& plain_address, const std::string& foreign_address);

// A result page whose report is drawn by its script `late_ms` after the page
// loads, in four chunks `chunk_gap_ms` apart; "Loading report..." until then,
// and for good when late_ms is below 0. `plain_page` is the whole plain
// result page.
std::string late_page(const std::string& plain_page, int late_ms, int chunk_gap_ms = DEFAULT_CHUNK_GAP_MS);

// The answer to a range in which nobody punched: "No punches found" and the
// dates asked for, under the portal's navigation. The LateNoPunches design
// draws it NO_PUNCHES_LATE_MS after "Loading report...".
std::string no_punches_page(const ReportDate& start, const ReportDate& end);
inline constexpr int NO_PUNCHES_LATE_MS = 2500;

// A result page with a session countdown above the report that its script
// rewrites every 400 ms, as portals that sign out after idle minutes show on
// every page. The Ticking design gives it the Late design's page, drawn
// TICKING_LATE_MS after it loads.
std::string ticking_page(const std::string& page);
inline constexpr int TICKING_LATE_MS = 2500;

// Page `page` (1 to PAGE_COUNT) of the report in pages; `page_address` gives
// the address of a page. Every page repeats the header and the column
// headings.
std::string paged_result_page(const std::vector<std::string>& report, const ReportDate& start, const ReportDate& end,
                              Pager pager, int page, const std::function<std::string(int)>& page_address);

}  // namespace punchtally::stand_in
