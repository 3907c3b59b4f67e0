#!/usr/bin/env python3
"""A UCI engine that plays a random legal move, for the sanity floor of the ladder: the
weakest rung must beat it. Its legal moves come from Debian's stockfish (go perft 1).
The option Seed fixes its choices; 0, the default, takes a new seed each run."""

import random
import shutil
import subprocess
import sys

STOCKFISH = shutil.which("stockfish") or "/usr/games/stockfish"


def legal_moves(stockfish, position):
    stockfish.stdin.write(f"{position}\ngo perft 1\n")
    stockfish.stdin.flush()
    moves = []
    for line in stockfish.stdout:
        if line.startswith("Nodes searched"):
            return moves
        move, separator, _ = line.partition(":")
        if separator and move.strip():
            moves.append(move.strip())
    raise EOFError("stockfish ended")


def wait_until_ready(stockfish):
    """Stockfish loads its network on its first command: ready only when it is."""
    stockfish.stdin.write("isready\n")
    stockfish.stdin.flush()
    for line in stockfish.stdout:
        if line.strip() == "readyok":
            return
    raise EOFError("stockfish ended")


def main():
    stockfish = subprocess.Popen([STOCKFISH], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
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
    stockfish.stdin.close()
    stockfish.wait()


if __name__ == "__main__":
    main()
