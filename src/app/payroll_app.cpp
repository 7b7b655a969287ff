#include "app/payroll_app.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>

#include "app/close_hook.h"
#include "app/sized_widgets.h"
#include "app/widget_binding.h"
#include "punchtally/build_constants.h"

namespace punchtally {
namespace {

constexpr int ENTRY_CHARACTERS = 42;
constexpr int LOG_LINES = 20;

const char* const HELP_TEXT =
    "Workflow:\n"
    "1. Login.\n"
    "2. Open Punch Report.\n"
    "3. Run Export. The app will open the Employee Punch Report page, set the dates, run the report, parse the rows, "
    "and create the Word file.\n"
    "\n"
    "Weekend hours only count for time actually worked from Friday 4:00 PM to Monday 7:00 AM.";

// Room around a widget inside its grid cell, in pixels.
struct Padding {
  int x;
  int top;
  int bottom;
};

// The grid itself has no spacing: each cell is a box whose margins are the
// widget's own padding, so rows can be spaced unevenly. A widget added without
// alignment fills the cell across; one with alignment keeps its natural size.
QBoxLayout* padded(QWidget* widget, Padding padding, Qt::Alignment alignment = {}) {
  auto* box = new QHBoxLayout;
  box->setContentsMargins(padding.x, padding.top, padding.x, padding.bottom);
  box->setSpacing(0);
  box->addWidget(widget, 0, alignment);
  return box;
}

}  // namespace

const std::string& default_output() {
  static const std::string path = QDir(QDir::homePath()).filePath("employee_punch_report.docx").toStdString();
  return path;
}

PayrollApp::PayrollApp(QWidget* window, PortalAddresses addresses, DialogSink dialogs)
    : root(window),
      username_var(DEFAULT_USERNAME),
      output_var(default_output()),
      headless_var(false),
      gate_(std::make_shared<UiGate>(UiGate{this})),
      dialogs_(dialogs ? std::move(dialogs) : message_boxes(window)) {
  root->setWindowTitle(QString::fromUtf8(APP_TITLE));
  root->resize(860, 620);
  // The sink holds the gate rather than this object: the automation may
  // outlive the window in the hands of a task.
  rosnet = std::make_shared<RosnetAutomation>(
      [gate = std::weak_ptr(gate_)](const std::string& message) {
        post(gate, [message](PayrollApp& app) { app.log(message); });
      },
      std::move(addresses));
  build_ui();
  root->installEventFilter(new CloseHook([this] { on_close_window(); }, root));
}

void PayrollApp::build_ui() {
  auto* outer = new QHBoxLayout(root);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* frame = new QWidget(root);
  outer->addWidget(frame);

  auto* grid = new QGridLayout(frame);
  grid->setContentsMargins(12, 12, 12, 12);
  grid->setSpacing(0);

  const Padding cell{6, 6, 6};
  const struct {
    const char* label;
    ValueHolder<std::string>& holder;
    bool masked;
  } entries[] = {
      {"ROSNET Username", username_var, false},
      {"ROSNET Password", password_var, true},
      {"Start Date (MM-DD-YYYY)", start_date_var, false},
      {"End Date (MM-DD-YYYY)", end_date_var, false},
      {"Output File", output_var, false},
  };
  int row = 0;
  for (const auto& entry_row : entries) {
    grid->addLayout(padded(new QLabel(entry_row.label, frame), cell, Qt::AlignLeft), row, 0);
    auto* entry = new CharWidthEntry(ENTRY_CHARACTERS, frame);
    if (entry_row.masked) {
      auto* style = new StarPasswordStyle;
      style->setParent(entry);
      entry->setStyle(style);
      entry->setEchoMode(QLineEdit::Password);
    }
    bind_holder(entry, entry_row.holder);
    grid->addLayout(padded(entry, cell), row, 1);
    ++row;
  }

  auto* browse = new QPushButton("Browse", frame);
  QObject::connect(browse, &QPushButton::clicked, [this] { pick_output(); });
  grid->addLayout(padded(browse, cell, Qt::AlignCenter), 4, 2);

  auto* headless = new QCheckBox("Run headless", frame);
  bind_holder(headless, headless_var);
  grid->addLayout(padded(headless, cell, Qt::AlignLeft), 5, 1);

  auto* button_row = new QWidget(frame);
  auto* buttons = new QHBoxLayout(button_row);
  buttons->setContentsMargins(0, 0, 0, 0);
  buttons->setSpacing(0);
  const struct {
    const char* text;
    QPushButton*& member;
    void (PayrollApp::*handler)();
  } actions[] = {
      {"1) Login", login_button, &PayrollApp::start_login},
      {"2) Open Punch Report", open_report_button, &PayrollApp::start_open_report},
      {"3) Run Export", run_export_button, &PayrollApp::start_run_export},
      {"Close Browser", close_button, &PayrollApp::start_close_browser},
  };
  for (const auto& action : actions) {
    action.member = new QPushButton(action.text, button_row);
    QObject::connect(action.member, &QPushButton::clicked, [this, handler = action.handler] { (this->*handler)(); });
    buttons->addLayout(padded(action.member, Padding{4, 0, 0}));
  }
  buttons->addStretch(1);
  grid->addLayout(padded(button_row, Padding{6, 8, 8}), 6, 0, 1, 3);

  auto* help = new QLabel(HELP_TEXT, frame);
  help->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  help->setTextFormat(Qt::PlainText);
  // Its longest line must not push the window past its width: at a narrower
  // width the line is cut, not wrapped.
  help->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  grid->addLayout(padded(help, Padding{6, 0, 8}, Qt::AlignLeft), 7, 0, 1, 3);

  log_box = new LinesHighTextArea(LOG_LINES, frame);
  log_box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  log_box->setWordWrapMode(QTextOption::WordWrap);
  grid->addLayout(padded(log_box, cell), 8, 0, 1, 3);

  grid->setColumnStretch(1, 1);
  grid->setRowStretch(8, 1);
}

void PayrollApp::pick_output() {
  QFileDialog dialog(root);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix("docx");
  dialog.setNameFilter("Word document (*.docx)");
  dialog.selectFile("employee_punch_report.docx");
  if (dialog.exec() != QDialog::Accepted) return;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty() || chosen.front().isEmpty()) return;
  output_var.set(chosen.front().toStdString());
}

void PayrollApp::log(const std::string& message) {
  QTextCursor end(log_box->document());
  end.movePosition(QTextCursor::End);
  end.insertText(QString::fromStdString(message + "\n"));
  log_box->verticalScrollBar()->setValue(log_box->verticalScrollBar()->maximum());
}

void PayrollApp::threadsafe_log(const std::string& message) const {
  post(gate_, [message](PayrollApp& app) { app.log(message); });
}

void PayrollApp::post(const std::weak_ptr<UiGate>& gate, std::function<void(PayrollApp&)> call) {
  // Posted to the application object rather than to a widget: it outlives
  // every window, and a queued call to one receiver keeps posting order.
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [gate, call = std::move(call)] {
        if (const auto open = gate.lock(); open && open->open) call(*open->app);
      },
      Qt::QueuedConnection);
}

void PayrollApp::post_dialog(DialogKind kind, std::string title, std::string text) const {
  post(gate_,
       [kind, title = std::move(title), text = std::move(text)](PayrollApp& app) { app.dialogs_(kind, title, text); });
}

}  // namespace punchtally
