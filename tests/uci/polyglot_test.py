"""Debian's polyglot, the UCI-to-xboard adapter of xboard and other GUIs,
drives tavrenchi-engine while the test speaks xboard to it as a GUI does:
whole games with the engine on either side, forced promotions from set-up
positions, castling, options, and quit, idle or in the middle of a search.
Stockfish judges every move. Skipped (77) without polyglot or stockfish.

Environment: TAVRENCHI_ENGINE, the engine executable."""

import os
import pathlib
import random
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "support"))
from uci_pipe import EngineError, EnginePipe, EngineTimeout  # noqa: E402

SEARCH_PATH = os.environ.get("PATH", "") + ":/usr/games"
POLYGLOT = shutil.which("polyglot", path=SEARCH_PATH)
STOCKFISH = shutil.which("stockfish", path=SEARCH_PATH)
ENGINE = os.environ.get("TAVRENCHI_ENGINE", "")
START = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"
# Seconds allowed for any one answer on a shared, loaded machine.
PATIENCE = 60
# Each side's clock, in centiseconds, as xboard sends it before a move.
CLOCK = 6000
# Polyglot's thinking output after "post": depth, score, time, nodes, moves.
THINKING = r"(\d+) [-+]?\d+ \d+ \d+ "


class Conversation(EnginePipe):
    """A child process spoken to by lines; every read waits, within PATIENCE,
    for a line that matches and keeps what was said for failure messages."""

    def __init__(self, command, **options):
        super().__init__(command, PATIENCE, stderr=subprocess.STDOUT, **options)
        self.transcript = []

    def send(self, line):
        self.transcript.append("> " + line)
        super().send(line)

    def expect(self, pattern, what):
        """The first line from now on that matches pattern (a regular expression)."""

        def heard(line):
            self.transcript.append(line)
            self.check(line)
            return re.match(pattern, line)

        try:
            return re.match(pattern, self.read_until(heard)[-1])
        except EngineTimeout:
            raise AssertionError(f"no {what} within {PATIENCE} s\n{self.told()}") from None
        except EngineError:
            raise AssertionError(f"the output ended before {what}\n{self.told()}") from None

    def check(self, line):
        pass

    def told(self):
        return "\n".join(self.transcript[-60:])

    def close(self):
        super().close(0)


class Polyglot(Conversation):
    """Polyglot with the engine, started as a GUI starts it, writing nowhere but
    its own temporary folder (its working, engine and home folder)."""

    def __init__(self, folder, *options):
        command = [POLYGLOT, "-noini", "-ec", shlex.quote(ENGINE), "-ed", folder, "-log", "false", *options]
        super().__init__(command, cwd=folder, env=dict(os.environ, HOME=folder))

    def check(self, line):
        if line.startswith(("Illegal move", "Error", "tellusererror")):
            raise AssertionError(f"polyglot complains: {line}\n{self.told()}")

    def engine_pid(self):
        """The engine's process: polyglot's only child."""
        children = []
        for stat in pathlib.Path("/proc").glob("[0-9]*/stat"):
            try:
                fields = stat.read_text().rsplit(")", 1)[1].split()
            except (OSError, IndexError):
                continue  # the process ended meanwhile
            if int(fields[1]) == self.process.pid:
                children.append(int(stat.parent.name))
        assert len(children) == 1, f"polyglot's children: {children}"
        return children[0]


class Oracle(Conversation):
    """Stockfish's legal moves of a position: the moves of perft 1."""

    def __init__(self):
        super().__init__([STOCKFISH])
        self.send("uci")
        self.expect("uciok$", "uciok from stockfish")

    def legal_moves(self, fen, moves):
        self.send(f"position fen {fen} moves {' '.join(moves)}".rstrip())
        self.send("go perft 1")
        legal = set()
        while True:
            match = self.expect(r"(\w+): 1$|Nodes searched: (\d+)$", "stockfish's perft")
            if match[2] is not None:
                assert len(legal) == int(match[2]), "stockfish's perft lines and count disagree"
                return legal
            legal.add(match[1])


def process_gone(pid):
    """True once the process has ended (a zombie has ended too)."""
    try:
        state = pathlib.Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()[0]
    except (OSError, IndexError):
        return True
    return state == "Z"


class PolyglotPlaysOverXboard(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.oracle = Oracle()

    @classmethod
    def tearDownClass(cls):
        cls.oracle.close()

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory(prefix="polyglot-test-")
        self.addCleanup(self.folder.cleanup)

    def start(self, *options):
        self.polyglot = Polyglot(self.folder.name, *options)
        self.addCleanup(self.polyglot.close)
        self.polyglot.send("xboard")
        self.polyglot.send("protover 2")
        self.polyglot.expect(r'feature myname="Tavrenchi Chess 1\.00"$', "the engine's name among the features")
        self.polyglot.expect("feature done=1$", "the end of the features")
        return self.polyglot

    def quit(self):
        """Quit, and polyglot and the engine both end well within PATIENCE."""
        engine = self.polyglot.engine_pid()
        self.polyglot.send("quit")
        try:
            code = self.polyglot.process.wait(timeout=PATIENCE)
        except subprocess.TimeoutExpired:
            self.fail(f"polyglot still runs {PATIENCE} s after quit\n{self.polyglot.told()}")
        self.assertEqual(code, 0, self.polyglot.told())
        deadline = time.monotonic() + PATIENCE
        while not process_gone(engine) and time.monotonic() < deadline:
            time.sleep(0.05)
        self.assertTrue(process_gone(engine), f"the engine still runs {PATIENCE} s after polyglot ended")
        self.assertEqual(os.listdir(self.folder.name), [], "polyglot or the engine wrote files")

    def play(self, fen, engine_plays_white, plies, time_control, ours=()):
        """Plays plies half-moves from fen with the engine on one side and us on
        the other, each of our moves the first legal one of ours, else a
        random legal one; every move of the engine must be legal. Returns the
        moves played."""
        polyglot = self.polyglot
        polyglot.send("new")
        if fen != START:
            polyglot.send("force")
            polyglot.send("setboard " + fen)
        for command in time_control:
            polyglot.send(command)
        white_first = fen.split()[1] == "w"
        if engine_plays_white == white_first:
            polyglot.send(f"time {CLOCK}")
            polyglot.send(f"otim {CLOCK}")
            polyglot.send("go")
        elif fen != START:
            polyglot.send("playother")
        chooser = random.Random(plies)
        moves = []
        while True:
            # A game that ends on the last half-move is finished too: its
            # result must not be taken for an answer of the next game.
            legal = self.oracle.legal_moves(fen, moves)
            if not legal:
                polyglot.expect(r"(1-0|0-1|1/2-1/2) \{", "the result of the finished game")
                break
            if len(moves) == plies:
                break
            white_to_move = (len(moves) % 2 == 0) == white_first
            if white_to_move == engine_plays_white:
                # Polyglot ends the game itself on an illegal move of the engine.
                answer = polyglot.expect(r"move (\S+)$|(1-0|0-1|1/2-1/2) \{", "the engine's move")
                self.assertIsNone(answer[2], f"the game ended instead\n{polyglot.told()}")
                move = answer[1]
                self.assertIn(move, legal, f"illegal move after {fen} moves {moves}\n{polyglot.told()}")
            else:
                move = next((m for m in ours if m in legal), None) or chooser.choice(sorted(legal))
                polyglot.send(f"time {CLOCK}")
                polyglot.send(f"otim {CLOCK}")
                polyglot.send("usermove " + move)
            moves.append(move)
        return moves

    def test_games_with_the_engine_on_either_side(self):
        cases = [
            # engine plays White, half-moves, time control
            (False, 16, ["level 0 1 0"]),
            (True, 12, ["st 1"]),
        ]
        self.start()
        for engine_plays_white, plies, time_control in cases:
            with self.subTest(engine_plays_white=engine_plays_white, time_control=time_control):
                self.play(START, engine_plays_white, plies, time_control)
        self.quit()

    def test_set_up_positions(self):
        cases = [
            # fen, engine plays White, our moves, the engine must promote
            # Promotions are the engine's only moves.
            ("8/1P6/8/8/8/6p1/5k2/7K w - - 0 1", True, [], True),
            ("7k/5K2/6P1/8/8/8/1p6/R7 b - - 0 1", False, [], True),
            # Our castling on either side, and our under-promotion.
            ("r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R w KQkq - 0 1", False, ["e1g1"], False),
            ("r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R b KQkq - 0 1", True, ["e8c8"], False),
            ("8/P6k/8/8/8/8/6p1/K7 w - - 0 1", False, ["a7a8n"], False),
        ]
        self.start()
        for fen, engine_plays_white, ours, promotes in cases:
            with self.subTest(fen=fen):
                moves = self.play(fen, engine_plays_white, len(ours) + 1, ["st 1"], ours)
                self.assertEqual(moves[: len(ours)], ours)
                if promotes:
                    self.assertRegex(moves[-1], "^[a-h][27][a-h][18][qrbn]$")
        self.quit()

    def test_an_option_set_over_xboard_reaches_the_engine(self):
        # The level's depth is 2; the Depth option takes the search to 4.
        polyglot = self.start()
        polyglot.send("option Depth=4")
        polyglot.send("post")
        self.play(START, True, 1, ["st 30"])
        depths = [int(match[1]) for match in (re.match(THINKING, line) for line in polyglot.transcript) if match]
        self.assertEqual(max(depths, default=0), 4, polyglot.told())
        self.quit()

    def test_quit_when_idle_and_while_analysing(self):
        for analysing in (False, True):
            with self.subTest(analysing=analysing):
                polyglot = self.start()
                if analysing:
                    # Analysis searches without end; thinking at depth 3 shows
                    # the search goes on past the level's depth.
                    polyglot.send("new")
                    polyglot.send("post")
                    polyglot.send("analyze")
                    while int(polyglot.expect(THINKING, "thinking at depth 3")[1]) < 3:
                        pass
                self.quit()


if __name__ == "__main__":
    if not (POLYGLOT and STOCKFISH):
        print("polyglot or stockfish is missing: skipped")
        sys.exit(77)
    if not os.access(ENGINE, os.X_OK):
        sys.exit(f"TAVRENCHI_ENGINE is no executable: {ENGINE!r}")
    unittest.main()
