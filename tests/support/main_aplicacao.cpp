#include "platform/ui/Aplicacao.h"

#include <gtest/gtest.h>

// Os testes do programa inteiro rodam na aplicação do programa: uma exceção que escapa de uma janela
// vira a caixa de erro que o usuário veria (e que o teste grava), não o fim do teste.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Aplicacao app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VOR-ER"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
