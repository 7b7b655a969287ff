// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Text from a report or a page on the real windows (offscreen): shown as the
// characters it holds, never as Qt rich text, with each invisible character
// written out as "<U+XXXX>". The names and messages are generated from
// markup pieces and invisible characters with a fixed seed; what each must
// show is written out by the test from what it put in.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QMessageBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/dialogs.h"
#include "app/summary_window.h"
#include "hours/report_date.h"
#include "hours/shift_audit.h"
#include "listed_characters.h"
#include "report/report_lines.h"
#include "report/report_parser.h"
#include "window_under_test.h"

namespace punchtally::app_test {
namespace {

using testing::utf8;

// Text as it goes in, and as it must show.
struct Shown {
  std::string raw;
  std::string written_out;
};

const std::vector<std::string> MARKUP{"<b>",   "</b>",           "<i>x</i>",         "<img src=x>",
                                      "&amp;", "<br>",           "<font color=red>", "<a href='x'>",
                                      "&lt;",  "<table><tr><td>"};
const std::vector<char32_t> INVISIBLE{0xad, 0x200b, 0x200e, 0x202e, 0x2066, 0xfeff};

std::string hex_of(char32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "<U+%04X>", static_cast<unsigned>(c));
  return text;
}

// Letters, markup pieces and invisible characters, drawn with the seed.
Shown generated_word(std::mt19937& random) {
  Shown word{"R", "R"};
  for (int piece = 0; piece < 4; ++piece) {
    switch (random() % 3) {
      case 0: {
        const std::string& markup = MARKUP[random() % MARKUP.size()];
        word.raw += markup;
        word.written_out += markup;
        break;
      }
      case 1: {
        const char32_t invisible = INVISIBLE[random() % INVISIBLE.size()];
        word.raw += utf8(invisible);
        word.written_out += hex_of(invisible);
        break;
      }
      default:
        word.raw += "oe";
        word.written_out += "oe";
    }
  }
  return word;
}

// "<b>Roe</b>, Pat" and names like it: a generated last name, a first name.
std::vector<Shown> generated_names(std::size_t count) {
  std::mt19937 random(20260104);
  std::vector<Shown> names{{"<b>Roe</b>, Pat", "<b>Roe</b>, Pat"}};
  while (names.size() < count) {
    const Shown last = generated_word(random);
    names.push_back(
        {last.raw + ", Pat" + std::to_string(names.size()), last.written_out + ", Pat" + std::to_string(names.size())});
  }
  return names;
}

std::shared_ptr<const ExportOutcome> export_of(const std::vector<Shown>& names) {
  std::string report =
      "Employee Punch Report for 3/4/2024 to 3/10/2024\nEmployee Job Day Shift Begin Shift End Hours\n";
  for (const Shown& name : names) report += name.raw + " Server Mon 3/4/24 8:00 AM 5:00 PM 9.00\nEmployee Total 9.00\n";
  PunchReportReader reader;
  for_each_report_line(report, [&reader](std::string_view line, std::size_t number) { reader.add_line(line, number); });
  PunchReportReader::Result parsed =
      std::move(reader).finish([](const std::string&) {}, [] { return std::vector<std::string>{}; });
  HoursAudit audit = audit_employee_hours(parsed.rows, RowShifts(parsed.rows), *report_day("03-04-2024"));
  SummaryTable table = make_summary_table(summary_of(audit));
  return std::make_shared<ExportOutcome>(ExportOutcome{"03-04-2024",
                                                       "03-10-2024",
                                                       "/tmp/summary.docx",
                                                       std::move(table),
                                                       {},
                                                       std::move(audit),
                                                       std::move(parsed.rows),
                                                       std::move(parsed.line_numbers)});
}

// What a label draws: its text as plain text, or what Qt's rich text makes
// of it.
QString drawn_text(const QLabel& label) {
  if (label.textFormat() == Qt::PlainText || (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(label.text())))
    return label.text();
  QTextDocument document;
  document.setHtml(label.text());
  return document.toPlainText();
}

QString q(const std::string& text) { return QString::fromStdString(text); }

TEST(PlainText, NamesShowAsTheyAreInTheTableTheChartAndTheShiftsHeading) {
  const std::vector<Shown> names = generated_names(24);
  const std::shared_ptr<const ExportOutcome> outcome = export_of(names);
  ASSERT_EQ(outcome->table.employees.size(), names.size()) << "every generated name is read as an employee";

  SummaryWindow window(nullptr);
  window.show_export(outcome);
  window.show();
  auto* table = window.findChild<QTableView*>();
  auto* chart = window.findChild<QChartView*>();
  auto* panes = window.findChild<QTabWidget*>();
  ASSERT_NE(table, nullptr);
  ASSERT_NE(chart, nullptr);
  // The chart draws its labels as Qt rich text: what that makes of each.
  QStringList chart_texts;
  for (QAbstractAxis* axis : chart->chart()->axes(Qt::Vertical)) {
    if (auto* categories = qobject_cast<QBarCategoryAxis*>(axis)) {
      for (const QString& label : categories->categories()) {
        QTextDocument document;
        document.setHtml(label);
        chart_texts << document.toPlainText();
      }
    }
  }

  for (const Shown& name : names) {
    QModelIndex row;
    for (int r = 0; r < table->model()->rowCount(); ++r) {
      if (table->model()->index(r, 0).data().toString() == q(name.written_out)) row = table->model()->index(r, 0);
    }
    ASSERT_TRUE(row.isValid()) << "no table row shows " << name.written_out;
    EXPECT_TRUE(chart_texts.contains(q(name.written_out))) << "the chart does not show " << name.written_out;

    table->setFocus();
    table->setCurrentIndex(row);
    QTest::keyClick(table, Qt::Key_Return);
    ASSERT_EQ(panes->tabText(panes->currentIndex()), "Shifts");
    const auto* heading = panes->currentWidget()->findChild<QLabel*>("heading");
    EXPECT_EQ(drawn_text(*heading), q("Shifts of " + name.written_out));
    for (const QLabel* label : panes->currentWidget()->findChildren<QLabel*>()) {
      EXPECT_EQ(drawn_text(*label), label->text()) << "rich text in " << label->text().toStdString();
    }
    panes->setCurrentIndex(0);
  }
}

TEST(PlainText, AMessageBoxShowsAPagesWordsAsTheyAre) {
  std::mt19937 random(7);
  for (int round = 0; round < 8; ++round) {
    const Shown words = generated_word(random);
    const Shown title = generated_word(random);
    QString shown;
    Qt::TextFormat format = Qt::RichText;
    QString shown_title;
    // The box's own loop runs until the box is read and closed.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      shown = box->text();
      format = box->textFormat();
      shown_title = box->windowTitle();
      box->accept();
    });
    message_boxes(nullptr)(DialogKind::Error, title.raw, "The portal said: \u201c" + words.raw + "\u201d");
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(shown, q("The portal said: \u201c" + words.written_out + "\u201d"));
    EXPECT_EQ(shown_title, q(title.written_out));
  }
}

TEST(PlainText, TheLogWritesOutInvisibleCharacters) {
  WindowUnderTest window;
  std::mt19937 random(11);
  std::string expected;
  for (int line = 0; line < 8; ++line) {
    const Shown words = generated_word(random);
    window.log(words.raw);
    expected += words.written_out + "\n";
  }
  EXPECT_EQ(window.log_text(), expected);
}

}  // namespace
}  // namespace punchtally::app_test
