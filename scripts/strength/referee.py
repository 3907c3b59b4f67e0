"""The rules of a game between two engines, judged by an independent stockfish
process: it gives each position's FEN, its legal moves and whether the side
to move is in check. Repetitions and dead positions are counted here."""

import dataclasses

from uci import EngineError, UciEngine

ANSWER_SECONDS = 30.0


@dataclasses.dataclass(frozen=True)
class Position:
    fen: str
    legal: frozenset
    in_check: bool

    @property
    def placement(self):
        return self.fen.split()[0]

    @property
    def white_to_move(self):
        return self.fen.split()[1] == "w"

    @property
    def halfmove_clock(self):
        return int(self.fen.split()[4])

    def piece_at(self, square):
        """The FEN letter on a square such as "e4", or None."""
        rank = self.placement.split("/")[8 - int(square[1])]
        file = 0
        for letter in rank:
            if letter.isdigit():
                file += int(letter)
            else:
                if "abcdefgh"[file] == square[0]:
                    return letter
                file += 1
        return None

    def repetition_key(self):
        """What makes two positions the same for a repetition: the pieces, the side
        to move, the castling rights, and the en passant square only while an en
        passant capture is legal."""
        placement, side, castling, en_passant = self.fen.split()[:4]
        if not any(move[2:4] == en_passant and self.piece_at(move[:2]) in "Pp" for move in self.legal):
            en_passant = "-"
        return placement, side, castling, en_passant

    def is_dead(self):
        """No sequence of legal moves can mate: king against king, king and one minor
        piece against king, or only bishops beside the kings, all on squares of one colour."""
        others = []  # (letter, square colour) of every piece but the kings
        for rank_index, rank in enumerate(self.placement.split("/")):
            file = 0
            for letter in rank:
                if letter.isdigit():
                    file += int(letter)
                    continue
                if letter not in "Kk":
                    others.append((letter.upper(), (file + rank_index) % 2))
                file += 1
        if len(others) <= 1:
            return all(letter in "NB" for letter, _ in others)
        return all(letter == "B" for letter, _ in others) and len({colour for _, colour in others}) == 1


class Referee:
    def __init__(self, command):
        self._engine = UciEngine(command).start()

    def close(self):
        self._engine.close()

    def judge(self, fen, move=None):
        """The position after `move` (UCI, assumed legal) from `fen`, or `fen` itself."""
        self._engine.send(f"position fen {fen}" + (f" moves {move}" if move else ""))
        # "d" answers at once, before the next command; "go perft 1" lists one
        # legal move a line ("e7e8q: 1") and ends with "Nodes searched".
        self._engine.send("d")
        self._engine.send("go perft 1")
        lines = self._engine.read_until(lambda line: line.startswith("Nodes searched"), ANSWER_SECONDS)
        fens = [line[len("Fen: ") :] for line in lines if line.startswith("Fen: ")]
        checkers = [line for line in lines if line.startswith("Checkers:")]
        if len(fens) != 1 or len(checkers) != 1:
            raise EngineError(f"the referee ({self._engine.name}) gave no position for {fen!r}")
        legal = frozenset(line[: line.index(":")] for line in lines if line.endswith(": 1") and line[0] in "abcdefgh")
        return Position(fens[0], legal, bool(checkers[0][len("Checkers:") :].strip()))
