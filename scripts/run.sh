#!/usr/bin/env bash
# Installs the dependencies, builds the two programs (only them: the test
# command builds the rest), and starts curvefit; arguments go to it, so
# `bash scripts/run.sh data/smooth.txt` opens that file. Without a display it
# says so and runs the demo script through curvefit-batch instead.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh default curvefit curvefit-batch
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/ui/curvefit "$@"
fi
echo "No display found (DISPLAY is not set): running the demo script with curvefit-batch instead."
echo "The picture is written to $(pwd)/data/demo.png"
cd data
exec ../build/ui/curvefit-batch demo.batch
