#!/usr/bin/env python3
"""A UCI engine that plays a random legal move, for the sanity floor of the ladder: the
weakest rung must beat it. Its legal moves come from Debian's stockfish (go perft 1).
The option Seed fixes its choices; 0, the default, takes a new seed each run."""

import pathlib
import random
import shutil
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tests" / "support"))
from uci_pipe import EnginePipe  # noqa: E402

STOCKFISH = shutil.which("stockfish") or "/usr/games/stockfish"
# Generous: the machine may be loaded, and stockfish loads its network on its first command.
ANSWER_SECONDS = 60.0


def legal_moves(stockfish, position):
    stockfish.send(position, "go perft 1")
    moves = []
    for line in stockfish.read_until(lambda line: line.startswith("Nodes searched"), ANSWER_SECONDS)[:-1]:
        move, separator, _ = line.partition(":")
        if separator and move.strip():
            moves.append(move.strip())
    return moves


def wait_until_ready(stockfish):
    """Stockfish loads its network on its first command: ready only when it is."""
    stockfish.send("isready")
    stockfish.read_until(lambda line: line.strip() == "readyok", ANSWER_SECONDS)


def main():
    stockfish = EnginePipe([STOCKFISH])
    chooser = random.Random()
    position = "position startpos"
    for line in sys.stdin:
        words = line.split()
        if words[:1] == ["uci"]:
            print("id name Random mover\noption name Seed type spin default 0 min 0 max 1000000\nuciok")
        elif words[:1] == ["isready"]:
            wait_until_ready(stockfish)
            print("readyok")
        elif words[:4] == ["setoption", "name", "Seed", "value"] and len(words) == 5:
            chooser.seed(int(words[4]) or None)
        elif words[:1] == ["position"]:
            position = line.strip()
        elif words[:1] == ["go"]:
            moves = sorted(legal_moves(stockfish, position))
            print(f"bestmove {chooser.choice(moves) if moves else '0000'}")
        elif words[:1] == ["quit"]:
            break
        sys.stdout.flush()
    stockfish.close(ANSWER_SECONDS)


if __name__ == "__main__":
    main()
