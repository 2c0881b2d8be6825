/*
 * Writes Empenhos.txt, file 15, from the positive empenhos of non-extra fichas dated in the
 * period. They are filtered by entity on DESDIS and ordered by NEMPG. prepara loads the tribunal
 * element and subelement tables once, indexes them and resets the licitação numbering. linha
 * checks each row's credor document, element, ordenador and subelement, raising achados without
 * dropping the row. It then fills the derived fields: year, subelement, licitação, formatted
 * NEMPG, empenho type, two history halves, credor and object type.
 */
#include "sagres_export/arquivos/Empenhos.h"

#include "mapping/TabelaTce.h"
#include "sagres_export/FuncoesTce.h"

namespace {

constexpr CampoSagres kLeiaute[] = {
    sagres::zeros(),
    sagres::ABruto("ANO", 4),
    sagres::N("UNIDADE", 5),
    sagres::N("FUNCAO", 2),
    sagres::N("SUBFUNCAO", 3),
    sagres::N("PROGRAMA", 4),
    sagres::N("PROJATIV", 4),
    sagres::fixo("000000"),
    sagres::N("CATEGORIA", 1),
    sagres::N("GRUPO", 1),
    sagres::N("MODALIDADE", 2),
    sagres::N("ELEMENTO", 2),
    sagres::ABruto("SUBELEMENTO", 2),
    sagres::ABruto("MODALIDADE_LICITACAO", 2),
    sagres::ABruto("NUMERO_LICITACAO", 9),
    sagres::N("NEMPG", 7),
    sagres::ABruto("TIPO_EMPENHO", 1),
    sagres::D("DATAE"),
    sagres::V("VADEM"),
    sagres::ABruto("HISTORICO1", 255),
    sagres::ABruto("HISTORICO2", 255),
    sagres::N("CREDOR", 14),
    sagres::ABruto("TIPO_OBJETO", 1),
    sagres::fixo("00000000"),
    sagres::ABruto("VINCODIGO_TCE", 2),
    sagres::N("ORDENADOR", 11),
    sagres::zeros(),
};
static_assert(sagres::valido(kLeiaute) && sagres::largura(kLeiaute) == 637);

// O ordenador é o primeiro, pelo CPF, dos informados para a unidade da ficha com prestação no mês.
const QString kSql = QStringLiteral(
    "SELECT T.CODAUDESP AS UNIDADE, B.FUNCAO, B.SUBFUNCAO, B.PROGRAMA, B.PROJATIV, A.CATEGORIA, A.GRUPO, "
    "A.MODALIDADE, A.ELEMENTO, A.DESDOBRO, Y.COD_TCE AS DESDOBRO_TCE, A.LICIT, A.PROCLIC AS NUMLIC, A.NEMPG, "
    "A.FICHA, A.TPEM, A.DATAE, A.VADEM, C.INSMF, A.PRODU, O.NUMERO, O.ANO, C.CODIF, V.VINCODIGO_TCE, "
    "(SELECT FIRST 1 R.CODIGO FROM VORER_ORDENADOR R WHERE R.DTPRESTACAO >= ? AND R.DTPRESTACAO <= ? "
    "AND R.UNIDADE = B.CODLO ORDER BY R.CODIGO) AS ORDENADOR "
    "FROM DESPES A "
    "INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
    "INNER JOIN DESFOR C ON C.CODIF = A.CODIF "
    "INNER JOIN VINCODIGO V ON V.VINGRUPO = A.VINGRUPO AND V.VINCODIGO = A.VINCODIGO "
    "INNER JOIN TABCATEC Y ON Y.CATEC = A.CATEC "
    "LEFT JOIN CADOBRA O ON O.SEQUENCIAL = A.CODOBRA "
    "LEFT JOIN TABUNIDADE T ON T.CODLO = B.CODLO "
    "WHERE A.VADEM > 0 AND B.EXTRA = 'N' AND A.DATAE BETWEEN ? AND ?");
// A condição de entidade sobre B (DESDIS), antes da ordem.
constexpr ComandoEntidade kEntidade{{}, "B", " ORDER BY A.NEMPG"};

const QString kNadaInformado = QStringLiteral("NADA INFORMADO");
const QString kCorrijaEmpenho = QStringLiteral("INFORME NO MODULO CONTAS MENU \"DESPESA\", 1-EMPENHOS");

// Any other TPEM, including an empty one, yields an empty string for TIPO_EMPENHO.
QString tipoEmpenho(const QString& TPEM)
{
    if (TPEM == u"OR" || TPEM == u"AD")
        return QStringLiteral("1");
    if (TPEM == u"ES" || TPEM == u"RD")
        return QStringLiteral("2");
    if (TPEM == u"GL")
        return QStringLiteral("3");
    return {};
}

// GRUPO "1" wins before the element is looked at, so GRUPO "1" with ELEMENTO "39" gives "6", not
// "1". Elements outside the listed ones give "7".
QString tipoObjeto(const QString& GRUPO, const QString& ELEMENTO)
{
    if (GRUPO == u"1")
        return QStringLiteral("6");
    if (ELEMENTO == u"35" || ELEMENTO == u"36" || ELEMENTO == u"39")
        return QStringLiteral("1");
    if (ELEMENTO == u"30" || ELEMENTO == u"52")
        return QStringLiteral("3");
    if (ELEMENTO == u"51")
        return QStringLiteral("4");
    return QStringLiteral("7");
}

// Keeps each history half from going out blank.
QString ouNadaInformado(const QString& parte)
{
    return parte.isEmpty() ? kNadaInformado : parte;
}

} // namespace

Empenhos::Empenhos()
    : GeradorArquivo({.arquivo = "Empenhos.txt",
                      .titulo = u"15. EMPENHOS ",
                      .seq = 15,
                      .tipo = u"EMPENHOS",
                      .leiaute = kLeiaute})
{}

ConsultaSql Empenhos::consulta(QuadroGerador& q)
{
    const ContextoExecucao& c = q.contexto();
    // The values follow the placeholder order in kSql. The first pair bounds the ORDENADOR
    // subquery's DTPRESTACAO; the second bounds DATAE. kEntidade then appends the entity condition
    // on B and ORDER BY A.NEMPG.
    return ConsultaSql{kSql, {c.inicio(), c.fim(), c.inicio(), c.fim()}} + kEntidade.consulta(c.entidade());
}

void Empenhos::prepara(QuadroGerador& quadro)
{
    m_elementos = quadro.tabelaTce(tabelatce::kElemento);
    m_subelementos = quadro.tabelaTce(tabelatce::kSubElemento);
    // Elements are keyed by ELEMENTO alone, and subelements by the pair ELEMENTO, SUB. A missing
    // table leaves an empty index that linha never queries, since it tests the optional first.
    m_indiceElementos = m_elementos ? IndiceTexto(*m_elementos, {QStringLiteral("ELEMENTO")}) : IndiceTexto();
    m_indiceSubelementos =
        m_subelementos ? IndiceTexto(*m_subelementos, {QStringLiteral("ELEMENTO"), QStringLiteral("SUB")})
                       : IndiceTexto();
    // Reset per run so licitação state from an earlier run does not leak in.
    m_licitacao = NumeroLicitacao();
}

void Empenhos::linha(LinhaGerador& l)
{
    const QString NEMPG = l.texto("NEMPG");
    const QString ELEMENTO = l.texto("ELEMENTO");
    const QString INSMF = l.texto("INSMF");
    const QString CODIF = l.texto("CODIF");
    const QString DESDOBRO_TCE = l.texto("DESDOBRO_TCE");

    // The row still goes out. CREDOR then falls back to the cleaned CODIF.
    if (INSMF.isEmpty())
        l.achado(CODIF, QStringLiteral("CPF/CNPJ DO CREDOR INVALIDO"),
                 QStringLiteral("INFORME NO MODULO CONTAS MENU CADASTROS AUXILIARES, 3-FORNECEDORES"));

    const QString historico = LimpaTexto(RemoveQuebraLinha(l.texto("PRODU")));
    const QString numeroLicitacao = m_licitacao.numero(l.texto("NUMLIC"));

    // ELEMENTO is zero-padded to two characters before the lookup, so "5" is searched as "05".
    if (m_elementos && !m_indiceElementos.contem({FormataCodigo(ELEMENTO, 2)}))
        l.achado(NEMPG,
                 QStringLiteral("ELEMENTO INFORMADO NO EMPENHO - [") + ELEMENTO +
                     QStringLiteral("] NÃO É VÁLIDO"),
                 kCorrijaEmpenho);

    // The subquery yields null when no ordenador of the ficha's unit has a DTPRESTACAO in the
    // period.
    if (l.texto("ORDENADOR").isEmpty())
        l.achado(
            NEMPG, QStringLiteral("CPF DO ORDENADOR INVALIDO"),
            QStringLiteral("INFORME NESSE MODULO, MENU CADASTROS, >CADASTRO DE ORDENADORES DE DESPESAS (POR "
                           "UNIDADE ORÇAMENTÁRIA)"));

    // mid(10, 2) takes the 11th and 12th characters. A DESDOBRO_TCE of 10 characters or fewer
    // gives empty, and the empenho's own DESDOBRO is used instead.
    const QString doTribunal = DESDOBRO_TCE.mid(10, 2);
    QString subelemento = doTribunal.isEmpty() ? l.texto("DESDOBRO") : doTribunal;
    if (m_subelementos) {
        const QString sub = FormataCodigo(subelemento, 2);
        // An unknown pair is always replaced by "99". The achado is raised only when (ELEMENTO,
        // "99") is missing too; if "99" exists, an unknown "07" silently becomes "99".
        if (!m_indiceSubelementos.contem({ELEMENTO, sub})) {
            if (!m_indiceSubelementos.contem({ELEMENTO, QStringLiteral("99")}))
                l.achado(NEMPG,
                         QStringLiteral("SUBELEMENTO INFORMADO NO EMPENHO - [") + ELEMENTO +
                             QStringLiteral(" (") + sub + QStringLiteral(") ] NÃO É VÁLIDO"),
                         kCorrijaEmpenho);
            subelemento = QStringLiteral("99");
        }
    }

    // This is reported even when DESDOBRO supplied the subelement above. The key is the
    // classification CATEGORIA.GRUPO.MODALIDADE.ELEMENTO.
    if (DESDOBRO_TCE.isEmpty())
        l.achado(l.texto("CATEGORIA") + u'.' + l.texto("GRUPO") + u'.' + l.texto("MODALIDADE") + u'.' +
                     ELEMENTO,
                 QStringLiteral("SUB ELEMENTO DO TCE NÃO INFORMADO"),
                 QStringLiteral("INFORME NESSE MODULO, MENU RELACIONAMENTO DAS TABELAS, >RELACIONAMENTO DE "
                                "SUBELEMENTOS"));

    const QString documento = LimpaTexto(INSMF);
    // ANO comes from the last four characters of the formatted empenho date, not from the run. The
    // history is split into 255 plus 255 characters, and anything past 510 is dropped. A
    // 300-character history gives 255 and 45. A 200-character one gives a second half of "NADA
    // INFORMADO".
    l.define("ANO", DataDDMMAAAA(l.campo("DATAE").data()).right(4))
        .define("SUBELEMENTO", subelemento)
        .define("MODALIDADE_LICITACAO", CodigoModalidadeLicitacao(l.texto("LICIT")))
        .define("NUMERO_LICITACAO", numeroLicitacao)
        .define("NEMPG", l.contexto().nempg(NEMPG))
        .define("TIPO_EMPENHO", tipoEmpenho(l.texto("TPEM")))
        .define("HISTORICO1", ouNadaInformado(historico.left(255)))
        .define("HISTORICO2", ouNadaInformado(historico.mid(255, 255)))
        .define("CREDOR", documento.isEmpty() ? LimpaTexto(CODIF) : documento)
        .define("TIPO_OBJETO", tipoObjeto(l.texto("GRUPO"), ELEMENTO));
}
