#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Os testes rodam sem tela, também quando o CMake lista os casos durante a compilação.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
