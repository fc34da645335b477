// The window behaviour suite on the Qt windows.

#include "AnswerDerivation.h"
#include "Application.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests at build time needs a platform too: the offscreen one, unless told.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    zeltir::startAnswerDerivation();
    zeltir::prepareApplication();
    return RUN_ALL_TESTS();
}
