#pragma once

#include <QApplication>

/// Aplicação com o tratador padrão de erros: uma exceção que escapa de um tratador de evento vira uma
/// caixa de erro com o seu texto (título: o nome da aplicação) e o programa segue.
class Aplicacao : public QApplication
{
    Q_OBJECT
public:
    Aplicacao(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receptor, QEvent* evento) override;
};
