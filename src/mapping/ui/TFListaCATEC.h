#pragma once

#include "mapping/PesquisaCatec.h"
#include "mapping/ui/JanelaLista.h"
#include "platform/ui/FilhosAntesDosDados.h"

class DatasetModel;

/// Seletor dos subelementos do tribunal de um elemento ("LISTA"). Quem chama define `ELEMENTO`,
/// `DESDOBRO`, o título `pNome` e a faixa `lblStatus`; com o resultado 1 e a lista não vazia, lê SUB e
/// DESCRICAO do registro atual de `cdsDados()`.
class TFListaCATEC : public JanelaLista
{
    Q_OBJECT
public:
    explicit TFListaCATEC(QWidget* parent = nullptr);
    ~TFListaCATEC() override;

    QString ELEMENTO;
    QString DESDOBRO;

    Dataset& cdsDados() override { return m_pesquisa.cdsDados(); }

public slots:
    void BitPesquisarClick() override;
    void spHelpClick() override;
    void DBGrid1TitleClick(int coluna);

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void mostraLinhas();

    PesquisaCatec m_pesquisa;
    DatasetModel* m_modelo;

    // Por último: os filhos saem antes dos dados declarados acima.
    FilhosAntesDosDados m_filhosAntes{this};
};
