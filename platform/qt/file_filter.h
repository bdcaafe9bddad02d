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

// The pattern part alone: "*.TXT" gives "*.[Tt][Xx][Tt]".
QString CaseBlindPattern(const QString& pattern);

}  // namespace curvefit
