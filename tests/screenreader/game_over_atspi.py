"""The game read and played as a screen reader does, over AT-SPI.

Started by run-atspi-test.sh in a desktop of its own: finds the game's board
with its 64 named cells in screen order, gives the window the focus, walks the
keyboard cursor to e2 and e4 with the arrow keys, checking that the focused
cell follows, plays e2-e4 with Space, and reads the announcement of the
computer's reply, which the cells must agree with. Then, hearing the texts the
status line's events carry: a typed move told before the reply, a take back
by Ctrl+Z, a pawn promoted through the popup chosen by keys, and a game's
end, each from a position pasted with Ctrl+V. Last it chooses a beginner
through the Opponent menu and hears its reply.
"""

import ctypes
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
# Keys by their X keysyms, for typed text and commands.
KEYS = {"Left": 0xFF51, "Up": 0xFF52, "Right": 0xFF53, "Down": 0xFF54, "space": 0x20, "plus": 0x2B,
        "minus": 0x2D, "Return": 0xFF0D}
SHIFT, CONTROL = 0xFFE1, 0xFFE3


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


def descendants(root):
    """Every object below root, each before its own children."""
    for index in range(root.childCount):
        child = root.getChildAtIndex(index)
        yield child
        yield from descendants(child)


def find_role(root, role_name, name=None):
    return next((child for child in descendants(root)
                 if child.getRoleName() == role_name and (name is None or child.name == name)), None)


def focused_cells(board):
    cells = [board.getChildAtIndex(index) for index in range(64)]
    return [cell.name for cell in cells if cell.getState().contains(pyatspi.STATE_FOCUSED)]


class Keyboard:
    """Keys struck as a hand does on a real keyboard: by their key codes, a
    Shift or Control held down around the key. (AT-SPI's strokes by keysym
    lock and unlock the modifiers from a state it learns late, which under
    load leaves Shift locked or drops Control.)"""

    def __init__(self):
        self.x = ctypes.CDLL("libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x.XkbKeycodeToKeysym.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int, ctypes.c_int]
        self.x.XkbKeycodeToKeysym.restype = ctypes.c_ulong
        self.display = self.x.XOpenDisplay(None)
        if not self.display:
            raise Failure("no connection to the X display for the keyboard")

    def code(self, keysym):
        code = self.x.XKeysymToKeycode(self.display, keysym)
        if code == 0:
            raise Failure(f"no key types the keysym {keysym:#x}")
        return code

    def strike(self, keysym, held=()):
        """One key, with the modifiers held and Shift where the keysym needs it."""
        code = self.code(keysym)
        if self.x.XkbKeycodeToKeysym(self.display, code, 0, 0) != keysym:
            held = (SHIFT, *held)
        for modifier in held:
            pyatspi.Registry.generateKeyboardEvent(self.code(modifier), None, pyatspi.KEY_PRESS)
        pyatspi.Registry.generateKeyboardEvent(code, None, pyatspi.KEY_PRESSRELEASE)
        for modifier in reversed(held):
            pyatspi.Registry.generateKeyboardEvent(self.code(modifier), None, pyatspi.KEY_RELEASE)


KEYBOARD = None


def press(key, held=()):
    """A named key, or a character."""
    KEYBOARD.strike(KEYS[key] if key in KEYS else ord(key), held)


def type_keys(*keys):
    """Named keys, or text typed a character at a time."""
    for key in keys:
        for name in [key] if key in KEYS else key:
            press(name)


def press_control(letter):
    press(letter, held=(CONTROL,))


class Announcements:
    """What the board's status line said, as the texts its events carry, in
    the order they arrived: a screen reader speaks the inserted text of the
    event and never reads the line back, which may say something newer by
    then. Each sentence also renames the line, for readers that follow names."""

    NAMED, INSERTED = "object:property-change:accessible-name", "object:text-changed:insert"

    def __init__(self):
        self.events = []  # (kind, the text carried or None)
        pyatspi.Registry.registerEventListener(self.record, self.NAMED, self.INSERTED)

    def record(self, event):
        try:
            if event.source.getRoleName() != "status bar":
                return
        except GLib.Error:
            return
        self.events.append((event.type, event.any_data if isinstance(event.any_data, str) else None))

    def texts(self):
        """The sentences in order, each as its event carried it."""
        return [text for kind, text in self.events if kind == self.INSERTED]

    def await_sentence(self, pattern, start=0, limit=60):
        """The first sentence from index start that matches pattern, told by
        a name change and then a text insert carrying the sentence whole.
        Returns the sentence and its index."""
        def heard():
            inserts = [index for index, (kind, _) in enumerate(self.events) if kind == self.INSERTED]
            for count, index in enumerate(inserts[start:], start):
                text = self.events[index][1]
                if text is not None and re.fullmatch(pattern, text):
                    if index == 0 or self.events[index - 1][0] != self.NAMED:
                        raise Failure(f"{text!r} was told without renaming the status line")
                    return text, count
            return None
        return wait_for(f"to hear {pattern!r}", heard, limit)


def cell_at(table, square):
    """The cell of a square, White at the bottom."""
    return table.getAccessibleAt(8 - int(square[1]), "abcdefgh".index(square[0]))


def walk_to(board, table, square):
    """The arrow keys lead the cursor to a square; the focused cell follows."""
    for _ in range(16):
        focused = wait_for("a focused cell", lambda: focused_cells(board), limit=10)
        if focused[0].startswith(square + ","):
            return
        at = focused[0][:2]
        if at[0] != square[0]:
            press("Right" if at[0] < square[0] else "Left")
        else:
            press("Up" if at[1] < square[1] else "Down")
        wait_for("the focus to move", lambda: focused_cells(board) != focused, limit=10)
    raise Failure(f"the cursor did not reach {square}")


def find_dialog(application, text):
    """A message box of the game showing text."""
    for index in range(application.childCount):
        window = application.getChildAtIndex(index)
        if window is None or window.getRoleName() not in ("dialog", "alert"):
            continue
        if find_role(window, "label", text) is not None:
            return window
    return None


def answer_box(application, text):
    """A message box comes; Return gives its default answer and closes it."""
    wait_for(f"the box {text!r}", lambda: find_dialog(application, text))
    type_keys("Return")
    wait_for(f"the box {text!r} to close", lambda: find_dialog(application, text) is None)


def activate_again(application):
    """Without a window manager nothing gives the main window its focus back
    after a box: a click on the status bar does, which leaves the focus where
    it was."""
    frame = application.getChildAtIndex(0)
    x, y = frame.queryComponent().getPosition(pyatspi.DESKTOP_COORDS)
    width, height = frame.queryComponent().getSize()
    pyatspi.Registry.generateMouseEvent(x + width - 10, y + height - 5, "b1c")
    wait_for("the window active again", lambda: frame.getState().contains(pyatspi.STATE_ACTIVE), limit=10)


def put_on_clipboard(text):
    """xclip returns before its server owns the selection: waits until the
    clipboard gives the text back."""
    subprocess.run(["xclip", "-selection", "clipboard"], input=text.encode(), check=True)

    def holds_text():
        read = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True, check=False)
        return read.stdout.decode() == text

    wait_for("the clipboard to hold the text", holds_text, limit=10)


def paste(application, heard, text, in_progress=True):
    """Ctrl+V with text on the clipboard, over the game in progress, which
    asks first, or over a finished one, which does not."""
    put_on_clipboard(text)
    start = len(heard.texts())
    press_control("v")
    if in_progress:
        answer_box(application, "Do you really want to replace the game in progress?")
        activate_again(application)
    return heard.await_sentence(r"Game pasted\. .*", start)


def hear_own_move_before_reply(heard):
    """A typed move is echoed as it grows, each text carried by the typed-move
    field's event; then it is told, then the computer's reply, neither lost."""
    echoed = []

    def record(event):
        try:
            if event.source.description == "Typed move" and isinstance(event.any_data, str):
                echoed.append(event.any_data)
        except GLib.Error:
            pass

    pyatspi.Registry.registerEventListener(record, "object:text-changed:insert")
    start = len(heard.texts())
    type_keys("d4")
    try:
        wait_for("the typed letters echoed", lambda: echoed == ["d", "d4"], limit=10)
    except Failure:
        raise Failure(f"the typed move was echoed as {echoed}")
    finally:
        pyatspi.Registry.deregisterEventListener(record, "object:text-changed:insert")
    type_keys("Return")
    _, own = heard.await_sentence(r"White pawn d2 to d4", start)
    reply, answer = heard.await_sentence(r"Black \w+ [a-h][1-8] (to|takes) [a-h][1-8].*", start)
    if answer < own:
        raise Failure(f"the reply {reply!r} was told before the player's move")
    print("heard in order:", heard.texts()[own], "/", reply)


def hear_take_back(heard, table):
    """Ctrl+Z takes back the player's move and the reply, in words."""
    start = len(heard.texts())
    press_control("z")
    sentence, _ = heard.await_sentence(r"Your move and the reply taken back\. White to move", start)
    wait_for("d2's pawn back", lambda: cell_at(table, "d2").name == "d2, white pawn", limit=10)
    print("heard:", sentence)


def hear_promotion(application, heard, board, table):
    """The popup says "Promote to", offers the four pieces by name and
    focuses each the arrows reach; Return takes the knight. The popup is no
    child of the application: its events bring it."""
    popups, focused = [], []

    def record(event):
        try:
            role, name = event.source.getRoleName(), event.source.name
            if role == "popup menu" and name == "Promote to" and event.detail1:
                popups.append(event.source)
            elif role == "menu item" and event.source.parent.name == "Promote to":
                focused.append(name)
        except GLib.Error:
            pass

    pyatspi.Registry.registerEventListener(record, "focus:", "object:state-changed:showing")
    try:
        paste(application, heard, "4k3/1P6/8/8/8/8/P7/4K3 w - - 0 1")
        walk_to(board, table, "b7")
        press("space")
        walk_to(board, table, "b8")
        start = len(heard.texts())
        press("space")
        heard.await_sentence(r"Promote to: queen, rook, bishop or knight", start)
        popup = wait_for("the popup shown", lambda: popups[-1] if popups else None)
        choices = [popup.getChildAtIndex(index).name for index in range(popup.childCount)]
        if choices != ["Queen", "Rook", "Bishop", "Knight"]:
            raise Failure(f"the popup offers {choices}")
        wait_for("the queen focused", lambda: focused == ["Queen"], limit=10)
        for _ in range(3):
            press("Down")
        wait_for("the knight focused", lambda: focused[-1:] == ["Knight"], limit=10)
        type_keys("Return")
        sentence, _ = heard.await_sentence(r"White pawn b7 to b8, promotes to knight", start)
        wait_for("the knight on b8", lambda: cell_at(table, "b8").name == "b8, white knight", limit=10)
        heard.await_sentence(r"Black king e8 to .*", start)
    finally:
        pyatspi.Registry.deregisterEventListener(record, "focus:", "object:state-changed:showing")
    print("heard: Promote to", choices, "/ focused", focused, "/", sentence)


def hear_game_end(application, frame, heard):
    """A mating move is told, then how the game ended, which the status bar
    shows; the "Check!" and "Mate!" boxes come and go by Return."""
    paste(application, heard, "k7/8/1K6/8/8/8/7Q/8 w - - 0 1")
    start = len(heard.texts())
    type_keys("Qh8", "Return")
    answer_box(application, "Check!")
    answer_box(application, "Mate!")
    activate_again(application)
    _, mate = heard.await_sentence(r"White queen h2 to h8, mate", start)
    _, end = heard.await_sentence(r"Checkmate: White wins", start)
    if end < mate:
        raise Failure("the game's end was told before the move")
    state = wait_for("the status bar's game state",
                     lambda: find_role(frame, "label", "Checkmate: White wins"), limit=10)
    if state.description != "Game state":
        raise Failure(f"the status bar's field is described as {state.description!r}")
    print("heard: White queen h2 to h8, mate / Checkmate: White wins")


def run(process, heard):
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

    hear_own_move_before_reply(heard)
    hear_take_back(heard, table)
    hear_promotion(application, heard, board, table)
    hear_game_end(application, frame, heard)
    beginner_replies(application, frame, heard)


def beginner_replies(application, frame, heard):
    """From the start position, chooses the weakest beginner rung in the
    Opponent menu, hears the choice said, plays a move and hears the
    beginner's reply."""
    paste(application, heard, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", in_progress=False)
    item = find_role(frame, "menu item", "Beginner, about 260")
    if item is None:
        raise Failure("no Opponent menu item Beginner, about 260")
    start = len(heard.texts())
    item.queryAction().doAction(0)
    heard.await_sentence(r"Opponent: Beginner, about 260", start)
    type_keys("Nf3", "Return")
    _, own = heard.await_sentence(r"White knight g1 to f3", start)
    reply, answer = heard.await_sentence(r"Black \w+ [a-h][1-8] (to|takes) [a-h][1-8].*", start)
    if answer < own:
        raise Failure(f"the beginner's reply {reply!r} was told before the player's move")
    print("the beginner was chosen through the menu and replied:", reply)


def typed_move_field():
    """What the status bar's typed-move field shows, for a failure's report."""
    application = find_application("tavrenchi")
    field = None
    if application is not None:
        frame = application.getChildAtIndex(0)
        field = next((child for child in descendants(frame)
                      if child.getRoleName() == "label" and child.description == "Typed move"), None)
    return repr(field.name) if field is not None else "not found"


def open_boxes():
    """The texts of the game's message boxes on screen, for a failure's report."""
    application = find_application("tavrenchi")
    texts = []
    for index in range(application.childCount if application is not None else 0):
        window = application.getChildAtIndex(index)
        if window is not None and window.getRoleName() in ("dialog", "alert"):
            texts += [child.name for child in descendants(window) if child.getRoleName() == "label"]
    return texts


def out_of_time(*_):
    raise Failure("out of time")


def main():
    game = sys.argv[1]
    signal.signal(signal.SIGALRM, out_of_time)
    signal.alarm(150)
    global KEYBOARD
    KEYBOARD = Keyboard()
    process = subprocess.Popen([game], env=os.environ)
    heard = Announcements()
    try:
        run(process, heard)
    except Failure as failure:
        print("FAILED:", failure)
        print("last heard:", " / ".join(heard.texts()[-4:]))
        try:
            print("the typed-move field:", typed_move_field())
            print("boxes open:", open_boxes())
        except GLib.Error as error:  # the game may be gone
            print("the window could not be read:", error)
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
