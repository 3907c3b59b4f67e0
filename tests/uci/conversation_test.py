"""Conversations with tavrenchi-engine through pipes, as a chess GUI holds them:
every command of the protocol, searches stopped, timed, pondering and limited
to some moves, mates, positions without a move, refused positions and lines
that are no command. The engine's moves are judged against the project's tool,
whose search is the game's, and Debian's stockfish where it is installed."""

import os
import pathlib
import shutil
import subprocess
import sys
import time
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "support"))
from uci_pipe import EnginePipe  # noqa: E402

ENGINE = os.environ["TAVRENCHI_ENGINE"]
TOOL = os.environ["TAVRENCHI_TOOL"]
STOCKFISH = shutil.which("stockfish", path=os.environ.get("PATH", "") + ":/usr/games")
# Generous on a loaded machine: a limit for things that should take milliseconds.
PATIENCE = 30.0

KIWIPETE = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1"
# Depth 1 alone takes minutes on a board full of queens, and seconds on a crowded one.
QUEENS = "rnbqkbnr/qqqqqqqq/8/8/8/8/QQQQQQQQ/RNBQKBNR w - - 0 1"
CROWDED = "1B6/1pPNkq2/1PP1p2b/R2p1nnP/P3NPpr/bR1p1B1P/r1Pp1ppQ/6K1 w - - 0 1"
MATE_IN_ONE = "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1"
START = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"
# The project's own opening book, made by the build.
BOOK = os.environ["TAVRENCHI_OPENING_BOOK"]
SYSTEM_BOOK = "/usr/share/games/gnuchess/book.bin"


class Engine(EnginePipe):
    """An engine behind two pipes, ours unless told."""

    def __init__(self, command=ENGINE):
        super().__init__([command], PATIENCE)

    def search(self, position, go):
        """The info lines of one search, as dictionaries, and its best move."""
        self.send("position " + position, "go " + go)
        lines = self.until("bestmove")
        return [parse_info(line) for line in lines if line.startswith("info depth")], lines[-1].split()[1]

    def close(self):
        """The end of its input ends the engine."""
        if not super().close(PATIENCE):
            raise AssertionError(f"the engine still ran {PATIENCE:g} s after the end of its input")


def parse_info(line):
    words = line.split()
    info = {"pv": words[words.index("pv") + 1 :] if "pv" in words else []}
    for key in ("depth", "nodes", "nps", "time"):
        if key in words:
            info[key] = int(words[words.index(key) + 1])
    if "score" in words:
        at = words.index("score")
        info["score"] = (words[at + 1], int(words[at + 2]))
    return info


def tool(*args):
    return subprocess.run([TOOL, *args], capture_output=True, text=True, check=True, timeout=PATIENCE).stdout


def played(fen, *moves):
    """The FEN after the moves."""
    return tool("play", fen, *moves).splitlines()[-1] if moves else fen


def legal_moves(fen, *moves):
    return set(tool("legal", played(fen, *moves)).split())


def stockfish_legal_moves(stockfish, fen):
    """The moves of stockfish's perft 1."""
    stockfish.send(f"position fen {fen}", "go perft 1")
    return {line.split(":")[0] for line in stockfish.until("Nodes searched") if line.endswith(": 1")}


class Conversation(unittest.TestCase):
    def setUp(self):
        self.engine = Engine()
        self.addCleanup(self.engine.close)

    def test_handshake_names_the_engine_and_its_options(self):
        self.engine.send("uci")
        lines = self.engine.until("uciok")
        self.assertEqual(lines[0], "id name Tavrenchi Chess 1.00")
        self.assertTrue(lines[1].startswith("id author "))
        self.assertEqual(
            lines[2:],
            [
                "option name Level type spin default 2 min 0 max 8",
                "option name Depth type spin default 0 min 0 max 16",
                "option name UCI_LimitStrength type check default false",
                "option name UCI_Elo type spin default 1720 min 264 max 1720",
                "option name OwnBook type check default false",
                # The system's book when installed, else the build's own.
                "option name BookFile type string default "
                + (SYSTEM_BOOK if os.path.isfile(SYSTEM_BOOK) else os.path.normpath(BOOK)),
                "uciok",
            ],
        )
        self.engine.send("isready")
        self.assertEqual(self.engine.read(), "readyok")

    def test_every_completed_iteration_is_reported_and_the_move_is_the_games_search(self):
        start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"
        for fen, moves, depth in [
            (start, ["e2e4", "e7e5", "g1f3"], 4),
            (KIWIPETE, [], 3),
            ("8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", [], 5),
        ]:
            with self.subTest(fen=fen, moves=moves):
                position = f"fen {fen}" + (" moves " + " ".join(moves) if moves else "")
                infos, best = self.engine.search(position, f"depth {depth}")
                self.assertEqual([info["depth"] for info in infos], list(range(1, depth + 1)))
                for info in infos:
                    self.assertEqual(info["score"][0], "cp")
                    self.assertGreater(info["nodes"], 0)
                    self.assertIn("nps", info)
                    self.assertIn("time", info)
                    self.assertIn(info["pv"][0], legal_moves(fen, *moves))
                self.assertEqual(best, infos[-1]["pv"][0])
                # The tool runs the game's search: same move, same score, same nodes.
                searched = tool("search", str(depth), played(fen, *moves)).splitlines()
                searched = dict(line.split(" ", 1) for line in searched)
                self.assertEqual(best, searched["move"])
                self.assertEqual(infos[-1]["score"][1], int(searched["score"]))
                self.assertEqual(infos[-1]["nodes"], int(searched["nodes"]))

    def test_levels_and_depth_option_set_the_depth(self):
        for options, go, deepest in [
            ([], "", 2),  # the default level
            (["Level value 0"], "", 1),
            (["Level value 5"], "", 5),
            (["Level value 5", "Depth value 3"], "", 3),
            (["depth value 4"], "depth 2", 2),  # go's own depth first; names without case
        ]:
            with self.subTest(options=options, go=go):
                self.engine.send("ucinewgame", *("setoption name " + option for option in options))
                infos, _ = self.engine.search("startpos moves d2d4", f"{go}")
                self.assertEqual(infos[-1]["depth"], deepest)
                self.engine.send("setoption name Level value 2", "setoption name Depth value 0")

    def test_under_a_clock_the_engine_uses_its_time_unless_a_level_was_set(self):
        position = "startpos moves e2e4 e7e5 g1f3 b8c6"
        started = time.monotonic()
        infos, best = self.engine.search(position, "wtime 300000 btime 300000")
        spent = time.monotonic() - started
        self.assertIn(best, legal_moves(START, "e2e4", "e7e5", "g1f3", "b8c6"))
        self.assertGreater(infos[-1]["depth"], 4)
        # A thirtieth of five minutes is the budget: at least a tenth of it is used, and no more than it.
        self.assertGreater(spent, 1.0)
        self.assertLess(spent, 10.0 + 5.0)
        infos, _ = self.engine.search(position, "movetime 2000")
        self.assertGreater(infos[-1]["depth"], 2)
        self.engine.send("setoption name Level value 2")
        infos, _ = self.engine.search(position, "wtime 300000 btime 300000")
        self.assertEqual(infos[-1]["depth"], 2)

    def test_limited_strength_plays_the_nearest_rung(self):
        self.engine.send("setoption name UCI_LimitStrength value true", "setoption name Depth value 8")
        for elo, deepest in [(264, 1), (900, 1), (1161, 1), (1300, 2), (1450, 4)]:
            with self.subTest(elo=elo):
                self.engine.send(f"setoption name UCI_Elo value {elo}")
                for go in ("wtime 600000 btime 600000", "depth 6"):
                    infos, best = self.engine.search(f"fen {KIWIPETE}", go)
                    self.assertIn(best, legal_moves(KIWIPETE))
                    self.assertEqual(max(info["depth"] for info in infos), deepest)
        self.engine.send("setoption name UCI_LimitStrength value false")
        infos, _ = self.engine.search(f"fen {KIWIPETE}", "depth 6")
        self.assertEqual(infos[-1]["depth"], 6)

    def test_strength_options_refuse_what_they_do_not_take(self):
        self.engine.send("setoption name UCI_Elo value 263", "setoption name uci_limitstrength value maybe")
        self.assertIn("UCI_Elo takes 264 to 1720, not 263", self.engine.read())
        self.assertIn("UCI_LimitStrength takes true or false, not maybe", self.engine.read())

    def test_mates_are_scored_in_moves(self):
        infos, best = self.engine.search(f"fen {MATE_IN_ONE}", "depth 3")
        self.assertEqual(best, "a1a8")
        self.assertEqual(infos[-1]["score"], ("mate", 1))
        # Black's only move lets the rook mate.
        infos, _ = self.engine.search("fen k7/8/1K6/8/8/8/8/7R b - - 0 1", "depth 3")
        self.assertEqual(infos[-1]["score"], ("mate", -1))

    def test_a_position_without_a_move_answers_0000(self):
        for fen, score in [
            ("6k1/5ppp/8/8/8/8/5PPP/r5K1 w - - 0 1", "mate 0"),  # mated
            ("7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", "cp 0"),  # stalemated
        ]:
            with self.subTest(fen=fen):
                self.engine.send(f"position fen {fen}", "go depth 3")
                self.assertEqual(self.engine.until("bestmove"), [f"info depth 0 score {score}", "bestmove 0000"])

    def test_stop_ends_a_deep_search_with_the_last_completed_iteration(self):
        self.engine.send(f"position fen {KIWIPETE}", "go depth 8")
        before_stop = self.engine.until("info depth 3")
        self.engine.send("stop")
        lines = before_stop + self.engine.until("bestmove", patience=5)
        infos = [parse_info(line) for line in lines if line.startswith("info depth")]
        self.assertLess(infos[-1]["depth"], 8, "stopped before the end")
        self.assertEqual(lines[-1], "bestmove " + infos[-1]["pv"][0])
        # Answers as ever afterwards.
        self.engine.send("isready")
        self.assertEqual(self.engine.read(), "readyok")

    def test_an_infinite_search_answers_isready_and_waits_for_stop(self):
        self.engine.send("position startpos", "go infinite depth 2")
        self.engine.until("info depth 2")
        self.engine.send("isready")
        self.assertEqual(self.engine.read(), "readyok", "no move before stop")
        self.engine.send("stop")
        self.assertTrue(self.engine.read().startswith("bestmove "))
        # Without a depth it goes on until stopped, reporting as it goes.
        self.engine.send("go infinite")
        self.engine.until("info depth 4")
        self.engine.send("isready")
        self.assertEqual([line for line in self.engine.until("readyok") if not line.startswith("info")], ["readyok"])
        self.engine.send("stop")
        self.assertIn(self.engine.until("bestmove")[-1].split()[1], legal_moves(
            "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"))

    def test_time_limits_end_the_search(self):
        self.engine.send("setoption name Depth value 16")
        for go, allowed in [
            ("movetime 500", 0.5),
            ("movetime 1", 0.001),  # too short for depth 1: a legal move nevertheless
            ("wtime 3000 btime 3000", 0.1),  # about a thirtieth of the clock
            ("wtime 100000 btime 100 movestogo 40", 0.1),  # Black's clock counts
        ]:
            with self.subTest(go=go):
                started = time.monotonic()
                infos, best = self.engine.search(f"fen {KIWIPETE} moves e1g1 h3g2", go)
                spent = time.monotonic() - started
                self.assertIn(best, legal_moves(KIWIPETE, "e1g1", "h3g2"))
                self.assertLess(max((info["depth"] for info in infos), default=0), 16)
                # Figures live in the benchmark; this only catches a search that ignores its time.
                self.assertLess(spent, allowed + 5.0)

    def test_every_limit_is_kept_when_depth_one_takes_long(self):
        for fen in (QUEENS, CROWDED):
            for go, allowed in [("movetime 300", 0.3), ("wtime 6000 btime 6000", 0.2), ("nodes 20000", 0.0)]:
                with self.subTest(fen=fen, go=go):
                    started = time.monotonic()
                    self.engine.send(f"position fen {fen}", f"go {go}")
                    lines = self.engine.until("bestmove")
                    spent = time.monotonic() - started
                    self.assertIn(lines[-1].split()[1], legal_moves(fen))
                    self.assertLess(spent, allowed + 5.0)
                    if go.startswith("nodes"):
                        nodes = [parse_info(line)["nodes"] for line in lines if line.startswith("info")]
                        self.assertLessEqual(max(nodes), 20000)

    def test_huge_times_mean_a_very_long_time(self):
        for go in [
            "movetime 9223372036854775807",
            "wtime 9223372036854775807 btime 9223372036854775807",
            "wtime 99999999999999999999 btime 1 winc 9223372036854775807",
        ]:
            with self.subTest(go=go):
                infos, best = self.engine.search("startpos", f"{go} depth 4")
                self.assertEqual([info["depth"] for info in infos], [1, 2, 3, 4])

    def test_a_node_limit_is_kept(self):
        self.engine.send("setoption name Depth value 16")
        infos, best = self.engine.search(f"fen {KIWIPETE}", "nodes 30000")
        self.assertLess(infos[-1]["nodes"], 30000)
        self.assertLess(infos[-1]["depth"], 16)
        self.assertEqual(best, infos[-1]["pv"][0])
        # Too few for depth 1: no iteration completes, and the move is still legal.
        self.engine.send(f"position fen {KIWIPETE}", "go nodes 1")
        lines = self.engine.until("bestmove")
        self.assertEqual(lines[0].split()[:3], ["info", "nodes", "1"])
        self.assertFalse([line for line in lines if line.startswith("info depth")])
        self.assertIn(lines[-1].split()[1], legal_moves(KIWIPETE))
        # A beginner rung's nodes are its own search's, whatever searches came before.
        self.engine.send("setoption name UCI_LimitStrength value true", "setoption name UCI_Elo value 264")
        for go, nodes in [("go", None), ("go nodes 1", 1), ("go nodes 1", 1)]:
            self.engine.send(f"position fen {KIWIPETE}", go)
            lines = self.engine.until("bestmove")
            if nodes:
                self.assertEqual(lines[0].split()[:3], ["info", "nodes", str(nodes)])

    def test_refused_positions_are_reported_and_leave_no_position_to_search(self):
        no_position = "info string error: no position to search: the last position command was refused"
        for command, reason in [
            ("position startpos moves e2e4 e7e5 e1e3", "illegal move e1e3"),
            ("position startpos moves e2e4 e2e4", "illegal move e2e4"),
            ("position startpos moves e7e9", "illegal move e7e9"),
            ("position fen 8/8/8 w - - 0 1", "bad FEN"),
            ("position fen 4k3/8/8/8/8/8/4R3/4K3 w - - 0 1", "bad FEN: the side not to move is in check"),
            ("position fen 8/8/8/8/8/8/8/8 w - - 0 1 moves e1e2", "bad FEN: White has no king"),
            ("position fen 4k3/8/8/8/8/8/8/4K2P b - - 0 1", "bad FEN: White pawn on h1"),
            ("position startpos e2e4", "expected moves"),
            ("position", "startpos or fen"),
        ]:
            with self.subTest(command=command):
                self.engine.send("position startpos moves e2e4", command)
                line = self.engine.read()
                self.assertTrue(line.startswith("info string error: "), line)
                self.assertIn(reason, line)
                self.engine.send("go depth 2")
                self.assertEqual(self.engine.until("bestmove"), [no_position, "bestmove 0000"])
        # An infinite search without a position waits for stop all the same.
        self.engine.send("go infinite", "isready")
        self.assertEqual(self.engine.until("readyok"), [no_position, "readyok"])
        self.engine.send("stop")
        self.assertEqual(self.engine.read(), "bestmove 0000")
        # The next position is searched again.
        self.engine.send("position startpos moves e2e4", "go depth 2")
        best = self.engine.until("bestmove")[-1].split()[1]
        self.assertIn(best, legal_moves(START, "e2e4"))

    def test_an_overlong_line_is_skipped_and_the_conversation_goes_on(self):
        self.engine.send("position startpos moves " + "e2e4 " * 300000, "isready")
        self.assertEqual(self.engine.until("readyok"),
                         ["info string error: a line longer than 1048576 bytes was skipped", "readyok"])
        _, best = self.engine.search("startpos moves e2e4", "depth 1")
        self.assertIn(best, legal_moves(START, "e2e4"))

    def test_a_ponder_search_gives_its_move_only_after_ponderhit_or_stop(self):
        position = f"position fen {KIWIPETE} moves e1g1 h3g2"
        legal = legal_moves(KIWIPETE, "e1g1", "h3g2")
        # Its depth reached, it waits; ponderhit then gives the move at once.
        self.engine.send(position, "go ponder depth 2")
        self.engine.until("info depth 2")
        self.engine.send("isready")
        self.assertEqual(self.engine.read(), "readyok", "no move before ponderhit")
        self.engine.send("ponderhit")
        self.assertIn(self.engine.read().split()[1], legal)
        # Its movetime passes while it ponders, as its reports show: no move;
        # after ponderhit the movetime counts, and the move comes.
        self.engine.send("setoption name Depth value 16", position, "go ponder movetime 100")
        while parse_info(self.engine.until("info depth")[-1])["time"] < 500:
            pass
        self.engine.send("isready")
        self.assertEqual([line for line in self.engine.until("readyok") if not line.startswith("info")], ["readyok"])
        started = time.monotonic()
        self.engine.send("ponderhit")
        lines = self.engine.until("bestmove")
        self.assertIn(lines[-1].split()[1], legal)
        self.assertLess(time.monotonic() - started, 0.1 + 5.0)
        # A stop ends it under a clock as well, and without a position.
        for setup in (position, "position fen 8/8/8/8/8/8/8/8 w - - 0 1"):
            with self.subTest(setup=setup):
                self.engine.send(setup, "go ponder wtime 1000 btime 1000 depth 2", "isready")
                lines = self.engine.until("readyok")
                self.assertFalse([line for line in lines if line.startswith("bestmove")], lines)
                self.engine.send("stop")
                best = self.engine.until("bestmove")[-1].split()[1]
                self.assertIn(best, legal if setup == position else {"0000"})

    @unittest.skipUnless(STOCKFISH, "stockfish is missing")
    def test_searchmoves_restrict_the_root_moves(self):
        stockfish = Engine(STOCKFISH)
        self.addCleanup(stockfish.close)
        stockfish.send("uci")
        stockfish.until("uciok")
        in_check = "4k3/8/8/8/1b6/8/8/R3K2R w KQ - 0 1"
        for fen in (START, KIWIPETE, in_check, "8/1P2k3/8/8/8/8/8/K7 w - - 0 1"):
            with self.subTest(fen=fen):
                legal = sorted(stockfish_legal_moves(stockfish, fen))
                _, best = self.engine.search(f"fen {fen}", "depth 1")
                # Every third legal move but the one the engine would play.
                allowed = [move for move in legal if move != best][::3]
                self.engine.send(f"position fen {fen}", "go depth 2 searchmoves " + " ".join(allowed))
                lines = self.engine.until("bestmove")
                self.assertFalse([line for line in lines if line.startswith("info string")], "all of them legal")
                self.assertIn(lines[-1].split()[1], allowed)
                for line in lines[:-1]:
                    self.assertIn(parse_info(line)["pv"][0], allowed)
        # A promotion by its piece, a queen when it names none; an illegal move
        # is told and left out, and with none legal there is nothing to search.
        promotion = "fen 8/1P2k3/8/8/8/8/8/K7 w - - 0 1"
        for go, lines in [
            ("searchmoves b7b8n", ["bestmove b7b8n"]),
            ("searchmoves b7b8", ["bestmove b7b8q"]),
            ("searchmoves e2e4 b7b8r", ["info string error: searchmoves: illegal move e2e4 left out",
                                        "bestmove b7b8r"]),
            ("searchmoves a1a3 e2e4", ["info string error: searchmoves: illegal move a1a3 left out",
                                       "info string error: searchmoves: illegal move e2e4 left out",
                                       "info string error: no legal move among the searchmoves",
                                       "bestmove 0000"]),
        ]:
            with self.subTest(go=go):
                self.engine.send(f"position {promotion}", f"go depth 2 {go}")
                self.assertEqual([line for line in self.engine.until("bestmove") if not line.startswith("info depth")],
                                 lines)
        # A beginner rung chooses among them too.
        self.engine.send("setoption name UCI_LimitStrength value true", "setoption name UCI_Elo value 264")
        allowed = ["a2a3", "a2a4", "b2b3"]
        for _ in range(10):
            _, chosen = self.engine.search(f"fen {KIWIPETE}", "depth 3 searchmoves " + " ".join(allowed))
            self.assertIn(chosen, allowed)

    def first_moves(self, games, *options):
        """The engine's first move in each of a number of new games, and whether
        any of them was searched."""
        self.engine.send(*("setoption name " + option for option in options))
        moves, searched = set(), False
        for _ in range(games):
            self.engine.send("ucinewgame")
            infos, move = self.engine.search("startpos", "depth 2")
            moves.add(move)
            searched |= bool(infos)
        return moves, searched

    def test_own_book_is_off_by_default_and_varies_the_first_move_when_on(self):
        legal = legal_moves(START)
        moves, searched = self.first_moves(3, f"BookFile value {BOOK}")
        self.assertEqual(len(moves), 1)
        self.assertTrue(searched)
        moves, searched = self.first_moves(12, "OwnBook value true")
        self.assertGreaterEqual(len(moves), 2)
        self.assertLessEqual(moves, legal)
        self.assertFalse(searched, "a book move is played without a search")
        # Where the book has no move, the engine searches.
        infos, move = self.engine.search(f"fen {KIWIPETE}", "depth 2")
        self.assertTrue(infos)
        self.assertIn(move, legal_moves(KIWIPETE))

    def test_a_missing_book_file_leaves_the_search_without_error(self):
        self.engine.send("setoption name BookFile value /nonexistent/book.bin", "setoption name OwnBook value true")
        infos, move = self.engine.search("startpos", "depth 2")
        self.assertTrue(infos)
        self.assertIn(move, legal_moves(START))
        self.engine.send("isready")
        self.assertEqual(self.engine.read(), "readyok", "no error line")

    def test_lines_that_are_no_command_are_ignored(self):
        self.engine.send("", "   ", "hello world", "\x01\x7f", "setoption name Level value 11",
                         "setoption name Hash value 16", "position startpos moves")
        self.assertIn("Level takes 0 to 8", self.engine.read())
        self.assertIn("no option Hash", self.engine.read())
        # Unknown words before a command are skipped.
        self.engine.send("joho isready")
        self.assertEqual(self.engine.read(), "readyok")

    def test_quit_and_the_end_of_input_end_the_engine_at_once(self):
        for ending in ("quit", None):
            with self.subTest(ending=ending):
                engine = Engine()
                engine.send(f"position fen {KIWIPETE}", "go depth 10")
                engine.until("info depth 3")
                if ending:
                    engine.send(ending)
                else:
                    engine.process.stdin.close()
                self.assertEqual(engine.process.wait(PATIENCE), 0)
                engine.close()


if __name__ == "__main__":
    unittest.main()
