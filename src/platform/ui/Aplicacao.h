#pragma once

#include <QApplication>

/// Aplicação com o tratador padrão de erros: uma exceção que escapa de um tratador de evento vira uma
/// caixa de erro com o seu texto (título: o nome da aplicação) e o programa segue. As regras de teclado
/// de TecladoAplicacao valem em todas as janelas.
class Aplicacao : public QApplication
{
    Q_OBJECT
public:
    /// Português do Brasil seja qual for a língua da máquina: as traduções do Qt, o locale padrão e o
    /// "do sistema" que os diálogos do Qt usam (datas da lista de arquivos).
    Aplicacao(int& argc, char** argv);

    bool notify(QObject* receptor, QEvent* evento) override;
};

/// Carrega a tradução do Qt para o português do Brasil (qtbase_pt_BR, da pasta de traduções do Qt) e o
/// complemento com os textos que ela ainda não tem. Falso quando ela não está instalada.
bool instalaTraducaoQt(QCoreApplication* app);
