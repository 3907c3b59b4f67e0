"""Figures of tavrenchi-engine as a GUI meets it: start to "uciok", how long
"stop" takes to bring "bestmove" during a deep search, how far "go movetime"
overshoots, how soon every limit answers on boards where depth 1 takes long,
and the search's nodes per second beside the tool's bench.
Usage: python3 tests/bench/uci_figures.py [build-dir] [runs]"""

import os
import pathlib
import re
import statistics
import subprocess
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "support"))
from uci_pipe import EnginePipe  # noqa: E402

BUILD = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "build")
RUNS = int(sys.argv[2]) if len(sys.argv) > 2 else 15
ENGINE = str(BUILD / "tools" / "tavrenchi-engine")
TOOL = str(BUILD / "tools" / "tavrenchi-tool")
KIWIPETE = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1"
# Seconds any one answer may take, however loaded the machine.
PATIENCE = 600.0


class Engine(EnginePipe):
    def __init__(self):
        super().__init__([ENGINE], PATIENCE)

    def close(self):
        super().close(PATIENCE, "quit")


def milliseconds(seconds):
    return f"{1000 * seconds:.1f} ms"


def summary(samples):
    return (f"median {milliseconds(statistics.median(samples))}, fastest {milliseconds(min(samples))}, "
            f"slowest {milliseconds(max(samples))} of {len(samples)}")


def startup():
    samples = []
    for _ in range(RUNS):
        started = time.monotonic()
        engine = Engine()
        engine.send("uci")
        engine.until("uciok")
        samples.append(time.monotonic() - started)
        engine.close()
    print("start to uciok:", summary(samples))


def stop_and_movetime():
    engine = Engine()
    engine.send(f"position fen {KIWIPETE}")
    stops = []
    for _ in range(RUNS):
        engine.send("go depth 8")
        engine.until("info depth 4")
        started = time.monotonic()
        engine.send("stop")
        engine.until("bestmove")
        stops.append(time.monotonic() - started)
    print("stop to bestmove during a depth-8 search:", summary(stops))
    engine.send("setoption name Depth value 16")
    overshoots = []
    for _ in range(max(RUNS // 3, 3)):
        started = time.monotonic()
        engine.send("go movetime 500")
        engine.until("bestmove")
        overshoots.append(time.monotonic() - started - 0.5)
    print("go movetime 500, time past 500 ms to bestmove:", summary(overshoots))
    engine.close()


def limits_on_crowded_boards():
    """Depth 1 alone takes minutes on a board full of queens and seconds on a crowded one."""
    positions = {
        "queens": "rnbqkbnr/qqqqqqqq/8/8/8/8/QQQQQQQQ/RNBQKBNR w - - 0 1",
        "crowded": "1B6/1pPNkq2/1PP1p2b/R2p1nnP/P3NPpr/bR1p1B1P/r1Pp1ppQ/6K1 w - - 0 1",
    }
    engine = Engine()
    for name, fen in positions.items():
        for go, budget in [("movetime 300", 0.3), ("wtime 6000 btime 6000", 0.2), ("nodes 20000", 0.0)]:
            samples = []
            for _ in range(max(RUNS // 3, 3)):
                engine.send(f"position fen {fen}")
                started = time.monotonic()
                engine.send(f"go {go}")
                engine.until("bestmove")
                samples.append(time.monotonic() - started - budget)
            what = "time past the budget" if budget else "time"
            print(f"{name}, go {go}, {what} to bestmove:", summary(samples))
    engine.close()


def cpu_seconds(pid):
    """User and system time of a running process: on a shared machine the fairer measure."""
    fields = pathlib.Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def nodes_per_second():
    engine = Engine()
    engine.send(f"position fen {KIWIPETE}")
    engine.send("go depth 7")
    last = [line for line in engine.until("bestmove") if line.startswith("info depth")][-1]
    cpu = cpu_seconds(engine.process.pid)
    engine.close()
    nodes = int(re.search(r" nodes (\d+)", last).group(1))
    nps = int(re.search(r" nps (\d+)", last).group(1))
    print(f"engine: kiwipete depth 7, nodes {nodes}  nps {nps}  cpu {cpu:.3f} s  "
          f"nps per cpu second {nodes / cpu:.0f}")
    bench = subprocess.run([TOOL, "bench"], capture_output=True, text=True, check=True).stdout
    print("tool bench:", bench.strip().splitlines()[-1])


if __name__ == "__main__":
    startup()
    stop_and_movetime()
    limits_on_crowded_boards()
    nodes_per_second()
