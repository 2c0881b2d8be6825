#include "sagres_export/arquivos/RelacionamentoReceitaExtra.h"

#include "mapping/TabelaTce.h"
#include "platform/db/Conexao.h"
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
    QStringLiteral("INFORME NO MODULO ATUAL MENU CADASTRO AUXILIARES, 09. RELACIONAMENTO DE RECEITA EXTRA");

} // namespace

RelacionamentoReceitaExtra::RelacionamentoReceitaExtra()
    : GeradorArquivo({.arquivo = "RelacionamentoReceitaExtra.txt",
                      .titulo = u"10. RELACIONAMENTO RECEITA EXTRA",
                      .seq = 9,
                      .tipo = u"RELACIONAMENTO RECEITA EXTRA",
                      .leiaute = kLeiaute})
{}

bool RelacionamentoReceitaExtra::recusa(QuadroGerador& q)
{
    return RecusaSemRelacionamento(
        q, {sql8a14::kSemRelacionamentoReceitaExtra.monta(q.contexto().entidade(u"RECDIS")), {}},
        kAssuntoReceitaExtra, kSolucao);
}

ConsultaSql RelacionamentoReceitaExtra::consulta(QuadroGerador& q)
{
    return {sql8a14::kRelacionamentoReceitaExtra.monta(q.contexto().entidade(u"B")), {}};
}

void RelacionamentoReceitaExtra::prepara(QuadroGerador& q)
{
    m_lista = q.tabelaTce(tabelatce::kReceitaExtra);
    m_fichaSemConta.reset();
}

void RelacionamentoReceitaExtra::linha(LinhaGerador& l)
{
    if (l.texto("EXP_TCE") != u"S") {
        l.naoEscreve();
        return;
    }
    // A chave dos achados do código é a conta do tribunal da linha (vazia quando ela não tem conta).
    const QString BALCO_TCE = l.texto("BALCO_TCE").trimmed();
    const QString COD_TCE = l.texto("COD_TCE");
    if (BALCO_TCE.isEmpty()) {
        if (!m_fichaSemConta) {
            const Dataset fichas =
                l.contexto().conexao().consulta(sql8a14::kFichaSemContaReceitaExtra.texto());
            m_fichaSemConta = fichas.vazio() ? QString() : fichas.texto(QStringLiteral("FICHA"));
        }
        l.achado(*m_fichaSemConta, QStringLiteral("CODIGO DA CONTA CONTABIL INVALIDO"), kSolucao);
    }
    if (COD_TCE.isEmpty())
        l.achado(BALCO_TCE, QStringLiteral("CODIGO DA RECEITA EXTRA INVALIDO"), kSolucao);
    else if (m_lista && !tabelatce::temCodigo(*m_lista, SoNumeros(COD_TCE)))
        l.achado(BALCO_TCE, QStringLiteral("CODIGO RELACIONADO DA RECEITA INVALIDO"), kSolucao);
}

void RelacionamentoReceitaExtra::conclui(QuadroGerador&)
{
    m_lista.reset();
    m_fichaSemConta.reset();
}
