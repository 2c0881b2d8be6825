#include "sagres_export/NumeracaoDiario.h"

#include "platform/db/Comando.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Transacao.h"

#include <optional>

namespace {

// A chave de um lançamento: tipo, data, evento e chave, nulo igual a nulo.
struct ChaveLancamento
{
    Valor tipo, data, evento, chave;
};

// Uma atualização que não achou a linha sem número: outra execução a numerou depois da leitura.
struct LinhaJaNumerada
{
};

} // namespace

NumeracaoDiario::NumeracaoDiario(db::Conexao& conexao, int linhasPorLote)
    : m_conexao(conexao), m_linhasPorLote(linhasPorLote > 0 ? linhasPorLote : kLinhasPorLote)
{}

QString NumeracaoDiario::erroAchado(const LoteRecusado& lote)
{
    QString erro = QStringLiteral("NUMERACAO DOS LANCAMENTOS NAO GRAVADA");
    const QString mensagem =
        lote.concorrencia != db::Concorrencia::Nenhuma ? outroComOsLancamentos() : lote.mensagem.simplified();
    if (!mensagem.isEmpty())
        erro += QStringLiteral(": ") + mensagem;
    return erro;
}

NumeracaoDiario::Resultado NumeracaoDiario::numera(const QDate& inicio, const QDate& fim,
                                                   const Acompanhamento& acompanhamento)
{
    // As linhas a numerar, lidas uma vez: de cada uma só a SEQUENCIA e se ela começa um lançamento (o mês
    // de um município grande tem centenas de milhares de linhas).
    struct LinhaLida
    {
        qint64 sequencia;
        bool comecaLancamento;
    };
    std::vector<LinhaLida> lidas;
    {
        db::Comando leitura(m_conexao, QString::fromUtf8(sql::kLinhasANumerar));
        leitura.defineTodos({Valor(inicio), Valor(fim.addDays(1))});
        int cSequencia = -1, cTipo = -1, cData = -1, cEvento = -1, cChave = -1;
        std::optional<ChaveLancamento> anterior;
        leitura.percorre([&](const std::vector<Campo>& campos, const std::vector<Valor>& linha) {
            if (cSequencia < 0) {
                cSequencia = exigeCampo(campos, QStringLiteral("SEQUENCIA"));
                cTipo = exigeCampo(campos, QStringLiteral("TIPO"));
                cData = exigeCampo(campos, QStringLiteral("DATAE"));
                cEvento = exigeCampo(campos, QStringLiteral("EVENTO"));
                cChave = exigeCampo(campos, QStringLiteral("CHAVE"));
            }
            auto valor = [&linha](int c) -> const Valor& { return linha[static_cast<std::size_t>(c)]; };
            // A chave só é copiada quando muda (no começo de cada lançamento).
            const bool comeca =
                !anterior || !(anterior->tipo == valor(cTipo) && anterior->data == valor(cData) &&
                               anterior->evento == valor(cEvento) && anterior->chave == valor(cChave));
            if (comeca)
                anterior = ChaveLancamento{valor(cTipo), valor(cData), valor(cEvento), valor(cChave)};
            lidas.push_back({valor(cSequencia).inteiro(), comeca});
        });
    }

    Resultado resultado;
    resultado.linhas = static_cast<int>(lidas.size());
    db::Comando proximoNumero(m_conexao, QString::fromUtf8(sql::kProximoNumero));
    db::Comando gravaNumero(m_conexao, QString::fromUtf8(sql::kGravaNumero));
    // Os números de um lote saem do gerador numa transação só, confirmada antes de o lote ser gravado
    // (numa transação que já esteja aberta na conexão, sem abrir outra).
    std::optional<db::Transacao> sorteio;
    auto fechaSorteio = [&] {
        if (sorteio) {
            sorteio->commit();
            sorteio.reset();
        }
    };
    int numero = 0;
    std::vector<Linha> lote;
    for (int i = 0; i < resultado.linhas; ++i) {
        const LinhaLida& l = lidas[static_cast<std::size_t>(i)];
        if (l.comecaLancamento) {
            // Troca de lançamento: o lote só fecha aqui, para nenhum lançamento ficar dividido.
            if (static_cast<int>(lote.size()) >= m_linhasPorLote) {
                fechaSorteio();
                grava(gravaNumero, lote, resultado, acompanhamento);
                lote.clear();
            }
            if (!sorteio && !m_conexao.emTransacao())
                sorteio.emplace(m_conexao);
            proximoNumero.percorre(
                [&numero](const std::vector<Campo>& campos, const std::vector<Valor>& linha) {
                    numero = static_cast<int>(
                        linha[static_cast<std::size_t>(exigeCampo(campos, QStringLiteral("COD")))].inteiro());
                });
            ++resultado.lancamentos;
        }
        lote.push_back({l.sequencia, numero});
        if (acompanhamento.progresso)
            acompanhamento.progresso(i + 1, resultado.linhas);
    }
    fechaSorteio();
    if (!lote.empty()) {
        grava(gravaNumero, lote, resultado, acompanhamento);
    } else {
        // Sem linha a numerar a gravação final não tem o que confirmar, mas a janela de espera aparece
        // assim mesmo, como em toda gravação.
        if (acompanhamento.inicioGravacao)
            acompanhamento.inicioGravacao(0);
        if (acompanhamento.fimGravacao)
            acompanhamento.fimGravacao();
    }
    return resultado;
}

void NumeracaoDiario::grava(db::Comando& gravaNumero, const std::vector<Linha>& lote, Resultado& resultado,
                            const Acompanhamento& acompanhamento)
{
    if (acompanhamento.inicioGravacao)
        acompanhamento.inicioGravacao(static_cast<int>(lote.size()));
    // A janela de espera fecha em qualquer caso, também quando um erro segue adiante.
    struct FimGravacao
    {
        const Acompanhamento& a;
        ~FimGravacao()
        {
            if (a.fimGravacao)
                a.fimGravacao();
        }
    } fimGravacao{acompanhamento};

    try {
        db::Transacao tr(m_conexao);
        for (const Linha& l : lote) {
            gravaNumero.define(1, Valor(l.numero));
            gravaNumero.define(2, Valor(l.sequencia));
            if (gravaNumero.executa() != 1)
                throw LinhaJaNumerada{};
        }
        tr.commit();
        resultado.linhasGravadas += static_cast<int>(lote.size());
        ++resultado.lotesGravados;
    } catch (const db::ErroBanco& e) {
        resultado.recusados.push_back({lote.front().sequencia, e.mensagem(), db::concorrencia(e)});
    } catch (const LinhaJaNumerada&) {
        // Outra execução numerou a linha e confirmou: é o mesmo conflito que a espera pela trava encontra.
        resultado.recusados.push_back({lote.front().sequencia, QString(), db::Concorrencia::Conflito});
    }
}
