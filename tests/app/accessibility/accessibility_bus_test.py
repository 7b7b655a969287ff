#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program's window as a screen reader meets it, on the accessibility
bus (AT-SPI), driven from the keyboard alone through the X server.

Both windows: every control that takes the focus has a name; Tab goes
through the controls in reading order and reaches each button; the labels'
accelerators focus their fields; Enter in a field goes on to the next one
and starts nothing; new log lines reach the bus as text insertions; the
message boxes' titles and texts are readable; Escape closes the summary
window. The main window's order and accelerators are read from the window's
table of controls.

Runs inside a D-Bus session on an X display of its own.
Usage: accessibility_bus_test.py PROGRAM PORTAL PORT CONTROL_TABLE
"""

import os
import re
import signal
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402

import pyatspi  # noqa: E402

PROGRAM, PORTAL, CONSTANTS_TEMPLATE, CONTROL_TABLE = sys.argv[1:5]
LIMIT_S = 60
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL: " + message, file=sys.stderr)


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, probe, limit=LIMIT_S):
    """Polls probe until it answers something true, by the clock."""
    deadline = time.monotonic() + limit
    while True:
        pump()
        try:
            value = probe()
        except GLib.Error:
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise SystemExit("FAIL: no " + what + " within %d s" % limit)
        time.sleep(0.05)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "30", *names], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "10", text], check=True)


def give_focus(title):
    """The X input focus to the window of that title, as a window manager
    gives it to a new window; the virtual display has none."""
    subprocess.run(["xdotool", "search", "--sync", "--name", "^" + re.escape(title) + "$", "windowfocus", "--sync"],
                   check=True, timeout=LIMIT_S, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def controls_table():
    """The main window's controls in focus order: (caption words, letter)."""
    rows = []
    with open(CONTROL_TABLE, encoding="utf-8") as table:
        for line in table:
            found = re.match(r'WINDOW_CONTROL\(\w+, "([^"]*)"', line)
            if not found:
                continue
            caption = found.group(1)
            letter = re.search(r"&(\w)", caption)
            rows.append((caption.replace("&", ""), letter.group(1).lower() if letter else None))
    return rows


def walk(node):
    yield node
    # A table's or a tree's cells are read through the table itself.
    if node.getRole() in (pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TREE, pyatspi.ROLE_LIST):
        return
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child)


def states(node):
    return node.getState()


def focusable_controls(frame):
    return [
        node
        for node in walk(frame)
        if states(node).contains(pyatspi.STATE_FOCUSABLE) and states(node).contains(pyatspi.STATE_SHOWING)
    ]


def focused(frame):
    for node in walk(frame):
        if states(node).contains(pyatspi.STATE_FOCUSED) and states(node).contains(pyatspi.STATE_FOCUSABLE):
            return node
    return None


def describe(node):
    return "%s \"%s\"" % (node.getRoleName(), node.name)


def application_of(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        try:
            if application is not None and application.get_process_id() == pid:
                return application
        except GLib.Error:
            continue
    return None


def frame_named(application, name):
    for index in range(application.childCount):
        child = application.getChildAtIndex(index)
        if child is not None and child.name == name and states(child).contains(pyatspi.STATE_SHOWING):
            return child
    return None


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def same(first, second):
    return first is not None and second is not None and describe(first) == describe(second) and \
        extents(first) == extents(second)


def contains(outer, inner):
    x1, y1, w1, h1 = extents(outer)
    x2, y2, w2, h2 = extents(inner)
    return x1 <= x2 and y1 <= y2 and x2 + w2 <= x1 + w1 and y2 + h2 <= y1 + h1


def reads_after(first, second):
    """Whether second comes after first in reading order: on a later line, or
    on the same line further right."""
    x1, y1, _, h1 = extents(first)
    x2, y2, _, h2 = extents(second)
    same_line = y2 < y1 + h1 and y1 < y2 + h2
    return x2 > x1 if same_line else y2 >= y1 + h1 // 2


def check_all_named(frame, where):
    controls = focusable_controls(frame)
    check(len(controls) > 0, where + ": no control takes the focus")
    for control in controls:
        check(control.name.strip() != "", "%s: a focusable %s at %s in %s has no name" % (
            where, control.getRoleName(), extents(control), describe(control.parent)))
    return controls


def tab_cycle(frame, count):
    """The focused control after each of count Tab presses."""
    seen = []
    for _ in range(count):
        before = focused(frame)
        keys("Tab")
        seen.append(wait_for("focus change on Tab",
                             lambda: (lambda now: None if same(now, before) else now)(focused(frame)), 10))
    return seen


def check_reading_order(cycle, where):
    for first, second in zip(cycle, cycle[1:]):
        # A pane that hands its focus to a part of it holds what follows.
        if contains(first, second) or contains(second, first):
            continue
        check(reads_after(first, second), "%s: Tab goes from %s back to %s" % (where, describe(first), describe(second)))


def focus_on(frame, name):
    return lambda: (lambda now: now is not None and now.name == name)(focused(frame))


def text_of_dialog(dialog):
    return [node.name for node in walk(dialog) if node.getRole() == pyatspi.ROLE_LABEL and node.name]


def answer_dialog(application, title, button):
    dialog = wait_for("\"" + title + "\" box", lambda: frame_named(application, title))
    give_focus(title)
    wait_for("focus in the \"" + title + "\" box", lambda: focused(dialog), 10)
    check(any(text.strip() for text in text_of_dialog(dialog)), "the \"" + title + "\" box shows no readable text")
    check_all_named(dialog, "the \"" + title + "\" box")
    # Tab from its default button to the one asked for, then Space.
    for _ in range(len(focusable_controls(dialog))):
        if focused(dialog).name == button:
            break
        tab_cycle(dialog, 1)
    check(focused(dialog) is not None and focused(dialog).name == button,
          "Tab does not reach \"%s\" in %s" % (button, [describe(node) for node in focusable_controls(dialog)]))
    keys("space")
    wait_for("close of the \"" + title + "\" box", lambda: frame_named(application, title) is None)
    return dialog


def main_window_checks(application, window, inserted):
    table = controls_table()
    controls = check_all_named(window, "main window")
    names = [control.name for control in controls]
    print("main window, focusable:", names)
    check(names == [words for words, _ in table], "main window: the focusable controls are not the table's: %s" % names)

    keys("alt+u")
    wait_for("focus on the user name", focus_on(window, table[0][0]), 10)
    cycle = [focused(window)] + tab_cycle(window, len(controls))
    order = [control.name for control in cycle]
    print("main window, Tab order:", order)
    check(order[:-1] == [words for words, _ in table], "main window: Tab order %s is not the table's" % order)
    check(same(cycle[-1], cycle[0]), "main window: Tab does not come round to the start")
    check_reading_order(cycle[:-1], "main window")
    buttons = [control.name for control in controls if control.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    check(all(button in order for button in buttons), "main window: Tab misses a button of %s" % buttons)

    # The fields' accelerators, through their labels.
    for words, letter in table:
        if letter is None or letter.isdigit() or words in buttons or words == "Run headless":
            continue
        keys("alt+" + letter)
        if not wait_for_quietly(focus_on(window, words)):
            check(False, "main window: Alt+%s does not focus \"%s\"" % (letter.upper(), words))

    # Enter in a field moves on and starts nothing.
    log = [control for control in controls if control.name == "Log"][0]
    log_before = log.queryText().characterCount
    for words, following in zip([w for w, _ in table][2:5], [w for w, _ in table][3:6]):
        keys("alt+" + dict(table)[words])
        wait_for("focus on " + words, focus_on(window, words), 10)
        keys("Return")
        if not wait_for_quietly(focus_on(window, following)):
            check(False, "main window: Enter in \"%s\" does not go on to \"%s\"" % (words, following))
    time.sleep(0.5)
    pump()
    check(log.queryText().characterCount == log_before, "main window: Enter in a field wrote to the log")
    check(len(application.getChildAtIndex(0).name) > 0 and application.childCount == 1,
          "main window: Enter in a field opened a window")
    return log


def wait_for_quietly(probe, limit=10):
    deadline = time.monotonic() + limit
    while time.monotonic() < deadline:
        pump()
        if probe():
            return True
        time.sleep(0.05)
    return False


def summary_window_checks(application):
    summary = wait_for("summary window", lambda: frame_named(application, "Payroll Summary"))
    give_focus("Payroll Summary")
    controls = check_all_named(summary, "summary window")
    print("summary window, focusable:", [describe(control) for control in controls])
    roles = {control.getRole() for control in controls}
    check(pyatspi.ROLE_TABLE in roles, "summary window: the table does not take the focus")
    start = wait_for("focus in the summary window", lambda: focused(summary), 10)
    cycle = [start]
    for _ in range(len(controls)):
        cycle += tab_cycle(summary, 1)
        if same(cycle[-1], start):
            break
    print("summary window, Tab order:", [describe(control) for control in cycle])
    check(same(cycle[-1], cycle[0]), "summary window: Tab does not come round to the start")
    check_reading_order(cycle[:-1], "summary window")
    # The tabs of the panes are reached with the arrow keys from their row.
    stops = [control for control in controls if control.getRole() not in (pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_PAGE_TAB_LIST)]
    missed = [describe(stop) for stop in stops if not any(same(stop, reached) for reached in cycle)]
    check(not missed, "summary window: Tab does not reach %s" % missed)

    # Enter on the table's first row opens its Shifts pane.
    table = [control for control in controls if control.getRole() == pyatspi.ROLE_TABLE][0]
    for _ in range(len(controls)):
        if same(focused(summary), table):
            break
        tab_cycle(summary, 1)
    keys("ctrl+Home", "Return")
    wait_for("Shifts pane", lambda: any(
        node.name == "Shifts" and node.getRole() != pyatspi.ROLE_PAGE_TAB for node in focusable_controls(summary)), 10)
    shifts = check_all_named(summary, "Shifts pane")
    print("Shifts pane, focusable:", [describe(control) for control in shifts])
    heading = [node.name for node in walk(summary) if node.getRole() == pyatspi.ROLE_LABEL and node.name.startswith("Shifts of ")]
    check(len(heading) == 1, "Shifts pane: no heading \"Shifts of ...\"")

    keys("Escape")
    wait_for("close of the summary window on Escape", lambda: frame_named(application, "Payroll Summary") is None, 10)


def link_constants(work, port):
    """The build constants the program links at its start, made for the port
    the stand-in got, so that no fixed port stands between two test runs;
    gives the LD_LIBRARY_PATH that puts them first."""
    folder = work + "/lib"
    os.makedirs(folder)
    with open(CONSTANTS_TEMPLATE, encoding="utf-8") as template:
        source = template.read().replace("@SMOKE_PORT@", port)
    with open(folder + "/constants.cpp", "w", encoding="utf-8") as constants:
        constants.write(source)
    library = "lib" + os.path.basename(CONSTANTS_TEMPLATE)[: -len(".cpp.in")] + ".so"
    subprocess.run([os.environ["CXX"], "-shared", "-fPIC", "-o", folder + "/" + library, folder + "/constants.cpp"],
                   check=True)
    return folder + ":" + os.environ.get("LD_LIBRARY_PATH", "")


def main():
    work = tempfile.mkdtemp()
    os.makedirs(work + "/tmp")
    portal = subprocess.Popen([PORTAL, "--port", "0"], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    program = None
    try:
        listening = re.fullmatch(r"Listening on http://127\.0\.0\.1:(\d+)/\n", portal.stdout.readline())
        check(listening is not None, "the stand-in portal did not start")
        library_path = link_constants(work, listening.group(1))
        environment = dict(os.environ, HOME=work, TMPDIR=work + "/tmp", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           LD_LIBRARY_PATH=library_path)
        program = subprocess.Popen([PROGRAM], env=environment)

        inserted = []

        def on_insert(event):
            inserted.append((event.source.name if event.source is not None else "", event.any_data))

        pyatspi.Registry.registerEventListener(on_insert, "object:text-changed:insert")
        application = wait_for("application on the accessibility bus", lambda: application_of(program.pid))
        window = wait_for("main window", lambda: application.getChildAtIndex(0) if application.childCount else None)
        give_focus(window.name)

        log = main_window_checks(application, window, inserted)

        # A whole export from the keyboard, the boxes answered from it too.
        keys("alt+p")
        type_text("punchtally-demo")
        for letter, date in (("s", "03-04-2024"), ("e", "03-10-2024")):
            keys("alt+" + letter, "ctrl+a")
            type_text(date)
        keys("alt+h", "alt+1")
        answer_dialog(application, "Logged In", "OK")
        check(any(source == "Log" and "Logged in" in text for source, text in inserted),
              "the log's new line \"Logged in ...\" did not reach the bus: %s" % inserted[-5:])
        give_focus(window.name)
        keys("alt+3")
        answer_dialog(application, "Success", "Show Summary")
        check(any(source == "Log" and text.startswith("Writing Word document: ") for source, text in inserted),
              "the log's lines of the export did not reach the bus")
        summary_window_checks(application)
    finally:
        if program is not None:
            program.send_signal(signal.SIGTERM)
            try:
                program.wait(30)
            except subprocess.TimeoutExpired:
                program.kill()
        portal.terminate()
        portal.wait(30)
    if failures:
        print("%d failures" % len(failures), file=sys.stderr)
        return 1
    print("every focusable control named, Tab in reading order, the keyboard reaches every button")
    return 0


if __name__ == "__main__":
    sys.exit(main())
