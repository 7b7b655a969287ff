// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// "Open Document" through the real xdg-open: when the desktop cannot open the
// file, the window says so and gives the path.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QTemporaryDir>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/dialogs.h"

namespace punchtally::app_test {
namespace {

struct Told {
  DialogKind kind;
  std::string title;
  std::string text;
};

// Opens path and waits, events running, until the opener tells something or
// the generous deadline passes.
std::optional<Told> open_and_wait(const std::string& path) {
  QObject owner;
  std::optional<Told> told;
  const DocumentOpener open =
      desktop_opener(&owner, [&told](DialogKind kind, const std::string& title, const std::string& text) {
        told = Told{kind, title, text};
      });
  open(path);
  QElapsedTimer clock;
  clock.start();
  while (!told && clock.elapsed() < 60'000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  return told;
}

std::string expected_text(const std::string& path) {
  return "The desktop could not open the document: no program for .docx files may be installed.\n"
         "The document is saved at:\n" +
         path;
}

TEST(DocumentOpener, SaysSoWithThePathWhenTheDesktopHasNoOpener) {
  QTemporaryDir empty;
  const std::string saved_path = std::getenv("PATH");
  setenv("PATH", empty.path().toLocal8Bit().constData(), 1);
  const std::optional<Told> told = open_and_wait("/tmp/week 10.docx");
  setenv("PATH", saved_path.c_str(), 1);
  ASSERT_TRUE(told);
  EXPECT_EQ(told->kind, DialogKind::Warning);
  EXPECT_EQ(told->title, "Open Document");
  EXPECT_EQ(told->text, expected_text("/tmp/week 10.docx"));
}

TEST(DocumentOpener, SaysSoWithThePathWhenTheOpenerFails) {
  // xdg-open refuses a file that is not there, as it refuses one it has no
  // program for: with a status other than 0.
  QTemporaryDir folder;
  const std::string missing = folder.filePath("gone.docx").toStdString();
  const std::optional<Told> told = open_and_wait(missing);
  ASSERT_TRUE(told);
  EXPECT_EQ(told->title, "Open Document");
  EXPECT_EQ(told->text, expected_text(missing));
}

}  // namespace
}  // namespace punchtally::app_test
