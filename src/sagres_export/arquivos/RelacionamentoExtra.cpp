/*
 * Holds the steps shared by files 10 and 11. recusa may refuse the file when exported records lack
 * a tribunal code. prepara loads the codes of the tribunal list, and linha checks each exported
 * row and records findings keyed by its account. conclui drops the list, so m_lista only lives
 * between prepara and conclui of one run.
 */
#include "sagres_export/arquivos/RelacionamentoExtra.h"

#include "mapping/TabelaTce.h"
#include "sagres_export/FuncoesTce.h"
#include "sagres_export/VerificacaoRelacionamento.h"

RelacionamentoExtra::RelacionamentoExtra(const DescritorArquivo& descritor, const Constantes& constantes)
    : GeradorArquivo(descritor), m_constantes(constantes)
{}

bool RelacionamentoExtra::recusa(QuadroGerador& q)
{
    // The refusal count takes only the entity condition and no period values, so it looks at all
    // records, not only the month's.
    return RecusaSemRelacionamento(q, m_constantes.semRelacionamento.consulta(q.contexto().entidade()),
                                   m_constantes.assunto, m_constantes.solucao);
}

ConsultaSql RelacionamentoExtra::consulta(QuadroGerador& q)
{
    return m_constantes.consulta.consulta(q.contexto().entidade());
}

void RelacionamentoExtra::prepara(QuadroGerador& q)
{
    // The reset comes first so that a missing list in this run does not reuse the previous run's
    // codes. Without the list, the related-code check is skipped.
    m_lista.reset();
    if (const std::optional<Dataset> lista = q.tabelaTce(m_constantes.lista))
        m_lista = tabelatce::codigos(*lista);
}

void RelacionamentoExtra::linha(LinhaGerador& l)
{
    // Rows that are not exported are dropped without any finding.
    if (l.texto("EXP_TCE") != u"S") {
        l.naoEscreve();
        return;
    }
    // A chave dos achados do código é a conta do tribunal da linha (vazia quando ela não tem conta).
    const QString BALCO_TCE = l.texto("BALCO_TCE").trimmed();
    const QString COD_TCE = l.texto("COD_TCE");
    // The account check and the code check are independent, so one row can produce both findings.
    // The row is still written in either case.
    if (BALCO_TCE.isEmpty())
        l.achado(chaveSemConta(l), QStringLiteral("CODIGO DA CONTA CONTABIL INVALIDO"), m_constantes.solucao);
    if (COD_TCE.isEmpty())
        l.achado(BALCO_TCE, m_constantes.codigoInvalido, m_constantes.solucao);
    else if (m_lista && !m_lista->contains(SoNumeros(COD_TCE)))
        l.achado(BALCO_TCE, m_constantes.relacionadoInvalido, m_constantes.solucao);
}

QString RelacionamentoExtra::chaveSemConta(LinhaGerador&)
{
    return QString();
}

void RelacionamentoExtra::conclui(QuadroGerador&)
{
    m_lista.reset();
}
