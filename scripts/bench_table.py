#!/usr/bin/env python3
"""Prints one table of every benchmark figure with its goal, its ratio to the bare-library baseline
where there is one, and whether the goal holds. The rows and their goals come from bench/goals.toml.

usage: bench_table.py RESULTS_DIR [GOALS.toml]

RESULTS_DIR holds one Google Benchmark JSON report per program (<Program>.json, from
--benchmark_out) and any other JSON report a script writes there (render_compare.py writes
MapRenderCompare.json).
"""

import json
import sys
import tomllib
from pathlib import Path

SECONDS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
GOALS = Path(__file__).resolve().parent.parent / "bench" / "goals.toml"


def read(results, where, field, scale, unit):
    """A figure in `unit`, or a string saying why there is none. `where` is "<Report>/<name>..."."""
    report_name, *path = where.split("/")
    report = results.get(report_name)
    if report is None:
        return f"{report_name} not run"
    if "benchmarks" in report:
        return read_benchmark(report, path[0], field, scale, unit)
    value = report
    for key in path + [field]:
        if not isinstance(value, dict) or key not in value:
            return f"{where} {field} missing"
        value = value[key]
    return value * scale / SECONDS[unit] if scale is not None else value


def read_benchmark(report, benchmark, field, scale, unit):
    for run in report["benchmarks"]:
        if run["run_name"].split("/")[0] != benchmark:
            continue
        if run.get("error_occurred"):
            return "error: " + run.get("error_message", "?")
        if field == "real_time":
            return run["real_time"] * SECONDS[run["time_unit"]] / SECONDS[unit]
        if field not in run:
            return f"{benchmark} {field} missing"
        return run[field] * scale / SECONDS[unit] if scale is not None else run[field]
    return f"{benchmark} missing"


class Row:
    def __init__(self, entry):
        self.label = entry["label"]
        self.unit = entry.get("unit", "ms")
        self.figure = (entry["figure"], entry.get("field", "real_time"), entry.get("scale"))
        self.baseline = None
        if "baseline" in entry:
            self.baseline = (entry["baseline"], entry.get("baseline_field", "real_time"),
                             entry.get("baseline_scale"))
        self.baseline_label = entry.get("baseline_label", "")
        self.below, self.up_to, self.at_most = entry.get("below"), entry.get("up_to"), entry.get("at_most")

    def value(self, results, figure):
        where, field, scale = figure
        return read(results, where, field, scale, self.unit)

    def cells(self, results):
        value = self.value(results, self.figure)
        if isinstance(value, str):
            return [self.label, value, self.goal(), "", "", "not measured" if self.has_goal() else "-"]
        base = self.value(results, self.baseline) if self.baseline else None
        ratio = value / base if isinstance(base, (int, float)) and base > 0 else None
        holds = True
        if self.below is not None:
            holds = holds and value < self.below
        if self.up_to is not None:
            holds = holds and value <= self.up_to
        if self.at_most is not None:
            holds = holds and ratio is not None and ratio <= self.at_most
        baseline = f"{self.baseline_label} {shown(base, self.unit)}" if self.baseline else ""
        verdict = ("holds" if holds else "misses") if self.has_goal() else "-"
        return [self.label, shown(value, self.unit), self.goal(), baseline,
                f"{ratio:.3g}x" if ratio is not None else "", verdict]

    def has_goal(self):
        return any(goal is not None for goal in (self.below, self.up_to, self.at_most))

    def goal(self):
        parts = []
        if self.below is not None:
            parts.append(f"< {self.below:g} {self.unit}".rstrip())
        if self.up_to is not None:
            parts.append(f"<= {self.up_to:g} {self.unit}".rstrip())
        if self.at_most is not None:
            parts.append(f"<= {self.at_most:g}x baseline")
        return ", ".join(parts) if parts else "none"


def shown(value, unit):
    """Three significant digits; times in the largest unit that keeps them at 1 or more."""
    if isinstance(value, str) or value is None:
        return value or ""
    if unit in SECONDS and value > 0:
        seconds = value * SECONDS[unit]
        unit = next((name for name in ("s", "ms", "us") if seconds >= SECONDS[name]), "ns")
        value = seconds / SECONDS[unit]
    text = f"{value:.3g}" if value < 1000 else f"{value:.0f}"
    return f"{text} {unit}".rstrip()


HEADER = ["figure", "measured", "goal", "baseline", "ratio", "verdict"]


def load(folder):
    results = {}
    for path in sorted(folder.glob("*.json")):
        try:
            results[path.stem] = json.loads(path.read_text())
        except (OSError, ValueError) as error:
            print(f"bench_table: {path}: {error}", file=sys.stderr)
    return results


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    goals = Path(sys.argv[2]) if len(sys.argv) == 3 else GOALS
    try:
        rows = [Row(entry) for entry in tomllib.loads(goals.read_text())["row"]]
    except (OSError, ValueError, KeyError) as error:
        sys.exit(f"bench_table: {goals}: {error}")
    results = load(Path(sys.argv[1]))
    table = [HEADER] + [row.cells(results) for row in rows]
    widths = [max(len(str(line[i])) for line in table) for i in range(len(HEADER))]
    for index, line in enumerate(table):
        print("  ".join(str(cell).ljust(width) for cell, width in zip(line, widths)).rstrip())
        if index == 0:
            print("  ".join("-" * width for width in widths))
    verdicts = [line[-1] for line in table[1:] if line[-1] != "-"]
    unmeasured = verdicts.count("not measured")
    print(f"\n{verdicts.count('holds')} of {len(verdicts)} goals hold" +
          (f", {unmeasured} not measured" if unmeasured else ""))


if __name__ == "__main__":
    main()
