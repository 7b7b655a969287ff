#include "result_page.h"

#include "html.h"

namespace punchtally::stand_in {
namespace {

constexpr std::string_view HEAD = R"html(<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8">
<title>Employee Punch Report</title>
<style>
body { font-family: monospace; margin: 2rem; }
h1 { font-size: 1.2rem; }
.line { white-space: pre; }
</style></head>
<body>
)html";

}  // namespace

std::string result_page(const std::vector<std::string>& report, const ReportDate& start, const ReportDate& end,
                        bool with_header) {
  std::string page(HEAD);
  if (with_header) {
    page += "<h1>Employee Punch Report for " + long_date(start) + " - " + long_date(end) + "</h1>\n";
  } else {
    page += "<form id=\"criteria\"><input type=\"hidden\" name=\"rptStart\" value=\"" + long_date(start) +
            "\"><input type=\"hidden\" name=\"rptEnd\" value=\"" + long_date(end) + "\"></form>\n";
  }
  for (const std::string& line : with_header ? report : without_day_fields(report)) {
    page += "<div class=\"line\">" + html_escape(line) + "</div>\n";
  }
  page += "</body></html>\n";
  return page;
}

std::string invalid_dates_page(std::string_view start, std::string_view end) {
  return "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Report error</title></head>\n"
         "<body><p>The report dates are not valid: start \"" +
         html_escape(start) + "\", end \"" + html_escape(end) + "\". Use MM-DD-YYYY.</p></body></html>\n";
}

}  // namespace punchtally::stand_in
