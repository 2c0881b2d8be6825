#pragma once

// Cliente mínimo para medições: roda os comandos que a camada de banco registrou sem nada do que ela faz
// em volta (nenhuma linha guardada, nenhum valor convertido).

#include "medicao/RegistroComandos.h"
#include "platform/db/Credenciais.h"

#include <QString>

#include <memory>
#include <vector>

namespace medicao {

/// Cliente mínimo: roda execuções registradas com cada SQL preparado uma vez por conexão, os valores
/// ligados, todas as linhas lidas para um buffer e nenhuma decodificada. As conexões e as transações
/// (read committed) repetem as registradas: uma conexão para cada conexão registrada; uma execução que
/// rodou na sua própria transação roda numa e a confirma; as que rodaram numa transação explícita rodam
/// juntas numa só, confirmada quando chega uma execução de outra na mesma conexão. O primeiro erro
/// desfaz as abertas.
class ClienteCru
{
public:
    explicit ClienteCru(db::Credenciais credenciais = db::Credenciais::doAmbiente(),
                        QString charset = QStringLiteral("WIN1252"));
    ~ClienteCru();
    ClienteCru(const ClienteCru&) = delete;
    ClienteCru& operator=(const ClienteCru&) = delete;

    struct Totais
    {
        qint64 execucoes = 0;
        qint64 linhas = 0;
    };
    /// Roda as execuções na ordem dada e, com `confirma`, confirma a transação ao fim (sem ele, a rodada
    /// seguinte continua na mesma transação). Lança ErroBanco no primeiro erro.
    Totais roda(const std::vector<ExecucaoRegistrada>& execucoes, bool confirma = true);

private:
    struct Estado;
    std::unique_ptr<Estado> m_estado;
};

/// Liga ou desliga, para comparar, a limpeza dos registradores vetoriais antes de cada chamada ao motor (na
/// camada de banco e no cliente cru); ligada de início quando o processador tem AVX. Devolve se estava
/// ligada. Sem AVX ela fica desligada.
bool limpaRegistradoresVetoriais(bool ligada);

} // namespace medicao
