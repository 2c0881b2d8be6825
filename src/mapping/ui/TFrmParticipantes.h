#pragma once

#include "mapping/ParticipantesLicitacao.h"
#include "mapping/ui/JanelaLinhasLicitacao.h"
#include "platform/ui/FilhosAntesDosDados.h"

#include <memory>

/// Lista de participantes de uma licitação: F2 escolhe o fornecedor da linha, F8 exclui a linha.
class TFrmParticipantes : public JanelaLinhasLicitacao
{
    Q_OBJECT
public:
    explicit TFrmParticipantes(QWidget* owner = nullptr);
    ~TFrmParticipantes() override;

    /// A lógica da janela (existe depois que ela foi mostrada).
    ParticipantesLicitacao* logica() const { return m_logica.get(); }

public slots:
    void GridProKeyDown(int tecla, Qt::KeyboardModifiers modificadores);

protected:
    DatasetModel* abre(const ChaveLicitacao& chave) override;
    void salva() override;

private:
    std::unique_ptr<ParticipantesLicitacao> m_logica;

    // Por último: os filhos saem antes dos dados declarados acima.
    FilhosAntesDosDados m_filhosAntes{this};
};

extern TFrmParticipantes* FrmParticipantes;
