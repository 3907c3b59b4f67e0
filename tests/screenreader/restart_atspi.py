"""A game killed with SIGKILL comes back at the next start, as a screen
reader meets it over AT-SPI.

Started by run-atspi-test.sh in a desktop of its own, with a data folder of
its own: plays e4 by typing it, hears the computer's reply, waits until the
game's file holds both moves, kills the game with SIGKILL, starts it again
and hears "Your last game is back", the board's cells showing both moves.
"""

import os
import re
import signal
import subprocess
import sys

import game_over_atspi as atspi
from game_over_atspi import Failure, cell_at, find_role, wait_for

import pyatspi

LAST_GAME = os.path.join(os.environ["XDG_DATA_HOME"], "Tavrenchi", "tavrenchi", "last-game.pgn")


def start(game):
    """The game started, its board found and given the focus."""
    process = subprocess.Popen([game], env=os.environ)

    def this_run():
        if process.poll() is not None:
            raise Failure(f"the game ended with exit code {process.returncode}")
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            child = desktop.getChildAtIndex(index)
            if child is not None and child.name == "tavrenchi" and child.get_process_id() == process.pid:
                return child
        return None

    application = wait_for("the game on the AT-SPI desktop", this_run)
    frame = application.getChildAtIndex(0)
    board = wait_for("the board", lambda: find_role(frame, "table", "Chess board"))
    x, y = frame.queryComponent().getPosition(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(x + 5, y + 5, "b1c")
    wait_for("the board's focus", lambda: board.getState().contains(pyatspi.STATE_FOCUSED))
    return process, board.queryTable()


def saved_moves():
    try:
        with open(LAST_GAME, encoding="utf-8") as file:
            match = re.search(r"^1\. e4 (\S+)", file.read(), re.MULTILINE)
    except OSError:
        return None
    return match.group(1) if match else None


def run(game, heard, processes):
    process, table = start(game)
    processes.append(process)
    begin = len(heard.texts())
    atspi.type_keys("e4", "Return")
    reply, _ = heard.await_sentence(r"Black \w+ [a-h][1-8] (to|takes) [a-h][1-8].*", begin)
    match = re.match(r"Black (\w+) ([a-h][1-8]) (?:to|takes) ([a-h][1-8])", reply)
    piece, target = match.group(1), match.group(3)
    saved = wait_for("the game's file to hold both moves", saved_moves)
    print("heard:", reply, "/ kept as 1. e4", saved)

    process.send_signal(signal.SIGKILL)
    process.wait(10)
    print("killed with SIGKILL")

    begin = len(heard.texts())
    process, table = start(game)
    processes.append(process)
    sentence, _ = heard.await_sentence(r"Your last game is back\. White to move", begin)
    wanted = {"e2": "e2, empty", "e4": "e4, white pawn", target: f"{target}, black {piece}"}
    wait_for("the cells to show both moves",
             lambda: all(cell_at(table, square).name == name for square, name in wanted.items()), limit=10)
    print("heard:", sentence, "/ the cells show", ", ".join(wanted.values()))


def main():
    game = sys.argv[1]
    signal.signal(signal.SIGALRM, atspi.out_of_time)
    signal.alarm(150)
    atspi.KEYBOARD = atspi.Keyboard()
    heard = atspi.Announcements()
    processes = []
    try:
        run(game, heard, processes)
    except Failure as failure:
        print("FAILED:", failure)
        print("last heard:", " / ".join(heard.texts()[-4:]))
        return 1
    finally:
        for process in processes:
            process.kill()
            process.wait(10)
    print("PASSED")
    return 0


if __name__ == "__main__":
    sys.exit(main())
