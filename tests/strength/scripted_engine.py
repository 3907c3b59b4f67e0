"""A UCI engine for the strength runner's tests: for the position after n moves
it plays the n-th move given on its command line; "hang" never answers and
"exit" ends the process."""

import signal
import sys

script = sys.argv[1:]
played = 0
for line in sys.stdin:
    words = line.split()
    if words[:1] == ["uci"]:
        print("id name scripted\noption name Depth type spin default 2 min 0 max 16\nuciok")
    elif words[:1] == ["isready"]:
        print("readyok")
    elif words[:1] == ["position"]:
        played = len(words) - words.index("moves") - 1 if "moves" in words else 0
    elif words[:1] == ["go"]:
        if script[played] == "exit":
            sys.exit(1)
        if script[played] == "hang":
            signal.pause()
        print(f"info depth 3 score cp -25 pv {script[played]}\nbestmove {script[played]}")
    elif words[:1] == ["quit"]:
        break
    sys.stdout.flush()
