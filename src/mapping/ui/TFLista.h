#pragma once

#include "mapping/PesquisaLista.h"
#include "mapping/ui/JanelaLista.h"
#include "platform/ui/FilhosAntesDosDados.h"

class DatasetModel;

/// Seletor das listas do tribunal ("LISTA"). Quem chama define `LISTA`, o título `pNome`, a faixa
/// `lblStatus` e, se quiser, o filtro de código `edCodigo`; mostra-o por MostraModalFundo e, com o
/// resultado 1 e a lista não vazia, lê CODIGO do registro atual de `cdsDados()`.
class TFLista : public JanelaLista
{
    Q_OBJECT
public:
    explicit TFLista(QWidget* parent = nullptr);

    QString LISTA;

    Dataset& cdsDados() override { return m_pesquisa.cdsDados(); }

public slots:
    void BitPesquisarClick() override;
    void spHelpClick() override;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    PesquisaLista m_pesquisa;
    DatasetModel* m_modelo;

    // Por último: os filhos saem antes dos dados declarados acima.
    FilhosAntesDosDados m_filhosAntes{this};
};
