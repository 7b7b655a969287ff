#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Remakes the README's pictures: the window after an export from the demo
# portal, the summary window that export's "Show Summary" opens, its Shifts
# pane for the first employee, and the first page of the summary document that
# export wrote.
# For the documentation only: it installs the packages that install-deps.sh
# keeps for it (LibreOffice, poppler and the X screenshot tools).
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${PUNCHTALLY_DOC_IMAGES_DISPLAY:-}" ]; then
  bash scripts/install-deps.sh --docs
  cmake -S . -B build/docs -G Ninja -DCMAKE_BUILD_TYPE=Release -DPUNCHTALLY_PORTAL_PORT=18765 \
    -DPUNCHTALLY_BROWSER_BINARY=/usr/bin/chromium -DPUNCHTALLY_BUILD_TESTS=OFF -DPUNCHTALLY_BUILD_BENCH=OFF
  cmake --build build/docs -j "$(nproc)" --target punchtally punchtally-portal
  # A display of our own, so that the pictures do not depend on the desktop.
  PUNCHTALLY_DOC_IMAGES_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0"
fi

. scripts/lib/portal_and_window.sh

home="/tmp/punchtally-demo"
rm -rf "$home" && mkdir -p "$home"
portal_pid="" app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  stop_stand_in_portal
}
trap cleanup EXIT

start_stand_in_portal build/docs/tools/portal_server/punchtally-portal 18765 "$home/portal.out"

find_window() {
  wait_for_window "$1" 60000 && return 0
  echo "no window \"$1\"" >&2
  return 1
}

HOME="$home" build/docs/src/app/punchtally &
app_pid=$!
window="$(find_window "ROSNET Punchtally v9")"
type_sign_in "$window" "punchtally-demo" "03-04-2024" "03-10-2024"
dismiss_box "Logged In" 60000
press_control "$window" run-export
# The "Success" message opens with OK focused; the next two buttons in its
# focus order are "Open Document" and "Show Summary".
xdotool windowfocus --sync "$(find_window "Success")" key Tab Tab space
summary_window="$(find_window "Payroll Summary")"
xdotool mousemove 1200 1000
sleep 1

mkdir -p docs/images
capture() {
  xwd -silent -id "$1" | xwdtopnm 2>/dev/null | pnmtopng > "$2"
}
capture "$summary_window" docs/images/summary-window.png
# The Shifts pane of the table's first employee: a click into the table,
# Ctrl+Home to its first row, Enter.
xdotool mousemove --window "$summary_window" 200 150 click 1
sleep 0.2
xdotool key ctrl+Home Return
xdotool mousemove 1200 1000
sleep 0.5
capture "$summary_window" docs/images/summary-shifts.png
# The summary window stands over the main window; out of the way, the main
# window is pictured as the export left it.
xdotool windowunmap --sync "$summary_window"
sleep 0.3
capture "$window" docs/images/window.png

# LibreOffice lays the document out; its first page becomes the picture.
soffice --headless --convert-to pdf --outdir "$home" "$home/employee_punch_report.docx" > /dev/null
pdftoppm -png -r 110 -f 1 -l 1 -singlefile "$home/employee_punch_report.pdf" "$home/page"
pngtopnm "$home/page.png" | pnmcrop -white | pnmmargin -white 24 | pnmtopng > docs/images/summary.png

# Close the window as a window manager would: the program closes the browser
# and ends.
c++ -o "$home/send_close_request" tests/app/smoke/send_close_request.cpp -lX11
"$home/send_close_request" "$window"
wait "$app_pid" || true
app_pid=""
echo "Wrote docs/images/window.png, docs/images/summary-window.png, docs/images/summary-shifts.png and docs/images/summary.png"
