#!/usr/bin/env python3
"""Times zeltir-standings --csv against the baseline script on a city's result files, side by
side: the two take turns, ROUNDS runs each, and the medians are compared. Each run writes its CSV
to a file, as an organiser's would. Prints the figures and whether the targets hold (the tool at
most a tenth of the script's time, and at most 200 MiB); exits 1 when one does not.

Usage: compare.py ZELTIR_STANDINGS [ROUNDS [FILES [LINES]]]   (defaults: 5 rounds, 200 x 5000)
"""
import os
import pathlib
import statistics
import subprocess
import sys
import tempfile
import time

HERE = pathlib.Path(__file__).resolve().parent
TIME_SHARE = 0.1
MEMORY_MIB = 200


def measure(command, output):
    """Wall time, processor time (user and system) and peak resident memory of one run."""
    with open(output, "wb") as out:
        start = time.monotonic()
        process = subprocess.Popen(command, stdout=out)
        _, status, usage = os.wait4(process.pid, 0)
        wall = time.monotonic() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{command[0]} failed with status {status}")
    return wall, usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024


def main():
    tool = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    shape = sys.argv[3:5]
    with tempfile.TemporaryDirectory() as work:
        folder = pathlib.Path(work) / "results"
        subprocess.run([sys.executable, HERE / "generate-results.py", folder, *shape], check=True)
        files = list(folder.iterdir())
        lines = sum(path.read_bytes().count(b"\n") for path in files)
        size = sum(path.stat().st_size for path in files) / 2**20
        print(f"Input: {len(files)} files, {lines} lines, {size:.1f} MiB; {rounds} rounds")

        commands = {"script": [sys.executable, HERE / "baseline.py", folder],
                    "zeltir-standings": [tool, "--csv", folder]}
        runs = {name: [] for name in commands}
        for _ in range(rounds):
            for name, command in commands.items():
                runs[name].append(measure(command, pathlib.Path(work) / "places.csv"))

    medians = {name: [statistics.median(run[i] for run in taken) for i in range(3)]
               for name, taken in runs.items()}
    print(f"{'':18}{'wall s':>10}{'CPU s':>10}{'peak MiB':>10}")
    for name, (wall, cpu, memory) in medians.items():
        print(f"{name:18}{wall:10.2f}{cpu:10.2f}{memory:10.0f}")
    tool_wall, tool_cpu, tool_memory = medians["zeltir-standings"]
    script_wall, script_cpu, _ = medians["script"]
    print(f"tool / script: wall {tool_wall / script_wall:.3f}, CPU {tool_cpu / script_cpu:.3f}")
    held = tool_wall <= TIME_SHARE * script_wall and tool_memory <= MEMORY_MIB
    print(f"targets (time at most {TIME_SHARE} of the script's, memory at most {MEMORY_MIB} MiB):",
          "held" if held else "NOT held")
    return 0 if held else 1


if __name__ == "__main__":
    sys.exit(main())
