"""One game between two UCI engines from an opening position, under a time
control, judged move by move by the referee until the rules end it or a side
forfeits (time, illegal move, or an engine that exits or breaks the protocol)."""

import collections
import dataclasses
import sys

from uci import EngineError, EngineTimeout, UciEngine


@dataclasses.dataclass(frozen=True)
class Player:
    name: str  # as the PGN shows it
    command: tuple
    options: tuple  # (name, value) pairs for setoption
    movetime: int | None = None  # its own time a move, in place of the time control's


@dataclasses.dataclass(frozen=True)
class Opening:
    name: str
    fen: str


@dataclasses.dataclass(frozen=True)
class TimeControl:
    """Either a fixed time a move, or a clock with an increment; all in milliseconds.
    A side whose move comes later than its time plus the margin loses on time."""

    movetime: int | None = None
    base: int = 0
    increment: int = 0
    margin: int = 500

    def pgn_tag(self):
        if self.movetime:
            return f"1/{self.movetime / 1000:g}"
        return f"{self.base / 1000:g}+{self.increment / 1000:g}"

    def go_arguments(self, clocks):
        if self.movetime:
            return f"movetime {self.movetime}"
        white, black = (max(0, clocks[side]) for side in (True, False))
        return f"wtime {white} btime {black} winc {self.increment} binc {self.increment}"

    def allowance(self, clocks, white):
        """The milliseconds the side may think before it loses on time."""
        return (self.movetime or max(0, clocks[white])) + self.margin


# Why a game ended: rule outcomes first, then forfeits.
CHECKMATE = "checkmate"
STALEMATE = "stalemate"
DEAD_POSITION = "insufficient material"
REPETITION = "threefold repetition"
FIFTY_MOVES = "fifty-move rule"
TIME_FORFEIT = "time forfeit"
ILLEGAL_MOVE = "illegal move"
ENGINE_FAILURE = "engine failure"

PGN_TERMINATION = {TIME_FORFEIT: "time forfeit", ILLEGAL_MOVE: "rules infraction", ENGINE_FAILURE: "abandoned"}


@dataclasses.dataclass
class Game:
    white: Player
    black: Player
    opening: Opening
    moves: list = dataclasses.field(default_factory=list)  # UCI
    comments: list = dataclasses.field(default_factory=list)  # one a move: score/depth and time
    result: str = "*"
    reason: str = ""
    summary: str = ""  # the closing comment, e.g. "White mates"
    forfeited_by: bool | None = None  # True for White

    def end(self, result, reason, summary):
        self.result, self.reason, self.summary = result, reason, summary


def _side(white):
    return "White" if white else "Black"


def _adjudicate(game, position, seen):
    """Ends the game if the rules end it in `position`; True if they did."""
    mover = _side(position.white_to_move)
    if not position.legal and position.in_check:
        winner = not position.white_to_move
        game.end("1-0" if winner else "0-1", CHECKMATE, f"{_side(winner)} mates")
    elif not position.legal:
        game.end("1/2-1/2", STALEMATE, f"{mover} is stalemated")
    elif position.is_dead():
        game.end("1/2-1/2", DEAD_POSITION, "Draw by insufficient material")
    elif seen[position.repetition_key()] >= 3:
        game.end("1/2-1/2", REPETITION, "Draw by threefold repetition")
    elif position.halfmove_clock >= 100:
        game.end("1/2-1/2", FIFTY_MOVES, "Draw by the fifty-move rule")
    return game.result != "*"


def _forfeit(game, position, white, reason, summary):
    game.forfeited_by = white
    print(f"{_side(white)} ({(game.white if white else game.black).name}): {summary}", file=sys.stderr)
    winner_has_only_king = sum(
        letter.isalpha() and letter.isupper() != white for letter in position.placement
    ) == 1
    if reason == TIME_FORFEIT and winner_has_only_king:
        # The opponent cannot mate with a bare king: a flag fall draws.
        game.end("1/2-1/2", reason, summary + "; the opponent has a bare king: draw")
    else:
        game.end("0-1" if white else "1-0", reason, summary)


class Engines:
    """The engines one worker keeps from game to game: starting an engine can take
    seconds. Each game takes the kept ones that fit its players and ends the rest;
    an engine that forfeited is ended, as it may still be searching."""

    def __init__(self):
        self._kept = []  # (Player, UciEngine)

    def close(self, keep=()):
        for player, engine in self._kept:
            if engine not in keep:
                engine.close()
        self._kept = [(player, engine) for player, engine in self._kept if engine in keep]

    def _take(self, player, taken):
        for kept_player, engine in self._kept:
            if kept_player == player and engine not in taken and engine.running():
                return engine
        engine = UciEngine(list(player.command))
        self._kept.append((player, engine))
        engine.start().configure(player.options)
        return engine

    def play(self, white, black, opening, time_control, referee):
        engines = {}
        for side, player in ((True, white), (False, black)):
            engines[side] = self._take(player, engines.values())
        self.close(keep=engines.values())
        for engine in engines.values():
            engine.new_game()
        game = _play(Game(white, black, opening), engines, time_control, referee)
        if game.forfeited_by is not None:
            self.close(keep=[engines[not game.forfeited_by]])
        return game


def _play(game, engines, time_control, referee):
    position = referee.judge(game.opening.fen)
    seen = collections.Counter([position.repetition_key()])
    clocks = {True: time_control.base, False: time_control.base}
    while not _adjudicate(game, position, seen):
        white = position.white_to_move
        player = game.white if white else game.black
        if player.movetime:
            allowance, go_arguments = player.movetime + time_control.margin, f"movetime {player.movetime}"
        else:
            allowance, go_arguments = time_control.allowance(clocks, white), time_control.go_arguments(clocks)
        command = f"fen {game.opening.fen}" + (" moves " + " ".join(game.moves) if game.moves else "")
        try:
            search = engines[white].go(command, go_arguments, allowance / 1000)
        except EngineTimeout:
            _forfeit(game, position, white, TIME_FORFEIT, f"{_side(white)} loses on time: no move in {allowance} ms")
            break
        except EngineError as error:
            _forfeit(game, position, white, ENGINE_FAILURE, f"{_side(white)} forfeits: {error}")
            break
        spent = round(search.seconds * 1000)
        clocks[white] += time_control.increment - spent
        if search.move not in position.legal:
            summary = f"ILLEGAL MOVE {search.move!r} by {_side(white)} in {position.fen}"
            _forfeit(game, position, white, ILLEGAL_MOVE, summary)
            break
        game.moves.append(search.move)
        evaluation = f"{search.score}/{search.depth} " if search.score else ""
        game.comments.append(f"{evaluation}{spent / 1000:.3f}s")
        position = referee.judge(position.fen, search.move)
        seen[position.repetition_key()] += 1
    return game
