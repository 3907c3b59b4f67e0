"""A UCI engine in a child process. Every answer is awaited with a deadline, so
that a hung engine cannot hold the caller; every process started here is
ended by close() or, at the latest, by kill_all()."""

import dataclasses
import pathlib
import sys
import threading
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tests" / "support"))
from uci_pipe import EngineError, EnginePipe, EngineTimeout  # noqa: E402

__all__ = ["EngineError", "EngineTimeout", "Option", "Search", "UciEngine", "kill_all"]

# Generous: the machine may be loaded, and a large engine loads its tables at start.
HANDSHAKE_SECONDS = 30.0

_running = set()
_running_lock = threading.Lock()


@dataclasses.dataclass
class Search:
    move: str
    seconds: float
    depth: int | None = None
    score: str | None = None  # from the mover's side: "+0.35", "-M3"


@dataclasses.dataclass(frozen=True)
class Option:
    type: str
    minimum: int | None = None
    maximum: int | None = None


def kill_all():
    """Ends every engine still running, e.g. on an interrupt."""
    with _running_lock:
        processes = list(_running)
    for process in processes:
        process.kill()


def _score(kind, value):
    """An info line's score as PGN comments give it: pawns, or moves to mate."""
    if kind == "cp":
        return f"{int(value) / 100:+.2f}"
    return ("-M" if value.startswith("-") else "+M") + value.lstrip("-")


class UciEngine(EnginePipe):
    def __init__(self, command):
        super().__init__(command)
        self.command = command
        self.options = {}  # lower-case name -> Option
        with _running_lock:
            _running.add(self.process)

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        self.close()

    def start(self):
        self.send("uci")
        for line in self.read_until(lambda line: line == "uciok", HANDSHAKE_SECONDS):
            if line.startswith("id name "):
                self.name = line[len("id name ") :].strip()
            elif line.startswith("option name ") and " type " in line:
                name, details = line[len("option name ") :].split(" type ", 1)
                words = details.split()
                bound = lambda key: int(words[words.index(key) + 1]) if key in words else None
                self.options[name.strip().lower()] = Option(words[0], bound("min"), bound("max"))
        return self

    def configure(self, options):
        """Sets (name, value) pairs; an unknown option or a value out of range is an error,
        as an engine ignores either without a word."""
        for name, value in options:
            option = self.options.get(name.lower())
            if option is None:
                raise EngineError(f"{self.name} has no option {name!r}")
            if option.type == "spin" and not option.minimum <= int(value) <= option.maximum:
                raise EngineError(f"{self.name}: {name} {value} is outside {option.minimum}..{option.maximum}")
            self.send(f"setoption name {name} value {value}")
        self.wait_ready()

    def wait_ready(self):
        self.send("isready")
        self.read_until(lambda line: line == "readyok", HANDSHAKE_SECONDS)

    def new_game(self):
        self.send("ucinewgame")
        self.wait_ready()

    def go(self, position, limits, seconds):
        """Searches `position` (a UCI position command's arguments) under `limits` (a go
        command's arguments); an answer later than `seconds` raises EngineTimeout."""
        self.send(f"position {position}")
        self.send(f"go {limits}")
        started = time.monotonic()
        lines = self.read_until(lambda line: line.startswith("bestmove"), seconds)
        search = Search(move=(lines[-1].split() + [""])[1], seconds=time.monotonic() - started)
        for line in lines:
            words = line.split()
            if words[:1] == ["info"] and "string" not in words and "score" in words and "depth" in words:
                try:
                    search.depth = int(words[words.index("depth") + 1])
                    search.score = _score(*words[words.index("score") + 1 : words.index("score") + 3])
                except (ValueError, TypeError, IndexError):
                    raise EngineError(f"{self.name} sent a malformed line: {line!r}") from None
        return search

    def close(self):
        super().close(2, "quit")
        with _running_lock:
            _running.discard(self.process)
