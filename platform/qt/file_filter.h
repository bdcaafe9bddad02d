// File-dialog filters in the form "description|pattern[;pattern]|..." turned
// into Qt name filters.
#pragma once

#include <QStringList>
#include <string>

namespace curvefit {

// "文字檔（*.TXT）|*.TXT" gives "文字檔（*.TXT） (*.[Tt][Xx][Tt])": every
// letter of a pattern matches either case, as on a case-blind file system.
// Several patterns of one entry (separated by ";") become space-separated.
QStringList QtNameFilters(const std::string& filter);

// The same for a save dialog: each entry's patterns as written come first,
// then their case-blind forms, so that the dialog, which gives a name the
// ending of an entry's first pattern when that entry is chosen, gives
// ".pdf" and not ".[Pp][Dd][Ff]": "PDF (*.pdf)|*.pdf" gives
// "PDF (*.pdf) (*.pdf *.[Pp][Dd][Ff])".
QStringList QtSaveNameFilters(const std::string& filter);

// The pattern part alone: "*.TXT" gives "*.[Tt][Xx][Tt]".
QString CaseBlindPattern(const QString& pattern);

}  // namespace curvefit
