#include <gtest/gtest.h>

#include <QGuiApplication>

// The suite needs a Qt application (fonts) but no display and no
// printer: it runs offscreen and asks a print server that does not exist.
int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("CUPS_SERVER", "/nonexistent");
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
