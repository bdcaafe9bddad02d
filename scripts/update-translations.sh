#!/usr/bin/env bash
# Refreshes translations/*.ts from the sources with Qt's lupdate: a text new
# in the sources is added (unfinished, for a translator to fill in), a text no
# longer there is dropped, and every translation already made is kept.
#
#   bash scripts/update-translations.sh            # the .ts files of the repository
#   bash scripts/update-translations.sh --into DIR # copies in DIR, the repository untouched
#
# Texts are found in calls of tr, QCoreApplication::translate and
# QT_TRANSLATE_NOOP (the Qt code), and of Translate and TranslatableText
# (platform/translate.h, the code without Qt). See translations/README.md.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
lupdate="${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}"
into=""
if [[ $# -eq 2 && "$1" == "--into" ]]; then
  into="$2"
elif [[ $# -ne 0 ]]; then
  echo "usage: $0 [--into DIR]" >&2
  exit 2
fi

ts_files=()
for ts in "$root"/translations/*.ts; do
  if [[ -n "$into" ]]; then
    mkdir -p "$into"
    cp "$ts" "$into/"
    ts_files+=("$into/$(basename "$ts")")
  else
    ts_files+=("$ts")
  fi
done

cd "$root"
"$lupdate" -silent -no-obsolete -locations none -extensions cpp,h \
  -tr-function-alias translate+=Translate,QT_TRANSLATE_NOOP+=TranslatableText \
  platform core dataset spline ols plot report session ui \
  -ts "${ts_files[@]}"
