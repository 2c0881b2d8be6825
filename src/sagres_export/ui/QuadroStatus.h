#pragma once

#include "sagres_export/ListaStatus.h"

#include <QIcon>
#include <QWidget>

class QTreeWidget;

/// A lista de status da janela de exportação (`lstStatus`) com a legenda dos estados embaixo.
class QuadroStatus : public QWidget, public IVisaoStatus
{
    Q_OBJECT
public:
    explicit QuadroStatus(ListaStatus& lista, QWidget* parent = nullptr);
    ~QuadroStatus() override;

    QTreeWidget* lstStatus;

    /// Imagem de `imgStatus`: os códigos 0 a 3 e, no índice 4, "Não Gerado".
    static QIcon imgStatus(int indice);

    void statusIncluido(int linha) override;
    void statusAlterado(int linha) override;
    void statusLimpo() override;

public slots:
    void lstStatusDblClick();

private:
    void mostraLinha(int linha);

    ListaStatus& m_lista;
};
