#!/usr/bin/env python3
"""Start-up time of curvefit-batch in each language: the median wall time of
a run of a trivial script (the window made, one box printed, the window
closed) with --language C, en and zh_TW, the runs of the languages (and of
any other runner given, such as a build from before a change) taken in turn
so that the machine's load falls on all of them alike.

usage: startup_bench.py RUNNER [OTHER_RUNNER ...] [--runs N]
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time


def main():
    args = sys.argv[1:]
    runs = 41
    if "--runs" in args:
        i = args.index("--runs")
        runs = int(args[i + 1])
        del args[i:i + 2]
    if not args:
        sys.exit(__doc__)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", LC_ALL="C.UTF-8")
    with tempfile.NamedTemporaryFile("w", suffix=".batch", delete=False) as script:
        script.write("print Edit5\n")
    cases = []
    for n, runner in enumerate(args):
        # The first runner is this build; the others are timed as they are.
        if n == 0:
            cases += [(f"{runner} --language {lang}", [runner, "--language", lang, script.name])
                      for lang in ("C", "en", "zh_TW")]
        else:
            cases.append((runner, [runner, script.name]))
    times = {name: [] for name, _ in cases}
    for _ in range(runs):
        for name, command in cases:
            start = time.perf_counter()
            subprocess.run(command, env=env, stdout=subprocess.DEVNULL, check=True)
            times[name].append(time.perf_counter() - start)
    os.unlink(script.name)
    for name, _ in cases:
        t = sorted(times[name])
        print(f"{statistics.median(t) * 1000:8.2f} ms median ({t[len(t) // 4] * 1000:.2f} .. "
              f"{t[3 * len(t) // 4] * 1000:.2f} ms quartiles, {runs} runs)  {name}")


if __name__ == "__main__":
    main()
