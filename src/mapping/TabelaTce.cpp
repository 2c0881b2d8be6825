/*
 * Reads and inspects the court's parameter tables, which are XML packages in the "TD" folder, and
 * supplies built-in rows for lists 01, 09 and 10. caminho builds the path used by existe, le and
 * carrega. le and carrega differ only in whether a failed load shows a message, and both empty the
 * destination on failure. Lookups compare CODIGO after trimming trailing spaces, so a padded cell
 * matches the bare code. linhasPadrao is the one switch behind both temListaPadrao and
 * listaPadrao.
 */
#include "mapping/TabelaTce.h"

#include "core/Caminhos.h"
#include "platform/app/Mensagem.h"
#include "platform/files/CaminhoLocal.h"
#include "platform/xml/PacoteXml.h"

#include <span>

namespace tabelatce {
namespace {

// Plain pointers to UTF-16 literals keep the tables constexpr; listaPadrao turns them into QString
// with fromUtf16.
struct LinhaPadrao
{
    const char16_t* codigo;
    const char16_t* descricao;
};

// As descrições trazem o travessão (–) ou o hífen (-) exatamente como o tribunal os publicou.
constexpr LinhaPadrao kLista01[] = {
    {u"00", u"Recursos Ordinários"},
    {u"01", u"Receita de Impostos e de Transferência de Impostos - Educação"},
    {u"02", u"Receita de Impostos e de Transferência de Impostos - Saúde"},
    {u"03", u"Contribuição para o RPPS (patronal, servidores e comp. financeira)"},
    {u"04", u"Contribuição ao Programa Ensino Fundamental"},
    {u"12", u"Serviços de Saúde"},
    {u"13", u"Serviços Educacionais"},
    {u"14", u"Transferência de Recursos do SUS"},
    {u"15", u"Transferência de Recursos do FNDE"},
    {u"16", u"Recursos da CIDE"},
    {u"17", u"Contribuição para o custeio dos serviços de iluminação pública - COSIP"},
    {u"18", u"Transferência do FUNDEB (magistério)"},
    {u"19", u"Transferência do FUNDEB (outras)"},
    {u"22", u"Transferência de Convênios - Educação"},
    {u"23", u"Transferência de Convênios - Saúde"},
    {u"24", u"Transferência de Convênios - Outros"},
    {u"29", u"Transferência de Recursos do FNAS"},
    {u"41", u"Serviços Hospitalares"},
    {u"90", u"Operações de Crédito Interna"},
    {u"91", u"Operações de Crédito Externa"},
    {u"92", u"Alienação de Bens"},
    {u"93", u"Outras Receitas não-primárias"},
    {u"94", u"Remuneração de depósitos bancários"},
};

constexpr LinhaPadrao kLista09[] = {
    {u"10000010", u"Consignações – INSS"},
    {u"10000011", u"Consignações – Previdência Própria"},
    {u"10000012", u"Consignações – ISS"},
    {u"10000013", u"Consignações – IR"},
    {u"10000014", u"Consignações – Outras"},
    {u"10000015", u"Débitos de Tesouraria"},
    {u"10000016", u"Depósitos"},
    {u"10000017", u"Outras Operações"},
    {u"10000018", u"Consignações Previdenciárias - Fundeb Magistério"},
    {u"10000019", u"Consignações Previdenciárias - Fundeb Outras Despesas"},
    {u"10000020", u"Consignações Previdenciárias – Saúde"},
    {u"10000021", u"Consignações Previdenciárias - MDE"},
    {u"10000022", u"Consignações Pensões Alimentícias"},
    {u"10000023", u"Consignações Empréstimos"},
    {u"10000024", u"Consignações Plano de Saúde"},
    {u"10000025", u"Salário-Família"},
    {u"10000026", u"Salário-Maternidade"},
    {u"10000027", u"Cauções"},
    {u"10000028", u"Fianças"},
    {u"10000029", u"Estorno de Pagamento do exercício corrente"},
};

constexpr LinhaPadrao kLista10[] = {
    {u"20000010", u"Restos a Pagar"},
    {u"20000011", u"Serviços da Dívida"},
    {u"20000012", u"Débitos de Tesouraria"},
    {u"20000013", u"Consignações – INSS"},
    {u"20000014", u"Consignações – Previdência Própria"},
    {u"20000015", u"Consignações - ISS"},
    {u"20000016", u"Consignações – IR"},
    {u"20000017", u"Consignações – Outras"},
    {u"20000018", u"Depósitos"},
    {u"20000019", u"Outras Operações"},
    {u"20000020", u"Consignações Previdenciárias - Fundeb Magistério"},
    {u"20000021", u"Consignações Previdenciárias - Fundeb Outras Despesas"},
    {u"20000022", u"Consignações Previdenciárias – Saúde"},
    {u"20000023", u"Consignações Previdenciárias - MDE"},
    {u"20000024", u"Consignações Pensões Alimentícias"},
    {u"20000025", u"Consignações Empréstimos"},
    {u"20000026", u"Consignações Plano de Saúde"},
    {u"20000027", u"Salário-Família"},
    {u"20000028", u"Salário-Maternidade"},
    {u"20000029", u"Cauções"},
    {u"20000030", u"Fianças"},
};

// Matches are exact text, so "1" does not match "01". Any other list, such as "11", gets an empty
// span: temListaPadrao then returns false and listaPadrao gives the columns with no rows.
std::span<const LinhaPadrao> linhasPadrao(const QString& lista)
{
    if (lista == u"01")
        return kLista01;
    if (lista == u"09")
        return kLista09;
    if (lista == u"10")
        return kLista10;
    return {};
}

} // namespace

QString caminho(const QString& arquivo)
{
    // This is plain concatenation: no separator is added between the folder and the file name.
    return RetornaCaminho(QStringLiteral("TD")) + arquivo;
}

bool existe(const QString& arquivo)
{
    return caminho::arquivoExiste(caminho(arquivo));
}

bool le(Dataset& destino, const QString& arquivo)
{
    // Only ErroPacoteXml is caught; any other exception propagates. On failure destino is cleared,
    // so false always comes with an empty dataset.
    try {
        pacotexml::carrega(destino, caminho::local(caminho(arquivo)));
        return true;
    } catch (const pacotexml::ErroPacoteXml&) {
        destino.limpa();
        return false;
    }
}

bool carrega(Dataset& destino, const QString& arquivo)
{
    try {
        pacotexml::carrega(destino, caminho::local(caminho(arquivo)));
        return true;
    } catch (const pacotexml::ErroPacoteXml& e) {
        destino.limpa();
        // The message shows the path in the form paraMensagem gives, followed by the exception
        // text.
        mensagem::mostra(QStringLiteral("Atenção"),
                         QStringLiteral("O arquivo XML %1 não pôde ser lido.\r\r%2")
                             .arg(caminho::paraMensagem(caminho(arquivo)), QString::fromStdString(e.what())),
                         mensagem::Icone::Aviso);
        return false;
    }
}

QString arquivoDaLista(const QString& lista)
{
    if (lista == u"01")
        return kFonteRecurso;
    if (lista == u"09")
        return kReceitaExtra;
    if (lista == u"10")
        return kDespesaExtra;
    // List "15" shares the file of list 11. An unknown list returns an empty string, and caminho
    // of an empty name would give just the folder.
    if (lista == u"11" || lista == u"15")
        return kReceitaOrc;
    return {};
}

bool temListaPadrao(const QString& lista)
{
    return !linhasPadrao(lista).empty();
}

std::vector<Campo> camposLista()
{
    // Both columns are fixed-length text of 256, the padded form that semBrancosFinais trims when
    // codes are compared.
    return {{.nome = QStringLiteral("CODIGO"), .tipo = TipoCampo::Texto, .tamanho = 256, .charFixo = true},
            {.nome = QStringLiteral("DESCRICAO"), .tipo = TipoCampo::Texto, .tamanho = 256, .charFixo = true}};
}

Dataset listaPadrao(const QString& lista)
{
    Dataset d(camposLista());
    for (const LinhaPadrao& l : linhasPadrao(lista))
        d.adicionaLinha({QString::fromUtf16(l.codigo), QString::fromUtf16(l.descricao)});
    // The cursor is left on the first row; for an unknown list the dataset has no rows.
    d.primeiro();
    return d;
}

QString semBrancosFinais(const QString& texto)
{
    // Only trailing U+0020 spaces are dropped: "12  " becomes "12", while " 12" and "12\t" stay as
    // they are.
    qsizetype n = texto.size();
    while (n > 0 && texto[n - 1] == u' ')
        --n;
    return texto.left(n);
}

int linhaDoCodigo(const Dataset& tabela, const QString& algarismos)
{
    const int codigo = tabela.indiceCampo(QStringLiteral("CODIGO"));
    // An empty code returns -1 at once, so it never matches a blank CODIGO cell, which would trim
    // to empty.
    if (codigo < 0 || algarismos.isEmpty())
        return -1;
    // This is a linear scan that returns the first match. With duplicate codes only the earliest
    // row is found, and codigos is cheaper for many checks.
    for (int linha = 0; linha < tabela.quantidade(); ++linha) {
        if (semBrancosFinais(tabela.valor(linha, codigo).texto()) == algarismos)
            return linha;
    }
    return -1;
}

bool temCodigo(const Dataset& tabela, const QString& algarismos)
{
    return linhaDoCodigo(tabela, algarismos) >= 0;
}

QSet<QString> codigos(const Dataset& tabela)
{
    QSet<QString> c;
    const int codigo = tabela.indiceCampo(QStringLiteral("CODIGO"));
    // Without a CODIGO column the set is empty, so every membership check against it fails.
    if (codigo < 0)
        return c;
    for (int linha = 0; linha < tabela.quantidade(); ++linha) {
        QString t = semBrancosFinais(tabela.valor(linha, codigo).texto());
        // Blank cells are skipped, so the empty string never enters the set; duplicate codes
        // collapse into one entry.
        if (!t.isEmpty())
            c.insert(std::move(t));
    }
    return c;
}

} // namespace tabelatce
