/*
 * Tests the commitment file generator on top of TesteDespesa. Each test inserts DESPES rows, runs
 * executa<Empenhos>, then slices fixed columns out of every output line with campo. It compares
 * those columns, the findings text and the file state. SetUp first adds ordinator records for unit
 * 02002, so the ordinator column has something to choose from. The cases cover the layout, how
 * bidding, commitment type and element map to codes, the bidding year carried between lines,
 * subelement and creditor checks, the month and value filter, the split history, the entity
 * filter, and missing or damaged tribunal tables.
 */
#include "sagres_export/arquivos/Empenhos.h"

#include "TesteDespesa.h"

namespace {

const QString kArquivo = QStringLiteral("Empenhos.txt");

class EmpenhosTest : public TesteDespesa
{
protected:
    void SetUp() override
    {
        // The base fixture runs first, so its base exists before the ordinator rows are inserted
        // into it.
        TesteDespesa::SetUp();
        // Dois ordenadores da unidade com prestação em março (vale o primeiro pelo CPF) e um de fevereiro.
        sql({"INSERT INTO VORER_ORDENADOR (CODIGO, NOME, UNIDADE, DTPRESTACAO) "
             "VALUES ('22222222222', 'SEGUNDO', '02002', '10.03.2013')",
             "INSERT INTO VORER_ORDENADOR (CODIGO, NOME, UNIDADE, DTPRESTACAO) "
             "VALUES ('11111111111', 'PRIMEIRO', '02002', '31.03.2013')",
             "INSERT INTO VORER_ORDENADOR (CODIGO, NOME, UNIDADE, DTPRESTACAO) "
             "VALUES ('00000000001', 'DE FEVEREIRO', '02002', '28.02.2013')"});
    }

    /// Um empenho de material de expediente na ficha 1 com o número, a data e o valor dados.
    void empenho(int pkemp, const char* nempg, const char* data, const char* valor, int ficha = 1) const
    {
        // Only these columns are set here. Tests that need a different creditor, category or
        // element insert DESPES directly.
        insere("DESPES", {{"PKEMP", pkemp},
                          {"NEMPG", nempg},
                          {"DATAE", data},
                          {"VADEM", valor},
                          {"FICHA", ficha},
                          {"LICIT", "DISPENSA"},
                          {"PRODU", "MATERIAL"}});
    }

    /// Os caracteres de `inicio` (a partir de 1) a `inicio + n - 1` de cada linha do arquivo.
    QStringList campo(int inicio, int n) const
    {
        QStringList c;
        // inicio is 1-based, so campo(43, 2) takes the bytes at offsets 42 and 43. Latin-1 maps
        // each byte to one character, so widths match the layout byte for byte.
        for (const QByteArray& l : linhas(kArquivo))
            c << QString::fromLatin1(l.mid(inicio - 1, n));
        return c;
    }
};

} // namespace

// A history with CR LF and double quotes must still produce exactly the expected file, state
// Gerado and no findings.
TEST_F(EmpenhosTest, RegistroConformeOLeiaute)
{
    insere("DESPES", {{"PKEMP", 101},
                      {"NEMPG", "000123"},
                      {"VADEM", "1234.56"},
                      {"LICIT", "PREGAO PRESENCIAL"},
                      {"PROCLIC", "12/13"},
                      {"PRODU", QStringLiteral("Aquisição de material\r\nde expediente - \"papel\"")}});
    executa<Empenhos>();
    EXPECT_EQ(conteudo(kArquivo), esperado("Empenhos.txt"));
    EXPECT_EQ(estado(kArquivo), EstadoStatus::Gerado);
    EXPECT_EQ(achadosEmTexto(), QStringList());
}

// Each row maps LICIT, TPEM, GRUPO and ELEMENTO to three outputs: the modality in columns 43–44,
// the commitment type in column 61 and the object type in column 610. "CONCORRENCIA DO PREGAO"
// gets modality 00 like "PREGAO PRESENCIAL", while lower-case "pregao eletronico" falls to 09.
// TPEM "XX", empty or lower-case "or" gives a blank type.
TEST_F(EmpenhosTest, ModalidadeTipoDeEmpenhoETipoDeObjeto)
{
    const struct
    {
        const char *licit, *tpem, *grupo, *elemento;
        const char *modalidade, *tipo, *objeto;
    } casos[] = {
        {"PREGAO PRESENCIAL", "OR", "3", "30", "00", "1", "3"},
        {"CONCORRENCIA PUBLICA", "AD", "3", "35", "01", "1", "1"},
        {"TOMADA DE PRECOS", "ES", "3", "36", "02", "2", "1"},
        {"CONVITE", "RD", "3", "39", "03", "2", "1"},
        {"CONCURSO", "GL", "4", "51", "04", "3", "4"},
        {"LEILAO", "XX", "4", "52", "05", " ", "3"},
        {"DISPENSA", "", "3", "14", "09", " ", "7"},
        {"INEXIGIBILIDADE", "or", "1", "30", "09", " ", "6"},
        {"pregao eletronico", "OR", "1", "11", "09", "1", "6"},
        {"CONCORRENCIA DO PREGAO", "OR", "3", "32", "00", "1", "7"},
    };
    // n numbers both PKEMP and NEMPG. The index comparison below assumes lines come out in NEMPG
    // order, which is also the case order.
    int n = 0;
    for (const auto& c : casos) {
        ++n;
        insere("DESPES", {{"PKEMP", n},
                          {"NEMPG", QStringLiteral("%1").arg(n, 6, 10, QChar(u'0'))},
                          {"GRUPO", c.grupo},
                          {"ELEMENTO", c.elemento},
                          {"TPEM", c.tpem},
                          {"LICIT", c.licit}});
    }
    executa<Empenhos>();
    const QStringList modalidades = campo(43, 2), tipos = campo(61, 1), objetos = campo(610, 1);
    // Asserting the count first stops the test before casos[i] is compared with a line that does
    // not exist.
    ASSERT_EQ(modalidades.size(), n);
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(casos[i].licit);
        EXPECT_EQ(modalidades[i], QString::fromUtf8(casos[i].modalidade));
        EXPECT_EQ(tipos[i], QString::fromUtf8(casos[i].tipo));
        EXPECT_EQ(objetos[i], QString::fromUtf8(casos[i].objeto));
    }
}

// Columns 45–53 hold the bidding number padded to five digits, then a four-digit year. "12/13"
// gives 00012 and 2013, "5/98" gives 1998, and "123456/09" keeps the last five digits, 23456, with
// 2009. An empty process gives all zeros. "7" and "8", which have no year, take 2013 from the line
// before.
TEST_F(EmpenhosTest, NumeroDaLicitacaoGuardaOAnoDuranteOArquivo)
{
    const char* processos[] = {"12/13", "7", "", "5/98", "123456/09", "7/2013", "8"};
    int n = 0;
    for (const char* p : processos) {
        ++n;
        insere("DESPES", {{"PKEMP", n}, {"NEMPG", QStringLiteral("00000%1").arg(n)}, {"PROCLIC", p}});
    }
    executa<Empenhos>();
    EXPECT_EQ(campo(45, 9), (QStringList{"000122013", "000072013", "000000000", "000051998", "234562009",
                                         "000072013", "000082013"}));
}

// Columns 41–42 are the subelement, 596–609 the creditor document and 621–631 the ordinator CPF.
// Findings are expected once per key, in the order shown.
TEST_F(EmpenhosTest, SubelementoCredorEAchadosUmaVezPorChave)
{
    sql({"INSERT INTO TABCATEC (CATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, NOME, COD_TCE) "
         "VALUES ('3.3.90.36.00', '3', '3', '90', '36', '00', 'PESSOA FISICA', '3.3.90.36.07')",
         "INSERT INTO TABCATEC (CATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, NOME, COD_TCE) "
         "VALUES ('3.3.90.30.00', '3', '3', '90', '30', '00', 'CONSUMO', NULL)",
         "INSERT INTO TABCATEC (CATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, NOME, COD_TCE) "
         "VALUES ('4.4.90.51.00', '4', '4', '90', '51', '00', 'OBRAS', NULL)",
         "INSERT INTO TABCATEC (CATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, NOME, COD_TCE) "
         "VALUES ('4.4.90.61.00', '4', '4', '90', '61', '00', 'AQUISICAO DE IMOVEIS', '4.4.90.61.01')"});
    // 801: o subelemento 07 falta no 36, que tem 99 (sem achado); 802: sem relacionamento, o desdobro
    // 9 acha 30/09 e vai como está; 803: sem relacionamento e o 51 não tem 99; 804: elemento fora da
    // tabela, unidade sem ordenador e credor sem documento; 805: documento só com brancos.
    insere("DESPES", {{"PKEMP", 801},
                      {"NEMPG", "000801"},
                      {"CATEC", "3.3.90.36.00"},
                      {"ELEMENTO", "36"},
                      {"DESDOBRO", "00"}});
    insere("DESPES", {{"PKEMP", 802}, {"NEMPG", "000802"}, {"CATEC", "3.3.90.30.00"}, {"DESDOBRO", "9"}});
    insere("DESPES", {{"PKEMP", 803},
                      {"NEMPG", "000803"},
                      {"CATEC", "4.4.90.51.00"},
                      {"CATEGORIA", "4"},
                      {"GRUPO", "4"},
                      {"ELEMENTO", "51"},
                      {"DESDOBRO", "00"}});
    insere("DESPES", {{"PKEMP", 804},
                      {"NEMPG", "000804"},
                      {"FICHA", 2},
                      {"CODIF", 2},
                      {"CATEC", "4.4.90.61.00"},
                      {"CATEGORIA", "4"},
                      {"GRUPO", "4"},
                      {"ELEMENTO", "61"},
                      {"DESDOBRO", "00"}});
    insere("DESPES", {{"PKEMP", 805}, {"NEMPG", "000805"}, {"CODIF", 3}});
    executa<Empenhos>();

    // The "9 " result shows that desdobro 9, found under 30/09, is written as given and
    // left-justified. It is not padded with a zero.
    EXPECT_EQ(campo(41, 2), (QStringList{"99", "9 ", "99", "99", "16"}));
    // Creditors 2 and 3 come out as their code zero-padded to 14 digits. Only creditor 2 raises
    // the CPF/CNPJ finding, and the blank-only document of creditor 3 raises none.
    EXPECT_EQ(campo(596, 14), (QStringList{"12345678000190", "12345678000190", "12345678000190",
                                           "00000000000002", "00000000000003"}));
    // The unit's March ordinators are 11111111111 and 22222222222, and the first by CPF wins. The
    // February one is ignored. Commitment 804 sits on ficha 2, whose unit has no ordinator, so it
    // gets zeros.
    EXPECT_EQ(campo(621, 11),
              (QStringList{"11111111111", "11111111111", "11111111111", "00000000000", "11111111111"}));
    const QString corrija = QStringLiteral("INFORME NO MODULO CONTAS MENU \"DESPESA\", 1-EMPENHOS");
    const QString relacione = QStringLiteral(
        "INFORME NESSE MODULO, MENU RELACIONAMENTO DAS TABELAS, >RELACIONAMENTO DE SUBELEMENTOS");
    EXPECT_EQ(
        achadosEmTexto(),
        (QStringList{
            QStringLiteral("15|EMPENHOS|3.3.90.30|SUB ELEMENTO DO TCE NÃO INFORMADO|") + relacione,
            QStringLiteral("15|EMPENHOS|000803|SUBELEMENTO INFORMADO NO EMPENHO - [51 (00) ] NÃO É VÁLIDO|") +
                corrija,
            QStringLiteral("15|EMPENHOS|4.4.90.51|SUB ELEMENTO DO TCE NÃO INFORMADO|") + relacione,
            QStringLiteral(
                "15|EMPENHOS|2|CPF/CNPJ DO CREDOR INVALIDO|INFORME NO MODULO CONTAS MENU CADASTROS "
                "AUXILIARES, 3-FORNECEDORES"),
            QStringLiteral("15|EMPENHOS|000804|ELEMENTO INFORMADO NO EMPENHO - [61] NÃO É VÁLIDO|") + corrija,
        }));
    // Lines are still written, but any finding leaves the file in DadosIncorretos.
    EXPECT_EQ(estado(kArquivo), EstadoStatus::DadosIncorretos);
}

// Only 000001 (1 March, 0.01) and 000002 (31 March) reach columns 54–60. A zero or negative value,
// ficha 3, a date outside March and category 9.9.99.99.99 all keep a commitment out.
TEST_F(EmpenhosTest, SoEntramOsEmpenhosOrcamentariosPositivosDoMes)
{
    empenho(1, "000001", "01.03.2013", "0.01");
    empenho(2, "000002", "31.03.2013", "10");
    empenho(3, "000003", "15.03.2013", "0");
    empenho(4, "000004", "15.03.2013", "-10");
    empenho(5, "000005", "15.03.2013", "10", 3);
    empenho(6, "000006", "28.02.2013", "10");
    empenho(7, "000007", "01.04.2013", "10");
    insere("DESPES", {{"PKEMP", 8}, {"NEMPG", "000008"}, {"DATAE", "15.03.2013"}, {"CATEC", "9.9.99.99.99"}});
    // Sem vínculo, sem credor ou sem ficha o empenho também fica de fora (junções internas), sem achado.
    insere("DESPES", {{"PKEMP", 9},
                      {"NEMPG", "000009"},
                      {"DATAE", "15.03.2013"},
                      {"VINGRUPO", "009"},
                      {"VINCODIGO", "009"}});
    insere("DESPES", {{"PKEMP", 10}, {"NEMPG", "000010"}, {"DATAE", "15.03.2013"}, {"CODIF", 99}});
    empenho(11, "000011", "15.03.2013", "10", 99);
    executa<Empenhos>();
    EXPECT_EQ(campo(54, 7), (QStringList{"0000001", "0000002"}));
    EXPECT_EQ(achadosEmTexto(), QStringList());

    // May has no commitments, so the file has size 0 and the last status line is NenhumaInformacao
    // rather than Gerado.
    entrada.mes = 5;
    executa<Empenhos>();
    EXPECT_EQ(QFile(saida() + QStringLiteral("/20101052013Empenhos.txt")).size(), 0);
    ASSERT_FALSE(status.linhas().empty());
    EXPECT_EQ(status.linhas().back().estado, EstadoStatus::NenhumaInformacao);
}

// O histórico limpo ocupa os dois campos de 255; a parte que fica vazia vai como "NADA INFORMADO".
TEST_F(EmpenhosTest, HistoricoEmDuasPartes)
{
    // The input is 250 A's, then "BCDEFGHIJ", then 41 z's: 300 characters in all. Part one takes
    // the first 255 (250 A's plus "BCDEF"). Part two takes the other 45, upper-cased to "GHIJ" and
    // 41 Z's.
    const QString longo = QString(250, u'A') + QStringLiteral("BCDEFGHIJ") + QString(41, u'z');
    const struct
    {
        QString produ;
        QString parte1, parte2;
    } casos[] = {
        {longo, QString(250, u'A') + QStringLiteral("BCDEF"), QStringLiteral("GHIJ") + QString(41, u'Z')},
        {QStringLiteral("dez letras"), QStringLiteral("DEZ LETRAS"), QStringLiteral("NADA INFORMADO")},
        {QString(), QStringLiteral("NADA INFORMADO"), QStringLiteral("NADA INFORMADO")},
    };
    int n = 0;
    for (const auto& c : casos) {
        ++n;
        insere("DESPES", {{"PKEMP", n},
                          {"NEMPG", QStringLiteral("00000%1").arg(n)},
                          {"PRODU", c.produ.isNull() ? Valor() : Valor(c.produ)}});
    }
    executa<Empenhos>();
    // Part one fills columns 86–340 and part two fills columns 341–595.
    const QStringList parte1 = campo(86, 255), parte2 = campo(341, 255);
    ASSERT_EQ(parte1.size(), n);
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        // Each expected part is padded with spaces to 255, because the fixed-width field keeps
        // trailing blanks.
        EXPECT_EQ(parte1[i], casos[i].parte1.leftJustified(255));
        EXPECT_EQ(parte2[i], casos[i].parte2.leftJustified(255));
    }
}

// Sem a tabela de elementos do tribunal a checagem do elemento não é feita; as demais continuam.
TEST_F(EmpenhosTest, SemTabelaDeElementosNaoConfereOElemento)
{
    // Without the elements table, category 4.4.90.61.00 (tribunal code 4.4.90.61.01) fails only
    // the subelement check. The result is 99 in columns 41–42 and a single finding quoting "61
    // (01)".
    ASSERT_TRUE(QFile::remove(amb.pastaPlenko() + QStringLiteral("VORER_ELEMDESP_2013.XML")));
    sql("INSERT INTO TABCATEC (CATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, NOME, COD_TCE) "
        "VALUES ('4.4.90.61.00', '4', '4', '90', '61', '00', 'AQUISICAO DE IMOVEIS', '4.4.90.61.01')");
    insere("DESPES", {{"PKEMP", 1},
                      {"NEMPG", "000001"},
                      {"CATEC", "4.4.90.61.00"},
                      {"CATEGORIA", "4"},
                      {"GRUPO", "4"},
                      {"ELEMENTO", "61"},
                      {"DESDOBRO", "00"}});
    executa<Empenhos>();
    EXPECT_EQ(campo(41, 2), QStringList{"99"});
    EXPECT_EQ(achadosEmTexto(), QStringList{QStringLiteral(
                                    "15|EMPENHOS|000001|SUBELEMENTO INFORMADO NO EMPENHO - [61 (01) ] NÃO "
                                    "É VÁLIDO|INFORME NO MODULO CONTAS MENU \"DESPESA\", 1-EMPENHOS")});
}

// Numa execução por entidade só entram os empenhos das fichas da entidade.
TEST_F(EmpenhosTest, FiltroDeEntidadeDaFicha)
{
    // Commitment 1 uses ficha 1 and commitment 2 uses ficha 2. Run for entity 2, only 000002 is
    // kept, and its columns 11–15 read 20201.
    empenho(1, "000001", "05.03.2013", "10", 1);
    empenho(2, "000002", "05.03.2013", "10", 2);
    entrada.chConsolidado = false;
    entrada.empresa = QStringLiteral("2");
    executa<Empenhos>();
    EXPECT_EQ(campo(54, 7), QStringList{"0000002"});
    EXPECT_EQ(campo(11, 5), QStringList{"20201"});
}

// Uma tabela do tribunal danificada não some em silêncio: o achado nomeia a tabela e o caminho (com o
// separador desta máquina), a checagem dela fica de fora, as outras continuam e a execução termina com
// erros, sem caixa no meio.
TEST_F(EmpenhosTest, TabelaDoTribunalIlegivelViraAchado)
{
    // In each case the named tables are damaged. Each one should yield a finding that names its
    // file and its full path. The line finding then comes from whichever check still runs. With
    // elements unreadable, the subelement check reports and writes 99. With subelements
    // unreadable, the element check reports and the field keeps 01. With both unreadable, there is
    // no line finding.
    const QString solucao =
        QStringLiteral("BAIXE E INSTALE NOVAMENTE O MODULO \"TOLV - Auxiliares (Plenko)\"");
    const QString corrija = QStringLiteral("|INFORME NO MODULO CONTAS MENU \"DESPESA\", 1-EMPENHOS");
    const QString elementos = QStringLiteral("VORER_ELEMDESP_2013.XML");
    const QString subelementos = QStringLiteral("VORER_SUBELEMDESP_2013.XML");
    // O empenho tem elemento e subelemento fora das tabelas: o achado da linha é o da primeira checagem
    // que ficou (um por tipo e chave).
    const struct
    {
        const char* nome;
        QStringList danificadas;
        QString achadoDaLinha;
        QString subelemento; ///< o campo 13 do registro
    } casos[] = {
        {"elementos",
         {elementos},
         QStringLiteral("15|EMPENHOS|000001|SUBELEMENTO INFORMADO NO EMPENHO - [61 (01) ] NÃO É VÁLIDO") +
             corrija,
         QStringLiteral("99")},
        {"subelementos",
         {subelementos},
         QStringLiteral("15|EMPENHOS|000001|ELEMENTO INFORMADO NO EMPENHO - [61] NÃO É VÁLIDO") + corrija,
         QStringLiteral("01")},
        {"as duas", {elementos, subelementos}, QString(), QStringLiteral("01")},
    };
    sql("INSERT INTO TABCATEC (CATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, NOME, COD_TCE) "
        "VALUES ('4.4.90.61.00', '4', '4', '90', '61', '00', 'AQUISICAO DE IMOVEIS', '4.4.90.61.01')");
    insere("DESPES", {{"PKEMP", 1},
                      {"NEMPG", "000001"},
                      {"CATEC", "4.4.90.61.00"},
                      {"CATEGORIA", "4"},
                      {"GRUPO", "4"},
                      {"ELEMENTO", "61"},
                      {"DESDOBRO", "00"}});
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The tables are recopied on every pass, so a table damaged in the previous case is whole
        // again before this one damages its own.
        amb.copiaTabelasTce();
        QStringList esperados;
        for (const QString& tabela : c.danificadas) {
            QFile f(amb.pastaPlenko() + tabela);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // Only an XML header with unclosed DATAPACKET, METADATA and FIELDS elements is
            // written. This leaves the table present but unreadable.
            f.write(
                "<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>");
            f.close();
            esperados << QStringLiteral("15|EMPENHOS|") + tabela +
                             QStringLiteral("|TABELA DO TRIBUNAL ILEGIVEL: ") + amb.pastaPlenko() + tabela +
                             u'|' + solucao;
        }
        if (!c.achadoDaLinha.isEmpty())
            esperados << c.achadoDaLinha;
        executa<Empenhos>();
        QStringList achados = achadosEmTexto();
        EXPECT_EQ(achados, esperados) << achados.join(u'\n').toStdString();
        // The path in each finding must contain no backslash, matching the form amb.pastaPlenko()
        // gives in the expected text.
        for (const QString& a : achados)
            EXPECT_FALSE(a.contains(u'\\')) << a.toStdString();
        // msgs collects the boxes of this pass. Exactly one box means the damaged tables raised
        // nothing mid-run and only the final error box appeared.
        ASSERT_EQ(msgs.caixas.size(), 1u) << "nenhuma caixa no meio da execução";
        EXPECT_EQ(msgs.caixas[0].texto,
                  QStringLiteral("Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!"));
        // The subelement column shows which check ran. 99 appears when only the element check is
        // left, and 01 otherwise.
        EXPECT_EQ(campo(41, 2), QStringList{c.subelemento});
        EXPECT_EQ(estado(kArquivo), EstadoStatus::DadosIncorretos);
    }
}
