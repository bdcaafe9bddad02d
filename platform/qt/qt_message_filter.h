// Qt's messages on standard error, less the one notice that reports no
// fault: "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to ...". That
// is the normal case as root, in containers and in CI, and Qt then makes and
// uses a private folder of its own; a clean run must say nothing on standard
// error. Nor, on the offscreen platform that the batch runner and the tests
// use, its "This plugin does not support raise()" and the like when a second
// window (the fit report) is shown: that platform has no window manager to
// ask, which is no fault either. In the batch runner only, QLineEdit's
// notice that a selection was asked to start outside the text: the runner's
// "select" passes on whatever START a script gives, and QLineEdit ignores
// such a call, as a script expects. Every other message, Qt's complaints
// about the runtime folder included, goes on unchanged.
#pragma once

#include <QString>
#include <QtGlobal>

namespace curvefit {

// Whether Qt's message is the notice above.
bool IsRuntimeDirNotice(QtMsgType type, const QString& message);

// Whether Qt's message is the offscreen platform's notice that it has no
// window manager for a request (platform: the running platform's name).
bool IsOffscreenWindowNotice(QtMsgType type, const QString& message, const QString& platform);

// Whether Qt's message is QLineEdit's notice of a selection that starts
// outside the text ("QLineEdit::setSelection: Invalid start position (99)").
bool IsInvalidSelectionNotice(QtMsgType type, const QString& message);

// The notices dropped: those of every program, or those and the ones the
// batch runner provokes.
enum class QtMessageFilter { Program, BatchRunner };

// Installs the filter in front of the handler installed before (Qt's own,
// normally), which gets every message the filter lets through. Call it before
// QApplication is made. Gives that earlier handler back.
QtMessageHandler InstallQtMessageFilter(QtMessageFilter filter = QtMessageFilter::Program);

}  // namespace curvefit
