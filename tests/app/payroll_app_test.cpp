// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <thread>
#include <utility>

#include "punchtally/build_constants.h"
#include "window_under_test.h"

namespace punchtally::app_test {
namespace {

// Checks the main window as a person meets it: start values, captions, layout, typed inputs, the
// log and the save dialog. Widgets are found by caption or, for line edits, by their place in the
// order username, password, start date, end date, output file; a new entry in between shifts the
// indexes. To see the inputs at the far end, tests put their own task behind "Close Browser",
// click it, wait until the window is idle and read the copy. Layout tests let the event queue run
// after a resize before they measure.
QLineEdit* entry(const WindowUnderTest& window, int index) {
  return window.window->findChildren<QLineEdit*>().at(index);
}

// Gives the first widget of the type whose caption, put through caption_words, equals the text. A
// miss is recorded as a failure here and yields nullptr; the ASSERT_NE after the call keeps the
// help label's tests from reading through that.
template <typename Widget>
Widget* widget_with_text(const WindowUnderTest& window, const QString& text) {
  for (Widget* widget : window.window->findChildren<Widget*>()) {
    if (QString::fromStdString(caption_words(widget->text().toStdString())) == text) return widget;
  }
  ADD_FAILURE() << "no widget shows " << text.toStdString();
  return nullptr;
}

const QString HELP_TEXT =
    "Workflow:\n1. Login.\n2. Open Punch Report.\n3. Run Export. The app will open the Employee Punch Report page, "
    "set the dates, run the report, parse the rows, and create the Word file.\n\nWeekend hours only count for "
    "time actually worked from Friday 4:00 PM to Monday 7:00 AM.";

// Geometry in window coordinates.
QRect placed(const QWidget* widget) { return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size()); }

// The window's tasks, of which "Close Browser"'s hands the test the inputs as
// the task got them.
struct InputsATaskGets {
  // Shared with the task's lambda, which captures the pointer by value: the task fills the same
  // object the test reads, even after tasks() has returned and though the struct is const in the
  // tests.
  std::shared_ptr<InputValues> got = std::make_shared<InputValues>();
  WindowTasks tasks() const {
    WindowTasks tasks = payroll_tasks();
    tasks.close_browser = {"inputs_task", [got = got](const TaskContext& task) { *got = task.started_with; }};
    return tasks;
  }
};

TEST(MainWindow, StartsWithTitleSizeAndStartValues) {
  const InputsATaskGets inputs;
  WindowUnderTest window(inputs.tasks());
  EXPECT_EQ(window.window->windowTitle(), "ROSNET Punchtally v9");
  EXPECT_EQ(window.window->size(), QSize(860, 620));

  const std::string home_output = std::string(std::getenv("HOME")) + "/employee_punch_report.docx";
  const std::string shown[] = {DEFAULT_USERNAME, "", "", "", home_output};
  for (std::size_t i = 0; i < std::size(shown); ++i) {
    EXPECT_EQ(entry(window, static_cast<int>(i))->text().toStdString(), shown[i]) << "entry " << i;
  }
  EXPECT_FALSE(window.window->findChild<QCheckBox*>()->isChecked());
  EXPECT_TRUE(window.log_text().empty());
  EXPECT_FALSE(window.busy());

  window.button("Close Browser")->click();
  // The object behind got holds default values until the task has run, so the checks on it have to
  // come after the window is idle.
  ASSERT_TRUE(window.wait_idle());
  EXPECT_EQ(inputs.got->username, DEFAULT_USERNAME);
  EXPECT_EQ(inputs.got->password, "");
  EXPECT_EQ(inputs.got->start_date, "");
  EXPECT_EQ(inputs.got->end_date, "");
  EXPECT_EQ(inputs.got->output, home_output);
  EXPECT_FALSE(inputs.got->headless);
}

TEST(MainWindow, ShowsLabelsButtonsAndHelpText) {
  WindowUnderTest window;
  for (const char* text :
       {"ROSNET Username", "ROSNET Password", "Start Date (MM-DD-YYYY)", "End Date (MM-DD-YYYY)", "Output File"}) {
    EXPECT_NE(widget_with_text<QLabel>(window, text), nullptr);
  }
  EXPECT_NE(widget_with_text<QPushButton>(window, "Browse"), nullptr);
  EXPECT_NE(widget_with_text<QCheckBox>(window, "Run headless"), nullptr);

  const QLabel* help = widget_with_text<QLabel>(window, HELP_TEXT);
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
  EXPECT_EQ(help->textFormat(), Qt::PlainText);

  // The four buttons sit side by side from the left, in their order.
  const std::vector<QPushButton*> order = window.action_buttons();
  for (int i = 1; i < 4; ++i) EXPECT_GT(placed(order[i]).left(), placed(order[i - 1]).right());
  EXPECT_EQ(placed(order[0]).left(), 12 + 6 + 4);
}

struct WindowWidth {
  const char* name;
  int pixels;
};

void PrintTo(const WindowWidth& width, std::ostream* out) { *out << width.pixels << " px"; }

std::string width_name(const ::testing::TestParamInfo<WindowWidth>& info) { return info.param.name; }

class HelpText : public ::testing::TestWithParam<WindowWidth> {};

// Laid out at the label's own width, wrapping at word boundaries, the help
// text needs no more room than the label has, and the label lies inside the
// window: every word shows.
TEST_P(HelpText, EveryWordShowsAtTheWindowsWidth) {
  WindowUnderTest window;
  window.window->resize(GetParam().pixels, 620);
  QCoreApplication::processEvents();
  // A minimum width above 700 would hold the window wider than asked, and the case would then
  // measure a width other than its own.
  ASSERT_EQ(window.window->width(), GetParam().pixels);
  const QLabel* help = widget_with_text<QLabel>(window, HELP_TEXT);
  ASSERT_NE(help, nullptr);
  // The room the text needs, laid out the way the label draws it.
  const QRect room = help->contentsRect();
  const int wrap = help->wordWrap() ? Qt::TextWordWrap : 0;
  // The height of 100000 leaves the layout free to grow downwards, so the result is the full
  // height at the label's width. The wrap flag comes from the label itself: without wrapping, long
  // lines are measured whole and the width check catches them.
  const QRect needed = help->fontMetrics().boundingRect(QRect(0, 0, room.width(), 100000),
                                                        Qt::AlignLeft | Qt::AlignTop | wrap, HELP_TEXT);
  EXPECT_LE(needed.width(), room.width());
  EXPECT_LE(needed.height(), room.height());
  EXPECT_GE(placed(help).left(), 0);
  // QRect's right() and bottom() are the last pixels inside, so in a window 860 wide the label may
  // reach column 859.
  EXPECT_LE(placed(help).right(), window.window->width() - 1);
  EXPECT_LE(placed(help).bottom(), window.window->height() - 1);
}

INSTANTIATE_TEST_SUITE_P(Widths, HelpText,
                         ::testing::Values(WindowWidth{"Default", 860}, WindowWidth{"Narrower", 700},
                                           WindowWidth{"Wider", 1200}),
                         width_name);

TEST(MainWindow, NaturalSizesHoldFortyTwoCharactersAndTwentyLines) {
  WindowUnderTest window;
  const QLineEdit* username = entry(window, 0);
  const int characters = username->fontMetrics().horizontalAdvance(QString(42, '0'));
  EXPECT_GE(username->sizeHint().width(), characters);
  EXPECT_LT(username->sizeHint().width(), characters + 40);

  const int line = window.log_box()->fontMetrics().lineSpacing();
  // Together the two bounds allow 20 full lines and less than one more: with a line spacing of 15
  // pixels, a hint of 300 to 314.
  EXPECT_GE(window.log_box()->sizeHint().height(), 20 * line);
  EXPECT_LT(window.log_box()->sizeHint().height(), 21 * line);
}

TEST(MainWindow, WideningWidensEntriesAndLogAndTallerGrowsOnlyTheLog) {
  WindowUnderTest window;
  // Wide enough for the help text's longest line to stand on one line, so that
  // widening does not change the help's height.
  window.window->resize(1000, 620);
  QCoreApplication::processEvents();
  // Taken after the first resize has been laid out. The keys are the widgets' addresses, so the
  // comparison relies on the second resize keeping the same widgets.
  std::map<const QWidget*, QRect> before;
  for (const QWidget* widget : window.window->findChildren<QWidget*>()) before[widget] = placed(widget);

  window.window->resize(1000 + 240, 620 + 180);
  QCoreApplication::processEvents();

  const QWidget* browse = widget_with_text<QPushButton>(window, "Browse");
  const QWidget* help = widget_with_text<QLabel>(window, HELP_TEXT);
  for (const auto& [widget, old] : before) {
    const QRect now = placed(widget);
    const std::string name = widget->metaObject()->className();
    // The help text is a QLabel and Browse a QAbstractButton, so both have to be matched before
    // the last branch, which lets nothing move or grow. Widgets that fit no branch, such as the
    // log's viewport, are not compared.
    if (qobject_cast<const QLineEdit*>(widget)) {
      EXPECT_EQ(now, old.adjusted(0, 0, 240, 0)) << "entry " << name;
    } else if (widget == window.log_box()) {
      EXPECT_EQ(now, old.adjusted(0, 0, 240, 180)) << "log area";
    } else if (widget == help) {
      // It fills its row, so that it wraps at the row's width.
      EXPECT_EQ(now, old.adjusted(0, 0, 240, 0)) << "help text";
    } else if (widget == browse) {
      // Browse is free to move as the window widens, so its size alone is compared.
      EXPECT_EQ(now.size(), old.size()) << "Browse";
    } else if (qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget)) {
      EXPECT_EQ(now, old) << name << " " << widget->property("text").toString().toStdString();
    }
  }
  // The window is now 620 + 180 = 800 high, and its last row is 799 because rows count from zero.
  EXPECT_EQ(placed(window.log_box()).bottom(), 800 - 1 - 12 - 6);
}

TEST(MainWindow, PasswordShowsStarsWhileATaskGetsTheText) {
  const InputsATaskGets inputs;
  WindowUnderTest window(inputs.tasks());
  QLineEdit* password = entry(window, 1);
  // Eight keys with the blank in front, hence eight stars: the entry keeps that blank, and
  // trimming takes it off on the way to the task, while the inner one stays.
  QTest::keyClicks(password, " se cret");
  EXPECT_EQ(password->displayText(), "********");
  window.button("Close Browser")->click();
  ASSERT_TRUE(window.wait_idle());
  // Trimmed, as every input the tool uses.
  EXPECT_EQ(inputs.got->password, "se cret");
}

TEST(MainWindow, WhatIsTypedAndTickedIsWhatATaskGets) {
  const InputsATaskGets inputs;
  WindowUnderTest window(inputs.tasks());
  QTest::keyClicks(entry(window, 2), "03-04-2024");
  QTest::keyClicks(entry(window, 3), " 03-10-2024 ");
  window.window->findChild<QCheckBox*>()->click();
  window.button("Close Browser")->click();
  ASSERT_TRUE(window.wait_idle());
  EXPECT_EQ(inputs.got->start_date, "03-04-2024");
  EXPECT_EQ(inputs.got->end_date, "03-10-2024");
  EXPECT_TRUE(inputs.got->headless);

  // A second run after unticking shows that the inputs are read again at the click and not kept
  // from the first run.
  window.window->findChild<QCheckBox*>()->click();
  window.button("Close Browser")->click();
  ASSERT_TRUE(window.wait_idle());
  EXPECT_FALSE(inputs.got->headless);
}

TEST(MainWindow, LinesFromAnotherThreadArriveInOrderAtTheEnd) {
  WindowUnderTest window;
  window.log("first");
  constexpr int COUNT = 300;
  std::thread poster([units = window.portal()] {
    for (int i = 0; i < COUNT; ++i) units->narration.log("line " + std::to_string(i));
  });
  // All 300 lines are posted by now, but they reach the log box once the event loop runs, which
  // qWaitFor does while it polls.
  poster.join();
  std::string expected = "first\n";
  for (int i = 0; i < COUNT; ++i) expected += "line " + std::to_string(i) + "\n";
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.log_text() == expected; }, 10000)) << window.log_text();
  const QScrollBar* scroll = window.log_box()->verticalScrollBar();
  // Without something to scroll, value and maximum would both be 0 and the next check would prove
  // nothing.
  EXPECT_GT(scroll->maximum(), 0);
  EXPECT_EQ(scroll->value(), scroll->maximum());
}

TEST(MainWindow, LineFromTheUiThreadShowsOnlyAfterTheHandlerReturns) {
  WindowUnderTest window;
  window.post_log("two\nlines");
  EXPECT_EQ(window.log_text(), "");
  QCoreApplication::processEvents();
  EXPECT_EQ(window.log_text(), "two\nlines\n");
}

// Answers the save dialog that pick_output opens, in the dialog's own loop
// once the dialog is shown: no timer guesses when it is there.
class SaveDialogAnswer : public QObject {
 public:
  explicit SaveDialogAnswer(std::function<void(QFileDialog&)> answer) : answer_(std::move(answer)) {
    // Installed on the application, because the dialog does not exist yet: the filter has to be in
    // place before the click on Browse, which does not return until the dialog has closed.
    qApp->installEventFilter(this);
  }
  ~SaveDialogAnswer() override { qApp->removeEventFilter(this); }
  SaveDialogAnswer(const SaveDialogAnswer&) = delete;
  SaveDialogAnswer& operator=(const SaveDialogAnswer&) = delete;

  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* dialog = qobject_cast<QFileDialog*>(watched);
    if (dialog != nullptr && event->type() == QEvent::Show && !answered_) {
      answered_ = true;
      // Queued, so that the answer runs after the Show event has been delivered and not in the
      // middle of it. The dialog is the context object: if it is gone by then, the call is
      // dropped. The flag set above holds off a second answer on another Show.
      QMetaObject::invokeMethod(
          dialog, [this, dialog] { answer_(*dialog); }, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  std::function<void(QFileDialog&)> answer_;
  bool answered_ = false;
};

// The file name put in the name's box over the one the dialog offers:
// QFileDialog::selectFile leaves the box alone while it has the focus, which
// the dialog may or may not have been given yet, and keys typed there open
// the box's completion list whenever the folder has loaded names that match.
void enter_file_name(QFileDialog& dialog, const QString& name) {
  // The object name Qt gives this box in its own dialog. If the box is missing, the assertion
  // returns from this function and no further, so the answer still goes on to accept and close the
  // dialog.
  auto* box = dialog.findChild<QLineEdit*>("fileNameEdit");
  ASSERT_NE(box, nullptr);
  box->setText(name);
}

// A dialog that stays open after the answer fails the test instead of
// keeping it waiting.
void close_if_open(QFileDialog& dialog) {
  if (!dialog.isVisible()) return;
  ADD_FAILURE() << "the save dialog stayed open after its answer";
  QMetaObject::invokeMethod(&dialog, "reject");
}

TEST(MainWindow, SaveDialogOffersWordDocumentsAndAddsTheSuffix) {
  WindowUnderTest window;
  QTemporaryDir folder;
  const QString typed = folder.filePath("week_ten");
  const SaveDialogAnswer answer([&](QFileDialog& dialog) {
    EXPECT_EQ(dialog.nameFilters(), QStringList{"Word document (*.docx)"});
    EXPECT_EQ(dialog.defaultSuffix(), "docx");
    EXPECT_EQ(QFileInfo(dialog.selectedFiles().value(0)).fileName(), "employee_punch_report.docx");
    enter_file_name(dialog, typed);
    // accept() is protected in QFileDialog, so it is called by name. In the dialog's own thread
    // that runs at once, and close_if_open sees its result.
    QMetaObject::invokeMethod(&dialog, "accept");
    close_if_open(dialog);
  });
  widget_with_text<QPushButton>(window, "Browse")->click();
  EXPECT_EQ(window.inputs().output_var.get(), (typed + ".docx").toStdString());
  EXPECT_EQ(entry(window, 4)->text(), typed + ".docx");
}

TEST(MainWindow, CancellingTheSaveDialogKeepsTheOutputFile) {
  WindowUnderTest window;
  // A path other than the start value, so that a cancel that put the default back would show.
  window.inputs().output_var.set("/tmp/kept.docx");
  const SaveDialogAnswer answer([](QFileDialog& dialog) { dialog.reject(); });
  widget_with_text<QPushButton>(window, "Browse")->click();
  EXPECT_EQ(window.inputs().output_var.get(), "/tmp/kept.docx");
  EXPECT_EQ(entry(window, 4)->text(), "/tmp/kept.docx");
}

}  // namespace
}  // namespace punchtally::app_test
