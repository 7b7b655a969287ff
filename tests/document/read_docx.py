# SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads a .docx file with python-docx, a reader independent of ours, and
prints what the tests check as JSON. Also checks the package itself: every
zip member's checksum and every XML part's well-formedness, by expat."""

import json
import sys
import xml.etree.ElementTree as ElementTree
import zipfile

import docx
from docx.table import Table
from docx.text.paragraph import Paragraph

W = "{http://schemas.openxmlformats.org/wordprocessingml/2006/main}"


def package_report(path):
    with zipfile.ZipFile(path) as archive:
        bad_member = archive.testzip()
        malformed = []
        cells_without_paragraph = 0
        for name in archive.namelist():
            if not (name.endswith(".xml") or name.endswith(".rels")):
                continue
            try:
                root = ElementTree.fromstring(archive.read(name))
            except ElementTree.ParseError as error:
                malformed.append(f"{name}: {error}")
                continue
            for cell in root.iter(W + "tc"):
                if cell.find(W + "p") is None:
                    cells_without_paragraph += 1
        return {
            "members": archive.namelist(),
            "bad_member": bad_member,
            "malformed_parts": malformed,
            "cells_without_paragraph": cells_without_paragraph,
        }


def block_report(document, element):
    if element.tag == W + "p":
        paragraph = Paragraph(element, document)
        return {"kind": "paragraph", "style": paragraph.style.name, "text": paragraph.text}
    if element.tag == W + "tbl":
        table = Table(element, document)
        return {
            "kind": "table",
            "style": table.style.name,
            "column_widths": [column.width.twips for column in table.columns],
            "rows": [[cell.text for cell in row.cells] for row in table.rows],
        }
    return None


def main(path):
    report = {"package": package_report(path)}
    document = docx.Document(path)
    body = document.element.body
    report["blocks"] = [b for b in (block_report(document, e) for e in body.iterchildren()) if b]
    section = document.sections[0]
    report["page"] = {
        "width": section.page_width.twips,
        "height": section.page_height.twips,
        "margins": [section.top_margin.twips, section.right_margin.twips,
                    section.bottom_margin.twips, section.left_margin.twips],
    }
    core = document.core_properties
    report["core"] = {"title": core.title, "author": core.author,
                      "created": core.created.isoformat() if core.created else None}
    json.dump(report, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main(sys.argv[1])
