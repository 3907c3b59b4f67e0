"""A UCI engine in a child process. Every answer is awaited with a deadline, so
that a hung engine cannot hold the caller; every process started here is
ended by close() or, at the latest, by kill_all()."""

import dataclasses
import queue
import subprocess
import threading
import time

# Generous: the machine may be loaded, and a large engine loads its tables at start.
HANDSHAKE_SECONDS = 30.0

_running = set()
_running_lock = threading.Lock()


class EngineError(Exception):
    """The engine exited, hung or broke the protocol."""


class EngineTimeout(EngineError):
    """The engine did not answer in time."""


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


class UciEngine:
    def __init__(self, command):
        self.command = command
        self.name = command[0]
        self.options = {}  # lower-case name -> Option
        try:
            self._process = subprocess.Popen(
                command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1, errors="replace"
            )
        except OSError as error:
            raise EngineError(f"{command[0]}: cannot start: {error.strerror}") from None
        with _running_lock:
            _running.add(self._process)
        self._lines = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        with self._process.stdout:
            for line in self._process.stdout:
                self._lines.put(line.rstrip("\r\n"))
        self._lines.put(None)

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        self.close()

    def running(self):
        return self._process.poll() is None

    def send(self, command):
        try:
            self._process.stdin.write(command + "\n")
            self._process.stdin.flush()
        except OSError:
            raise EngineError(f"{self.name} has exited") from None

    def read_until(self, last, seconds):
        """The lines up to and including the first one for which last(line) holds."""
        deadline = time.monotonic() + seconds
        lines = []
        while True:
            try:
                line = self._lines.get(timeout=max(0.0, deadline - time.monotonic()))
            except queue.Empty:
                raise EngineTimeout(f"{self.name} gave no answer within {seconds:g} s") from None
            if line is None:
                raise EngineError(f"{self.name} has exited")
            lines.append(line)
            if last(line):
                return lines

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
        if self._process.poll() is None:
            try:
                self.send("quit")
                self._process.wait(timeout=2)
            except (EngineError, subprocess.TimeoutExpired):
                self._process.kill()
        self._process.wait()
        with _running_lock:
            _running.discard(self._process)
        try:
            self._process.stdin.close()
        except OSError:
            pass  # the engine is gone: nothing was left to flush to it
