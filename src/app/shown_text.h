// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <string_view>

namespace punchtally {

// Text that came from a page, a prompt or a report, ready for a widget that
// shows plain text: each invisible character written out as the log and the
// findings write it ("<U+200B>"). A label that shows it must be set to
// Qt::PlainText, so that markup in it shows as the characters it is.
QString shown_text(std::string_view text);

}  // namespace punchtally
