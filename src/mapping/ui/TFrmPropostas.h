#pragma once

#include "mapping/PropostasLicitacao.h"
#include "mapping/ui/JanelaLinhasLicitacao.h"
#include "platform/ui/FilhosAntesDosDados.h"

#include <memory>

/// Cadastro das propostas de uma licitação: uma linha por participante, com valor e situação.
class TFrmPropostas : public JanelaLinhasLicitacao
{
    Q_OBJECT
public:
    explicit TFrmPropostas(QWidget* owner = nullptr);
    ~TFrmPropostas() override;

    /// A lógica da janela (existe depois que ela foi mostrada).
    PropostasLicitacao* logica() const { return m_logica.get(); }

protected:
    DatasetModel* abre(const ChaveLicitacao& chave) override;
    void salva() override;

private:
    std::unique_ptr<PropostasLicitacao> m_logica;

    // Por último: os filhos saem antes dos dados declarados acima.
    FilhosAntesDosDados m_filhosAntes{this};
};

extern TFrmPropostas* FrmPropostas;
