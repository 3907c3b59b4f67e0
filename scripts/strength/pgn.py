"""Games as PGN: written in long algebraic notation as they are played, then
turned into standard algebraic notation by pgn-extract, which replays every
move and so checks the games a second time."""

import datetime
import subprocess

from game import PGN_TERMINATION


def _quoted(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def _comment(text):
    return "{" + text.replace("}", ")") + "}"


def game_text(game, round_number, event, time_control):
    tags = [
        ("Event", event),
        ("Site", "?"),
        ("Date", datetime.date.today().strftime("%Y.%m.%d")),
        ("Round", str(round_number)),
        ("White", game.white.name),
        ("Black", game.black.name),
        ("Result", game.result),
        ("SetUp", "1"),
        ("FEN", game.opening.fen),
        ("Opening", game.opening.name),
        ("TimeControl", time_control.pgn_tag()),
        ("Termination", PGN_TERMINATION.get(game.reason, "normal")),
        ("PlyCount", str(len(game.moves))),
    ]
    lines = [f"[{name} {_quoted(value)}]" for name, value in tags]
    fields = game.opening.fen.split()
    move_number, white = int(fields[5]), fields[1] == "w"
    words = []
    for move, comment in zip(game.moves, game.comments):
        if white:
            words.append(f"{move_number}.")
        elif not words:
            words.append(f"{move_number}...")
        words += [move, _comment(comment)]
        move_number += not white
        white = not white
    words += [_comment(game.summary), game.result]
    return "\n".join(lines) + "\n\n" + " ".join(words) + "\n\n"


def convert_to_san(long_algebraic_path, san_path):
    """Runs pgn-extract; returns the number of games it wrote, or raises with its complaints."""
    run = subprocess.run(
        ["pgn-extract", "-Wsan", "--quiet", "-o", str(san_path), str(long_algebraic_path)],
        capture_output=True,
        text=True,
        timeout=120,
    )
    if run.returncode != 0 or run.stderr.strip():
        raise RuntimeError(f"pgn-extract rejected {long_algebraic_path}: {run.stderr.strip()}")
    with open(san_path, encoding="utf-8", errors="replace") as text:
        return sum(line.startswith("[Result ") for line in text)
