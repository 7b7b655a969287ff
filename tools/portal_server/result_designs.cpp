// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "result_designs.h"

#include <array>
#include <utility>

#include "html.h"
#include "report_page_head.h"

namespace punchtally::stand_in {
namespace {

// The viewer's toolbar, the pager and the frames the designs draw.
constexpr std::string_view STYLES = R"css(.toolbar button { margin-right: .5rem; }
.pager a, .pager button { margin-right: .6rem; }
iframe.report { width: 100%; height: 60rem; border: 1px solid #999; }
iframe.help { width: 20rem; height: 3rem; border: 0; }
)css";

// Must match the report's heading line exactly: page_runs drops the lines equal to it, and
// page_content prints it again at the top of each page. A heading that differed would be cut into
// the pages as an ordinary line.
constexpr std::string_view COLUMN_HEADINGS = "Employee Job Day Shift Begin Shift End Hours";

// The markup between the body tags, or the whole page when they are missing or out of order. The
// result is a view into `page`, so the string passed in has to outlive it. The 6 is the length of
// the opening tag.
std::string_view body_of(const std::string& page) {
  const std::size_t open = page.find("<body>");
  const std::size_t close = page.rfind("</body>");
  if (open == std::string::npos || close == std::string::npos || close < open) return page;
  return std::string_view(page).substr(open + 6, close - open - 6);
}

// The text as a JavaScript string literal.
std::string script_string(std::string_view text) {
  // Quotes and backslashes would end or change the literal, and a raw line break is not allowed
  // inside one. The escaped line breaks turn back into real ones when the script runs, which
  // late_page relies on to split the text.
  std::string quoted = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        quoted += "\\\"";
        break;
      case '\\':
        quoted += "\\\\";
        break;
      case '\n':
        quoted += "\\n";
        break;
      case '<':
        // "</script>" inside the literal would end the script element.
        quoted += "\\x3c";
        break;
      default:
        quoted += c;
    }
  }
  return quoted + "\"";
}

// Pages count from 1. The wording, capitals and separator differ between pagers, so a reader of
// the marker can't rely on one fixed form.
std::string marker(Pager pager, int page) {
  const std::string n = std::to_string(page);
  const std::string m = std::to_string(PAGE_COUNT);
  switch (pager) {
    case Pager::NextWord:
      return "page " + n + " / " + m;
    case Pager::SingleGuillemet:
      return "PAGE " + n + " OF " + m;
    case Pager::DoubleGuillemet:
      return "Page " + n + "/" + m;
    case Pager::RelNext:
    case Pager::GreaterThan:
    case Pager::InPage:
    case Pager::Broken:
      return "Page " + n + " of " + m;
  }
  return "";
}

// The links back and forward; the one forward only below the last page.
std::string pager_controls(Pager pager, int page, const std::function<std::string(int)>& page_address) {
  std::string controls = "<p class=\"pager\">";
  const bool last = page == PAGE_COUNT;
  // The name goes in as markup, so that entities such as &laquo; work; only the address is
  // escaped.
  const auto link = [&](int to, std::string_view name, std::string_view rel = "") {
    return "<a href=\"" + html_escape(page_address(to)) + "\"" +
           (rel.empty() ? "" : " rel=\"" + std::string(rel) + "\"") + ">" + std::string(name) + "</a>";
  };
  switch (pager) {
    // Broken gets the same links as RelNext, so the markup alone does not tell the two apart; the
    // addresses come from the caller's page_address.
    case Pager::RelNext:
    case Pager::Broken:
      if (page > 1) controls += link(page - 1, "Previous", "prev");
      if (!last) controls += link(page + 1, "Next", "next") + link(PAGE_COUNT, "Last");
      break;
    case Pager::NextWord:
      if (page > 1) controls += link(1, "First") + link(page - 1, "Previous");
      if (!last) controls += link(page + 1, "Next") + link(PAGE_COUNT, "Last");
      break;
    // Unlike the other pagers, this one keeps both buttons on every page and disables the one that
    // leads nowhere. Its address is then held at the current page, so page_address is never asked
    // for a page below 1 or past the last.
    case Pager::SingleGuillemet:
      controls += "<button type=\"button\"" + std::string(page > 1 ? "" : " disabled") +
                  " onclick=\"location.assign('" + html_escape(page_address(page > 1 ? page - 1 : 1)) +
                  "')\">&lsaquo;</button>";
      controls += "<button type=\"button\"" + std::string(last ? " disabled" : "") + " onclick=\"location.assign('" +
                  html_escape(page_address(last ? page : page + 1)) + "')\">&rsaquo;</button>";
      break;
    case Pager::DoubleGuillemet:
      if (page > 1) controls += link(page - 1, "&laquo;");
      if (!last) controls += link(page + 1, "&raquo;");
      break;
    case Pager::GreaterThan:
      if (page > 1) controls += link(page - 1, "&lt;");
      if (!last) controls += link(page + 1, "&gt;");
      break;
    // paged_result_page writes the button for this pager itself and does not call this function
    // for it.
    case Pager::InPage:
      break;
  }
  return controls + "</p>\n";
}

// The report's lines but the column headings, cut into PAGE_COUNT runs.
std::vector<std::vector<std::string>> page_runs(const std::vector<std::string>& report) {
  std::vector<std::string> lines;
  for (const std::string& line : report) {
    if (line != COLUMN_HEADINGS) lines.push_back(line);
  }
  // Rounded up, so that i / per_page stays below PAGE_COUNT: 10 lines on 3 pages would make runs
  // of 4, 4 and 2. A short report can leave the last runs empty, and with no lines at all the loop
  // never divides by the zero.
  const std::size_t per_page = (lines.size() + PAGE_COUNT - 1) / PAGE_COUNT;
  std::vector<std::vector<std::string>> runs(PAGE_COUNT);
  for (std::size_t i = 0; i < lines.size(); ++i) runs[i / per_page].push_back(lines[i]);
  return runs;
}

// The header goes in unescaped, since the caller builds it from fixed words and numbers; the
// report's lines are escaped.
std::string page_content(const std::string& header, const std::vector<std::string>& run, Pager pager, int page) {
  std::string content = "<h1>" + header + "</h1>\n<p class=\"marker\">" + marker(pager, page) + "</p>\n";
  content += "<div class=\"line\">" + std::string(COLUMN_HEADINGS) + "</div>\n";
  for (const std::string& line : run) content += "<div class=\"line\">" + html_escape(line) + "</div>\n";
  return content;
}

}  // namespace

// Whole names are looked up before the "late-" form, because "late-no-punches" shares that prefix
// and would fail there for want of digits. An empty name means the plain design, and an unknown or
// malformed one gives no choice.
std::optional<DesignChoice> parse_result_design(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, DesignChoice>, 14> NAMES{{
      {"", {ResultDesign::Plain}},
      {"no-punches", {ResultDesign::NoPunches}},
      {"late-no-punches", {ResultDesign::LateNoPunches}},
      {"ticking", {ResultDesign::Ticking}},
      {"plain", {ResultDesign::Plain}},
      {"frame", {ResultDesign::Frame}},
      {"never-drawn", {ResultDesign::NeverDrawn}},
      {"pages-rel", {ResultDesign::Pages, Pager::RelNext}},
      {"pages-next", {ResultDesign::Pages, Pager::NextWord}},
      {"pages-rsaquo", {ResultDesign::Pages, Pager::SingleGuillemet}},
      {"pages-raquo", {ResultDesign::Pages, Pager::DoubleGuillemet}},
      {"pages-gt", {ResultDesign::Pages, Pager::GreaterThan}},
      {"pages-in-page", {ResultDesign::Pages, Pager::InPage}},
      {"pages-broken", {ResultDesign::Pages, Pager::Broken}},
  }};
  for (const auto& [known, choice] : NAMES) {
    if (known == name) return choice;
  }
  // "late-N", or "late-N-apart-M" for chunks M ms apart.
  constexpr std::string_view LATE_PREFIX = "late-";
  constexpr std::string_view APART = "-apart-";
  constexpr int MOST_LATE_MS = 60'000;
  constexpr int MOST_CHUNK_GAP_MS = 10'000;
  if (!name.starts_with(LATE_PREFIX)) return std::nullopt;
  const auto milliseconds = [](std::string_view digits, int most) -> std::optional<int> {
    // At most five digits, so that std::stoi cannot overflow; the limit itself is checked on the
    // number.
    if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string_view::npos) {
      return std::nullopt;
    }
    const int value = std::stoi(std::string(digits));
    if (value > most) return std::nullopt;
    return value;
  };
  std::string_view rest = name.substr(LATE_PREFIX.size());
  std::optional<int> gap_ms = DEFAULT_CHUNK_GAP_MS;
  // For "late-1500-apart-200" the gap is read as 200 and rest is cut to "1500"; without the second
  // part the default gap stays.
  if (const std::size_t apart = rest.find(APART); apart != std::string_view::npos) {
    gap_ms = milliseconds(rest.substr(apart + APART.size()), MOST_CHUNK_GAP_MS);
    rest = rest.substr(0, apart);
  }
  const std::optional<int> late_ms = milliseconds(rest, MOST_LATE_MS);
  // Either number being malformed or too large rejects the whole name, rather than falling back to
  // a default.
  if (!late_ms || !gap_ms) return std::nullopt;
  return DesignChoice{ResultDesign::Late, Pager::RelNext, *late_ms, *gap_ms};
}

// The report is not in this page's own markup, only in the document the first frame loads. Both
// addresses are escaped for use in an attribute.
std::string frame_viewer_page(const std::string& plain_address, const std::string& foreign_address) {
  std::string page = report_page_head(STYLES);
  page +=
      "<div class=\"toolbar\"><strong>Report Viewer</strong> <button type=\"button\">Export</button>"
      "<button type=\"button\" onclick=\"window.print()\">Print</button></div>\n";
  page += "<iframe class=\"report\" title=\"Report\" src=\"" + html_escape(plain_address) + "\"></iframe>\n";
  page += "<p>Need help? <iframe class=\"help\" title=\"Help\" src=\"" + html_escape(foreign_address) +
          "\"></iframe></p>\n";
  return page + "</body></html>\n";
}

// The plain page's body travels as a script string and is split by lines into at most four chunks:
// 10 lines make 3, 3, 3 and 1. With late_ms 1500 and a gap of 200 they are drawn at 1500, 1700,
// 1900 and 2100 ms. Each chunk is parsed as HTML by itself, so an element has to open and close
// within one line to be drawn whole.
std::string late_page(const std::string& plain_page, int late_ms, int chunk_gap_ms) {
  std::string page = report_page_head(STYLES);
  page += "<p id=\"loading\">Loading report...</p>\n<div id=\"report\"></div>\n";
  // A negative delay leaves the script out, so the page keeps its loading message and never draws
  // a report; zero still draws, through the timer.
  if (late_ms >= 0) {
    // Drawn in four chunks a little apart, as a viewer that renders as the
    // data streams in.
    page += "<script>\nconst chunks = [];\nconst lines = " + script_string(body_of(plain_page)) +
            ".split('\\n');\nconst size = Math.ceil(lines.length / 4);\n"
            "for (let i = 0; i < lines.length; i += size) chunks.push(lines.slice(i, i + size).join('\\n'));\n"
            "setTimeout(() => {\n  document.getElementById('loading').remove();\n"
            "  chunks.forEach((chunk, i) => setTimeout(() => {\n"
            "    document.getElementById('report').insertAdjacentHTML('beforeend', chunk);\n  }, i * " +
            std::to_string(chunk_gap_ms) + "));\n}, " + std::to_string(late_ms) + ");\n</script>\n";
  }
  return page + "</body></html>\n";
}

// Dates are padded here, as 03-02-2026, unlike the 3/2/2026 that long_date gives the report
// headers.
std::string no_punches_page(const ReportDate& start, const ReportDate& end) {
  const auto typed = [](const ReportDate& date) {
    const auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return two(date.month) + "-" + two(date.day) + "-" + std::to_string(date.year);
  };
  std::string page = report_page_head(STYLES);
  // The message is one line of the page, so that the Late design's chunks
  // draw it whole.
  page += "<nav><a href=\"/home\">Back Office</a> <a href=\"/Report/Select/115\">Reports</a></nav>\n";
  page += "<main><h1>No punches found</h1><p>No punches were recorded for " + typed(start) + " \u2013 " + typed(end) +
          ".</p></main>\n";
  return page + "</body></html>\n";
}

// Puts a countdown at the top of the body whose text changes every 400 ms, so the page never
// settles even though the rest of it stands still. Each tick takes off a whole second, so 15:00
// runs down in six minutes. A page without a plain body tag comes back unchanged.
std::string ticking_page(const std::string& page_without_countdown) {
  std::string page(page_without_countdown);
  const std::size_t body = page.find("<body>");
  const std::string countdown =
      "<body>\n<p id=\"session\">Session expires in 15:00</p>\n<script>\nlet left = 900;\n"
      "setInterval(() => {\n  left -= 1;\n  document.getElementById('session').textContent =\n"
      "      `Session expires in ${Math.floor(left / 60)}:${String(left % 60).padStart(2, '0')}`;\n}, 400);\n"
      "</script>\n";
  if (body != std::string::npos) page.replace(body, 6, countdown);
  return page;
}

// `page` has to lie between 1 and PAGE_COUNT, as it indexes the runs without a check. InPage
// ignores both it and page_address, since its document holds all the pages.
std::string paged_result_page(const std::vector<std::string>& report, const ReportDate& start, const ReportDate& end,
                              Pager pager, int page, const std::function<std::string(int)>& page_address) {
  const std::string header = "Employee Punch Report for " + long_date(start) + " - " + long_date(end);
  const std::vector<std::vector<std::string>> runs = page_runs(report);
  std::string html = report_page_head(STYLES);
  if (pager != Pager::InPage) {
    html += page_content(header, runs[static_cast<std::size_t>(page - 1)], pager, page);
    html += pager_controls(pager, page, page_address);
    return html + "</body></html>\n";
  }
  // Every page is in the document; the button shows the next one in place.
  for (int shown = 1; shown <= PAGE_COUNT; ++shown) {
    // Only the first section starts visible; the others are in the markup but hidden, so text read
    // from the document without regard to visibility includes them all.
    html += "<section class=\"page\"" + std::string(shown == 1 ? "" : " hidden") + ">\n" +
            page_content(header, runs[static_cast<std::size_t>(shown - 1)], pager, shown) + "</section>\n";
  }
  // The button hides one section and shows the next without loading anything, so the address stays
  // the same. It only goes forward and is disabled once the last section shows.
  html += R"html(<p class="pager"><button type="button" id="next">Next</button></p>
<script>
let current = 0;
const pages = document.querySelectorAll('section.page');
document.getElementById('next').addEventListener('click', () => {
  if (current + 1 >= pages.length) return;
  pages[current].hidden = true;
  current += 1;
  pages[current].hidden = false;
  if (current + 1 === pages.length) document.getElementById('next').disabled = true;
});
</script>
)html";
  return html + "</body></html>\n";
}

}  // namespace punchtally::stand_in
