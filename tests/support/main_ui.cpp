#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Os testes de janelas rodam sem tela, também quando a compilação os lista (gtest_discover_tests).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
