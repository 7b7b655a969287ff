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
from docx.enum.text import WD_ALIGN_PARAGRAPH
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


def header_rows(table):
    """How many rows at the top are marked to repeat as the table's header."""
    count = 0
    for row in table.rows:
        properties = row._tr.trPr
        if properties is None or properties.find(W + "tblHeader") is None:
            break
        count += 1
    return count


def cell_look(cell):
    """"right" or "left" for the cell's first paragraph, "+bold" when all of
    its text is bold."""
    paragraph = cell.paragraphs[0]
    side = "right" if paragraph.alignment == WD_ALIGN_PARAGRAPH.RIGHT else "left"
    runs = [run for run in paragraph.runs if run.text]
    return side + ("+bold" if runs and all(run.bold for run in runs) else "")


def top_rule(cell):
    """The cell's own top border, if it has one."""
    borders = cell._tc.tcPr.find(W + "tcBorders") if cell._tc.tcPr is not None else None
    top = borders.find(W + "top") if borders is not None else None
    return top.get(W + "val") if top is not None else None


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
            "header_rows": header_rows(table),
            "looks": [[cell_look(cell) for cell in row.cells] for row in table.rows],
            "top_rules": [[top_rule(cell) for cell in row.cells] for row in table.rows],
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
    report["core"] = {"title": core.title, "author": core.author, "language": core.language,
                      "created": core.created.isoformat() if core.created else None}
    json.dump(report, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main(sys.argv[1])
