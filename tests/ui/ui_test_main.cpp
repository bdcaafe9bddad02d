// The widget tests need one QApplication for the whole run.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/convert.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Numbers in these tests are written with a point.
    curvefit::SetDecimalSeparator('.');
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
