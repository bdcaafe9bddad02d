// Qt's notice that XDG_RUNTIME_DIR is not set is dropped; every other
// message, the runtime folder's real faults first of all, goes on.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "platform/qt/qt_message_filter.h"

namespace curvefit {
namespace {

// A plain function cannot capture, so Record appends to this global; the fixture clears it before
// each test.
QStringList Received;

void Record(QtMsgType, const QMessageLogContext&, const QString& message) { Received << message; }

class QtMessageFilterTest : public ::testing::Test {
protected:
    // The filter goes in front of a recorder, which stands for Qt's handler.
    QtMessageFilterTest() {
        Received.clear();
        // The recorder goes in first and the filter after it, so the filter sits in front of it;
        // Original keeps the earlier handler.
        Original = qInstallMessageHandler(Record);
        InstallQtMessageFilter();
    }
    // Puts back the handler from before the test, taking both the filter and the recorder out.
    ~QtMessageFilterTest() override { qInstallMessageHandler(Original); }

    QtMessageHandler Original = nullptr;
};

TEST_F(QtMessageFilterTest, DropsOnlyTheNoticeOfAnUnsetRuntimeDir) {
    const char* const passed[] = {
        "QStandardPaths: wrong permissions on runtime directory /tmp/x, 0755 instead of 0700",
        "QStandardPaths: runtime directory '/run/user/0' is not owned by UID 0, but a directory "
        "permissions 0700 owned by UID 1000 GID 1000",
        "QStandardPaths: error creating runtime directory '/tmp/runtime-root': Permission denied",
        "QPainter::begin: Paint device returned engine == 0, type: 2",
        "XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'",
    };
    // Only this text with the "QStandardPaths: " prefix is dropped; the same words without the
    // prefix, last in passed, still arrive.
    qWarning("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'");
    for (const char* text : passed) qWarning("%s", text);
    QStringList expected;
    for (const char* text : passed) expected << QString::fromUtf8(text);
    EXPECT_EQ(Received, expected);
}

TEST_F(QtMessageFilterTest, TheSameTextAsAnotherKindOfMessageGoesOn) {
    // The same text as a critical message arrives, because only the warning is dropped.
    qCritical("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'");
    EXPECT_EQ(Received.size(), 1);
}

TEST(OffscreenWindowNoticeTest, OnlyTheOffscreenPlatformsMissingWindowManagerIsDropped) {
    const QString offscreen = QStringLiteral("offscreen");
    // A notice is dropped only when all three hold: a warning, the offscreen platform, and one of
    // the two texts; changing any one of them keeps it.
    EXPECT_TRUE(IsOffscreenWindowNotice(QtWarningMsg, "This plugin does not support raise()", offscreen));
    EXPECT_TRUE(IsOffscreenWindowNotice(QtWarningMsg, "This plugin does not support propagateSizeHints()",
                                        offscreen));
    EXPECT_FALSE(IsOffscreenWindowNotice(QtWarningMsg, "This plugin does not support raise()",
                                         QStringLiteral("xcb")));
    EXPECT_FALSE(IsOffscreenWindowNotice(QtCriticalMsg, "This plugin does not support raise()", offscreen));
    EXPECT_FALSE(IsOffscreenWindowNotice(QtWarningMsg, "This plugin does not support OpenGL", offscreen));
}

// The batch runner's "select" may ask for a selection outside the text;
// only there, and only that notice, is dropped.
TEST_F(QtMessageFilterTest, TheRunnersInvalidSelectionNoticeIsDroppedInTheRunnerOnly) {
    const char* notice = "QLineEdit::setSelection: Invalid start position (99)";
    qWarning("%s", notice);
    // Traced: the notice above arrives (1); in runner mode the notice is dropped, "something else"
    // arrives (2), the critical notice arrives (3), and the runtime notice is dropped; after the
    // plain install the notice arrives again (4).
    InstallQtMessageFilter(QtMessageFilter::BatchRunner);
    qWarning("%s", notice);
    qWarning("QLineEdit::setSelection: something else");
    qCritical("%s", notice);
    qWarning("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'");
    InstallQtMessageFilter();
    qWarning("%s", notice);
    EXPECT_EQ(Received, (QStringList{notice, "QLineEdit::setSelection: something else", notice, notice}));
}

TEST_F(QtMessageFilterTest, InstallingTwiceKeepsTheChain) {
    // After a second install, "a real fault" arrives exactly once, so the recorder is still at the
    // end of the chain and nothing is doubled.
    InstallQtMessageFilter();
    qWarning("a real fault");
    qWarning("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'");
    EXPECT_EQ(Received, QStringList{"a real fault"});
}

}  // namespace
}  // namespace curvefit
