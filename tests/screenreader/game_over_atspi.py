"""The game read and played as a screen reader does, over AT-SPI.

Started by run-atspi-test.sh in a desktop of its own: finds the game's board
with its 64 named cells in screen order, gives the window the focus, walks the
keyboard cursor to e2 and e4 with the arrow keys, checking that the focused
cell follows, plays e2-e4 with Space, and reads the announcement of the
computer's reply, which the cells must agree with. Then it chooses a beginner
through the Opponent menu and hears its reply.
"""

import os
import re
import signal
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

START = ["rnbqkbnr", "pppppppp", "", "", "", "", "PPPPPPPP", "RNBQKBNR"]
KINDS = {"p": "pawn", "n": "knight", "b": "bishop", "r": "rook", "q": "queen", "k": "king"}
KEYS = {"Left": 0xFF51, "Up": 0xFF52, "Right": 0xFF53, "Down": 0xFF54, "space": 0x20, "plus": 0x2B,
        "minus": 0x2D, "Return": 0xFF0D}
KEYS.update({character: ord(character) for character in "abcdefgh12345678"})


class Failure(Exception):
    pass


def piece_name(letter):
    if letter == " ":
        return "empty"
    return ("white " if letter.isupper() else "black ") + KINDS[letter.lower()]


def expected_start_cells():
    """The cells' names row by row from the top left, White at the bottom."""
    names = []
    for row in range(8):
        line = START[row].ljust(8)
        for column in range(8):
            names.append(f"{'abcdefgh'[column]}{8 - row}, {piece_name(line[column])}")
    return names


def pump(seconds):
    """Serves AT-SPI's events for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)


def wait_for(what, condition, limit=30):
    end = time.monotonic() + limit
    while time.monotonic() < end:
        pump(0.05)
        value = condition()
        if value:
            return value
    raise Failure(f"timed out waiting for {what}")


def find_application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        child = desktop.getChildAtIndex(index)
        if child is not None and child.name == name:
            return child
    return None


def find_role(root, role_name, name=None):
    for index in range(root.childCount):
        child = root.getChildAtIndex(index)
        if child.getRoleName() == role_name and (name is None or child.name == name):
            return child
        found = find_role(child, role_name, name)
        if found is not None:
            return found
    return None


def focused_cells(board):
    cells = [board.getChildAtIndex(index) for index in range(64)]
    return [cell.name for cell in cells if cell.getState().contains(pyatspi.STATE_FOCUSED)]


def press(key):
    pyatspi.Registry.generateKeyboardEvent(KEYS[key], None, pyatspi.KEY_SYM)


def run(process):
    events = []

    def record(event):
        try:
            events.append((event.type, event.source.getRoleName(), event.source.name))
        except GLib.Error:  # a list row gone with the list's refresh
            events.append((event.type, None, None))

    pyatspi.Registry.registerEventListener(record, "object:property-change:accessible-name", "focus:")

    def game_running():
        if process.poll() is not None:
            raise Failure(f"the game ended with exit code {process.returncode}")
        return True

    application = wait_for("the game on the AT-SPI desktop",
                           lambda: game_running() and find_application("tavrenchi"))
    frame = application.getChildAtIndex(0)
    board = wait_for("the board", lambda: find_role(frame, "table", "Chess board"))
    table = board.queryTable()
    if (table.nRows, table.nColumns) != (8, 8):
        raise Failure(f"the board is {table.nRows} by {table.nColumns}")
    cells = [table.getAccessibleAt(row, column) for row in range(8) for column in range(8)]
    if any(cell.getRoleName() != "table cell" for cell in cells):
        raise Failure("not every square is a table cell")
    names = [cell.name for cell in cells]
    if names != expected_start_cells():
        raise Failure(f"cells named {names}")
    print("64 cells:", names[0], "...", names[63])

    # A desktop gives a new window the focus; without a window manager a
    # click on the window's background does.
    x, y = frame.queryComponent().getPosition(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(x + 5, y + 5, "b1c")
    wait_for("the board's focus", lambda: board.getState().contains(pyatspi.STATE_FOCUSED))
    wait_for("the cursor's cell a1 focused", lambda: focused_cells(board) == ["a1, white rook"])

    # Plus and minus set the level, as the keyboard types them (plus with Shift
    # on most layouts); the display reads as its label and digit.
    level = find_role(frame, "label", "Level 2")
    if level is None:
        raise Failure("no level display reading Level 2")
    press("plus")
    wait_for("Level 3", lambda: level.name == "Level 3")
    press("minus")
    wait_for("Level 2 again", lambda: level.name == "Level 2")

    def walk(steps):
        """Arrow keys, each followed by the focus on the cell it leads to."""
        for key, cell in steps:
            events.clear()
            press(key)
            wait_for(f"focus on {cell}", lambda: ("focus:", "table cell", cell) in events)

    walk([("Right", "b1, white knight"), ("Right", "c1, white bishop"), ("Right", "d1, white queen"),
          ("Right", "e1, white king"), ("Up", "e2, white pawn")])
    press("space")
    e2 = table.getAccessibleAt(6, 4)
    wait_for("e2 selected", lambda: e2.getState().contains(pyatspi.STATE_SELECTED))
    walk([("Up", "e3, empty"), ("Up", "e4, empty")])
    events.clear()
    press("space")
    print("the cursor walked to e2 and e4, and Space played the move")

    status = board.getChildAtIndex(64)
    if status.getRoleName() != "status bar":
        raise Failure(f"the announcements are told on a {status.getRoleName()}")
    reply = wait_for("the announcement of the computer's reply",
                     lambda: status.name if status.name.startswith("Black ") else None, limit=60)
    print("announced:", reply)
    if not any(kind == "object:property-change:accessible-name" and role == "status bar"
               for kind, role, _ in events):
        raise Failure("no name change of the status line was told")
    match = re.fullmatch(r"Black (\w+) ([a-h][1-8]) (?:to|takes) ([a-h][1-8])(, check)?", reply)
    if not match:
        raise Failure(f"the reply reads {reply!r}")
    piece, origin, target = match.group(1), match.group(2), match.group(3)

    def cell_name(square):
        return table.getAccessibleAt(8 - int(square[1]), "abcdefgh".index(square[0])).name

    wanted = {"e2": "e2, empty", "e4": "e4, white pawn", origin: f"{origin}, empty",
              target: f"{target}, black {piece}"}
    wait_for("the cells to show both moves",
             lambda: all(cell_name(square) == name for square, name in wanted.items()), limit=10)
    print("the cells agree:", ", ".join(wanted.values()))

    beginner_replies(frame, status, reply)


def beginner_replies(frame, status, last_reply):
    """Chooses the weakest beginner rung in the Opponent menu, hears the choice
    said, types a move and hears the beginner's reply."""
    item = find_role(frame, "menu item", "Beginner, about 260")
    if item is None:
        raise Failure("no Opponent menu item Beginner, about 260")
    item.queryAction().doAction(0)
    wait_for("the opponent's change said", lambda: status.name == "Opponent: Beginner, about 260")
    # After 1. e4 and any reply, the knight's way to f3 is free.
    for key in ["g", "1", "f", "3", "Return"]:
        press(key)
    reply = wait_for("the beginner's reply",
                     lambda: status.name if status.name.startswith("Black ") and status.name != last_reply
                     else None, limit=60)
    print("the beginner was chosen through the menu and replied:", reply)


def out_of_time(*_):
    raise Failure("out of time")


def main():
    game = sys.argv[1]
    signal.signal(signal.SIGALRM, out_of_time)
    signal.alarm(150)
    process = subprocess.Popen([game], env=os.environ)
    try:
        run(process)
    except Failure as failure:
        print("FAILED:", failure)
        return 1
    finally:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
    print("PASSED")
    return 0


if __name__ == "__main__":
    sys.exit(main())
