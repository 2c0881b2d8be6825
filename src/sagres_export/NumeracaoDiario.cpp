#include "sagres_export/NumeracaoDiario.h"

#include "platform/db/Comando.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Transacao.h"
#include "sagres_export/SqlArquivos21a34.h"

#include <optional>

namespace {

// A chave de um lançamento: tipo, data, evento e chave, nulo igual a nulo.
struct ChaveLancamento
{
    Valor tipo, data, evento, chave;
    friend bool operator==(const ChaveLancamento&, const ChaveLancamento&) = default;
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
    QString mensagem = lote.mensagem.simplified();
    if (!mensagem.isEmpty())
        erro += QStringLiteral(": ") + mensagem;
    return erro;
}

NumeracaoDiario::Resultado NumeracaoDiario::numera(const QDate& inicio, const QDate& fim,
                                                   const Acompanhamento& acompanhamento)
{
    Resultado resultado;
    const Dataset linhas = m_conexao.consulta(QString::fromUtf8(sql21a34::kLinhasANumerar),
                                              {Valor(inicio), Valor(fim.addDays(1))});
    resultado.linhas = linhas.quantidade();

    const int cSequencia = linhas.exigeCampo(QStringLiteral("SEQUENCIA"));
    const int cTipo = linhas.exigeCampo(QStringLiteral("TIPO"));
    const int cData = linhas.exigeCampo(QStringLiteral("DATAE"));
    const int cEvento = linhas.exigeCampo(QStringLiteral("EVENTO"));
    const int cChave = linhas.exigeCampo(QStringLiteral("CHAVE"));

    db::Comando proximoNumero(m_conexao, QString::fromUtf8(sql21a34::kProximoNumero));
    db::Comando gravaNumero(m_conexao, QString::fromUtf8(sql21a34::kGravaNumero));
    std::optional<ChaveLancamento> anterior;
    int numero = 0;
    std::vector<Linha> lote;
    for (int i = 0; i < linhas.quantidade(); ++i) {
        ChaveLancamento atual{linhas.valor(i, cTipo), linhas.valor(i, cData), linhas.valor(i, cEvento),
                              linhas.valor(i, cChave)};
        if (!anterior || !(*anterior == atual)) {
            // Troca de lançamento: o lote só fecha aqui, para nenhum lançamento ficar dividido.
            if (static_cast<int>(lote.size()) >= m_linhasPorLote) {
                grava(gravaNumero, lote, resultado, acompanhamento);
                lote.clear();
            }
            const Dataset cod = proximoNumero.abre();
            numero = static_cast<int>(cod.valor(0, cod.exigeCampo(QStringLiteral("COD"))).inteiro());
            ++resultado.lancamentos;
            anterior = std::move(atual);
        }
        lote.push_back({linhas.valor(i, cSequencia).inteiro(), numero});
        if (acompanhamento.progresso)
            acompanhamento.progresso(i + 1, resultado.linhas);
    }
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
            gravaNumero.defineTodos({Valor(l.numero), Valor(l.sequencia)});
            if (gravaNumero.executa() != 1)
                throw LinhaJaNumerada{};
        }
        tr.commit();
        resultado.linhasGravadas += static_cast<int>(lote.size());
        ++resultado.lotesGravados;
    } catch (const db::ErroBanco& e) {
        resultado.recusados.push_back({lote.front().sequencia, e.mensagem()});
    } catch (const LinhaJaNumerada&) {
        resultado.recusados.push_back({lote.front().sequencia, QString()});
    }
}
