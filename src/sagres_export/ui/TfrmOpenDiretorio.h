#pragma once

#include <QDialog>

class QFileSystemModel;
class QLabel;
class QPushButton;
class QStatusBar;
class QTreeView;

/// Escolha da pasta que recebe os arquivos do SAGRES: árvore das pastas do sistema de arquivos, com
/// criação e remoção de pastas. Com o resultado 1, `DiretorioSelecionado` é a pasta escolhida,
/// terminada pelo separador.
class TfrmOpenDiretorio : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmOpenDiretorio(QWidget* parent = nullptr);

    /// Vazio até o usuário confirmar uma pasta.
    QString DiretorioSelecionado;

    QPushButton* BitNovaPasta;
    QPushButton* BitDeletePasta;
    QTreeView* RzShellTree1;
    QPushButton* BitOk;
    QPushButton* BitCancelar;
    QStatusBar* RzStatusBar1;

    /// A seleção atual (o texto da barra de estado): vazia ou uma pasta terminada por "/" ou "\".
    QString selecao() const;
    /// Leva a árvore à pasta, como se o usuário a tivesse escolhido.
    void selecionaPasta(const QString& pasta);
    /// Cria a pasta `nome` sob a seleção, ou avisa que ela já existe. Pede uma pasta escolhida e um nome
    /// simples (sem separador, nem "." nem "..").
    void criaPasta(const QString& nome);

public slots:
    void RzShellTree1Change();
    void BitNovaPastaClick();
    void BitDeletePastaClick();
    void BitOkClick();
    void BitCancelarClick();

private:
    QFileSystemModel* m_modelo;
    QLabel* m_selecao;
};
