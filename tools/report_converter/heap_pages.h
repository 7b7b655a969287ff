// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace punchtally {

// Asks that the heap, where a large report's rows, names and summary will
// live, be backed by large pages. Call once, before they are made; it is a
// hint, and where the system declines it nothing but the time changes.
void use_large_heap_pages();

}  // namespace punchtally
