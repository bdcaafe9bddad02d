/*
 * Installs one process-wide Qt message handler that drops a few known harmless notices and passes
 * every other message to the handler that was installed before it. The notices are matched by
 * message type and text prefix, and one of them also by the platform name. The dropped set is
 * chosen by the Filter value stored at install time.
 */
#include "platform/qt/qt_message_filter.h"

#include <QGuiApplication>

namespace curvefit {

namespace {

// The handler found when the filter was first installed; messages that get through go there, and
// they go nowhere if it is null.
QtMessageHandler NextHandler = nullptr;
QtMessageFilter Filter = QtMessageFilter::Program;

void FilterMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (IsRuntimeDirNotice(type, message)) return;
    if (IsOffscreenWindowNotice(type, message, QGuiApplication::platformName())) return;
    if (Filter == QtMessageFilter::BatchRunner && IsInvalidSelectionNotice(type, message)) return;
    if (NextHandler) NextHandler(type, context, message);
}

}  // namespace

bool IsRuntimeDirNotice(QtMsgType type, const QString& message) {
    return type == QtWarningMsg &&
           message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to "));
}

bool IsOffscreenWindowNotice(QtMsgType type, const QString& message, const QString& platform) {
    return type == QtWarningMsg && platform == QLatin1String("offscreen") &&
           message.startsWith(QLatin1String("This plugin does not support ")) &&
           message.endsWith(QLatin1String("()"));
}

bool IsInvalidSelectionNotice(QtMsgType type, const QString& message) {
    return type == QtWarningMsg &&
           message.startsWith(QLatin1String("QLineEdit::setSelection: Invalid start position ("));
}

QtMessageHandler InstallQtMessageFilter(QtMessageFilter filter) {
    Filter = filter;
    const QtMessageHandler previous = qInstallMessageHandler(FilterMessage);
    // On a second install qInstallMessageHandler returns FilterMessage itself, and keeping that
    // would make the filter call itself for every message; the first saved handler is kept
    // instead.
    if (previous != FilterMessage) NextHandler = previous;  // installed twice: keep the chain
    return NextHandler;
}

}  // namespace curvefit
