#include "sagres_export/arquivos/RelacionamentoDespesaExtra.h"

#include "mapping/TabelaTce.h"
#include "sagres_export/FuncoesTce.h"
#include "sagres_export/RegrasArquivos8a14.h"
#include "sagres_export/SqlArquivos8a14.h"
#include "sagres_export/VerificacaoRelacionamento.h"

namespace {

constexpr CampoSagres kLeiaute[] = {
    sagres::zeros(),
    sagres::Z("BALCO_TCE", 25),
    sagres::N("COD_TCE", 8),
    sagres::zeros(),
};
static_assert(sagres::valido(kLeiaute) && sagres::largura(kLeiaute) == 45);

const QString kSolucao =
    QStringLiteral("INFORME NO MODULO ATUAL MENU CADASTRO AUXILIARES, 10. RELACIONAMENTO DE DESPESA EXTRA");

} // namespace

RelacionamentoDespesaExtra::RelacionamentoDespesaExtra()
    : GeradorArquivo({.arquivo = "RelacionamentoDespesaExtra.txt",
                      .titulo = u"11. RELACIONAMENTO DESPESA EXTRA",
                      .seq = 10,
                      .tipo = u"RELACIONAMENTO DESPESA EXTRA",
                      .leiaute = kLeiaute})
{}

bool RelacionamentoDespesaExtra::recusa(QuadroGerador& q)
{
    return RecusaSemRelacionamento(
        q, {sql8a14::kSemRelacionamentoDespesaExtra.monta(q.contexto().entidade(u"DESDIS")), {}},
        kAssuntoDespesaExtra, kSolucao);
}

ConsultaSql RelacionamentoDespesaExtra::consulta(QuadroGerador& q)
{
    return {sql8a14::kRelacionamentoDespesaExtra.monta(q.contexto().entidade(u"B")), {}};
}

void RelacionamentoDespesaExtra::prepara(QuadroGerador& q)
{
    m_lista = q.tabelaTce(tabelatce::kDespesaExtra);
}

void RelacionamentoDespesaExtra::linha(LinhaGerador& l)
{
    if (l.texto("EXP_TCE") != u"S") {
        l.naoEscreve();
        return;
    }
    // A chave dos achados do código é a conta do tribunal da linha (vazia quando ela não tem conta).
    const QString BALCO_TCE = l.texto("BALCO_TCE").trimmed();
    const QString COD_TCE = l.texto("COD_TCE");
    if (BALCO_TCE.isEmpty())
        l.achado(QString(), QStringLiteral("CODIGO DA CONTA CONTABIL INVALIDO"), kSolucao);
    if (COD_TCE.isEmpty())
        l.achado(BALCO_TCE, QStringLiteral("CODIGO DA DESPESA EXTRA INVALIDO"), kSolucao);
    else if (m_lista && !tabelatce::temCodigo(*m_lista, SoNumeros(COD_TCE)))
        l.achado(BALCO_TCE, QStringLiteral("CODIGO RELACIONADO DA DESPESA INVALIDO"), kSolucao);
}

void RelacionamentoDespesaExtra::conclui(QuadroGerador&)
{
    m_lista.reset();
}
