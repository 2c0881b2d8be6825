#pragma once

#include "sagres_export/GeradorSagres.h"

/// Arquivos 39 a 41 (Licitacao.txt, Participantes.txt e Propostas.txt): as licitações do mês, os seus
/// participantes e as suas propostas, um arquivo depois do outro, cada um com o seu quadro (linha de
/// status, progresso e cancelamento). A origem é escolhida uma vez por execução por [PCEPB] LICITACAO:
/// o cadastro de licitações do módulo ("1") ou as tabelas da contabilidade, cujo número de licitação
/// guarda um só ano para os três arquivos.
class Licitacao : public GeradorSagres
{
public:
    void executa(ContextoExecucao& contexto) override;
    QString arquivo() const override;
};
