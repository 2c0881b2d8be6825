/*
 * Builds the subelement picker list in two stages. abre filters the court table down to one
 * element's rows and caches them in m_doElemento. pesquisa then refills the shown dataset m_dados
 * from that cache on each search, so it only has rows to filter after abre has run. The shown
 * dataset refuses inserts and deletes, so the user can only pick a row.
 */
#include "mapping/PesquisaCatec.h"

#include "platform/app/Mensagem.h"
#include "core/Funcoes.h"
#include "mapping/TabelaTce.h"

using tabelatce::semBrancosFinais;

namespace {

// Three text columns in the order ELEMENTO, SUB, DESCRICAO. pesquisa reads SUB and DESCRICAO by
// positions 1 and 2 of each cached row, so this order has to match.
std::vector<Campo> camposSubelemento()
{
    std::vector<Campo> campos;
    for (const char* nome : {"ELEMENTO", "SUB", "DESCRICAO"})
        campos.push_back({.nome = QString::fromLatin1(nome), .tipo = TipoCampo::Texto, .tamanho = 256});
    campos[0].rotulo = QStringLiteral(" Elemento");
    campos[1].rotulo = QStringLiteral("Desdobro");
    campos[2].rotulo = QStringLiteral("Descrição");
    return campos;
}

} // namespace

PesquisaCatec::PesquisaCatec() : m_dados(camposSubelemento())
{
    m_dados.recusaInsercao(true);
    m_dados.recusaExclusao(true);
}

void PesquisaCatec::abre(const QString& elemento, const QString& desdobro)
{
    // Both the cache and the shown rows are cleared first, so a missing or unreadable table leaves
    // an empty list rather than the previous element's rows.
    m_doElemento.clear();
    m_dados.limpa();
    if (!tabelatce::existe(tabelatce::kSubElemento)) {
        mensagem::mostra(msgcatec::kTituloCaixa, msgcatec::kArquivoAusente, mensagem::Icone::Informacao);
        return;
    }
    Dataset tabela;
    if (!tabelatce::carrega(tabela, tabelatce::kSubElemento))
        return;
    const int e = tabela.indiceCampo(QStringLiteral("ELEMENTO"));
    const int s = tabela.indiceCampo(QStringLiteral("SUB"));
    const int d = tabela.indiceCampo(QStringLiteral("DESCRICAO"));
    if (e < 0 || s < 0 || d < 0)
        return;
    // Trailing blanks are cut on both sides before comparing, so a table value "31 " matches an
    // element "31".
    const QString alvo = semBrancosFinais(elemento);
    for (int i = 0; i < tabela.quantidade(); ++i) {
        if (semBrancosFinais(tabela.valor(i, e).texto()) != alvo)
            continue;
        m_doElemento.push_back({Valor(semBrancosFinais(tabela.valor(i, e).texto())),
                                Valor(semBrancosFinais(tabela.valor(i, s).texto())),
                                Valor(semBrancosFinais(tabela.valor(i, d).texto()))});
    }
    // Empty code and description show every cached row and put the cursor on the first one, which
    // stays current when the desdobro below is not found.
    pesquisa({}, {});
    // SUB is searched as "0" followed by the desdobro; for example, desdobro "12" looks for "012".
    if (!desdobro.isEmpty())
        m_dados.localiza({QStringLiteral("SUB")}, {Valor(QStringLiteral("0") + desdobro)});
}

void PesquisaCatec::pesquisa(const QString& codigo, const QString& descricao)
{
    m_dados.limpa();
    // The description is uppercased once through MaiusculasAZ, and each DESCRICAO goes through the
    // same function, so the contains check ignores case.
    const QString procurada = MaiusculasAZ(descricao);
    for (const std::vector<Valor>& linha : m_doElemento) {
        bool passa = true;
        // A code takes precedence over the description and is matched as a case-sensitive prefix
        // of SUB, as typed.
        if (!codigo.isEmpty())
            passa = linha[1].texto().startsWith(codigo);
        else if (!descricao.isEmpty())
            passa = MaiusculasAZ(linha[2].texto()).contains(procurada);
        if (passa)
            m_dados.adicionaLinha(linha);
    }
    m_dados.primeiro();
}
