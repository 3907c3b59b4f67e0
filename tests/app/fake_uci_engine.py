#!/usr/bin/env python3
"""A UCI engine that fails on purpose, for the opponent's tests. Its mode, the
first argument, is what it does:
  plays    answers e2e4 at once
  waits    answers e2e4 only once told to stop
  dies     exits with code 3
  stalls   never answers a search, not even to stop, and ignores quit
  illegal  answers e2e5
  garbage  never says uciok: it answers uci with noise
  repeats  answers e2e4, then g1f3, then b1c3; after each answer it says that
           bestmove again, unasked, before it reads its next command
  noelo    plays as "plays", but offers no UCI_LimitStrength and UCI_Elo
  hostile  names itself with control bytes, a right-to-left override, a %2
           and 900 KB, and answers a search with a garbage bestmove
  gated    plays as "plays", but answers uci only once the file named by the
           third argument exists
A second argument names a file that gets every line the engine is sent ("-"
for none)."""

import os
import signal
import sys
import time

mode = sys.argv[1]
log = open(sys.argv[2], "a") if len(sys.argv) > 2 and sys.argv[2] != "-" else None
answers = ["e2e4", "g1f3", "b1c3"] if mode == "repeats" else []


def say(text):
    sys.stdout.buffer.write(text.encode("utf-8") + b"\n")
    sys.stdout.buffer.flush()


def name():
    if mode == "hostile":
        return "\x01\x1b\u202eEvil %2 Engine " + "x" * (900 * 1024)
    return "fake " + mode


def best_move():
    if mode == "illegal":
        return "e2e5"
    if mode == "hostile":
        return "\x1b[2J\u202ee2e4" + "y" * 200
    return answers.pop(0) if answers else "e2e4"


searching = False
last_answer = None
for line in sys.stdin:
    if log:
        log.write(line)
        log.flush()
    if last_answer:
        say("bestmove " + last_answer)
        last_answer = None
    words = line.split()
    if words[:1] == ["uci"]:
        if mode == "garbage":
            say("\x07 #%& no protocol here")
            continue
        if mode == "gated":
            while not os.path.exists(sys.argv[3]):
                time.sleep(0.01)
        say("id name " + name())
        if mode != "noelo":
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
        if mode != "waits":
            move = best_move()
            say("bestmove " + move)
            if mode == "repeats":
                last_answer = move
        else:
            searching = True
    elif words[:1] == ["stop"] and searching:
        say("bestmove e2e4")
        searching = False
    elif words[:1] == ["quit"] and mode != "stalls":
        break
