// Qt's messages on standard error, less the one notice that reports no
// fault: "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to ...". That
// is the normal case as root, in containers and in CI, and Qt then makes and
// uses a private folder of its own; a clean run must say nothing on standard
// error. Every other message, Qt's complaints about that folder included,
// goes on unchanged.
#pragma once

#include <QString>
#include <QtGlobal>

namespace curvefit {

// Whether Qt's message is the notice above.
bool IsRuntimeDirNotice(QtMsgType type, const QString& message);

// Installs the filter in front of the handler installed before (Qt's own,
// normally), which gets every message the filter lets through. Call it before
// QApplication is made. Gives that earlier handler back.
QtMessageHandler InstallQtMessageFilter();

}  // namespace curvefit
