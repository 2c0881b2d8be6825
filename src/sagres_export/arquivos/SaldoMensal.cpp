#include "sagres_export/arquivos/SaldoMensal.h"

#include "sagres_export/RegistroSagres.h"

namespace {

// O total do caixa vem com a conta "0" (doze zeros).
constexpr CampoSagres kLeiaute[] = {
    sagres::zeros(),
    sagres::N("CONTA", 12),
    sagres::V("VALOR"),
    sagres::zeros(),
};
static_assert(sagres::valido(kLeiaute) && sagres::largura(kLeiaute) == 40);

} // namespace

SaldoMensal::SaldoMensal()
    : GeradorArquivo({.arquivo = "SaldoMensal.txt", .titulo = u"32. SALDOMENSAL", .leiaute = kLeiaute})
{}

// A conta e o exercício entram ligados: uma conta com apóstrofo tem o seu registro como as outras.
std::vector<Valor> SaldoMensal::parametros(const Valor& conta, const ContextoExecucao& c) const
{
    const int ano = c.ano().toInt();
    return {conta, c.inicio(), c.fim(), c.fim(), c.fim(), ano, ano};
}

ConsultaSql SaldoMensal::consulta(QuadroGerador& q)
{
    m_entidade = q.contexto().entidade();
    return sql::kContasBancarias.consulta(m_entidade);
}

void SaldoMensal::prepara(QuadroGerador& q)
{
    m_banco.emplace(q.contexto().conexao(), sql::kSaldoMensalBanco.texto());
}

void SaldoMensal::linha(LinhaGerador& l)
{
    // Sem movimento o valor é zero, e a conta tem o seu registro.
    m_banco->defineTodos(parametros(l.campo("CONTA"), l.contexto()));
    l.define("VALOR", m_banco->abre().campo(QStringLiteral("VALOR")).decimal());
}

void SaldoMensal::conclui(QuadroGerador& q)
{
    m_banco.reset();
    // Sem conta bancária o arquivo fica vazio, sem o total do caixa.
    if (q.linhasLidas() == 0)
        return;
    const ContextoExecucao& c = q.contexto();
    const ConsultaSql contasCaixa = sql::kContasCaixa.consulta(m_entidade);
    Dataset caixas = c.conexao().consulta(contasCaixa.sql, contasCaixa.valores);
    if (caixas.vazio())
        return;
    db::Comando valor(c.conexao(), sql::kSaldoMensalCaixa.texto());
    Decimal total(0, 2);
    for (caixas.primeiro(); !caixas.fim(); caixas.proximo()) {
        valor.defineTodos(parametros(caixas.campo(QStringLiteral("CONTA")), c));
        total = total + valor.abre().campo(QStringLiteral("VALOR")).decimal();
    }
    RegistroSagres registro(kLeiaute);
    registro.define("CONTA", QStringLiteral("0")).define("VALOR", total);
    q.escreve(registro);
}
