#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts deliberate faults into the code one at a time, rebuilds the tests that
# run without a browser, runs them, and counts the faults they catch. A fault
# the tests miss is a payroll figure they could miss: add a test that fails
# with it. Each fault that a review or a hidden check finds joins the table.
#
# Every file is put back as it was after its fault, also when the run is
# stopped (Ctrl+C, SIGTERM). Run it before a merge, not in the test command;
# it takes a while, so run it with nice on a shared machine.
#
# Usage: scripts/mutation-check.sh [BUILD_DIR]   (default build/release, which
# must be configured already; only the test programs below and the converter
# are built, each when it is needed)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/release}"

# The faults: file, text as it stands in the file (exactly once), replacement.
FAULTS=(
  # Figures of the summary and the files that carry them.
  src/document/summary_table.cpp 'for (const HourBucket bucket : HOUR_BUCKETS) grand += sums[bucket];'
  'for (const HourBucket bucket : HOUR_BUCKETS) grand += bucket == HourBucket::RegularOvertime ? Amount() : sums[bucket];'
  src/document/summary_table.cpp 'for (const HourBucket bucket : HOUR_BUCKETS) sums[bucket] += line.buckets[bucket];'
  'for (const HourBucket bucket : HOUR_BUCKETS) sums[bucket] += bucket == HourBucket::WeekendOvertime ? Amount() : line.buckets[bucket];'
  src/document/summary_columns.h '{BUCKET_NAMES[HourBucket::RegularOvertime].title, ColumnField::Bucket, HourBucket::RegularOvertime}'
  '{BUCKET_NAMES[HourBucket::RegularOvertime].title, ColumnField::Bucket, HourBucket::WeekendOvertime}'
  src/hours/hour_bucket.h '{"Regular OT", "regular overtime"}' '{"Regular OT", "weekend overtime"}'
  src/hours/hour_bucket.h 'return weekend ? HourBucket::WeekendOvertime : HourBucket::RegularOvertime;'
  'return weekend ? HourBucket::RegularOvertime : HourBucket::WeekendOvertime;'
  src/document/csv_field.cpp 'NEEDS_QUOTES = ",\"\r\n"' 'NEEDS_QUOTES = ",\"\n"'
  src/document/csv_field.cpp 'NEEDS_QUOTES = ",\"\r\n"' 'NEEDS_QUOTES = ",\r\n"'
  src/document/csv_field.cpp 'FORMULA_STARTS = "=+-@"' 'FORMULA_STARTS = "=+-"'
  src/hours/employee_hours.h 'OVERTIME_THRESHOLD_HOURS = 40.0' 'OVERTIME_THRESHOLD_HOURS = 40.25'
  src/hours/hours_count.cpp 'const double scale = shift.hours / clocked;' 'const double scale = 1.0;'
  src/hours/hours_count.h 'sums[bucket_of(in_weekend, true)] += split.overtime;'
  'sums[bucket_of(!in_weekend, true)] += split.overtime;'
  # The audit that explains the figures, and its weeks.
  src/hours/shift_audit.cpp 'const DateTime week_end = first_day_of(week + 1);'
  'const DateTime week_end = first_day_of(week + 2);'
  src/hours/shift_audit.cpp 'if (!crossed_ && split.overtime > 0.0) {' 'if (split.overtime > 0.0) {'
  src/hours/shift_audit.cpp 'first_week_day_(first_week_day)'
  'first_week_day_(first_week_day - days(std::chrono::weekday(first_week_day).iso_encoding() - 1))'
  src/document/audit_csv.cpp 'std::chars_format::fixed);' 'std::chars_format::fixed, 2);'
  src/hours/weekend_window.h 'WEEKEND_START_HOUR{16}' 'WEEKEND_START_HOUR{17}'
  # The weekend sentences of the window and the document follow the window.
  src/hours/weekend_window.h 'WEEKEND_END_HOUR{7}' 'WEEKEND_END_HOUR{8}'
  src/hours/date_forms.cpp 'hour.count() % 12 == 0 ? 12 : hour.count() % 12' 'hour.count() % 12 == 0 ? 12 : hour.count()'
  src/hours/weekend_window.cpp 'seg_start < w.monday_7am' 'seg_start <= w.monday_7am'
  src/hours/amount.cpp 'ascii_digit_value(digits[keep]) >= 5' 'ascii_digit_value(digits[keep]) > 5'
  src/hours/shift_times.cpp 'if (end <= start) end += days{1};' 'if (end < start) end += days{1};'
  src/hours/shift_times.cpp 'clock.hour < 1 || clock.hour > 12' 'clock.hour < 1 || clock.hour > 13'
  # The printed date forms, each written once.
  src/hours/date_forms.cpp 'if (count < width) count = width;' 'if (count + 1 < width) count = width;'
  src/hours/date_forms.cpp 'WEEKDAY_ABBREVIATIONS[std::chrono::weekday(day_).iso_encoding() - 1]'
  'WEEKDAY_ABBREVIATIONS[std::chrono::weekday(day_).iso_encoding() % 7]'
  src/hours/date_forms.cpp 'static_cast<int>(date_.year()) % 100, 2' 'static_cast<int>(date_.year()) % 1000, 2'
  src/hours/employee_hours.cpp 'std::string(text, written.ptr) + " hours"' 'std::string(text, written.ptr) + " hour"'
  src/report/range_check.cpp 'floor<std::chrono::days>(shift->start)' 'floor<std::chrono::days>(shift->end)'
  # The report's reading and its check.
  src/report/report_reconciliation.cpp 'block_countable_ = false;' 'block_countable_ = true;'
  # The one reading of a decimal figure, the thousands rule and the test of report text.
  src/text/decimal_figure.h 'if (figure.fraction_digits != 0) figure.end' 'figure.end'
  src/hours/amount.cpp 'fraction > 2 ||' 'fraction > 3 ||'
  src/report/report_fields.cpp "if (c != ',') digits.push_back(c);" "if (c != ' ') digits.push_back(c);"
  src/report/report_parser.cpp 'return ReportLineKind::ColumnHeadings;' 'return ReportLineKind::None;'
  src/report/report_parser.cpp 'if (is_employee_total_line(line)) return ReportLineKind::EmployeeTotal;'
  'if (is_employee_total_line(line)) return ReportLineKind::Header;'
  src/report/punch_likeness.cpp 'COLUMN_MARKS = "|,;/()[]"' 'COLUMN_MARKS = "|,/()[]"'
  src/report/finding_text.cpp '" of " + with_invisible_shown(mismatch.employee_name)'
  '" of " + mismatch.employee_name'
  src/text/punch_pieces.cpp 'return clock.spelling == MeridiemSpelling::Capitals'
  'return clock.spelling != MeridiemSpelling::Dotted'
  src/text/punch_pieces.cpp 'form == PieceForm::Printed ? LetterCase::Exact : LetterCase::Any' 'LetterCase::Any'
  src/text/punch_pieces.cpp 'return end > pos + 1 ? end : NPOS;' 'return end;'
  src/text/punch_pieces.cpp 'if (hour_digits == 0 || hour_digits > 2) return clock;'
  'if (hour_digits == 0 || hour_digits > 3) return clock;'
  src/report/punch_line_grammar.cpp 'return start != NPOS && read_day(s, start, PieceForm::Printed).end == end'
  'return start != NPOS && read_day(s, start, PieceForm::Relaxed).end == end'
  # The export road, shared by the window and the converter.
  src/export/export_road.cpp 'result.line_numbers, request.start_date, request.end_date);'
  'result.line_numbers, request.start_date, request.start_date);'
  src/export/export_road.cpp 'for (const std::string& warning : result.warnings) say(request.warning, warning);'
  'for (const std::string& warning : result.notes) say(request.warning, warning);'
  src/export/export_wording.cpp 'if (findings.empty()) return {};' 'if (texts.size() < 2) return {};'
  # The portal's own judgement, without a browser.
  src/portal/sign_in_page.cpp 'marks.marker_in_title || marks.user_name_box_shown'
  'marks.marker_in_title && marks.user_name_box_shown'
)

# The tests that need no browser, quickest to build and run first. Each is
# built only when the ones before it pass, and the first that fails catches
# the fault.
TESTS=(
  tests/text/text_tests tests/hours/hours_tests tests/report/report_tests tests/document/document_tests
  tests/export/export_tests
  tests/portal/criteria_scoring_tests tests/webdriver/webdriver_unit_test tests/report/report_converter_test
  tests/report/audit_converter_test
  tests/document/save_tests tests/app/app_tests tests/process/process_tree_test
  tests/portal_server/portal_server_test
)

backup="$(mktemp)"
log="$(mktemp)"
current=""
restore() {
  # A plain copy gives the file a new time, so the next build compiles it again.
  if [[ -n "$current" ]]; then cat "$backup" >"$current"; fi
  current=""
}
trap 'restore; rm -f "$backup" "$log"' EXIT
trap 'echo; echo "stopped: the tree is restored"; exit 130' INT TERM

# The converter's tests run the converter program.
build() { cmake --build "$build" -j2 --target "$(basename "$1")" punchtally-report >"$log" 2>&1; }

echo "building and running the tests on the unchanged tree"
for test in "${TESTS[@]}"; do
  build "$test" || { cat "$log"; echo "the unchanged tree does not build"; exit 1; }
  "$build/$test" --gtest_brief=1 >"$log" 2>&1 || { cat "$log"; echo "$test fails on the unchanged tree"; exit 1; }
done

caught=0
total=0
missed=()
for ((i = 0; i < ${#FAULTS[@]}; i += 3)); do
  file="${FAULTS[i]}" text="${FAULTS[i + 1]}" replacement="${FAULTS[i + 2]}"
  total=$((total + 1))
  label="$file: $text -> $replacement"
  cp "$file" "$backup"
  current="$file"
  if ! /usr/bin/python3 - "$file" "$text" "$replacement" <<'PYTHON'; then
import sys
path, text, replacement = sys.argv[1:]
source = open(path, encoding="utf-8").read()
if source.count(text) != 1:
    sys.exit(f"the text stands {source.count(text)} times in the file, not once")
open(path, "w", encoding="utf-8").write(source.replace(text, replacement))
PYTHON
    restore
    echo "STALE   $label"
    missed+=("$label (stale: the text is not in the file once)")
    continue
  fi
  verdict=""
  for test in "${TESTS[@]}"; do
    if ! build "$test"; then
      verdict="does not build"
      break
    fi
    if ! "$build/$test" --gtest_brief=1 >"$log" 2>&1; then
      verdict="caught by $(basename "$test")"
      break
    fi
  done
  restore
  if [[ "$verdict" == caught* ]]; then
    caught=$((caught + 1))
    echo "caught  $label ($verdict)"
  else
    echo "MISSED  $label${verdict:+ ($verdict)}"
    missed+=("$label${verdict:+ ($verdict)}")
  fi
done

echo "kill rate: $caught of $total faults caught ($((100 * caught / total))%)"
if ((${#missed[@]} > 0)); then
  printf 'missed: %s\n' "${missed[@]}"
  exit 1
fi
