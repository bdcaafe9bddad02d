#!/usr/bin/env python3
"""The medians of Google Benchmark JSON files as one table, and the speed
targets checked against them; with --peers, also the ratios of our figures
to the peers' (bench_peers.py's JSON) against their goals. Every figure a
check uses comes from the same run. Always exits 0: benchmarks are not tests.

usage: bench_report.py [--peers PEERS.json] RESULT.json...
"""
import json
import os
import sys

TO_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
TO_US = {unit: factor * 1e3 for unit, factor in TO_MS.items()}

# The targets.
MIN_SPEEDUP = 20.0  # fast elimination over dense, spline system, 200 unknowns
COMMAND_MS = 16.0  # every command at capacity, with its refresh and repaint
# Commands with a target of their own (getting the biggest table out).
COMMAND_TARGET_MS = {"BM_CopyTableSpline51": 30.0, "BM_SaveTableSpline51": 50.0,
                     "BM_ChartOpen": 30.0, "BM_ChartRefresh": 30.0,
                     "BM_PastePoints200": 5.0, "BM_ImportPreview100MB": 200.0}
# Runs with a target of their own: the fit report with its correct-digit
# estimate at capacity (degree 199, 200 points) and at degree 10 on 82 points.
COMMAND_RUN_TARGET_MS = {"BM_FitReport/case:0/": 100.0, "BM_FitReport/case:2/": 5.0}
# The chart window's share of the resident memory.
CHART_MEMORY_MB = 30.0
# Delimited text without the window: recognising and reading 200 rows, and
# the preview's reading of a 100 MB file.
IMPORT_TARGET_MS = {"BM_RecogniseAndLoad200": 5.0, "BM_Preview100MB": 200.0}
KEYSTROKE_US = 50.0  # one keystroke's evaluation
SPLINE_OVER_SCIPY = 0.5  # spline solve at 51 points over scipy's CubicSpline
FIT_OVER_NUMPY = 0.75  # least-squares fit, degree 199 on 200 points, over numpy.polyfit

# Counters shown in the table (the rest would only repeat the time).
SHOWN_COUNTERS = ("degree", "handler_us", "repaint_us", "dense_ms", "fast_ms", "dense_over_fast", "samples",
                  "step_ms", "paint_ms",
                  "rss_before_mb", "rss_added_mb")


def load(paths):
    """{executable: {run_name: median record}}, {executable: {run_name: error}}."""
    medians, errors = {}, {}
    for path in paths:
        name = os.path.splitext(os.path.basename(path))[0]
        try:
            with open(path, encoding="utf-8") as f:
                data = json.load(f)
        except (OSError, ValueError) as error:
            errors.setdefault(name, {})["(results)"] = f"unreadable: {error}"
            continue
        for record in data.get("benchmarks", []):
            run = record.get("run_name", record["name"])
            if record.get("error_occurred"):
                errors.setdefault(name, {})[run] = record.get("error_message", "error")
            elif record.get("run_type") == "aggregate" and record.get("aggregate_name") == "median":
                medians.setdefault(name, {})[run] = record
    return medians, errors


def display_name(run):
    """The run name without the parts every command carries ("min_time:...",
    "real_time"); every time shown is real time anyway."""
    return "/".join(part for part in run.split("/")
                    if not part.startswith("min_time:") and part != "real_time")


def counters_text(record):
    parts = []
    for key in SHOWN_COUNTERS:
        if key in record:
            value = record[key]
            parts.append(f"{key}={value:.0f}" if key == "degree" else f"{key}={value:.4g}")
    return " ".join(parts)


def print_table(medians, errors):
    width = max([len(display_name(run)) for runs in medians.values() for run in runs] +
                [len(display_name(run)) for runs in errors.values() for run in runs] + [30])
    print(f"{'benchmark (real time)':<{width}}  {'median':>10}  unit  counters")
    for executable in sorted(set(medians) | set(errors)):
        print(f"[{executable}]")
        for run, record in medians.get(executable, {}).items():
            line = (f"{display_name(run):<{width}}  {record['real_time']:>10.4g}  "
                    f"{record['time_unit']:<4}  {counters_text(record)}")
            print(line.rstrip())
        for run, message in errors.get(executable, {}).items():
            print(f"{display_name(run):<{width}}  {'ERROR':>10}        {message}")


def find(medians, executable, prefix):
    for run, record in medians.get(executable, {}).items():
        if run.startswith(prefix):
            return run, record
    return None, None


def verdict(ok):
    return "PASS" if ok else "MISS"


def check_speedup(medians):
    _, record = find(medians, "curvefit_bench", "BM_EliminationRatio/spline:1")
    if not record or "dense_over_fast" not in record:
        return [("MISS", "fast vs dense elimination: no result")]
    ratio = record["dense_over_fast"]
    return [(verdict(ratio >= MIN_SPEEDUP),
             f"fast elimination {ratio:.1f}x faster than dense (spline system, 200 unknowns: "
             f"dense {record['dense_ms']:.3g} ms, fast {record['fast_ms']:.3g} ms), "
             f"target >= {MIN_SPEEDUP:.0f}x")]


def check_commands(medians):
    commands = medians.get("curvefit_command_bench", {})
    if not commands:
        return [("MISS", "commands: no result")]
    lines = []
    for run, record in commands.items():
        if run.split("/")[0].endswith("ResultText"):
            continue  # the evaluations alone: keystroke targets
        if run.split("/")[0] == "BM_ChartMemory":
            continue  # a memory figure: check_memory
        ms = record["real_time"] * TO_MS[record["time_unit"]]
        target = next((t for prefix, t in COMMAND_RUN_TARGET_MS.items() if run.startswith(prefix)),
                      COMMAND_TARGET_MS.get(run.split("/")[0], COMMAND_MS))
        lines.append((verdict(ms < target),
                      f"command {display_name(run)}: {ms:.3g} ms, target < {target:.0f} ms"))
    return lines


def check_memory(medians):
    """What the chart window adds to the resident memory."""
    _, record = find(medians, "curvefit_command_bench", "BM_ChartMemory")
    if not record or "rss_added_mb" not in record:
        return [("MISS", "chart window memory: no result")]
    added = record["rss_added_mb"]
    return [(verdict(added <= CHART_MEMORY_MB),
             f"chart window memory: {added:.3g} MB added to {record['rss_before_mb']:.3g} MB resident, "
             f"target <= {CHART_MEMORY_MB:.0f} MB")]


def check_import(medians):
    lines = []
    for name, target in IMPORT_TARGET_MS.items():
        run, record = find(medians, "curvefit_bench", name)
        if not record:
            lines.append(("MISS", f"{name}: no result"))
            continue
        ms = record["real_time"] * TO_MS[record["time_unit"]]
        lines.append((verdict(ms < target), f"{display_name(run)}: {ms:.3g} ms, target < {target:.0f} ms"))
    return lines


def check_keystrokes(medians):
    """The evaluation alone (text in, text out) and the change handler (paste
    until the result box holds the value); the repaint that follows is Qt's
    and counts with the command above."""
    lines = []
    for evaluation, handler in (("BM_SplineResultText", "BM_Edit6Change"),
                                ("BM_PolynomialResultText", "BM_Edit7Change")):
        _, record = find(medians, "curvefit_command_bench", evaluation + "/")
        if record:
            us = record["real_time"] * TO_US[record["time_unit"]]
            lines.append((verdict(us < KEYSTROKE_US),
                          f"keystroke evaluation {evaluation}: {us:.3g} us, "
                          f"target < {KEYSTROKE_US:.0f} us"))
        else:
            lines.append(("MISS", f"keystroke evaluation {evaluation}: no result"))
        _, record = find(medians, "curvefit_command_bench", handler + "/")
        if record and "handler_us" in record:
            lines.append((verdict(record["handler_us"] < KEYSTROKE_US),
                          f"keystroke handler {handler}: {record['handler_us']:.3g} us, "
                          f"target < {KEYSTROKE_US:.0f} us (then Qt's repaint "
                          f"{record['repaint_us']:.3g} us)"))
        else:
            lines.append(("MISS", f"keystroke handler {handler}: no result"))
    return lines


def load_peers(path):
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError) as error:
        return {"error": f"unreadable: {error}"}


def time_text(ms):
    return f"{ms * 1e3:.3g} us" if ms < 1 else f"{ms:.3g} ms"


def check_peers(medians, peers):
    """Our median over the peer's, each against its goal."""
    if peers is None:
        return []
    if "error" in peers:
        return [("MISS", f"peer comparison: {peers['error']}")]
    comparisons = (
        ("BM_SplineSolve", "scipy_cubic_spline_s",
         f"spline solve at {peers['spline_points']} points / scipy CubicSpline(bc_type='natural')",
         SPLINE_OVER_SCIPY),
        (f"BM_FitLeastSquaresAndShow/{peers['degree']}", "numpy_polyfit_s",
         f"least-squares fit, degree {peers['degree']} on {peers['fit_points']} points / numpy.polyfit",
         FIT_OVER_NUMPY),
    )
    lines = []
    for ours_name, peer_key, what, goal in comparisons:
        _, record = find(medians, "curvefit_bench", ours_name)
        if not record or peer_key not in peers:
            lines.append(("MISS", f"{what}: no result"))
            continue
        ours_ms = record["real_time"] * TO_MS[record["time_unit"]]
        peer_ms = peers[peer_key] * 1e3
        ratio = ours_ms / peer_ms
        lines.append((verdict(ratio <= goal),
                      f"{what}: {time_text(ours_ms)} / {time_text(peer_ms)} = {ratio:.2f}, goal <= {goal:g}"))
    return lines


def print_checks(medians, errors, peers):
    print()
    print("Targets (medians of this run):")
    lines = (check_speedup(medians) + check_commands(medians) + check_memory(medians) + check_import(medians) +
             check_keystrokes(medians) +
             check_peers(medians, peers))
    for executable, runs in errors.items():
        for run, message in runs.items():
            lines.append(("MISS", f"{executable} {display_name(run)} failed: {message}"))
    for mark, text in lines:
        print(f"  {mark}  {text}")
    missed = sum(1 for mark, _ in lines if mark != "PASS")
    print(f"{len(lines) - missed} of {len(lines)} targets met.")
    if peers and "error" not in peers:
        print(f"Peers timed in-process with timeit: numpy {peers['numpy']}, scipy {peers['scipy']}; "
              f"BLAS: {peers['blas']}")


def main(args):
    peers = None
    if args[:1] == ["--peers"] and len(args) >= 2:
        peers = load_peers(args[1])
        args = args[2:]
    if not args:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 0
    medians, errors = load(args)
    print_table(medians, errors)
    print_checks(medians, errors, peers)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
