#!/usr/bin/env python3
"""A UCI engine that fails on purpose, for the opponent's tests. Its mode, the
first argument, is what it does when asked to search:
  plays    answers e2e4 at once
  waits    answers e2e4 only once told to stop
  dies     exits with code 3
  stalls   never answers, not even to stop
  illegal  answers e2e5
  garbage  never says uciok: it answers uci with noise
A second argument names a file that gets every line the engine is sent."""

import signal
import sys

mode = sys.argv[1]
log = open(sys.argv[2], "a") if len(sys.argv) > 2 else None


def say(text):
    print(text, flush=True)


searching = False
for line in sys.stdin:
    if log:
        log.write(line)
        log.flush()
    words = line.split()
    if words[:1] == ["uci"]:
        if mode == "garbage":
            say("\x07 #%& no protocol here")
            continue
        say("id name fake " + mode)
        say("option name UCI_LimitStrength type check default false")
        say("option name UCI_Elo type spin default 1500 min 1000 max 2000")
        say("uciok")
    elif words[:1] == ["isready"]:
        say("readyok")
    elif words[:1] == ["go"]:
        if mode == "dies":
            sys.exit(3)
        if mode == "stalls":
            signal.pause()
        say("info depth 1 score cp 10 pv e2e4")
        if mode == "plays":
            say("bestmove e2e4")
        elif mode == "illegal":
            say("bestmove e2e5")
        searching = True
    elif words[:1] == ["stop"] and searching:
        say("bestmove e2e4")
        searching = False
    elif words[:1] == ["quit"]:
        break
