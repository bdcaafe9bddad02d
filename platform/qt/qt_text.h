// Texts cross between the program (UTF-8 std::string) and Qt (QString) here.
#pragma once

#include <QString>
#include <string>

namespace curvefit {

inline QString ToQString(const std::string& text) { return QString::fromStdString(text); }
inline std::string FromQString(const QString& text) { return text.toStdString(); }

}  // namespace curvefit
