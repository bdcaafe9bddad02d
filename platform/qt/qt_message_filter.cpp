#include "platform/qt/qt_message_filter.h"

namespace curvefit {

namespace {

QtMessageHandler NextHandler = nullptr;

void FilterMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (IsRuntimeDirNotice(type, message)) return;
    if (NextHandler) NextHandler(type, context, message);
}

}  // namespace

bool IsRuntimeDirNotice(QtMsgType type, const QString& message) {
    return type == QtWarningMsg &&
           message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to "));
}

QtMessageHandler InstallQtMessageFilter() {
    const QtMessageHandler previous = qInstallMessageHandler(FilterMessage);
    if (previous != FilterMessage) NextHandler = previous;  // installed twice: keep the chain
    return NextHandler;
}

}  // namespace curvefit
