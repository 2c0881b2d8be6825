#include "sagres_export/arquivos/RelacionamentoReceitaOrcamentaria.h"

#include "mapping/TabelaTce.h"
#include "sagres_export/FuncoesTce.h"
#include "sagres_export/RegrasArquivos8a14.h"
#include "sagres_export/SqlArquivos8a14.h"
#include "sagres_export/VerificacaoRelacionamento.h"

namespace {

constexpr CampoSagres kLeiaute[] = {
    sagres::zeros(),
    sagres::ABruto("CODIGO", 9),
    sagres::ABruto("NOME", 80),
    sagres::ABruto("CODIGO_TCE", 9),
    sagres::Z("CONTA", 25),
    sagres::zeros(),
};
static_assert(sagres::valido(kLeiaute) && sagres::largura(kLeiaute) == 135);

const QString kSolucao = QStringLiteral(
    "INFORME NO MODULO ATUAL MENU CADASTRO AUXILIARES, 11. RELACIONAMENTO RECEITA ORÇAMENTÁRIA");

} // namespace

RelacionamentoReceitaOrcamentaria::RelacionamentoReceitaOrcamentaria()
    : GeradorArquivo({.arquivo = "RelacionamentoReceitaOrcamentaria.txt",
                      .titulo = u"9. RELACIONAMENTO RECEITA ORÇAMENTÁRIA",
                      .seq = 8,
                      .tipo = u"RELACIONAMENTO RECEITA ORÇAMENTÁRIA",
                      .leiaute = kLeiaute})
{}

bool RelacionamentoReceitaOrcamentaria::recusa(QuadroGerador& q)
{
    const ContextoExecucao& c = q.contexto();
    return RecusaSemRelacionamento(
        q, {sql8a14::kSemRelacionamentoReceitaOrcamentaria.monta(c.entidade(u"R")), {c.inicio(), c.fim()}},
        kAssuntoReceitaOrcamentaria, kSolucao);
}

ConsultaSql RelacionamentoReceitaOrcamentaria::consulta(QuadroGerador& q)
{
    const ContextoExecucao& c = q.contexto();
    const ComandoComEntidade& comando = c.janeiro() ? sql8a14::kRelacionamentoReceitaOrcamentariaJaneiro
                                                    : sql8a14::kRelacionamentoReceitaOrcamentaria;
    return {comando.monta(c.entidade(u"R")), {c.inicio(), c.fim()}};
}

void RelacionamentoReceitaOrcamentaria::prepara(QuadroGerador& q)
{
    m_escritos.clear();
    m_lista = Dataset();
    m_temLista =
        tabelatce::existe(tabelatce::kReceitaOrc) && tabelatce::carrega(m_lista, tabelatce::kReceitaOrc);
    m_nome.emplace(q.contexto().conexao(), sql8a14::kNomeReceita.texto());
    m_nomeDeducao.emplace(q.contexto().conexao(), sql8a14::kNomeDeducao.texto());
}

QString RelacionamentoReceitaOrcamentaria::nome(const QString& N6)
{
    db::Comando& busca = CodigoDeducao(N6) ? *m_nomeDeducao : *m_nome;
    busca.defineTodos({N6});
    const Dataset nomes = busca.abre();
    return nomes.vazio() ? QString() : nomes.texto(QStringLiteral("NOME6"));
}

void RelacionamentoReceitaOrcamentaria::linha(LinhaGerador& l)
{
    const QString N6 = l.texto("N6");
    if (l.texto("EXP_TCE") != u"S" || m_escritos.contains(N6)) {
        l.naoEscreve();
        return;
    }
    m_escritos.insert(N6);

    const QString COD_TCE = l.texto("COD_TCE");
    if (COD_TCE.isEmpty())
        l.achado(N6, QStringLiteral("CODIGO DA RECEITA INVALIDO"), kSolucao);
    else if (m_temLista && !tabelatce::temCodigo(m_lista, SoNumeros(COD_TCE)))
        l.achado(N6, QStringLiteral("CODIGO RELACIONADO DA RECEITA INVALIDO"), kSolucao);

    l.define("CODIGO", SoNumeros(N6))
        .define("NOME", NomeRelacionamentoReceita(nome(N6)))
        .define("CODIGO_TCE", SoNumeros(COD_TCE))
        .define("CONTA", kContaRelacionamentoReceita);
}

void RelacionamentoReceitaOrcamentaria::conclui(QuadroGerador&)
{
    m_nome.reset();
    m_nomeDeducao.reset();
    m_lista = Dataset();
}
