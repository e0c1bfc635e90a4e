#!/usr/bin/env python3
"""Runs benchmark programs in alternated rounds and prints the median of each figure.

    bench/rounds.py [--runs N] [--filter REGEX] [--figure NAME] -- "COMMAND" ["COMMAND" ...]

Each round runs every COMMAND once, in turn, with Google Benchmark's JSON output, so the load of
a shared machine falls on all of them alike; the load average is printed beside each round.
FIGURE is a field of the benchmark's results: real_time (the default, in the benchmark's time
unit), cpu_time, or a counter such as cpu_ratio. Examples:

    bench/rounds.py --runs 5 --filter /256 -- build/ci/bench/meters_bench "build/ci/bench/meters_bench --display"
    unshare -n bash -c 'ip link set lo up && bench/rounds.py --runs 10 --filter HubOverPacedRaw \\
        --figure cpu_ratio -- build/ci/bench/tc_network_bench'
"""
import argparse
import json
import os
import shlex
import statistics
import subprocess
import sys


def run(command, pattern):
    args = shlex.split(command) + ["--benchmark_format=json"]
    if pattern:
        args.append("--benchmark_filter=" + pattern)
    done = subprocess.run(args, capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit(f"{command} failed:\n{done.stderr}")
    return json.loads(done.stdout)["benchmarks"]


def main():
    parser = argparse.ArgumentParser(usage=__doc__)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--filter", default="")
    parser.add_argument("--figure", default="real_time")
    parser.add_argument("commands", nargs="+")
    options = parser.parse_args()
    figures = {}  # (command, benchmark) -> [values]
    for round_ in range(1, options.runs + 1):
        for command in options.commands:
            load = os.getloadavg()[0]
            for result in run(command, options.filter):
                if options.figure in result:
                    figures.setdefault((command, result["name"]), []).append(result[options.figure])
            print(f"round {round_}: {command} (load {load:.2f})", flush=True)
    print(f"\nmedian {options.figure} of {options.runs} rounds")
    for (command, name), values in figures.items():
        shown = " ".join(f"{v:.3g}" for v in values)
        print(f"{statistics.median(values):10.3f}  {name}  [{command}]  ({shown})")


if __name__ == "__main__":
    main()
