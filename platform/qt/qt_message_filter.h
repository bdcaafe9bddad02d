// Qt's messages on standard error, less the one notice that reports no
// fault: "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to ...". That
// is the normal case as root, in containers and in CI, and Qt then makes and
// uses a private folder of its own; a clean run must say nothing on standard
// error. Nor, on the offscreen platform that the batch runner and the tests
// use, its "This plugin does not support raise()" and the like when a second
// window (the fit report) is shown: that platform has no window manager to
// ask, which is no fault either. Every other message, Qt's complaints about
// the runtime folder included, goes on unchanged.
#pragma once

#include <QString>
#include <QtGlobal>

namespace curvefit {

// Whether Qt's message is the notice above.
bool IsRuntimeDirNotice(QtMsgType type, const QString& message);

// Whether Qt's message is the offscreen platform's notice that it has no
// window manager for a request (platform: the running platform's name).
bool IsOffscreenWindowNotice(QtMsgType type, const QString& message, const QString& platform);

// Installs the filter in front of the handler installed before (Qt's own,
// normally), which gets every message the filter lets through. Call it before
// QApplication is made. Gives that earlier handler back.
QtMessageHandler InstallQtMessageFilter();

}  // namespace curvefit
