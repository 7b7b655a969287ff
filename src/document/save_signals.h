// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace punchtally {

// Readies the process for saving documents; called once, early in main.
// A write past the file size limit (ulimit -f) then fails with "File too
// large" like any other save failure, instead of ending the process. Each
// terminating signal the program leaves at its default action first removes
// the named temporary file of a save in progress, then ends the process as
// before; signals the program handles itself are left to it.
void prepare_process_for_saving();

}  // namespace punchtally
