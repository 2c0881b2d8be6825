#include "sagres_export/arquivos/Empenhos.h"

#include "mapping/TabelaTce.h"
#include "sagres_export/ExportacaoSagres.h"
#include "sagres_export/FuncoesTce.h"
#include "sagres_export/NumeroLicitacao.h"
#include "sagres_export/QuadroGerador.h"
#include "sagres_export/RegistroSagres.h"

namespace {

constexpr CampoSagres kEmpenho[] = {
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
static_assert(sagres::valido(kEmpenho) && sagres::largura(kEmpenho) == 637);

// O ordenador é o primeiro, pelo CPF, dos informados para a unidade da ficha com prestação no mês.
const QString kSqlInicio = QStringLiteral(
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
    "WHERE A.VADEM > 0 AND B.EXTRA = 'N'");
const QString kSqlFim = QStringLiteral(" AND A.DATAE BETWEEN ? AND ? ORDER BY A.NEMPG");

const QString kTipo = QStringLiteral("EMPENHOS");
constexpr int kSeq = 15;
const QString kNadaInformado = QStringLiteral("NADA INFORMADO");
const QString kCorrijaEmpenho = QStringLiteral("INFORME NO MODULO CONTAS MENU \"DESPESA\", 1-EMPENHOS");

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

QString ouNadaInformado(const QString& parte)
{
    return parte.isEmpty() ? kNadaInformado : parte;
}

} // namespace

Empenhos::Empenhos() : GeradorArquivo(QStringLiteral("Empenhos.txt"), QStringLiteral("15. EMPENHOS ")) {}

void Empenhos::gera(QuadroGerador& q)
{
    ExportacaoSagres& exp = q.exportacao();
    if (!exp.entrada.chConsolidado)
        exp.FILTRO_EMPRESA = exp.filtroEmpresa(QStringLiteral("B.EMPRESA"));
    const QDate inicio = exp.periodo.inicio;
    const QDate fim = exp.periodo.fim;
    Dataset linhas = q.consulta(kSqlInicio + exp.FILTRO_EMPRESA + kSqlFim, {inicio, fim, inicio, fim});
    if (linhas.vazio())
        return;

    // Uma tabela que falta (ou não abre) fica de fora: sem a de elementos a checagem do elemento não
    // é feita; sem a de subelementos o subelemento vai como derivado.
    Dataset CdsELE, cdsSUB;
    const bool temElementos =
        tabelatce::existe(tabelatce::kElemento) && tabelatce::carrega(CdsELE, tabelatce::kElemento);
    const bool temSubelementos =
        tabelatce::existe(tabelatce::kSubElemento) && tabelatce::carrega(cdsSUB, tabelatce::kSubElemento);
    const QStringList chaveElemento{QStringLiteral("ELEMENTO")};
    const QStringList chaveSub{QStringLiteral("ELEMENTO"), QStringLiteral("SUB")};

    NumeroLicitacao licitacao;
    for (linhas.primeiro(); !linhas.fim(); linhas.proximo()) {
        const QString NEMPG = linhas.texto(QStringLiteral("NEMPG"));
        const QString ELEMENTO = linhas.texto(QStringLiteral("ELEMENTO"));
        const QString INSMF = linhas.texto(QStringLiteral("INSMF"));
        const QString CODIF = linhas.texto(QStringLiteral("CODIF"));
        const QString DESDOBRO_TCE = linhas.texto(QStringLiteral("DESDOBRO_TCE"));

        if (INSMF.isEmpty())
            q.erro(kSeq, kTipo, CODIF, QStringLiteral("CPF/CNPJ DO CREDOR INVALIDO"),
                   QStringLiteral("INFORME NO MODULO CONTAS MENU CADASTROS AUXILIARES, 3-FORNECEDORES"));

        const QString historico = LimpaTexto(RemoveQuebraLinha(linhas.texto(QStringLiteral("PRODU"))));
        const QString numeroLicitacao = licitacao.numero(linhas.texto(QStringLiteral("NUMLIC")));

        if (temElementos && !CdsELE.localiza(chaveElemento, {FormataCodigo(ELEMENTO, 2)}))
            q.erro(kSeq, kTipo, NEMPG,
                   QStringLiteral("ELEMENTO INFORMADO NO EMPENHO - [") + ELEMENTO +
                       QStringLiteral("] NÃO É VÁLIDO"),
                   kCorrijaEmpenho);

        if (linhas.texto(QStringLiteral("ORDENADOR")).isEmpty())
            q.erro(kSeq, kTipo, NEMPG, QStringLiteral("CPF DO ORDENADOR INVALIDO"),
                   QStringLiteral(
                       "INFORME NESSE MODULO, MENU CADASTROS, >CADASTRO DE ORDENADORES DE DESPESAS (POR "
                       "UNIDADE ORÇAMENTÁRIA)"));

        const QString doTribunal = DESDOBRO_TCE.mid(10, 2);
        QString subelemento = doTribunal.isEmpty() ? linhas.texto(QStringLiteral("DESDOBRO")) : doTribunal;
        if (temSubelementos) {
            const QString chave = FormataCodigo(subelemento, 2);
            if (!cdsSUB.localiza(chaveSub, {ELEMENTO, chave})) {
                if (!cdsSUB.localiza(chaveSub, {ELEMENTO, QStringLiteral("99")}))
                    q.erro(kSeq, kTipo, NEMPG,
                           QStringLiteral("SUBELEMENTO INFORMADO NO EMPENHO - [") + ELEMENTO +
                               QStringLiteral(" (") + chave + QStringLiteral(") ] NÃO É VÁLIDO"),
                           kCorrijaEmpenho);
                subelemento = QStringLiteral("99");
            }
        }

        if (DESDOBRO_TCE.isEmpty())
            q.erro(kSeq, kTipo,
                   linhas.texto(QStringLiteral("CATEGORIA")) + u'.' + linhas.texto(QStringLiteral("GRUPO")) +
                       u'.' + linhas.texto(QStringLiteral("MODALIDADE")) + u'.' + ELEMENTO,
                   QStringLiteral("SUB ELEMENTO DO TCE NÃO INFORMADO"),
                   QStringLiteral("INFORME NESSE MODULO, MENU RELACIONAMENTO DAS TABELAS, >RELACIONAMENTO DE "
                                  "SUBELEMENTOS"));

        const QString documento = LimpaTexto(INSMF);
        RegistroSagres r(kEmpenho);
        r.defineDaLinha(linhas)
            .define("ANO", DataDDMMAAAA(linhas.campo(QStringLiteral("DATAE")).data()).right(4))
            .define("SUBELEMENTO", subelemento)
            .define("MODALIDADE_LICITACAO", CodigoModalidadeLicitacao(linhas.texto(QStringLiteral("LICIT"))))
            .define("NUMERO_LICITACAO", numeroLicitacao)
            .define("NEMPG", FORMATA_NEMPG(NEMPG, exp.nomes.TipoNEMPG))
            .define("TIPO_EMPENHO", tipoEmpenho(linhas.texto(QStringLiteral("TPEM"))))
            .define("HISTORICO1", ouNadaInformado(historico.left(255)))
            .define("HISTORICO2", ouNadaInformado(historico.mid(255, 255)))
            .define("CREDOR", documento.isEmpty() ? LimpaTexto(CODIF) : documento)
            .define("TIPO_OBJETO", tipoObjeto(linhas.texto(QStringLiteral("GRUPO")), ELEMENTO));
        q.escreve(r);
        q.avanca();
    }
}
