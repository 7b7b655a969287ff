# SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Checks audit CSV files against the documents written beside them, with
readers independent of ours: python-docx for the document, Python's csv
module (strict) for the audit. For each (report, document, audit) named in the
JSON list file given, it checks that

- every employee of the document has audit rows and every audit row an
  employee of the document;
- each employee's bucket amounts, added in file order and rounded half away
  from zero to hundredths, equal the document's four figures, and the four
  rounded figures add up to the document's total;
- each row's buckets add up to its segment hours, and each shift's buckets to
  its reported hours, up to the same rounding; a skipped row has 0 reported
  hours and counts nothing;
- each row's line number names a report line that holds the row's name and
  clock texts.

Prints one line per failure and a last line with what was checked; the exit
status is 1 when anything failed."""

import csv
import json
import sys
from decimal import ROUND_HALF_UP, Decimal

import docx

BUCKETS = ["Regular", "Weekend", "Regular OT", "Weekend OT"]
FORMULA_STARTS = "=+-@"


def q2(value):
    # The shortest text that reads back as the same double, as the program
    # rounds it.
    return Decimal(repr(value)).quantize(Decimal("0.01"), rounding=ROUND_HALF_UP)


def document_figures(path):
    tables = docx.Document(path).tables
    rows = [[cell.text for cell in row.cells] for row in tables[0].rows]
    return {row[0]: [Decimal(cell) for cell in row[1:]] for row in rows[1:-1]}


def shown_name(field):
    return field[1:] if len(field) > 1 and field[0] == "'" and field[1] in FORMULA_STARTS else field


def check(report, document, audit, failures):
    figures = document_figures(document)
    with open(audit, newline="", encoding="utf-8") as text:
        rows = list(csv.DictReader(text, strict=True))
    with open(report, encoding="utf-8") as text:
        lines = text.read().split("\n")
    where = f"{audit}:"
    sums, shifts = {}, {}
    for number, row in enumerate(rows, start=2):
        name = shown_name(row["Name"])
        buckets = [float(row[bucket]) for bucket in BUCKETS]
        totals = sums.setdefault(name, [0.0, 0.0, 0.0, 0.0])
        for i, amount in enumerate(buckets):
            totals[i] += amount
        segment_hours = float(row["Segment Hours"])
        if abs(sum(buckets) - segment_hours) > 1e-9 * max(1.0, segment_hours):
            failures.append(f"{where}{number}: buckets {buckets} do not add up to {segment_hours} h")
        line = int(row["Line"])
        text = lines[line - 1] if 0 < line <= len(lines) else ""
        if name not in text or row["Shift Begin"] not in text or row["Shift End"] not in text:
            failures.append(f"{where}{number}: line {line} of the report is not this row: {text!r}")
        shift = shifts.setdefault((name, line), {"reported": float(row["Reported Hours"]), "sum": 0.0,
                                                 "skipped": row["Segment"] == "skipped"})
        shift["sum"] += sum(buckets)
    for (name, line), shift in shifts.items():
        if shift["skipped"]:
            if shift["reported"] > 0 or shift["sum"] != 0:
                failures.append(f"{where} {name}, line {line}: a skipped row with hours")
        elif q2(shift["sum"]) != q2(shift["reported"]) or abs(shift["sum"] - shift["reported"]) > 1e-9:
            failures.append(f"{where} {name}, line {line}: buckets add up to {shift['sum']}, "
                            f"reported {shift['reported']}")
    if set(sums) != set(figures):
        failures.append(f"{where} employees differ from the document's: {sorted(set(sums) ^ set(figures))}")
    for name, totals in sums.items():
        if name not in figures:
            continue
        rounded = [q2(amount) for amount in totals]
        if rounded != figures[name][:4] or sum(rounded) != figures[name][4]:
            failures.append(f"{where} {name}: the audit gives {[str(r) for r in rounded]}, "
                            f"the document {[str(f) for f in figures[name]]}")
    return len(figures), len(rows)


def main(list_path):
    with open(list_path, encoding="utf-8") as text:
        entries = json.load(text)
    failures = []
    employees = rows = 0
    for entry in entries:
        counted = check(entry["report"], entry["document"], entry["audit"], failures)
        employees += counted[0]
        rows += counted[1]
    for failure in failures:
        print(failure)
    print(f"checked {len(entries)} reports, {employees} employees, {rows} audit rows, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
