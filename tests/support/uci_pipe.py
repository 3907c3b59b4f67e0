"""An engine, or any program spoken to by lines, in a child process behind two
pipes, as a chess GUI holds it: its lines are read on a thread of their own,
and every read waits with a deadline, so that a hung program cannot hold the
caller."""

import queue
import subprocess
import threading
import time


class EngineError(Exception):
    """The engine exited, hung or broke the protocol."""


class EngineTimeout(EngineError):
    """The engine did not answer in time."""


class EnginePipe:
    def __init__(self, command, patience=30.0, **options):
        """Starts command, a list; a read waits patience seconds unless told
        otherwise. Options go to subprocess.Popen (cwd, env, stderr)."""
        self.name = command[0]
        self.patience = patience
        try:
            self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True,
                                            bufsize=1, errors="replace", **options)
        except OSError as error:
            raise EngineError(f"{command[0]}: cannot start: {error.strerror}") from None
        self._lines = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        with self.process.stdout:
            for line in self.process.stdout:
                self._lines.put(line.rstrip("\n"))
        self._lines.put(None)

    def running(self):
        return self.process.poll() is None

    def send(self, *commands):
        try:
            for command in commands:
                self.process.stdin.write(command + "\n")
            self.process.stdin.flush()
        except (OSError, ValueError):  # a broken pipe, or an input already closed
            raise EngineError(f"{self.name} has exited") from None

    def read(self, patience=None):
        """The next line, if it comes within patience seconds."""
        return self.read_until(lambda line: True, patience)[0]

    def until(self, prefix, patience=None):
        """The lines up to and including the first that starts with prefix."""
        return self.read_until(lambda line: line.startswith(prefix), patience)

    def read_until(self, last, patience=None):
        """The lines up to and including the first one for which last(line) holds,
        if it comes within patience seconds."""
        seconds = self.patience if patience is None else patience
        deadline = time.monotonic() + seconds
        lines = []
        while not lines or not last(lines[-1]):
            try:
                line = self._lines.get(timeout=max(0.0, deadline - time.monotonic()))
            except queue.Empty:
                raise EngineTimeout(f"{self.name} gave no answer within {seconds:g} s") from None
            if line is None:
                self._lines.put(None)  # the end stays for the next read
                raise EngineError(f"{self.name} has exited")
            lines.append(line)
        return lines

    def close(self, seconds, farewell=None):
        """Sends farewell (such as "quit") when given, closes the engine's input and
        waits up to seconds for it to exit, then kills it. True when it exited by itself."""
        exited = True
        if self.running():
            try:
                if farewell:
                    self.send(farewell)
                self.process.stdin.close()
            except (EngineError, OSError):
                pass  # it is gone already: nothing was left to flush to it
            try:
                self.process.wait(timeout=seconds)
            except subprocess.TimeoutExpired:
                self.process.kill()
                exited = False
        self.process.wait()
        try:
            self.process.stdin.close()
        except OSError:
            pass
        return exited
