"""The time tavrenchi-tool takes to review a 40-move game (80 half-moves) at
its default limits: stockfish at its default depth when it is installed, and
the game's own engine at its default time a position. The game is stockfish
playing itself at depth 6 from the start, so that it is the same each run.
Usage: python3 tests/bench/review_figures.py [build-dir]"""

import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "support"))
from uci_pipe import EnginePipe  # noqa: E402

BUILD = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "build")
TOOL = str(BUILD / "tools" / "tavrenchi-tool")
ENGINE = str(BUILD / "tools" / "tavrenchi-engine")
START = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"
HALF_MOVES = 80


def self_played_game(stockfish):
    engine = EnginePipe([stockfish], 60.0)
    engine.send("setoption name Threads value 1", "uci")
    engine.until("uciok")
    moves = []
    for _ in range(HALF_MOVES):
        engine.send("position startpos moves " + " ".join(moves), "go depth 6")
        best = engine.until("bestmove")[-1].split()[1]
        if best == "(none)":
            break
        moves.append(best)
    engine.send("quit")
    return moves


def timed_review(pgn_path, *options):
    started = time.monotonic()
    run = subprocess.run([TOOL, "review", *options, pgn_path], capture_output=True, text=True, check=True)
    seconds = time.monotonic() - started
    return seconds, run.stdout.splitlines()[-1]


def main():
    stockfish = shutil.which("stockfish") or shutil.which("stockfish", path="/usr/games")
    if not stockfish:
        print("no stockfish: it plays the game that is reviewed")
        return 77
    moves = self_played_game(stockfish)
    pgn = subprocess.run([TOOL, "topgn", START, *moves], capture_output=True, text=True, check=True).stdout
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "game.pgn")
        with open(path, "w") as file:
            file.write(pgn)
        for name, options in (("stockfish, depth 14", ["--engine", stockfish]),
                              ("tavrenchi-engine, 1 second a position", ["--engine", ENGINE])):
            seconds, accuracy = timed_review(path, *options)
            print(f"review of {len(moves)} half-moves with {name}: {seconds:.1f} s ({accuracy})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
