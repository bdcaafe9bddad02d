#!/usr/bin/env python3
"""Times the tools a user would otherwise reach for, on the benchmarks' own
points: scipy's natural cubic spline through the 51 spline points and
numpy's least-squares polynomial of degree 199 through the 200 points.
Timed in this process with timeit; each figure is the median over the
repetitions of the time of one call. Writes the figures as JSON for
bench_report.py.

Run it with the python3 that Debian's python3-numpy and python3-scipy belong
to (scripts/bench.sh does, with OPENBLAS_CORETYPE and OPENBLAS_L2_SIZE unset
for this command alone).

usage: bench_peers.py POINTS_FOLDER OUT.json
"""
import json
import os
import statistics
import sys
import timeit
import warnings

REPETITIONS = 7
DEGREE = 199


def read_points(path):
    xs, ys = [], []
    with open(path, encoding="ascii") as f:
        for line in f:
            x, y = line.split(",")
            xs.append(float(x))
            ys.append(float(y))
    return xs, ys


def median_seconds_per_call(function):
    """Median over REPETITIONS of the mean time of one call, each repetition
    long enough (timeit's autorange: at least 0.2 s) to swamp the clock."""
    timer = timeit.Timer(function)
    calls, _ = timer.autorange()
    return statistics.median(t / calls for t in timer.repeat(repeat=REPETITIONS, number=calls))


def blas_kernels():
    try:
        from threadpoolctl import threadpool_info
    except ImportError:
        return "unknown (no threadpoolctl)"
    kernels = [f"{info.get('internal_api')} {info.get('version')} {info.get('architecture')}, "
               f"{info.get('num_threads')} threads"
               for info in threadpool_info() if info.get("user_api") == "blas"]
    return "; ".join(kernels) or "no BLAS found"


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    import numpy
    import scipy
    from scipy.interpolate import CubicSpline

    folder, out = argv[1], argv[2]
    spline_x, spline_y = (numpy.array(v) for v in read_points(os.path.join(folder, "spline.txt")))
    fit_x, fit_y = (numpy.array(v) for v in read_points(os.path.join(folder, "least_squares.txt")))

    # Degree 199 on 200 points is badly conditioned, and numpy says so every call.
    rank_warning = getattr(getattr(numpy, "exceptions", numpy), "RankWarning", Warning)
    warnings.simplefilter("ignore", rank_warning)

    results = {
        "scipy_cubic_spline_s": median_seconds_per_call(
            lambda: CubicSpline(spline_x, spline_y, bc_type="natural")),
        "numpy_polyfit_s": median_seconds_per_call(lambda: numpy.polyfit(fit_x, fit_y, DEGREE)),
        "spline_points": len(spline_x),
        "fit_points": len(fit_x),
        "degree": DEGREE,
        "numpy": numpy.__version__,
        "scipy": scipy.__version__,
        "blas": blas_kernels(),
    }
    with open(out, "w", encoding="utf-8") as f:
        json.dump(results, f, indent=1)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
