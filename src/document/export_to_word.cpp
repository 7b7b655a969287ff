#include "document/export_to_word.h"

#include <algorithm>
#include <array>
#include <utility>

#include "document/generated_stamp.h"
#include "document/word_document.h"
#include "hours/amount.h"
#include "hours/employee_hours.h"

namespace punchtally {
namespace {

constexpr const char* TITLE = "Employee Payroll Summary";
constexpr const char* WEEKEND_NOTE =
    "Weekend hours only count when actually worked from Friday 4:00 PM through Monday 7:00 AM.";
constexpr std::array<const char*, 6> HEADER{"Name", "Regular", "Weekend", "Regular OT", "Weekend OT", "Total Hours"};

void write_row(WordRow row, const std::string& name, const std::array<Amount, 5>& figures) {
  row.cell(0).set_text(name);
  for (std::size_t column = 0; column < figures.size(); ++column) {
    row.cell(column + 1).set_text(figures[column].to_string());
  }
}

}  // namespace

void export_to_word(const std::vector<PunchRow>& rows, const std::string& start_date, const std::string& end_date,
                    const std::string& output_path) {
  WordDocument document;
  document.set_title(TITLE);
  document.add_heading(TITLE, 1);
  document.add_paragraph("Date range: " + start_date + " to " + end_date);
  document.add_paragraph("Generated: " + format_generated_stamp(local_now()));
  document.add_paragraph(WEEKEND_NOTE);

  const EmployeeHoursSummary summary = summarize_employee_hours(rows);
  if (summary.empty()) {
    document.add_paragraph("No employee rows were summarized.");
    document.save(output_path);
    return;
  }

  // std::string orders by unsigned bytes, and UTF-8 byte order is code-point order.
  std::vector<std::pair<const std::string*, const EmployeeHours*>> employees;
  employees.reserve(summary.size());
  for (const auto& [name, hours] : summary) employees.emplace_back(&name, &hours);
  std::sort(employees.begin(), employees.end(), [](const auto& a, const auto& b) { return *a.first < *b.first; });

  WordTable table = document.add_table(1, HEADER.size());
  table.set_style("Table Grid");
  WordRow header = table.row(0);
  for (std::size_t column = 0; column < HEADER.size(); ++column) header.cell(column).set_text(HEADER[column]);

  Amount regular, weekend, regular_ot, weekend_ot;
  for (const auto& [name, hours] : employees) {
    write_row(table.add_row(), *name,
              {hours->regular, hours->weekend, hours->regular_ot, hours->weekend_ot, hours->total});
    regular += hours->regular;
    weekend += hours->weekend;
    regular_ot += hours->regular_ot;
    weekend_ot += hours->weekend_ot;
  }
  const Amount grand_total = q2(regular + weekend + regular_ot + weekend_ot);
  write_row(table.add_row(), "TOTAL", {regular, weekend, regular_ot, weekend_ot, grand_total});

  document.add_paragraph("Verified Grand Total: " + grand_total.to_string() + " hours");
  document.save(output_path);
}

}  // namespace punchtally
