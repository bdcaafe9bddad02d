#!/usr/bin/env bash
# Builds the Debian package from the default preset and checks it as a
# distribution would: lintian on the .deb, and desktop-file-validate and
# appstreamcli on the files it installs. Any error or warning fails it;
# lintian's informational notes are shown (packaging/README.md says why the
# remaining ones stay).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh default curvefit curvefit-batch curvefit_docs
rm -f build/curvefit_*.deb
if ! (cd build && cpack -G DEB >cpack.log 2>&1); then
  cat build/cpack.log
  exit 1
fi
deb="$(ls build/curvefit_*.deb)"
echo "== $deb"

status=0
echo "-- lintian"
# lintian says once that it should not run as root; that is no finding.
if ! lintian --display-info --fail-on error,warning "$deb" 2> >(grep -v 'running with root privileges is not recommended' >&2); then
  status=1
fi

tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$deb" "$tree"

echo "-- desktop-file-validate"
out="$(desktop-file-validate "$tree/usr/share/applications/curvefit.desktop" 2>&1)" || status=1
if [ -n "$out" ]; then echo "$out"; status=1; fi

echo "-- appstreamcli validate-tree"
appstreamcli validate-tree --no-net --strict "$tree" || status=1

if [ $status -eq 0 ]; then echo "package checks passed"; else echo "package checks FAILED"; fi
exit $status
