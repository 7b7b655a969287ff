# SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads a CSV file with Python's csv module, a reader independent of ours,
in its strict mode, and prints its rows as JSON."""

import csv
import json
import sys


def main(path):
    with open(path, newline="", encoding="utf-8") as text:
        rows = list(csv.reader(text, strict=True))
    json.dump(rows, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main(sys.argv[1])
