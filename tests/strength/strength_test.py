"""Tests of the strength runner (scripts/strength): the referee's verdicts on
whole games played by scripted engines, forfeits by hung, crashing and
cheating engines, the Elo estimate, and the schedule of games. Stockfish is
the referee; without it the tests are skipped (exit code 77)."""

import dataclasses
import math
import os
import pathlib
import shutil
import sys
import unittest

SOURCE = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(SOURCE / "scripts" / "strength"))

import game  # noqa: E402
import rating  # noqa: E402
import strength  # noqa: E402
import uci  # noqa: E402
from referee import Position, Referee  # noqa: E402

STOCKFISH = shutil.which("stockfish", path=os.environ.get("PATH", "") + ":/usr/games")
START = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"
QUICK = game.TimeControl(movetime=50, margin=5000)


def scripted(*moves):
    command = (sys.executable, "-B", str(pathlib.Path(__file__).with_name("scripted_engine.py")), *moves)
    return game.Player("scripted", command, ())


class Games(unittest.TestCase):
    """Whole games between two scripted engines, judged by the referee."""

    @classmethod
    def setUpClass(cls):
        cls.referee = Referee([STOCKFISH])

    @classmethod
    def tearDownClass(cls):
        cls.referee.close()

    def play(self, fen, moves, time_control=QUICK, movetime=None):
        engines = game.Engines()
        try:
            player = dataclasses.replace(scripted(*moves), movetime=movetime)
            return engines.play(player, player, game.Opening("test", fen), time_control, self.referee)
        finally:
            engines.close()
            # Only the referee's process is left.
            self.assertEqual(len(uci._running), 1, "an engine process was left running")

    def test_the_rules_end_games(self):
        cases = [
            # fen, moves, result, reason, plies played
            (START, "f2f3 e7e5 g2g4 d8h4", "0-1", game.CHECKMATE, 4),
            ("7k/8/6K1/8/8/8/8/5Q2 w - - 0 1", "f1f7", "1/2-1/2", game.STALEMATE, 1),
            ("7k/8/8/8/8/8/6q1/5K2 w - - 0 1", "f1g2", "1/2-1/2", game.DEAD_POSITION, 1),
            ("7k/8/8/8/8/8/6r1/5KB1 w - - 0 1", "f1g2", "1/2-1/2", game.DEAD_POSITION, 1),
            # The start comes back a third time after eight half-moves, not before.
            (START, "g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1 f6g8 g1f3", "1/2-1/2", game.REPETITION, 8),
            ("7k/8/6K1/8/8/8/8/R7 w - - 98 80", "a1b1 h8g8 b1b8", "1/2-1/2", game.FIFTY_MOVES, 2),
            # Mate on the hundredth half-move counts.
            ("7k/8/6K1/8/8/8/8/R7 w - - 99 80", "a1a8", "1-0", game.CHECKMATE, 1),
        ]
        for fen, moves, result, reason, plies in cases:
            with self.subTest(fen=fen, moves=moves):
                played = self.play(fen, moves.split())
                self.assertEqual((played.result, played.reason, len(played.moves)), (result, reason, plies))
                self.assertIsNone(played.forfeited_by)

    def test_forfeits(self):
        cases = [
            # fen, moves, forfeited by White, result, reason
            (START, "e2e4 e7e6 e4e5 d7d5 e5d6 e8e6", False, "1-0", game.ILLEGAL_MOVE),  # the king jumps
            (START, "e2e5", True, "0-1", game.ILLEGAL_MOVE),
            (START, "e2e4 E7E5", False, "1-0", game.ILLEGAL_MOVE),
            (START, "e2e4 exit", False, "1-0", game.ENGINE_FAILURE),
            (START, "e2e4 e7e5 hang", True, "0-1", game.TIME_FORFEIT),
            # A flag fall against a bare king draws.
            ("k7/8/8/8/8/8/8/KQ6 w - - 0 1", "hang", True, "1/2-1/2", game.TIME_FORFEIT),
        ]
        for fen, moves, white, result, reason in cases:
            with self.subTest(moves=moves):
                # A short margin only where an engine hangs: a loaded machine may be slow to answer.
                margin = 1000 if "hang" in moves else 5000
                played = self.play(fen, moves.split(), game.TimeControl(movetime=50, margin=margin))
                self.assertEqual((played.forfeited_by, played.result, played.reason), (white, result, reason))
                self.assertEqual(played.moves, moves.split()[: len(played.moves)])

    def test_a_clock_runs_out(self):
        played = self.play(START, "e2e4 e7e5 hang".split(), game.TimeControl(base=1000, increment=0, margin=500))
        self.assertEqual((played.forfeited_by, played.reason), (True, game.TIME_FORFEIT))
        allowance = int(played.summary.split("no move in ")[1].split()[0])
        self.assertTrue(500 < allowance <= 1500, played.summary)  # what is left of the clock, plus the margin

    def test_a_player_with_its_own_movetime_gets_it(self):
        played = self.play(START, "e2e4 hang".split(), game.TimeControl(movetime=50, margin=500), movetime=700)
        self.assertEqual((played.forfeited_by, played.reason), (False, game.TIME_FORFEIT))
        self.assertIn("no move in 1200 ms", played.summary)  # its time a move, plus the margin

    def test_en_passant_counts_for_repetition_only_while_legal(self):
        cases = [
            # After d7d5 the pawn on e5 may take en passant; after the knights'
            # round trip it may not: the position after d7d5 comes only once, and
            # the one after g1f3 is the first to come three times.
            (START, "e2e4 g8f6 e4e5 d7d5" + " g1f3 b8c6 f3g1 c6b8" * 3, 13),
            # Here that capture would leave the king in check from the rook: the
            # position after d7d5 comes back after each round trip of the kings.
            ("4k3/3p4/8/r3P2K/8/8/8/8 b - - 0 1", "d7d5" + " h5h4 e8e7 h4h5 e7e8" * 3, 9),
        ]
        for fen, moves, plies in cases:
            with self.subTest(fen=fen):
                played = self.play(fen, moves.split())
                self.assertEqual((played.reason, len(played.moves)), (game.REPETITION, plies))


class DeadPositions(unittest.TestCase):
    def test_only_positions_without_a_mate_are_dead(self):
        cases = [
            ("8/8/4k3/8/8/3K4/8/8", True),
            ("8/8/4k3/8/8/3KN3/8/8", True),
            ("8/8/4k3/8/8/3K4/5b2/8", True),
            ("8/8/3bk3/8/8/3KB3/8/8", True),  # bishops on dark squares
            ("8/8/2b1k3/8/8/3KB3/8/8", False),  # on squares of both colours
            ("8/8/4k3/8/8/3KNN2/8/8", False),
            ("8/8/4k3/8/8/3KB3/5n2/8", False),
            ("8/8/4k3/8/8/3K4/4P3/8", False),
            ("8/8/4k3/8/8/3K4/8/7r", False),
        ]
        for placement, dead in cases:
            with self.subTest(placement=placement):
                self.assertEqual(Position(f"{placement} w - - 0 1", frozenset({"d3d4"}), False).is_dead(), dead)


class Ratings(unittest.TestCase):
    def test_estimates_follow_the_logistic_model(self):
        cases = [
            # games as (score, opponent Elo), estimate, tolerance
            ([(1, 1500), (0, 1500)], 1500, 0.5),
            ([(1, 1500)] * 19 + [(0, 1500)] * 6, 1700.2, 0.5),  # 76%: 200 Elo above
            ([(0.5, 1500)] * 10, 1500, 0.5),
            ([(1, 1400), (0, 1600)], 1500, 0.5),
            ([(1, 1300)] * 3 + [(0, 1300)] + [(1, 1700), (0, 1700), (0, 1700), (0, 1700)], 1500, 0.5),
        ]
        for games, elo, tolerance in cases:
            with self.subTest(games=games[:3]):
                self.assertAlmostEqual(rating.estimate(games).elo, elo, delta=tolerance)

    def test_the_margin_comes_from_the_scores_spread(self):
        few = rating.estimate([(1, 1500)] * 6 + [(0.5, 1500)] * 4 + [(0, 1500)] * 6)
        many = rating.estimate([(1, 1500)] * 24 + [(0.5, 1500)] * 16 + [(0, 1500)] * 24)
        self.assertAlmostEqual(few.margin / many.margin, 2, delta=0.01)
        # The usual interval: a per-game deviation of sqrt(12/16)/2, the score
        # 0.5 +- 1.96 of its standard errors, each end turned into Elo.
        high = 0.5 + 1.96 * (12 / 16) ** 0.5 / 2 / 16**0.5
        self.assertAlmostEqual(few.margin, 400 * math.log10(high / (1 - high)), delta=10)
        drawn = rating.estimate([(1, 1500)] * 3 + [(0.5, 1500)] * 10 + [(0, 1500)] * 3)
        self.assertLess(drawn.margin, few.margin)  # draws make a score surer

    def test_measured_opponents_widen_the_margin_by_their_share(self):
        games = [(1, 1000)] * 20 + [(0, 1000)] * 20 + [(1, 1200)] * 10 + [(0, 1200)] * 30
        exact = rating.estimate(games)
        measured = rating.estimate([(score, elo, 100 if elo == 1000 else 0) for score, elo in games])
        self.assertAlmostEqual(measured.elo, exact.elo)
        # 1000's share of the weight lies between its share of the games and one.
        inherited = math.sqrt(measured.margin**2 - exact.margin**2)
        self.assertGreater(inherited, 50)
        self.assertLess(inherited, 100)
        both = rating.estimate([(score, elo, 100) for score, elo in games])
        self.assertAlmostEqual(both.margin, math.hypot(exact.margin, 100), delta=0.01)

    def test_a_clean_sweep_gives_a_bound(self):
        lost, won = rating.estimate([(0, 1500)] * 4), rating.estimate([(1, 1500)] * 4)
        self.assertEqual((lost.bound, won.bound), ("<", ">"))
        self.assertLess(lost.elo, 1500)
        self.assertGreater(won.elo, 1500)
        self.assertEqual(str(lost), f"< {lost.elo:.0f}")


class Schedules(unittest.TestCase):
    def test_pairs_swap_colours_and_follow_the_estimate(self):
        openings = [game.Opening(str(n), START) for n in range(3)]
        anchors = [strength.Anchor.parse(text) for text in ("1900", "1350", "skill:3")]
        schedule = strength.Schedule([4], 6, openings, anchors)
        first, second = schedule.next_job(), schedule.next_job()
        self.assertEqual((first.number, second.number), (1, 2))
        self.assertEqual((first.engine_is_white, second.engine_is_white), (True, False))
        self.assertEqual(first.opening, second.opening)
        self.assertEqual(first.anchor, second.anchor)
        self.assertEqual(first.anchor.label, "Skill Level 3")  # the middle one to begin with
        schedule.record(first, 0)
        schedule.record(second, 0)
        third = schedule.next_job()
        self.assertEqual((third.anchor.label, third.opening.name), ("UCI_Elo 1350", "1"))
        self.assertEqual(len(list(iter(schedule.next_job, None))), 3)

    def test_measured_opponents_of_our_own_in_turn(self):
        openings = [game.Opening(str(n), START) for n in range(3)]
        anchors = [strength.Anchor.parse(text, "UCI_Elo") for text in ("ours:1000@888+-123", "1350")]
        self.assertEqual(anchors[0].options, (("UCI_Elo", "1000"),))
        self.assertEqual((anchors[0].elo, anchors[0].margin, anchors[0].ours), (888, 123, True))
        self.assertEqual((anchors[1].margin, anchors[1].ours), (0, False))
        schedule = strength.Schedule([800], 8, openings, anchors, rotate=True)
        jobs = list(iter(schedule.next_job, None))
        self.assertEqual([job.anchor.elo for job in jobs], [888, 888, 1350, 1350] * 2)


if __name__ == "__main__":
    if not STOCKFISH:
        print("SKIPPED: stockfish is not installed (apt-get install stockfish); it referees these games")
        sys.exit(77)
    unittest.main(verbosity=2)
