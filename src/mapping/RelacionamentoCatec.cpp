/*
 * Links the categories in TABCATEC used by expenses to a code from the court's subelement table.
 * mostra loads that table into cdsXML_TCE and opens cdsCATEC with a computed description column.
 * escolheSubelemento, codigoDigitado and limpaCodigo edit COD_TCE, and salva writes the changed
 * ELEMENTO/DESDOBRO pairs in one transaction, then reloads. m_tabelaExiste, set by carregaTabela,
 * turns the table lookups off when the table is absent.
 */
#include "mapping/RelacionamentoCatec.h"

#include "platform/app/Mensagem.h"
#include "core/TrataErros.h"
#include "platform/db/Concorrencia.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Transacao.h"
#include "mapping/TabelaTce.h"

#include <map>

using tabelatce::semBrancosFinais;

namespace {

// The UNION yields one row per category even when DESPES uses it through both CATEC and CATEC_ANT.
// Rows are ordered by CATEC, then ELEMENTO.
const QString kSqlCatec = QStringLiteral(
    "SELECT T.CATEC, T.ELEMENTO, T.DESDOBRO, T.NOME, T.COD_TCE FROM TABCATEC T "
    "INNER JOIN DESPES D ON D.CATEC = T.CATEC "
    "UNION "
    "SELECT T.CATEC, T.ELEMENTO, T.DESDOBRO, T.NOME, T.COD_TCE FROM TABCATEC T "
    "INNER JOIN DESPES D ON D.CATEC_ANT = T.CATEC "
    "ORDER BY 1, 2");

// Uma categoria da lista recebe o código do seu par só se ainda tem o código com que foi lida (nulo
// como IS NULL): a que outro usuário mudou enquanto a janela estava aberta não é encontrada.
const QString kSqlGravaCategoria =
    QStringLiteral("UPDATE TABCATEC SET COD_TCE = ? WHERE CATEC = ? AND COD_TCE IS NOT DISTINCT FROM ?");
// Depois, todas as categorias do par ELEMENTO e DESDOBRO recebem o código (nulo: sem código), também as
// que os empenhos não usam e a lista não mostra.
const QString kSqlGravaPar =
    QStringLiteral("UPDATE TABCATEC SET COD_TCE = ? WHERE ELEMENTO = ? AND DESDOBRO = ?");

} // namespace

RelacionamentoCatec::RelacionamentoCatec(db::Conexao& conexao) : cdsCATEC(conexao, kSqlCatec), m_conexao(conexao)
{
    // Rows can neither be added nor removed; only COD_TCE is meant to change.
    cdsCATEC.recusaInsercao(true);
    cdsCATEC.recusaExclusao(true);
}

// A code made only of dots and spaces, or an empty string, counts as having no code.
bool RelacionamentoCatec::semCodigo(const QString& codigo)
{
    for (QChar c : codigo) {
        if (c != u'.' && c != u' ')
            return false;
    }
    return true;
}

void RelacionamentoCatec::carregaTabela()
{
    // Any failure to load clears both the flag and the dataset, so later lookups behave as if
    // there were no table.
    m_tabelaExiste = tabelatce::existe(tabelatce::kSubElemento);
    if (!m_tabelaExiste || !tabelatce::carrega(cdsXML_TCE, tabelatce::kSubElemento)) {
        m_tabelaExiste = false;
        cdsXML_TCE.limpa();
    }
}

int RelacionamentoCatec::linhaDaTabela(const QString& elemento, const QString& codigo) const
{
    if (!m_tabelaExiste || semCodigo(codigo))
        return -1;
    const int e = cdsXML_TCE.indiceCampo(QStringLiteral("ELEMENTO"));
    const int s = cdsXML_TCE.indiceCampo(QStringLiteral("SUB"));
    if (e < 0 || s < 0)
        return -1;
    // Characters 10 to 12 of the code are compared with SUB. escolheSubelemento builds codes as
    // the first 10 characters of CATEC plus SUB, which matches this layout; a shorter code gives a
    // shorter or empty sub.
    const QString sub = codigo.mid(10, 3);
    for (int i = 0; i < cdsXML_TCE.quantidade(); ++i) {
        // Only the table side is trimmed; the element is compared as the caller passes it.
        if (semBrancosFinais(cdsXML_TCE.valor(i, e).texto()) == elemento &&
            semBrancosFinais(cdsXML_TCE.valor(i, s).texto()) == sub)
            return i;
    }
    return -1;
}

QString RelacionamentoCatec::descricao(const QString& elemento, const QString& codigo) const
{
    const int i = linhaDaTabela(elemento, codigo);
    if (i < 0)
        return {};
    // linhaDaTabela already confirmed the row exists, so only the DESCRICAO column is looked up
    // here.
    return semBrancosFinais(cdsXML_TCE.valor(i, cdsXML_TCE.indiceCampo(QStringLiteral("DESCRICAO"))).texto());
}

void RelacionamentoCatec::mostra()
{
    carregaTabela();
    abreLista();
}

void RelacionamentoCatec::abreLista()
{
    cdsCATEC.abre();
    // Every field's required flag is cleared. The loop walks a copy of the field list while the
    // definitions are changed.
    for (const Campo& c : std::vector<Campo>(cdsCATEC.campos()))
        cdsCATEC.definicao(c.nome).obrigatorio = false;
    const std::pair<const char*, const char*> rotulos[] = {
        {"CATEC", "Categoria TOLV"}, {"ELEMENTO", "Elem."}, {"DESDOBRO", "Desd."},
        {"NOME", "Descrição da Categoria TOLV"}, {"COD_TCE", "Categoria TCE"}};
    for (const auto& [campo, rotulo] : rotulos)
        cdsCATEC.definicao(QString::fromLatin1(campo)).rotulo = QString::fromUtf8(rotulo);
    Campo ndesdo{.nome = QStringLiteral("NDESDO_TCE"), .tipo = TipoCampo::Texto, .tamanho = 256};
    ndesdo.rotulo = QStringLiteral("Descrição da Categoria TCE");
    // The description is computed per row from ELEMENTO and COD_TCE, so it follows edits to the
    // code. It is empty when the table is absent or the code is empty.
    cdsCATEC.adicionaCalculado(ndesdo, [this](const Dataset& d, int linha) {
        return Valor(descricao(d.valor(linha, d.indiceCampo(QStringLiteral("ELEMENTO"))).texto(),
                               d.valor(linha, d.indiceCampo(QStringLiteral("COD_TCE"))).texto()));
    });
    cdsCATEC.primeiro();
}

void RelacionamentoCatec::escolheSubelemento(const Seletor& seletor)
{
    if (cdsCATEC.vazio())
        return;
    const QString catec = cdsCATEC.texto(QStringLiteral("CATEC"));
    // The caption reads like "CATEC - ELEMENTO (element)  name", with two spaces before the name.
    const PedidoSubelemento pedido{cdsCATEC.texto(QStringLiteral("ELEMENTO")), cdsCATEC.texto(QStringLiteral("DESDOBRO")),
                                   catec + QStringLiteral(" - ELEMENTO (") + cdsCATEC.texto(QStringLiteral("ELEMENTO")) +
                                       QStringLiteral(")  ") + cdsCATEC.texto(QStringLiteral("NOME"))};
    const std::optional<Subelemento> escolhido = seletor(pedido);
    if (!escolhido)
        return;
    cdsCATEC.edita();
    // The new code is the first 10 characters of CATEC followed by the chosen SUB, the layout
    // linhaDaTabela reads back.
    cdsCATEC.defineValor(QStringLiteral("COD_TCE"), catec.left(10) + escolhido->sub);
    // Warns when the built code has no match in the table before the row is posted.
    codigoDigitado();
    cdsCATEC.posta();
}

void RelacionamentoCatec::codigoDigitado()
{
    // Checks both that the table was loaded and that the file still exists. An empty code is left
    // to the cell colors rather than warned about.
    if (cdsCATEC.vazio() || !m_tabelaExiste || !tabelatce::existe(tabelatce::kSubElemento))
        return;
    const QString codigo = cdsCATEC.texto(QStringLiteral("COD_TCE"));
    if (semCodigo(codigo))
        return;
    if (linhaDaTabela(cdsCATEC.texto(QStringLiteral("ELEMENTO")), codigo) < 0)
        mensagem::mostra(msgcatec::kAtencao, msgcatec::kNaoEncontrada, mensagem::Icone::Informacao);
}

void RelacionamentoCatec::limpaCodigo()
{
    if (cdsCATEC.vazio())
        return;
    cdsCATEC.edita();
    // The row stays in edit mode; salva posts it.
    cdsCATEC.defineValor(QStringLiteral("COD_TCE"), Valor());
}

bool RelacionamentoCatec::salva()
{
    if (cdsCATEC.vazio())
        return false;
    try {
        // Posts any edit still open on the current row; a refusal is reported and nothing is
        // written.
        cdsCATEC.posta();
    } catch (const std::exception& e) {
        TrataErro(QString::fromStdString(e.what()));
        return false;
    }
    const int cCatec = cdsCATEC.indiceCampo(QStringLiteral("CATEC"));
    const int cCodigo = cdsCATEC.indiceCampo(QStringLiteral("COD_TCE"));
    const int cElemento = cdsCATEC.indiceCampo(QStringLiteral("ELEMENTO"));
    const int cDesdobro = cdsCATEC.indiceCampo(QStringLiteral("DESDOBRO"));
    using Par = std::pair<QString, QString>; // ELEMENTO e DESDOBRO

    // Só os pares com alguma categoria alterada se gravam (o código de cada um vem da lista, abaixo); o
    // código lido de cada alterada é o seu original.
    std::map<QString, Valor> originais;
    // Keys are the pairs with at least one changed category. Their code is filled in by the next
    // loop.
    std::map<Par, Valor> codigoDoPar;
    for (const Alteracao& a : cdsCATEC.alteracoes()) {
        const auto campo = [&a](int c) -> const Valor& { return a.valores[static_cast<std::size_t>(c)]; };
        // If the same CATEC appears in several changes, the last one's original code is kept.
        originais[campo(cCatec).texto()] = a.originais[static_cast<std::size_t>(cCodigo)];
        codigoDoPar.try_emplace(Par{campo(cElemento).texto(), campo(cDesdobro).texto()});
    }
    struct Categoria
    {
        QString catec;
        Valor original;
        Par par;
    };
    std::vector<Categoria> categorias;
    for (int i = 0; i < cdsCATEC.quantidade(); ++i) {
        const Par par{cdsCATEC.valor(i, cElemento).texto(), cdsCATEC.valor(i, cDesdobro).texto()};
        // Rows whose pair has no change are neither checked nor written.
        const auto doPar = codigoDoPar.find(par);
        if (doPar == codigoDoPar.end())
            continue;
        // A última categoria do par na ordem da lista decide.
        const Valor& codigo = cdsCATEC.valor(i, cCodigo);
        // The last row of the pair in list order sets the pair's code. For example, rows A with
        // "x" and then B with "." give a null code.
        doPar->second = semCodigo(codigo.texto()) ? Valor() : codigo;
        const QString catec = cdsCATEC.valor(i, cCatec).texto();
        const auto original = originais.find(catec);
        // Unchanged categories of a changed pair use their current value as the expected original,
        // so they too are checked against the database.
        categorias.push_back({catec, original != originais.end() ? original->second : codigo, par});
    }

    // Tudo ou nada: uma recusa desfaz o que já foi escrito antes de o usuário ver a mensagem, e as edições
    // ficam pendentes.
    QString recusa;
    try {
        db::Transacao tr(m_conexao);
        for (const Categoria& c : categorias) {
            // Zero rows updated means this category's COD_TCE no longer matches what was read.
            // Saving stops at the first such category.
            if (m_conexao.executa(kSqlGravaCategoria, {codigoDoPar.at(c.par), c.catec, c.original}) == 0) {
                recusa = db::kRegistroAlteradoOuExcluido;
                break;
            }
        }
        if (recusa.isEmpty()) {
            // Only after every category check passes does each pair's code go to every TABCATEC
            // row of that pair, including rows not listed.
            for (const auto& [par, codigo] : codigoDoPar)
                m_conexao.executa(kSqlGravaPar, {codigo, par.first, par.second});
            tr.commit();
        }
    } catch (const db::ErroBanco& e) {
        // Outro usuário com o registro travado: recusa desta gravação, não fim do programa.
        recusa = db::textoDoErro(e);
    }
    if (!recusa.isEmpty()) {
        TrataErro(recusa);
        return false;
    }
    // After a successful save, the list is reopened with the stored values and the table is read
    // again.
    cdsCATEC.primeiro();
    mensagem::mostra(msgcatec::kAtencao, msgcatec::kAlterados, mensagem::Icone::Informacao);
    abreLista();
    carregaTabela();
    return true;
}

bool RelacionamentoCatec::codigoRuim(int linha) const
{
    // An empty code is always flagged. A non-empty code is flagged only when the table is loaded
    // and has no matching row.
    const QString codigo = cdsCATEC.valor(linha, cdsCATEC.indiceCampo(QStringLiteral("COD_TCE"))).texto();
    if (semCodigo(codigo))
        return true;
    return m_tabelaExiste &&
           linhaDaTabela(cdsCATEC.valor(linha, cdsCATEC.indiceCampo(QStringLiteral("ELEMENTO"))).texto(), codigo) < 0;
}

std::optional<CorRgb> RelacionamentoCatec::corCelula(int linha, const QString& campo) const
{
    if (linha < 0 || linha >= cdsCATEC.quantidade())
        return std::nullopt;
    // A flagged COD_TCE is light red. Every other column except COD_TCE and NDESDO_TCE is light
    // green, and those two otherwise keep the default color.
    if (campo.compare(QStringLiteral("COD_TCE"), Qt::CaseInsensitive) == 0 && codigoRuim(linha))
        return CorRgb{255, 128, 128};
    if (campo.compare(QStringLiteral("COD_TCE"), Qt::CaseInsensitive) != 0 &&
        campo.compare(QStringLiteral("NDESDO_TCE"), Qt::CaseInsensitive) != 0)
        return CorRgb{192, 220, 192};
    return std::nullopt;
}

CorRgb RelacionamentoCatec::corSelecao(int linha, const QString& campo) const
{
    // The selected COD_TCE cell turns red when the code is empty; every other selected cell is
    // orange.
    if (campo.compare(QStringLiteral("COD_TCE"), Qt::CaseInsensitive) == 0 && linha >= 0 &&
        linha < cdsCATEC.quantidade() && semCodigo(cdsCATEC.valor(linha, cdsCATEC.indiceCampo(QStringLiteral("COD_TCE"))).texto()))
        return CorRgb{255, 0, 0};
    return CorRgb{255, 182, 108};
}
