// Window tests on the window system the environment names (QT_QPA_PLATFORM), not the offscreen one.
#include "support/private_home.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    const QTemporaryDir home;
    vkm::test::usePrivateHome(home);
    qputenv("QT_FONT_DPI", "96");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vkm4207x-editor-tests"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
