#!/usr/bin/env python3
"""Prints one table of every benchmark figure with its goal, its ratio to the bare-library baseline
where there is one, and whether the goal holds.

usage: bench_table.py RESULTS_DIR

RESULTS_DIR holds one Google Benchmark JSON report per program (<Program>.json, from
--benchmark_out) and, when tmxrasterizer is installed, MapRenderCompare.json from render_compare.py.
"""

import json
import sys
from pathlib import Path

SECONDS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


class Figure:
    """Where a figure is read: a benchmark of a program, and its time or one of its counters."""

    def __init__(self, program, benchmark, field="real_time", seconds_per_unit=None, unit="ms"):
        self.program, self.benchmark, self.field = program, benchmark, field
        self.seconds_per_unit, self.unit = seconds_per_unit, unit

    def read(self, results):
        """The figure in its display unit, or a string saying why there is none."""
        report = results.get(self.program)
        if report is None:
            return f"{self.program} not run"
        for run in report["benchmarks"]:
            if run["run_name"].split("/")[0] != self.benchmark:
                continue
            if run.get("error_occurred"):
                return "error: " + run.get("error_message", "?")
            if self.field == "real_time":
                seconds = run["real_time"] * SECONDS[run["time_unit"]]
            elif self.seconds_per_unit is not None:
                seconds = run[self.field] * self.seconds_per_unit
            else:
                return run[self.field]
            return seconds / SECONDS[self.unit]
        return f"{self.benchmark} missing"


class Compared:
    """A figure of the map render comparison: `side` is hopland_map or tmxrasterizer."""

    def __init__(self, side, field, unit):
        self.side, self.field, self.unit = side, field, unit

    def read(self, results):
        compare = results.get("MapRenderCompare")
        if compare is None:
            return "tmxrasterizer not installed"
        return compare[self.side][self.field]


class Row:
    """A figure, its goal (`below`: strictly less; `at_most`: a bound on the ratio to `baseline`)."""

    def __init__(self, label, figure, below=None, baseline=None, baseline_label="", at_most=None):
        self.label, self.figure, self.below = label, figure, below
        self.baseline, self.baseline_label, self.at_most = baseline, baseline_label, at_most

    def cells(self, results):
        value = self.figure.read(results)
        unit = self.figure.unit
        if isinstance(value, str):
            return [self.label, value, self.goal(unit), "", "", "not measured" if self.has_goal() else "-"]
        base = self.baseline.read(results) if self.baseline else None
        ratio = value / base if isinstance(base, (int, float)) and base > 0 else None
        holds = True
        if self.below is not None:
            holds = holds and value < self.below
        if self.at_most is not None:
            holds = holds and ratio is not None and ratio <= self.at_most
        baseline = ""
        if self.baseline:
            baseline = f"{self.baseline_label} {shown(base, unit)}"
        verdict = ("holds" if holds else "misses") if self.has_goal() else "-"
        return [self.label, shown(value, unit), self.goal(unit), baseline,
                f"{ratio:.3g}x" if ratio is not None else "", verdict]

    def has_goal(self):
        return self.below is not None or self.at_most is not None

    def goal(self, unit):
        parts = []
        if self.below is not None:
            parts.append(f"< {self.below:g} {unit}")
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
    return f"{value:.3g} {unit}" if value < 1000 else f"{value:.0f} {unit}"


ROWS = [
    Row("runtime frame, 1,000 objects", Figure("RuntimeFrameBench", "BM_RuntimeFrames", "per_frame", 1),
        below=1, baseline=Figure("RuntimeFrameBench", "BM_BareBox2DSameBodies", "per_frame", 1),
        baseline_label="bare b2World", at_most=1.5),
    Row("runtime frame, 1,000 objects, no bodies",
        Figure("RuntimeFrameBench", "BM_RuntimeFramesWithoutBodies", "per_frame", 1)),
    Row("map load + build, 400 x 30", Figure("MapLoadBench", "MapTmxLoadAndBuild"),
        baseline=Figure("MapLoadBench", "MapBarePugixmlParseAndDecode"),
        baseline_label="bare pugixml + decode", at_most=2),
    Row("map load", Figure("MapLoadBench", "MapTmxLoad")),
    Row("map build", Figure("MapLoadBench", "MapTmxBuild")),
    Row("map collider destroy", Figure("MapLoadBench", "MapTmxColliderDestroy")),
    Row("render frame", Figure("RenderBench", "RenderFullLevelFrame"), below=4),
    Row("game frame, hero run", Figure("GameFrameBench", "BM_HeroRunFrame", "ns_per_frame", 1e-9), below=0.3),
    Row("game frame, worst of the run", Figure("GameFrameBench", "BM_HeroRunFrame", "worst_frame_us", 1e-6)),
    Row("level load", Figure("GameFrameBench", "BM_LevelLoad"), below=30),
    Row("level load, first (reads pictures)", Figure("GameFrameBench", "BM_LevelLoad", "first_ms", 1e-3),
        below=30),
    Row("game peak memory", Figure("GameFrameBench", "BM_HeroRunFrame", "peak_MiB", unit="MiB")),
    Row("crowded level frame, 100 enemies awake", Figure("CrowdedLevelBench", "BM_CrowdedRunFrame", "ns_per_frame", 1e-9),
        below=0.3),
    Row("crowded level, worst of the run", Figure("CrowdedLevelBench", "BM_CrowdedRunFrame", "worst_frame_us", 1e-6)),
    Row("crowded level, frame 100 enemies wake in",
        Figure("CrowdedLevelBench", "BM_CrowdedRunFrame", "wake_frame_us", 1e-6), below=2),
    Row("crowded level, frame after the wake",
        Figure("CrowdedLevelBench", "BM_CrowdedRunFrame", "after_wake_frame_us", 1e-6), below=2),
    Row("crowded level, enemies woken at once", Figure("CrowdedLevelBench", "BM_CrowdedRunFrame", "woke_at_once", unit="")),
    Row("crowded level, fewest awake in view", Figure("CrowdedLevelBench", "BM_CrowdedRunFrame", "awake_in_view_fewest", unit="")),
    Row("crowded level peak memory", Figure("CrowdedLevelBench", "BM_CrowdedRunFrame", "peak_MiB", unit="MiB")),
    Row("hazard level frame, 160 enemies, 35 platforms",
        Figure("HazardLevelBench", "BM_HazardLevelFrame", "ns_per_frame", 1e-9), below=0.3),
    Row("hazard level, worst frame", Figure("HazardLevelBench", "BM_HazardLevelFrame", "worst_frame_us", 1e-6)),
    Row("hazard level, enemies placed", Figure("HazardLevelBench", "BM_HazardLevelFrame", "enemies_placed", unit="")),
    Row("hazard level, fewest awake", Figure("HazardLevelBench", "BM_HazardLevelFrame", "awake_fewest", unit="")),
    Row("house ad, worst frame while a 2048 x 2048 picture downloads and decodes",
        Figure("HouseAdBench", "BM_HouseAdDownloadFrames", "worst_frame_ms", 1e-3), below=20),
    Row("house ad, peak memory", Figure("HouseAdBench", "BM_HouseAdDownloadFrames", "peak_MiB", unit="MiB")),
    Row("preferences write, int", Figure("PreferencesBench", "PreferencesSetInt", unit="us")),
    Row("preferences write, string per level", Figure("PreferencesBench", "PreferencesSetStringPerLevelKey", unit="us")),
    Row("preferences read, int", Figure("PreferencesBench", "PreferencesGetInt", unit="us")),
    Row("map render 400 x 30, wall time", Compared("hopland_map", "wall_ms", "ms"),
        baseline=Compared("tmxrasterizer", "wall_ms", "ms"), baseline_label="tmxrasterizer", at_most=0.25),
    Row("map render 400 x 30, peak memory", Compared("hopland_map", "peak_MiB", "MiB"),
        baseline=Compared("tmxrasterizer", "peak_MiB", "MiB"), baseline_label="tmxrasterizer", at_most=0.5),
]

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
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    results = load(Path(sys.argv[1]))
    table = [HEADER] + [row.cells(results) for row in ROWS]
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
