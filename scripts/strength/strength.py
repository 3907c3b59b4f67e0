"""Measures the Elo of each level of a UCI engine: plays it against Debian's
stockfish held to known strengths, from shipped opening positions with both
colours, and prints each level's estimate with its margin and the games' PGN."""

import argparse
import atexit
import collections
import concurrent.futures
import dataclasses
import datetime
import pathlib
import queue
import signal
import sys
import time

import game
import pgn
import rating
from referee import Referee
from uci import EngineError, UciEngine, kill_all

HERE = pathlib.Path(__file__).resolve().parent
DEFAULT_ENGINE = HERE.parent.parent / "build" / "tools" / "tavrenchi-engine"
EVENT = "Strength of each level"


def skill_level_elo(level):
    """Stockfish's own conversion of UCI_Elo to a Skill Level (versions 11 to 15),
    solved for the Elo; its calibration: 60+0.6 s games, anchored to CCRL 40/4."""
    return 1346.6 + 143.4 * level**0.806


@dataclasses.dataclass(frozen=True)
class Anchor:
    """A stockfish setting of known strength, or one of the engine under test that was measured:
    its Elo then has a margin, and it plays with the engine options of the one under test."""

    elo: float
    options: tuple
    label: str
    approximate: bool
    margin: float = 0.0
    ours: bool = False

    @staticmethod
    def parse(text, level_option="Level"):
        if text.startswith("ours:"):
            # ours:LEVEL@ELO+-MARGIN
            level, _, measured = text[len("ours:") :].partition("@")
            elo, _, margin = measured.partition("+-")
            label = f"{level_option} {level}"
            return Anchor(float(elo), ((level_option, level),), label, False, float(margin or 0), True)
        if text.startswith("skill:"):
            level = int(text[len("skill:") :])
            return Anchor(skill_level_elo(level), (("Skill Level", level),), f"Skill Level {level}", True)
        elo = int(text)
        return Anchor(elo, (("UCI_LimitStrength", "true"), ("UCI_Elo", elo)), f"UCI_Elo {elo}", False)


@dataclasses.dataclass(frozen=True)
class Job:
    number: int
    level: int
    anchor: Anchor
    opening: game.Opening
    engine_is_white: bool


def parse_levels(text):
    levels = []
    for part in text.split(","):
        first, _, last = part.partition("-")
        levels += range(int(first), int(last or first) + 1)
    return levels


def parse_option(text):
    name, separator, value = text.partition("=")
    if not separator:
        raise argparse.ArgumentTypeError(f"{text!r} is not NAME=VALUE")
    return name.strip(), value.strip()


def parse_clock(text):
    base, _, increment = text.partition("+")
    return round(float(base) * 1000), round(float(increment or 0) * 1000)


def read_openings(path):
    """EPD lines: four FEN fields, then the operations hmvc, fmvn and id; # starts a comment."""
    openings = []
    for line in pathlib.Path(path).read_text().splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split(maxsplit=4) + [""]
        operations = dict(
            operation.strip().split(maxsplit=1) for operation in fields[4].split(";") if operation.strip()
        )
        fen = " ".join(fields[:4] + [operations.get("hmvc", "0"), operations.get("fmvn", "1")])
        openings.append(game.Opening(operations.get("id", fen).strip('"'), fen))
    return openings


def arguments():
    parser = argparse.ArgumentParser(prog="strength.sh", description=__doc__)
    parser.add_argument("--engine", default=str(DEFAULT_ENGINE), help="the engine under test (default: %(default)s)")
    parser.add_argument("--engine-option", action="append", type=parse_option, default=[], metavar="NAME=VALUE",
                        help="a setoption for the engine under test; may be repeated")
    parser.add_argument("--level-option", default="Level",
                        help="the engine's option that sets the level (default: %(default)s)")
    parser.add_argument("--ours-engine", help="the engine of the ours: opponents (default: the engine under test)")
    parser.add_argument("--ours-option", action="append", type=parse_option, metavar="NAME=VALUE",
                        help="a setoption for the ours: opponents; may be repeated (default: those of the engine "
                        "under test)")
    parser.add_argument("--ours-level-option",
                        help="the option that sets the level of the ours: opponents (default: --level-option)")
    parser.add_argument("--levels", type=parse_levels, default=parse_levels("0-8"),
                        help="e.g. 0-8 or 0,2,4 (default: 0-8)")
    parser.add_argument("--games", type=int, help="games per level, an even number (default: 24; --quick: 2)")
    time_control = parser.add_mutually_exclusive_group()
    time_control.add_argument("--movetime", type=int, metavar="MS", help="time a move (default: 100; --quick: 20)")
    time_control.add_argument("--clock", type=parse_clock, metavar="SECONDS+INCREMENT",
                              help="a clock for each side instead, e.g. 10+0.1")
    parser.add_argument("--engine-movetime", type=int, metavar="MS",
                        help="the engine under test's own time a move, e.g. so that a level reaches its depth "
                        "(with --movetime; default: the same as its opponent's)")
    parser.add_argument("--margin", type=int, default=500, metavar="MS",
                        help="how late a move may come before its side loses on time (default: %(default)s)")
    parser.add_argument("--opponents", default="1350,1500,1700,1900,2100,2400",
                        help="stockfish's strengths: UCI_Elo values, or skill:N for a Skill Level (stockfish 15 "
                        "turns UCI_Elo into a Skill Level: its weakest, 0, is UCI_Elo 1350), or ours:LEVEL@ELO+-MARGIN "
                        "for the engine under test at a level already measured; each pair of games goes to the one "
                        "nearest the level's estimate so far (default: %(default)s)")
    parser.add_argument("--rotate", action="store_true",
                        help="each pair of games goes to the next opponent in turn, e.g. to chain a level to "
                        "two measured ones")
    parser.add_argument("--stockfish", default="stockfish", help="the opponents' and the referee's stockfish")
    parser.add_argument("--stockfish-option", action="append", type=parse_option,
                        default=[("Threads", "1"), ("Hash", "16")], metavar="NAME=VALUE",
                        help="a setoption for the opponents; may be repeated (always: Threads=1 Hash=16)")
    parser.add_argument("--openings", default=str(HERE / "openings.epd"), help="EPD file (default: %(default)s)")
    parser.add_argument("--concurrency", type=int, default=1, help="games at once (default: %(default)s)")
    parser.add_argument("--out", help="folder for the PGN (default: a new strength-DATE-TIME folder here)")
    parser.add_argument("--quick", action="store_true", help="a smoke run: 2 games a level at 20 ms a move")
    options = parser.parse_args()
    if options.concurrency < 1:
        parser.error("--concurrency must be at least 1")
    if options.engine_movetime is not None and (options.clock or options.engine_movetime < 1):
        parser.error("--engine-movetime is a positive time and goes with --movetime")
    options.ours_engine = options.ours_engine or options.engine
    options.ours_option = options.engine_option if options.ours_option is None else options.ours_option
    options.ours_level_option = options.ours_level_option or options.level_option
    options.games = options.games or (2 if options.quick else 24)
    if options.games < 2 or options.games % 2:
        parser.error("--games must be an even number: each opening is played with both colours")
    if not options.clock:
        options.movetime = options.movetime or (20 if options.quick else 100)
    options.out = pathlib.Path(options.out or datetime.datetime.now().strftime("strength-%Y%m%d-%H%M%S"))
    return options


class Schedule:
    """Hands out the games level by level, in pairs that share an opening and swap
    colours; each pair's opponent is the anchor nearest the level's estimate so far."""

    def __init__(self, levels, games_per_level, openings, anchors, rotate=False):
        self._pairs = [(level, pair) for level in levels for pair in range(games_per_level // 2)]
        self._openings = openings
        self._anchors = sorted(anchors, key=lambda anchor: anchor.elo)
        self._results = collections.defaultdict(list)  # level -> (score, anchor)
        self._next = 0
        self._half_pair = None
        self._rotate = rotate

    def record(self, job, score):
        self._results[job.level].append((score, job.anchor))

    def results(self, level):
        return self._results[level]

    def estimate(self, level):
        return rating.estimate([(score, anchor.elo, anchor.margin) for score, anchor in self._results[level]])

    def _anchor_for(self, level, pair):
        if self._rotate:
            return self._anchors[pair % len(self._anchors)]
        estimate = self.estimate(level)
        if estimate is None:
            return self._anchors[(len(self._anchors) - 1) // 2]
        return min(self._anchors, key=lambda anchor: abs(anchor.elo - estimate.elo))

    def next_job(self):
        if self._half_pair:
            job, self._half_pair = self._half_pair, None
            return job
        if self._next >= len(self._pairs):
            return None
        level, pair = self._pairs[self._next]
        self._next += 1
        anchor = self._anchor_for(level, pair)
        opening = self._openings[pair % len(self._openings)]
        first = Job(2 * self._next - 1, level, anchor, opening, True)
        self._half_pair = dataclasses.replace(first, number=first.number + 1, engine_is_white=False)
        return first

    @property
    def total(self):
        return 2 * len(self._pairs)


def probe(command, options):
    """Starts an engine once and sets every option in turn, so that a bad setting stops
    the run before any game; returns the engine's name."""
    with UciEngine(command) as engine:
        engine.start().configure(options)
        return engine.name


def report(options, anchors, schedule, games, seconds):
    lines = ["| Level | estimated Elo | games |", "|---|---|---|"]
    for level in options.levels:
        estimate = schedule.estimate(level)
        if estimate:
            lines.append(f"| {level} | {estimate} | {estimate.games} |")
    lines += ["", "| Level | opponent | Elo | won | drawn | lost | score |", "|---|---|---|---|---|---|---|"]
    for level in options.levels:
        by_anchor = collections.defaultdict(collections.Counter)
        for score, anchor in schedule.results(level):
            by_anchor[anchor][score] += 1
        for anchor, count in sorted(by_anchor.items(), key=lambda item: item[0].elo):
            points = count[1] + count[0.5] / 2
            elo = f"~{anchor.elo:.0f}" if anchor.approximate else f"{anchor.elo:.0f}"
            if anchor.margin:
                elo += f" ± {anchor.margin:.0f}"
            lines.append(
                f"| {level} | {anchor.label} | {elo} | {count[1]} | {count[0.5]} | {count[0]} "
                f"| {100 * points / sum(count.values()):.0f}% |"
            )
    lines += [
        "",
        "Estimated Elo: the logistic model against stockfish's own UCI_Elo calibration (60+0.6 s games, "
        "anchored to CCRL 40/4), with a 95% margin from the standard error of the score, widened by the "
        "margins of opponents measured before (\"ours\"). "
        '"< X" or "> X": every game was lost or won; X counts one of them as a draw.',
    ]
    if any(anchor.approximate for anchor in anchors):
        lines.append("Opponents marked ~ (Skill Level) have an approximate Elo: stockfish's conversion, inverted.")
    if options.movetime:
        time_control = f"{options.movetime} ms a move"
        if options.engine_movetime:
            time_control += f" ({options.engine_movetime} ms for the engine under test)"
    else:
        time_control = f"a clock of {options.clock[0] / 1000:g} s + {options.clock[1] / 1000:g} s"
    endings = collections.Counter(g.reason for g in games)
    lines += [
        f"Games: {len(games)} at {time_control}, {options.concurrency} at once, in {seconds:.0f} s "
        f"({60 * len(games) / max(seconds, 1e-9):.1f} a minute).",
        "Endings: " + ", ".join(f"{reason} {count}" for reason, count in endings.most_common()) + ".",
    ]
    print("\n".join(lines))


def check_openings(referee, openings):
    """Stockfish reads a wrong FEN without a word, differently: each must come back as written."""
    for opening in openings:
        position = referee.judge(opening.fen)
        if position.fen.split()[:3] != opening.fen.split()[:3] or not position.legal:
            raise RuntimeError(f"opening {opening.name!r} is no playable position: {opening.fen}")


def engine_score(job, played):
    if played.result == "1/2-1/2":
        return 0.5
    return 1 if (played.result == "1-0") == job.engine_is_white else 0


def play_match(options):
    anchors = [Anchor.parse(text.strip(), options.ours_level_option) for text in options.opponents.split(",")]
    openings = read_openings(options.openings)
    engine, stockfish, ours_engine = (options.engine,), (options.stockfish,), (options.ours_engine,)
    level_settings = [(options.level_option, level) for level in options.levels]
    engine_name = probe(engine, options.engine_option + level_settings)
    ours_settings = [o for a in anchors if a.ours for o in a.options]
    ours_name = probe(ours_engine, options.ours_option + ours_settings) if ours_settings else None
    stockfish_settings = [o for a in anchors if not a.ours for o in a.options]
    stockfish_name = probe(stockfish, options.stockfish_option + stockfish_settings)

    def ours(level):
        options_ = tuple(options.engine_option) + ((options.level_option, level),)
        return game.Player(f"{engine_name} level {level}", engine, options_, options.engine_movetime)

    def theirs(anchor):
        if anchor.ours:
            options_ = tuple(options.ours_option) + anchor.options
            return game.Player(f"{ours_name} {anchor.label}", ours_engine, options_, options.engine_movetime)
        options_ = tuple(options.stockfish_option) + anchor.options
        return game.Player(f"{stockfish_name} {anchor.label}", stockfish, options_)

    clock = options.clock or (0, 0)
    time_control = game.TimeControl(options.movetime, clock[0], clock[1], options.margin)
    options.out.mkdir(parents=True, exist_ok=True)
    long_algebraic = options.out / "games-uci.pgn"
    long_algebraic.write_text("")
    schedule = Schedule(options.levels, options.games, openings, anchors, options.rotate)
    workers = queue.Queue()  # what each game running at once needs: a referee and its engines
    for _ in range(options.concurrency):
        workers.put((Referee(list(stockfish)), game.Engines()))
    check_openings(workers.queue[0][0], openings)

    def run(job):
        referee, engines = workers.get()
        try:
            white, black = (ours(job.level), theirs(job.anchor))[:: 1 if job.engine_is_white else -1]
            return engines.play(white, black, job.opening, time_control, referee)
        finally:
            workers.put((referee, engines))

    finished = []  # (job, game)
    interrupted = False
    started = time.monotonic()
    pool = concurrent.futures.ThreadPoolExecutor(options.concurrency)
    try:
        running = {}
        while True:
            while len(running) < options.concurrency and (job := schedule.next_job()):
                running[pool.submit(run, job)] = job
            if not running:
                break
            done, _ = concurrent.futures.wait(running, return_when=concurrent.futures.FIRST_COMPLETED)
            for future in done:
                job, played = running.pop(future), future.result()
                finished.append((job, played))
                schedule.record(job, engine_score(job, played))
                with long_algebraic.open("a") as text:
                    text.write(pgn.game_text(played, job.number, EVENT, time_control))
                print(
                    f"[{len(finished)}/{schedule.total}] level {job.level} "
                    f"{'white' if job.engine_is_white else 'black'} against {job.anchor.label}, "
                    f"{job.opening.name}: {played.result} ({played.summary}), {len(played.moves)} plies",
                    file=sys.stderr,
                )
    except KeyboardInterrupt:
        interrupted = True
        print(f"Interrupted: what follows counts the {len(finished)} finished games.", file=sys.stderr)
    finally:
        kill_all()  # ends the games still running at once
        pool.shutdown(cancel_futures=True)
        while not workers.empty():
            referee, engines = workers.get()
            referee.close()
            engines.close()
    seconds = time.monotonic() - started

    san = options.out / "games.pgn"
    converted = pgn.convert_to_san(long_algebraic, san)
    if converted != len(finished):
        raise RuntimeError(f"pgn-extract kept {converted} of {len(finished)} games: see {long_algebraic}")
    report(options, anchors, schedule, [played for _, played in finished], seconds)
    print(f"\nPGN: {san} (moves as played, with each move's score/depth and time: {long_algebraic})")
    forfeits = [(job, played) for job, played in finished if played.forfeited_by is not None]
    for job, played in forfeits:
        print(f"FORFEIT in game {job.number}: {played.summary}", file=sys.stderr)
    return 130 if interrupted else 1 if forfeits else 0


def main():
    options = arguments()
    atexit.register(kill_all)
    signal.signal(signal.SIGTERM, signal.default_int_handler)
    try:
        return play_match(options)
    except (EngineError, RuntimeError, OSError) as error:
        print(f"strength.sh: {error}", file=sys.stderr)
        return 2


if __name__ == "__main__":
    sys.exit(main())
