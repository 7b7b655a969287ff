// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/audit_csv.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "document/atomic_file.h"
#include "document/csv_field.h"
#include "hours/date_forms.h"

namespace punchtally {
namespace {

// Turns an hours audit into CSV text, one row per segment or skipped shift, and saves it.
// audit_csv writes the header, walks the employees by name and their shifts in stored order, and
// looks up each shift's punch row and line number by the same index. The append functions add to
// one string from left to right, so their order has to match AUDIT_HEADER. append_shift ends with
// a comma and append_row_end begins with one; what stands between them must leave its last field
// without a comma.
void append_number(std::string& out, double value) {
  // Fixed notation has no exponent, so a double can need more than 300 characters; 400 holds the
  // longest, and the result's error code needs no check.
  char buf[400];
  const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  out.append(buf, res.ptr);
}

void append_count(std::string& out, std::size_t value) {
  // A 64-bit count has at most 20 digits.
  char buf[24];
  const auto res = std::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, res.ptr);
}

// The fields of a shift that every one of its rows begins with.
void append_shift(std::string& out, const EmployeeAudit& employee, const ShiftAudit& shift, const PunchRow& row,
                  std::size_t line_number) {
  append_csv_field(out, employee.name);
  out += ',';
  append_count(out, line_number);
  out += ',';
  append_csv_field(out, row.day);
  out += ',';
  append_csv_field(out, row.shift_begin);
  out += ',';
  append_csv_field(out, row.shift_end);
  out += ',';
  append_number(out, shift.clocked_hours);
  out += ',';
  append_number(out, shift.reported_hours);
  out += ',';
}

void append_row_end(std::string& out, const PerBucket<double>& buckets, const PunchRow& row) {
  for (const HourBucket bucket : HOUR_BUCKETS) {
    out += ',';
    append_number(out, buckets[bucket]);
  }
  out += ',';
  // Tips belong to the shift, not the segment: 12 in tips on a shift of two segments stands on
  // both rows, and adding up the column would give 24.
  append_number(out, row.decl_tips);
  out += ',';
  append_csv_field(out, row.note);
  out += CSV_LINE_END;
}

// A skipped shift is one row that counts no hours toward any bucket.
void append_skipped(std::string& out, const EmployeeAudit& employee, const ShiftAudit& shift, const PunchRow& row,
                    std::size_t line_number) {
  append_shift(out, employee, shift, row, line_number);
  // The empty fields are the segment's start, end and minutes; the 0 is its hours.
  out += "skipped,,,,0,";
  append_number(out, shift.running_before);
  out += ',';
  append_number(out, shift.running_after);
  out += ',';
  append_row_end(out, {}, row);
}

void append_segment(std::string& out, const EmployeeAudit& employee, const ShiftAudit& shift, const PunchRow& row,
                    std::size_t line_number, const SegmentAudit& segment) {
  append_shift(out, employee, shift, row, line_number);
  out += segment.weekend ? "weekend," : "weekday,";
  append_date_time_text(out, segment.start);
  out += ',';
  append_date_time_text(out, segment.end);
  out += ',';
  // The difference is in seconds: 5400 gives 90, and a part of a minute is cut off. The unsigned
  // cast relies on an end that is not before the start.
  append_count(out, static_cast<std::size_t>((segment.end - segment.start).count() / 60));
  out += ',';
  append_number(out, segment.hours);
  out += ',';
  append_number(out, segment.running_before);
  out += ',';
  append_number(out, segment.running_after());
  out += ',';
  // Without overtime the field stays empty, and the comma that closes it comes from
  // append_row_end.
  if (segment.overtime_from) append_date_time_text(out, *segment.overtime_from);
  append_row_end(out, segment.buckets(), row);
}

// Code-point order of the names, the document's order.
std::vector<const EmployeeAudit*> employees_by_name(const HoursAudit& audit) {
  std::vector<const EmployeeAudit*> employees;
  employees.reserve(audit.employees.size());
  // The pointers lead into audit, which has to outlive the list.
  for (const EmployeeAudit& employee : audit.employees) employees.push_back(&employee);
  std::sort(employees.begin(), employees.end(),
            [](const EmployeeAudit* a, const EmployeeAudit* b) { return a->name < b->name; });
  return employees;
}

// An upper bound on the rows, so the text is allocated once.
std::size_t row_bound(const HoursAudit& audit) {
  std::size_t rows = 0;
  // A counted shift gives a row per segment and a skipped one a single row. Three shifts, one of
  // them skipped, with four segments in all give 5 rows, within the bound of 7.
  for (const EmployeeAudit& employee : audit.employees) rows += employee.segments.size() + employee.shifts.size();
  return rows;
}

void append_header(std::string& out) {
  for (std::size_t column = 0; column < AUDIT_HEADER.size(); ++column) {
    if (column > 0) out += ',';
    out += AUDIT_HEADER[column];
  }
  out += CSV_LINE_END;
}

}  // namespace

std::string audit_csv(const HoursAudit& audit, const std::vector<PunchRow>& rows,
                      const std::vector<std::size_t>& line_numbers) {
  std::string out;
  // 160 characters a row is only an estimate; longer notes or names make the string grow as usual.
  out.reserve(row_bound(audit) * 160);
  append_header(out);
  for (const EmployeeAudit* employee : employees_by_name(audit)) {
    for (const ShiftAudit& shift : employee->shifts) {
      // at() throws std::out_of_range when the lists are not those the audit was made of and are
      // too short.
      const PunchRow& row = rows.at(shift.row);
      const std::size_t line_number = line_numbers.at(shift.row);
      if (shift.skipped) {
        append_skipped(out, *employee, shift, row, line_number);
        continue;
      }
      for (std::size_t i = 0; i < shift.segment_count; ++i) {
        append_segment(out, *employee, shift, row, line_number, employee->segments[shift.first_segment + i]);
      }
    }
  }
  return out;
}

void save_audit_csv(const HoursAudit& audit, const std::vector<PunchRow>& rows,
                    const std::vector<std::size_t>& line_numbers, const std::string& output_path) {
  // The whole text is made before the save begins, so an exception from audit_csv leaves the old
  // file as it was.
  replace_file_atomically(output_path, audit_csv(audit, rows, line_numbers));
}

}  // namespace punchtally
