#pragma once

#include "platform/base/Valor.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <vector>

class Dataset;
class EditaDataNula;
class EditaValor;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

/// Índice do item de uma lista fixa que mostra o valor gravado: o item igual a ele ou, num campo de texto
/// de `tamanho` caracteres, o item que a gravação cortou nesse tamanho; -1 quando nenhum.
int itemDoValorGravado(const QStringList& itens, const QString& valor, int tamanho);

/// Liga controles de edição aos campos do registro atual de um dataset (os controles de dados da
/// plataforma). O que o usuário digita vai ao dataset na hora (pondo o registro em edição), menos a data,
/// que vai quando a edição termina; os textos ficam na forma composta e recusam o caractere que a base
/// não guarda (digitacao::protegeTexto). atualiza()
/// mostra o registro atual; sem dataset ou sem registro os controles ficam vazios. Cada controle ligado
/// recebe a propriedade "campo" com o nome do campo.
class ControlesDataset : public QObject
{
    Q_OBJECT
public:
    explicit ControlesDataset(QObject* parent = nullptr);

    /// Dataset dos controles (nulo: fechado) e atualização dos controles.
    void defineDataset(Dataset* dataset);
    Dataset* dataset() const { return m_dataset; }

    /// Texto ou número inteiro; com máscara, os brancos da máscara são gravados como espaços e um texto
    /// sem nada digitado é nulo. O tamanho do texto fica limitado ao do campo.
    void ligaTexto(QLineEdit* edit, const QString& campo);
    void ligaMemo(QPlainTextEdit* memo, const QString& campo);
    /// Lista fixa de itens; um valor gravado fora dela continua aparecendo (como item extra).
    void ligaLista(QComboBox* lista, const QString& campo, const QStringList& itens);
    void ligaData(EditaDataNula* edit, const QString& campo);
    void ligaValor(EditaValor* edit, const QString& campo);

    /// Mostra nos controles o registro atual.
    void atualiza();

signals:
    /// Número digitado que o campo recusa (a mensagem em português, com o nome do campo).
    void erroEdicao(const QString& mensagem);

private:
    enum class Tipo
    {
        Texto,
        Memo,
        Lista,
        Data,
        Valor
    };
    struct Ligacao
    {
        Tipo tipo;
        QPointer<QWidget> controle;
        QString campo;
        QStringList itens;
        Valor mostrado; // o valor do registro quando foi mostrado
    };
    void grava(const Ligacao& ligacao);
    void mostra(Ligacao& ligacao);
    bool temRegistro() const;

    Dataset* m_dataset = nullptr;
    std::vector<Ligacao> m_ligacoes;
    bool m_atualizando = false;
};
