#!/usr/bin/env python3
"""Prints each benchmark figure of bench/goals.txt beside its goal.

Usage: report.py GOALS RESULTS_DIR, where RESULTS_DIR holds one Google
Benchmark JSON file per program (PROGRAM.json)."""

import json
import re
import sys
from pathlib import Path

UNITS = {"ps": 1e-12, "ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0, "x": 1.0, "": 1.0}
TIME_UNITS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


def parse_goal(text):
    match = re.fullmatch(r"([0-9.]+)([a-z]*)", text)
    if not match or match.group(2) not in UNITS:
        raise ValueError(f"goal '{text}' is not a number with a unit")
    return float(match.group(1)) * UNITS[match.group(2)], match.group(2)


def show(value, unit):
    if unit in ("ps", "ns", "us", "ms", "s"):
        return f"{value / UNITS['ns']:.3g} ns" if value < 1e-6 else f"{value / UNITS['us']:.4g} us"
    if unit == "x":
        return f"{value:.2f}x"
    return f"{value:.3g}"


def load(results_dir):
    runs = {}
    for path in Path(results_dir).glob("*.json"):
        try:
            data = json.loads(path.read_text())
        except (OSError, json.JSONDecodeError) as error:
            print(f"bench: {path.name} is unreadable: {error}", file=sys.stderr)
            continue
        # With --benchmark_repetitions the median stands for the benchmark.
        for run in data.get("benchmarks", []):
            key = (path.stem, run.get("run_name", run["name"]))
            if run.get("aggregate_name") == "median":
                runs[key] = run
            elif run.get("run_type", "iteration") == "iteration" and runs.get(key, {}).get("aggregate_name") != "median":
                runs[key] = run
    return runs


def cpu_seconds(run):
    return run["cpu_time"] * TIME_UNITS[run.get("time_unit", "ns")]


def figure(runs, program, name, what):
    run = runs.get((program, name))
    if run is None:
        return None
    if what == "cpu_time":
        return cpu_seconds(run)
    if what.startswith("ratio:"):
        other = runs.get((program, what[len("ratio:"):]))
        return cpu_seconds(run) / cpu_seconds(other) if other else None
    return run.get(what)


def main(goals_path, results_dir):
    runs = load(results_dir)
    met = missed = absent = 0
    rows = []
    for line in Path(goals_path).read_text().splitlines():
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        program, name, what, goal_text, *about = line.split(maxsplit=4)
        goal, unit = parse_goal(goal_text)
        value = figure(runs, program, name, what)
        if value is None:
            absent += 1
            rows.append((about[0] if about else name, "not run", goal_text, "-"))
            continue
        ok = value <= goal * (1 + 1e-9)
        met += ok
        missed += not ok
        rows.append((about[0] if about else name, show(value, unit), goal_text, "ok" if ok else "MISS"))
    width = max((len(row[0]) for row in rows), default=10)
    print(f"\n{'figure':<{width}}  {'now':>12}  {'goal':>8}")
    for about, now, goal_text, verdict in rows:
        print(f"{about:<{width}}  {now:>12}  {'<= ' + goal_text:>8}  {verdict}")
    print(f"\n{met} goals met, {missed} missed, {absent} not run.")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
