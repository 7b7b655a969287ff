#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs two builds of punchtally-report on the same reports and fails unless
# they give the same exit status, CSV and audit bytes and .docx parts (the time stamps
# of the document aside): a change to the readers or the parser's hot paths
# must leave every figure as it was. Messages that differ are printed. The reports are the test
# fixtures, the fuzz corpus, realistic reports of several sizes (up to 200,000
# lines) and the same reports with lines bent off the printed form from a
# fixed seed.
# Usage: compare_converter_outputs.sh BEFORE_BUILD_DIR AFTER_BUILD_DIR
set -euo pipefail
before="${1:?usage: compare_converter_outputs.sh BEFORE_BUILD_DIR AFTER_BUILD_DIR}"
after="${2:?usage: compare_converter_outputs.sh BEFORE_BUILD_DIR AFTER_BUILD_DIR}"
root="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/reports"
cp "$root"/tests/report/fixtures/*.txt "$root"/fuzz/corpus/report_parser/* "$work/reports/"
for lines in 1 40 1000 20000 200000; do
  "$after/bench/parser/make_punch_report" "$lines" "$work/reports/realistic_$lines.txt"
done
/usr/bin/python3 - "$work" "$before/tools/report_converter/punchtally-report" \
  "$after/tools/report_converter/punchtally-report" <<'PYTHON'
import difflib, glob, os, random, re, subprocess, sys, zipfile
work, programs = sys.argv[1], {"before": sys.argv[2], "after": sys.argv[3]}

# Bent copies: each edit takes a punch line off the printed form in one of
# the ways people and other time clocks print it.
# The fatal copies hold one line whose clock or day the shift reader refuses.
EDITS = [(" AM", " am"), (" PM", "PM"), (":00 ", ":00:00 "), (" PM ", " PM - "), ("Mon ", "MON "),
         (", ", " , "), (" AM ", "\u00a0AM "), (".50", "."), (" ", "\u200b "), ("9:00", "9:0"),
         ("Worker", "Worker\t"), ("Total", "Total:"), (" 8.", " 9.")]
FATAL_EDITS = [("3/4/24", "13/4/24"), ("5:", "15:"), ("Tue 3/5/24", "Tue 2/30/24"), ("11:", "0:")]
rng = random.Random(20250305)
for path in sorted(glob.glob(f"{work}/reports/realistic_*.txt")):
    original = open(path, encoding="utf-8").read().split("\n")
    lines = list(original)
    for i in range(len(lines)):
        if rng.random() < 0.05:
            old, new = rng.choice(EDITS)
            lines[i] = lines[i].replace(old, new, 1)
    open(path.replace(".txt", "_bent.txt"), "w", encoding="utf-8").write("\n".join(lines))
    for number, (old, new) in enumerate(FATAL_EDITS):
        lines = list(original)
        candidates = [i for i, line in enumerate(lines) if old in line] or [0]
        i = rng.choice(candidates)
        lines[i] = lines[i].replace(old, new, 1)
        open(path.replace(".txt", f"_fatal{number}.txt"), "w", encoding="utf-8").write("\n".join(lines))

# Names that the document's XML must escape, keep the blanks of, or part
# with tabs and breaks.
NAMES = ["A&B, <Mary>", "Doe, \"Q\" >", "Zo\u00eb, \u00c5sa", "Doe, \tMary", "Roe,\u00a0 Pat", "O'Neil, ]]>",
         "Lee, &amp;", "Kim, \u200bJo", "Ng, \U0001F600", "=SUM(A1), X"]
with open(f"{work}/reports/special_names.txt", "w", encoding="utf-8") as report:
    report.write("Employee Punch Report for 3/4/2024\n")
    for number, name in enumerate(NAMES):
        report.write(f"{name} Cook Mon 3/4/24 9:00 AM 5:{number:02d} PM 8.{number:02d}\n")
        report.write(f"{name} Cook Fri 3/8/24 3:00 PM 11:00 PM 8.00\nEmployee Total 16.00\n")

STAMPS = [re.compile(rb"Generated: [^<]*"), re.compile(rb"<dcterms:(created|modified)([^>]*)>[^<]*<")]

def parts(path):
    if not os.path.exists(path):
        return None
    with zipfile.ZipFile(path) as package:
        out = {}
        for name in package.namelist():
            data = package.read(name)
            for stamp in STAMPS:
                data = stamp.sub(b"STAMP", data)
            out[name] = data
        return out

def run(program, report, name):
    out = f"{work}/{name}"
    for suffix in (".docx", ".csv", ".audit.csv"):
        if os.path.exists(out + suffix):
            os.remove(out + suffix)
    child = subprocess.run([program, report, "--start", "03-04-2024", "--end", "03-10-2024", "--output",
                            out + ".docx", "--csv", out + ".csv", "--audit", out + ".audit.csv"], capture_output=True)
    csv, audit = (open(path, "rb").read() if os.path.exists(path) else None
                  for path in (out + ".csv", out + ".audit.csv"))
    text = lambda b: b.replace(out.encode(), b"OUT")
    return child.returncode, text(child.stdout), text(child.stderr), csv, parts(out + ".docx"), audit

# The exit status, the CSV files and the document must be the same; messages
# that differ are shown for review, since a change may mean to name more
# lines as not read.
reports = sorted(glob.glob(f"{work}/reports/*"))
differing = []
for report in reports:
    before, after = (run(program, report, name) for name, program in programs.items())
    status, _, _, csv, _, _ = after
    employees = "no CSV" if csv is None else f"{csv.count(bytes([10])) - 2} employees"
    if (before[0], *before[3:]) != (after[0], *after[3:]):
        verdict = "DIFFERS"
        differing.append(os.path.basename(report))
    elif before != after:
        verdict = "same files, messages differ:"
    else:
        verdict = "same"
    print(f"{os.path.basename(report):32} exit {status}, {employees}: {verdict}")
    for stream, old, new in (("out", before[1], after[1]), ("err", before[2], after[2])):
        old_lines, new_lines = old.decode(errors="replace").splitlines(), new.decode(errors="replace").splitlines()
        changed = [line for line in difflib.unified_diff(old_lines, new_lines, lineterm="", n=0)
                   if not line.startswith(("---", "+++", "@@"))]
        for line in changed[:4]:
            print(f"    {stream} {line}")
        if len(changed) > 4:
            print(f"    {stream} ... and {len(changed) - 4} more changed lines")
if differing:
    sys.exit("status, CSV, audit or document differ for: " + ", ".join(differing))
print(f"all {len(reports)} reports give the same status, CSV and audit bytes and document parts")
PYTHON
