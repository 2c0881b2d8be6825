#pragma once

#include "mapping/ui/TFrmLicitacao.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QTabWidget>
#include <QTableView>

/// Abre a licitação `numero` como o usuário a escolhe: todas as entidades na lista, a aba da lista à vista
/// e o duplo clique na linha dela. Falso (e nada aberto) se a lista não a tem.
inline bool abreLicitacao(TFrmLicitacao& janela, const QString& numero)
{
    janela.cboEntidade->setCurrentIndex(0);
    emit janela.cboEntidade->activated(0); // TODAS
    janela.PG->setCurrentIndex(1);
    const QAbstractItemModel* modelo = janela.DBGrid1->model();
    for (int i = 0; i < modelo->rowCount(); ++i) {
        if (modelo->index(i, 0).data().toString() == numero) {
            janela.DBGrid1->setCurrentIndex(modelo->index(i, 0));
            janela.DBGrid1DblClick();
            return true;
        }
    }
    return false;
}
