/*
 * Turns "description|patterns" filter strings into Qt name filters, writing each letter of a
 * pattern as a bracket of both cases so that matching ignores case; the save form also keeps the
 * patterns as written, first.
 */
#include "platform/qt/file_filter.h"

#include "platform/qt/qt_text.h"

namespace curvefit {

QString CaseBlindPattern(const QString& pattern) {
    QString result;
    for (const QChar c : pattern) {
        const QChar lower = c.toLower();
        const QChar upper = c.toUpper();
        // Non-letters such as "*" and ".", and letters without two cases, stay as they are.
        if (c.isLetter() && lower != upper) {
            result += u'[';
            result += upper;
            result += lower;
            result += u']';
        } else {
            result += c;
        }
    }
    return result;
}

namespace {

QStringList NameFilters(const std::string& filter, bool plainFirst) {
    // Even parts are descriptions and the part after each holds its patterns; a final description
    // with no part after it gets "*".
    const QStringList parts = ToQString(filter).split(u'|');
    QStringList result;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString description = parts[i];
        QStringList patterns;
        if (i + 1 < parts.size()) {
            const QStringList written = parts[i + 1].split(u';', Qt::SkipEmptyParts);
            if (plainFirst)
                for (const QString& pattern : written) patterns << pattern.trimmed();
            // A case-blind form already listed is skipped, so "*", which has no letters, is not
            // listed twice in a save filter, and a pattern written twice appears once.
            for (const QString& pattern : written)
                if (!patterns.contains(CaseBlindPattern(pattern.trimmed())))
                    patterns << CaseBlindPattern(pattern.trimmed());
        }
        // An entry with no patterns, or only empty ones, matches every file.
        if (patterns.isEmpty()) patterns << QStringLiteral("*");
        result << description + QStringLiteral(" (") + patterns.join(u' ') + u')';
    }
    return result;
}

}  // namespace

QStringList QtNameFilters(const std::string& filter) { return NameFilters(filter, false); }

QStringList QtSaveNameFilters(const std::string& filter) { return NameFilters(filter, true); }

}  // namespace curvefit
