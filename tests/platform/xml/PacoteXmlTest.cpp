/*
 * Tests pacotexml, which turns a Dataset into XML datapacket bytes (gera) and parses such bytes
 * back into a Dataset (le), with grava and carrega doing the same through files. A table with one
 * field of each TipoCampo goes through a full round trip, and exact fragments of the output are
 * checked along the way. Other tests cover how le picks the text encoding, how it applies the rows
 * of a change log, and how it rejects bad packets by throwing ErroPacoteXml without touching the
 * target Dataset. The last test checks the file errors and their messages.
 */
#include "platform/text/Win1252.h"
#include "platform/xml/PacoteXml.h"

#include "AmbienteTeste.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Two rows: the first fills every field, and the second sets only CODIGO, an empty NOME and a
// false ATIVO, leaving the rest null so that nulls are tested alongside real values.
Dataset tabelaDeTodosOsTipos()
{
    Dataset d({
        {.nome = QStringLiteral("CODIGO"), .tipo = TipoCampo::Texto, .tamanho = 10, .charFixo = true},
        {.nome = QStringLiteral("NOME"), .tipo = TipoCampo::Texto, .tamanho = 80, .obrigatorio = true},
        {.nome = QStringLiteral("SEQ"), .tipo = TipoCampo::Inteiro},
        {.nome = QStringLiteral("VALOR"), .tipo = TipoCampo::Decimal, .tamanho = 15, .escala = 2},
        {.nome = QStringLiteral("TAXA"), .tipo = TipoCampo::Real},
        {.nome = QStringLiteral("DIA"), .tipo = TipoCampo::Data},
        {.nome = QStringLiteral("MOMENTO"), .tipo = TipoCampo::DataHora},
        {.nome = QStringLiteral("ATIVO"), .tipo = TipoCampo::Logico},
        {.nome = QStringLiteral("OBS"), .tipo = TipoCampo::Memo},
    });
    // The text mixes characters inside and outside Windows-1252 with markup, quotes, CR LF, a tab
    // and an emoji; Decimal(-123456, 2) stands for -1234.56, and the time carries 250 milliseconds
    // so the millisecond part is exercised.
    d.adicionaLinha({QStringLiteral("10000010"), QStringLiteral("Consignações – INSS & \"outras\" <retenções> 'já' €"), 1,
                     Decimal(-123456, 2), 0.1, QDate(2013, 1, 31), QDateTime(QDate(2013, 2, 1), QTime(8, 5, 9, 250)),
                     true, QStringLiteral("linha 1\r\nlinha 2\ttab → fim 😀")});
    // NOME is an empty but non-null QString, unlike the Valor() nulls; the output must keep it as
    // NOME="" while the null fields are left out of the ROW.
    d.adicionaLinha({QStringLiteral("2"), QString(), Valor(), Valor(), Valor(), Valor(), Valor(), false, Valor()});
    return d;
}

} // namespace

// Gravado e relido: tipos, nulos, acentos, marcação, quebras de linha e caracteres fora do Windows-1252.
TEST(PacoteXml, GravaELeDeVoltaCamposELinhas)
{
    const Dataset original = tabelaDeTodosOsTipos();
    const QByteArray bytes = pacotexml::gera(original);

    // There is no encoding declaration, so le must detect the code page on its own, which
    // CodificacaoDaLeitura covers.
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" standalone=\"yes\"?>"));
    EXPECT_FALSE(bytes.contains("encoding"));
    // Windows-1252 de um byte por caractere; o que a página não tem vira referência numérica.
    EXPECT_TRUE(bytes.contains("Consigna\xE7\xF5""es \x96 INSS &amp; &quot;outras&quot; &lt;reten\xE7\xF5""es&gt; 'j\xE1' \x80"));
    // Control characters and characters the code page lacks become decimal references; the emoji
    // is written as one reference for its whole code point, not as two surrogate halves.
    EXPECT_TRUE(bytes.contains("linha 1&#13;&#10;linha 2&#9;tab &#8594; fim &#128512;"));
    EXPECT_TRUE(bytes.contains(R"(<FIELD attrname="CODIGO" fieldtype="string" SUBTYPE="FixedChar" WIDTH="10"/>)"));
    EXPECT_TRUE(bytes.contains(R"(<FIELD attrname="OBS" fieldtype="bin.hex" SUBTYPE="Text"/>)"));
    // A date is written as yyyyMMdd; a date-time adds a T, then hh:mm:ss with the milliseconds
    // appended with no separator, so 08:05:09 plus 250 gives 08:05:09250.
    EXPECT_TRUE(bytes.contains(R"(DIA="20130131" MOMENTO="20130201T08:05:09250")"));
    EXPECT_TRUE(bytes.contains(R"(<ROW CODIGO="2" NOME="" ATIVO="FALSE"/>)")) << "nulos não são escritos";

    Dataset lido;
    pacotexml::le(lido, bytes);
    // The field list must come back with every attribute intact, including the width, the scale,
    // the fixed-char flag and the required flag.
    ASSERT_EQ(lido.campos().size(), original.campos().size());
    for (std::size_t i = 0; i < original.campos().size(); ++i) {
        const Campo& a = original.campos()[i];
        const Campo& b = lido.campos()[i];
        SCOPED_TRACE(a.nome.toStdString());
        EXPECT_EQ(b.nome, a.nome);
        EXPECT_EQ(b.tipo, a.tipo);
        EXPECT_EQ(b.tamanho, a.tamanho);
        EXPECT_EQ(b.escala, a.escala);
        EXPECT_EQ(b.charFixo, a.charFixo);
        EXPECT_EQ(b.obrigatorio, a.obrigatorio);
    }
    ASSERT_EQ(lido.quantidade(), 2);
    for (int linha = 0; linha < 2; ++linha) {
        for (int c = 0; c < static_cast<int>(original.campos().size()); ++c) {
            SCOPED_TRACE(original.campos()[static_cast<std::size_t>(c)].nome.toStdString());
            // This compares Valor objects, so a null that came back as an empty string would fail
            // here.
            EXPECT_EQ(lido.valor(linha, c), original.valor(linha, c));
        }
    }
}

// A field added with adicionaCalculado is neither declared in FIELDS nor written in ROW; only A
// appears.
TEST(PacoteXml, CamposCalculadosNaoSaoGravados)
{
    Dataset d({{.nome = QStringLiteral("A"), .tipo = TipoCampo::Texto, .tamanho = 5}});
    d.adicionaCalculado({.nome = QStringLiteral("B"), .tipo = TipoCampo::Texto},
                        [](const Dataset&, int) { return Valor(QStringLiteral("x")); });
    d.adicionaLinha({QStringLiteral("1")});
    const QByteArray bytes = pacotexml::gera(d);
    EXPECT_FALSE(bytes.contains("attrname=\"B\""));
    EXPECT_TRUE(bytes.contains("<ROW A=\"1\"/>"));
}

// Sem declaração: UTF-8 válido é UTF-8, o resto Windows-1252; a declaração, quando há, manda.
TEST(PacoteXml, CodificacaoDaLeitura)
{
    const QString esperado = QStringLiteral("Ação – Saúde");
    const QByteArray corpo = "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
                             "<FIELD attrname=\"D\" fieldtype=\"string\" WIDTH=\"20\"/></FIELDS><PARAMS/></METADATA>"
                             "<ROWDATA><ROW D=\"@\"/></ROWDATA></DATAPACKET>";
    // Builds a packet from a header and the shared body, putting the encoded text where the "@"
    // is.
    auto com = [&](const QByteArray& cabecalho, const QByteArray& texto) {
        QByteArray b = cabecalho + corpo;
        return b.replace("@", texto);
    };
    const QByteArray w1252 = win1252::codifica(esperado);
    const QByteArray utf8 = esperado.toUtf8();
    const struct
    {
        const char* caso;
        QByteArray bytes;
    } casos[] = {
        {"tribunal, Windows-1252 sem declaração", com("<?xml version=\"1.0\" standalone=\"yes\"?>  ", w1252)},
        {"UTF-8 sem declaração", com("<?xml version=\"1.0\" standalone=\"yes\"?>", utf8)},
        {"UTF-8 com BOM", com("\xEF\xBB\xBF<?xml version=\"1.0\"?>", utf8)},
        {"UTF-8 declarado", com("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>", utf8)},
        {"Windows-1252 declarado", com("<?xml version=\"1.0\" encoding=\"windows-1252\"?>", w1252)},
        {"ISO-8859-1 declarado", com("<?xml version='1.0' encoding='ISO-8859-1'?>", w1252)},
        {"sem cabeçalho", com("", w1252)},
    };
    // Every header variant must decode to the same string: undeclared Windows-1252 (one with
    // spaces after the declaration), undeclared UTF-8, a BOM, three declared encodings, and no
    // header at all.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Dataset d;
        ASSERT_NO_THROW(pacotexml::le(d, c.bytes));
        ASSERT_EQ(d.quantidade(), 1);
        EXPECT_EQ(d.texto(QStringLiteral("D")), esperado);
    }
}

TEST(PacoteXml, ArquivoDoTribunalEmWindows1252)
{
    Dataset d;
    // Reads a real file from the source tree; localiza moves to the row whose CODIGO is 11120800,
    // so texto then reads that row's DESCRICAO.
    pacotexml::carrega(d, QStringLiteral(FONTES_DIR "/db/tabelas_tce/VORER_RECEITAORC_2013.XML"));
    ASSERT_GE(d.quantidade(), 1);
    EXPECT_EQ(d.campos()[0].nome, QStringLiteral("CODIGO"));
    ASSERT_TRUE(d.localiza({QStringLiteral("CODIGO")}, {QStringLiteral("11120800")}));
    EXPECT_EQ(d.texto(QStringLiteral("DESCRICAO")),
              QStringLiteral("Imposto sobre Transmissão \"Inter Vivos\" de Bens Imóveis e de Direitos Reais sobre Imóveis"));
}

// Do log de alterações entram as linhas novas e as alteradas com os valores novos; as excluídas não.
TEST(PacoteXml, EstadosDasLinhas)
{
    const QByteArray bytes =
        "<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
        "<FIELD attrname=\"K\" fieldtype=\"i4\"/><FIELD attrname=\"D\" fieldtype=\"string\" WIDTH=\"10\"/>"
        "</FIELDS><PARAMS CHANGE_LOG=\"2 1 8 4 0 4\"/></METADATA><ROWDATA>"
        "<ROW K=\"1\" D=\"um\"/>"
        "<ROW RowState=\"1\" K=\"2\" D=\"dois\"/><ROW RowState=\"8\" D=\"DOIS\"/>"
        "<ROW RowState=\"2\" K=\"3\" D=\"tres\"/>"
        "<ROW RowState=\"1\" K=\"5\" D=\"cinco\"/><ROW RowState=\"2\"/>"
        "<ROW RowState=\"4\" K=\"4\" D=\"quatro\"/>"
        "</ROWDATA></DATAPACKET>";
    Dataset d;
    pacotexml::le(d, bytes);
    // As the expected rows show, key 2 ends with the text from the row that follows it (DOIS),
    // while keys 3 and 5, each of which has a row with state 2, are dropped; key 4 stays.
    ASSERT_EQ(d.quantidade(), 3);
    const char* esperado[][2] = {{"1", "um"}, {"2", "DOIS"}, {"4", "quatro"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(d.valor(i, 0).texto(), QString::fromUtf8(esperado[i][0]));
        EXPECT_EQ(d.valor(i, 1).texto(), QString::fromUtf8(esperado[i][1]));
    }
}

TEST(PacoteXml, PacoteInvalidoLancaEPreservaODataset)
{
    // Each case fails in a different way: not XML, the wrong root, no METADATA, a non-numeric
    // value for an i4 field, an unsupported fieldtype, and a truncated document.
    const char* casos[] = {
        "isto não é XML",
        "<?xml version=\"1.0\"?><TABELA/>",
        "<DATAPACKET><ROWDATA/></DATAPACKET>",
        "<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"N\" fieldtype=\"i4\"/></FIELDS></METADATA>"
        "<ROWDATA><ROW N=\"doze\"/></ROWDATA></DATAPACKET>",
        "<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"N\" fieldtype=\"nested\"/></FIELDS></METADATA></DATAPACKET>",
        "<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"N\" fieldtype=\"string\"/></FIELDS></METADATA><ROWDATA>",
    };
    for (const char* c : casos) {
        SCOPED_TRACE(c);
        // The Dataset is preloaded with "fica" so the test can show that a failed le leaves its
        // fields and rows unchanged.
        Dataset d({{.nome = QStringLiteral("X")}});
        d.adicionaLinha({QStringLiteral("fica")});
        EXPECT_THROW(pacotexml::le(d, QByteArray(c)), pacotexml::ErroPacoteXml);
        EXPECT_EQ(d.texto(QStringLiteral("X")), QStringLiteral("fica"));
    }
}

TEST(PacoteXml, GravaNoArquivoEFalhaComMensagem)
{
    QTemporaryDir dir;
    Dataset d = tabelaDeTodosOsTipos();
    const QString arquivo = dir.filePath(QStringLiteral("T.XML"));
    pacotexml::grava(d, arquivo);
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // grava must write exactly the bytes that gera returns.
    EXPECT_EQ(f.readAll(), pacotexml::gera(d));

    // A causa da falha vem em português.
    const auto mensagem = [](const auto& faz) {
        try {
            faz();
        } catch (const pacotexml::ErroPacoteXml& e) {
            return QString::fromUtf8(e.what());
        }
        return QStringLiteral("<não lançou>");
    };
    EXPECT_TRUE(mensagem([&] {
                    pacotexml::grava(d, dir.filePath(QStringLiteral("nao/existe/T.XML")));
                }).endsWith(QStringLiteral(": o arquivo ou a pasta não existe")));
    EXPECT_TRUE(mensagem([&] {
                    pacotexml::carrega(d, dir.filePath(QStringLiteral("falta.XML")));
                }).endsWith(QStringLiteral(": o arquivo ou a pasta não existe")));
    // Hidden files are listed too, so a leftover temporary from the failed write would show up
    // here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("T.XML")})
        << "nenhum temporário fica";
}
