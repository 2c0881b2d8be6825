/*
 * Runs the SQL commands behind files 39 to 45 directly on dm->Conexao and compares their columns,
 * row by row, with fields cut from the expected files. The fixture's helpers turn a command and
 * its parameters into the list of column names, or into one column's values with null printed as
 * "<nulo>". campoEsperado cuts a fixed-width field out of each expected line. The tests then pass
 * the raw values through NumeroLicitacao, NumeroContrato, the modality functions and the supplier
 * functions. The last fixture starts from the model base and inserts its own rows to trace the
 * supplier union by month and entity.
 */
#include "sagres_export/arquivos/Aditivos.h"
#include "sagres_export/arquivos/Contratos.h"
#include "sagres_export/arquivos/Fornecedores.h"
#include "sagres_export/arquivos/Licitacao.h"
#include "sagres_export/arquivos/Ordenador.h"

#include "sagres_export/NumeroLicitacao.h"

#include "core/BaseDados.h"

#include "TesteComModuloDados.h"

#include <QFile>

#include <gtest/gtest.h>

#include <vector>

// Os comandos dos arquivos 39 a 45 rodam na base de demonstração (um nome de coluna errado falha aqui),
// consolidados e com a condição de uma entidade, e trazem as linhas de onde saem os arquivos esperados
// de janeiro e de maio (dados/licitacoes_e_cadastros_origem.txt).

namespace {

using namespace sql;

class ComandosLicitacoesEFornecedores : public TesteComModuloDados
{
public:
    // The demonstration base supplies the rows; the TCE tables are not needed by these commands.
    ComandosLicitacoesEFornecedores() : TesteComModuloDados({.demonstracao = true, .tabelasTce = false}) {}

protected:
    // January and May 2013 as first and last day, the two months that have expected files.
    const QDate jan1{2013, 1, 1}, jan31{2013, 1, 31}, mai1{2013, 5, 1}, mai31{2013, 5, 31};

    /// A coluna do comando, linha a linha, como texto; nulo vira "<nulo>".
    static QStringList coluna(const QString& comando, const std::vector<Valor>& parametros, const char* nome)
    {
        // The parameters are bound in order to the command's "?" marks. For example, {jan1, jan31}
        // fills the lower and the upper date limit.
        const Dataset d = dm->Conexao.consulta(comando, parametros);
        // exigeCampo looks the column up by name, so a column name the command does not produce
        // shows up here.
        const int i = d.exigeCampo(QString::fromUtf8(nome));
        QStringList r;
        for (int l = 0; l < d.quantidade(); ++l)
            r << (d.valor(l, i).nulo() ? QStringLiteral("<nulo>") : d.valor(l, i).texto());
        return r;
    }
    // Takes the text and the values together from a ConsultaSql, so the entity condition and its
    // value stay in step.
    static QStringList coluna(const ConsultaSql& c, const char* nome)
    {
        return coluna(c.sql, c.valores, nome);
    }
    static QStringList colunas(const ConsultaSql& c) { return colunas(c.sql, c.valores); }
    // Only the names of the result's columns, in order; the rows are not read.
    static QStringList colunas(const QString& comando, const std::vector<Valor>& parametros)
    {
        const Dataset d = dm->Conexao.consulta(comando, parametros);
        QStringList r;
        for (const Campo& c : d.campos())
            r << c.nome;
        return r;
    }
};

/// O comando do arquivo 44 do mês de `ini` a `fim`, com a condição da entidade dada (nenhuma: consolidado).
ConsultaSql fornecedores(const EntidadeExportada& entidade, const QDate& ini, const QDate& fim)
{
    // The supplier command is the union of two parts. The empenho part gets only fim, so it has no
    // lower date limit. The participant part gets both ini and fim. Joining them with + appends
    // the second part's text and values after the first. Each part gets the entity condition.
    return kFornecedoresEmpenhos.consulta(entidade, {fim}) +
           kFornecedoresParticipantes.consulta(entidade, {ini, fim});
}

/// As linhas do arquivo esperado (sem o CR LF).
QStringList linhasEsperadas(const char* nome)
{
    // Latin-1 is used because the expected files are compared as Latin-1 bytes.
    QFile f(QStringLiteral(FONTES_DIR "/tests/sagres_export/dados/") + QString::fromUtf8(nome));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    QStringList r = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    // The last CRLF leaves an empty piece after the split; it is dropped so the count matches the
    // records. An empty file still gives one empty line.
    if (!r.isEmpty() && r.back().isEmpty())
        r.removeLast();
    return r;
}

/// Os caracteres `inicio` (a partir de 1) a `inicio + n - 1` de cada linha do arquivo esperado.
QStringList campoEsperado(const char* nome, int inicio, int n)
{
    QStringList r;
    for (const QString& l : linhasEsperadas(nome))
        r << l.mid(inicio - 1, n);
    return r;
}

} // namespace

TEST_F(ComandosLicitacoesEFornecedores, CadastroDoModuloPorMesEEntidade)
{
    const std::vector<Valor> jan{jan1, jan31}, mai{mai1, mai31};
    // The module's bid command returns these eight columns in this order.
    EXPECT_EQ(colunas(kLicitacaoCadastro.consulta({}, mai)),
              (QStringList{"EMPRESA", "NUMERO", "MODALIDADE", "TIPO", "DATAHOMO", "VALOR", "PROPOSTA",
                           "DESCRICAO"}));
    EXPECT_EQ(coluna(kLicitacaoCadastro.consulta({}, jan), "NUMERO"),
              (QStringList{"00001/2013", "00002/2013"}));
    // Ordered 00013 before 00012 in May; campoEsperado below relies on this order.
    EXPECT_EQ(coluna(kLicitacaoCadastro.consulta({}, mai), "NUMERO"),
              (QStringList{"00013/2013", "00012/2013"}));
    // With the entity condition each company keeps only its own bid: 2 keeps 00013, 1 keeps 00012.
    EXPECT_EQ(coluna(kLicitacaoCadastro.consulta(2, mai), "NUMERO"), QStringList{"00013/2013"});
    EXPECT_EQ(coluna(kLicitacaoCadastro.consulta(1, mai), "NUMERO"), QStringList{"00012/2013"});

    EXPECT_EQ(coluna(kParticipantesCadastro.consulta({}, jan), "DOCUMENTO"),
              (QStringList{"123.456.789-09", "45.678.901/0001-23", "23.456.789/0001-01"}));
    EXPECT_EQ(coluna(kParticipantesCadastro.consulta({}, mai), "DOCUMENTO"),
              (QStringList{"12.345.678/0001-90", "56.789.012/0001-34", "98765432100", "67.890.123/0001-45",
                           "11122233344"}));
    // In May, company 2 has no participants, while the consolidated run has five.
    EXPECT_TRUE(coluna(kParticipantesCadastro.consulta(2, mai), "DOCUMENTO").isEmpty());

    EXPECT_EQ(coluna(kPropostasCadastro.consulta({}, mai), "DOCUMENTO"),
              (QStringList{"12.345.678/0001-90", "56.789.012/0001-34", "98765432100"}));
    // A proposta sem valor (o arquivo escreve zero).
    EXPECT_EQ(coluna(kPropostasCadastro.consulta({}, mai), "VALOR").back(), QStringLiteral("<nulo>"));
    EXPECT_EQ(coluna(kPropostasCadastro.consulta({}, mai), "SITUACAO"), (QStringList{"2", "1", "0"}));
    EXPECT_TRUE(coluna(kPropostasCadastro.consulta(2, mai), "DOCUMENTO").isEmpty());
    // Company 2's January proposal shows the entity filter keeps rows and does not only drop them.
    EXPECT_EQ(coluna(kPropostasCadastro.consulta(2, jan), "DOCUMENTO"), QStringList{"23.456.789/0001-01"});

    // Os números e as modalidades do cadastro são os dos arquivos esperados.
    QStringList numeros;
    // The raw module numbers are turned into the 9-character field found at column 7 of the
    // expected bid file.
    for (const QString& n : coluna(kLicitacaoCadastro.consulta({}, mai), "NUMERO"))
        numeros << NumeroLicitacaoCadastro(n);
    EXPECT_EQ(numeros, campoEsperado("Licitacao_05_cadastro.txt", 7, 9));
    QStringList modalidades;
    for (const QString& m : coluna(kParticipantesCadastro.consulta({}, mai), "MODALIDADE"))
        modalidades << ModalidadeLicitacaoCadastro(m);
    // The modality code is the 2-character field at column 16 of the expected participant file.
    EXPECT_EQ(modalidades, campoEsperado("Participantes_05_cadastro.txt", 16, 2));
}

// Um NumeroLicitacao para os três arquivos, nesta ordem, dá os números dos arquivos esperados.
TEST_F(ComandosLicitacoesEFornecedores, ContabilidadeComONumeroDosArquivosEsperados)
{
    const struct
    {
        const char* mes;
        std::vector<Valor> periodo;
    } meses[] = {{"01", {jan1, jan31}}, {"05", {mai1, mai31}}};
    for (const auto& m : meses) {
        SCOPED_TRACE(m.mes);
        const std::string sufixo = std::string("_") + m.mes + "_contabilidade.txt";
        // Declared inside the month loop, so each month starts with a new regra and the three
        // files of that month share it.
        NumeroLicitacao regra;
        const struct
        {
            QString comando;
            std::string arquivo;
        } arquivos[] = {{kLicitacaoContabilidade.texto(), "Licitacao" + sufixo},
                        {kParticipantesContabilidade.texto(), "Participantes" + sufixo},
                        {kPropostasContabilidade.texto(), "Propostas" + sufixo}};
        for (const auto& a : arquivos) {
            SCOPED_TRACE(a.arquivo);
            QStringList numeros, modalidades;
            // NUMLIC and LICIT come from the same query and the same parameters, so index i lines
            // them up to the same row.
            const QStringList processos = coluna(a.comando, m.periodo, "NUMLIC");
            const QStringList licit = coluna(a.comando, m.periodo, "LICIT");
            for (int i = 0; i < processos.size(); ++i) {
                // "<nulo>" is turned back into a null string so the rules receive what the
                // database held.
                const QString p = processos[i] == u"<nulo>" ? QString() : processos[i];
                const QString l = licit[i] == u"<nulo>" ? QString() : licit[i];
                // Pads with nine blanks and keeps nine characters to build the fixed field. For
                // example, "1" becomes "1" followed by eight blanks.
                numeros << (regra.numero(p) + QStringLiteral("         ")).left(9);
                modalidades << CodigoModalidadeLicitacao(l);
            }
            EXPECT_EQ(numeros, campoEsperado(a.arquivo.c_str(), 7, 9));
            EXPECT_EQ(modalidades, campoEsperado(a.arquivo.c_str(), 16, 2));
        }
    }
    // The count of proposals for each May bid, zero for those with none.
    EXPECT_EQ(coluna(kLicitacaoContabilidade.texto(), {mai1, mai31}, "PROPOSTAS"),
              (QStringList{"1", "3", "1", "0", "0", "0", "0"}));
    // The fourth May participant has no INSMF.
    EXPECT_EQ(coluna(kParticipantesContabilidade.texto(), {mai1, mai31}, "INSMF")[3],
              QStringLiteral("<nulo>"));
    // The proposal values come back with four decimal places.
    EXPECT_EQ(coluna(kPropostasContabilidade.texto(), {mai1, mai31}, "VAUN1"),
              (QStringList{"98000.5000", "99500.2500", "15000.0000"}));
}

TEST_F(ComandosLicitacoesEFornecedores, ContratosEAditivos)
{
    EXPECT_EQ(coluna(kContratos.texto(), {jan1, jan31}, "CODIGO"), (QStringList{"0001", "0002"}));
    // May's contract codes include "12345", whose whole code goes into the contract number field.
    EXPECT_EQ(coluna(kContratos.texto(), {mai1, mai31}, "CODIGO"), (QStringList{"12", "12345", "20"}));
    // The second May contract has no bid number, and the third has a bare "7".
    EXPECT_EQ(coluna(kContratos.texto(), {mai1, mai31}, "NUMLIC"), (QStringList{"12/13", "<nulo>", "7"}));
    EXPECT_EQ(colunas(kContratos.texto(), {mai1, mai31}),
              (QStringList{"CODIGO", "DTASSI", "VIGENI", "INSMF", "NUMLIC", "LICIT", "VALCON", "OBJETO"}));

    // Os números do contrato e da licitação de Contratos_05.txt (o ano guardado é do arquivo).
    NumeroLicitacao regra;
    QStringList contratos, licitacoes;
    const QStringList processos = coluna(kContratos.texto(), {mai1, mai31}, "NUMLIC");
    for (const QString& c : coluna(kContratos.texto(), {mai1, mai31}, "CODIGO"))
        contratos << NumeroContrato(c, QStringLiteral("2013"));
    for (const QString& p : processos)
        licitacoes << regra.numero(p == u"<nulo>" ? QString() : p);
    EXPECT_EQ(contratos, campoEsperado("Contratos_05.txt", 7, 9));
    // The bid number sits at column 46 of the contract record, also 9 characters wide.
    EXPECT_EQ(licitacoes, campoEsperado("Contratos_05.txt", 46, 9));

    EXPECT_EQ(coluna(kAditivos.texto(), {jan1, jan31}, "CONTRATO"), QStringList{"0001"});
    EXPECT_EQ(coluna(kAditivos.texto(), {mai1, mai31}, "CONTRATO"), (QStringList{"12", "12345"}));
    // The amendment number of each May amendment, in the same row order as CONTRATO.
    EXPECT_EQ(coluna(kAditivos.texto(), {mai1, mai31}, "TERMO"), (QStringList{"3", "1"}));
    EXPECT_EQ(colunas(kAditivos.texto(), {mai1, mai31}),
              (QStringList{"CONTRATO", "TERMO", "DTLAN", "DATAENCERRAMENTO", "DESCRICAO", "VALOR"}));
}

TEST_F(ComandosLicitacoesEFornecedores, FornecedoresPorMesEEntidade)
{
    // Both parts of the union must give these three columns in this order for the union to run.
    EXPECT_EQ(colunas(fornecedores({}, jan1, jan31)), (QStringList{"INSMF", "NOME", "CODIF"}));
    // Janeiro: os credores dos empenhos e o participante sem empenho (5).
    EXPECT_EQ(coluna(fornecedores({}, jan1, jan31), "CODIF"), (QStringList{"1", "2", "3", "4", "5"}));
    // Maio: os credores de janeiro seguem; entram os participantes de maio com o documento igual ao
    // INSMF (3904 tem outra pontuação e fica de fora).
    EXPECT_EQ(coluna(fornecedores({}, mai1, mai31), "CODIF"),
              (QStringList{"3903", "1", "2", "3", "4", "3901", "3902"}));
    // For company 2 in May, only suppliers 3 and 4 remain.
    EXPECT_EQ(coluna(fornecedores(2, mai1, mai31), "CODIF"), (QStringList{"3", "4"}));

    // Os achados de maio: só os fornecedores 3903 (nome) e 3902 (documento curto).
    const ConsultaSql maio = fornecedores({}, mai1, mai31);
    // The query is run once and reused for the findings and for the person types.
    const Dataset d = dm->Conexao.consulta(maio.sql, maio.valores);
    QStringList achados, tipos;
    for (int l = 0; l < d.quantidade(); ++l) {
        const QString INSMF = d.valor(l, d.exigeCampo(QStringLiteral("INSMF"))).texto();
        // ErroFornecedor gives an empty text when INSMF and the name pass, so only rows with a
        // problem are collected, each with its CODIF in front.
        const QString erro = ErroFornecedor(INSMF, d.valor(l, d.exigeCampo(QStringLiteral("NOME"))).texto());
        if (!erro.isEmpty())
            achados << d.valor(l, d.exigeCampo(QStringLiteral("CODIF"))).texto() + QStringLiteral(" ") + erro;
        tipos << TipoPessoaFornecedor(INSMF);
    }
    EXPECT_EQ(achados,
              (QStringList{"3903 NOME DO FORNECEDOR INVALIDO", "3902 CPF/CNPJ DO FORNECEDOR INVALIDO"}));
    // TipoPessoaFornecedor is worked out from INSMF alone and must match the 1-character field at
    // column 101.
    EXPECT_EQ(tipos, campoEsperado("Fornecedores_05.txt", 101, 1));
}

TEST_F(ComandosLicitacoesEFornecedores, OrdenadoresDoMes)
{
    EXPECT_EQ(coluna(kOrdenador.texto(), {jan1, jan31}, "CODIGO"),
              (QStringList{"04512378966", "07834512390"}));
    // One code appears twice in May; the command does not remove repeated rows.
    EXPECT_EQ(coluna(kOrdenador.texto(), {mai1, mai31}, "CODIGO"),
              (QStringList{"22233344455", "33344455566", "33344455566"}));
    EXPECT_EQ(colunas(kOrdenador.texto(), {mai1, mai31}), (QStringList{"CODIGO", "NOME"}));
    // June has no orderers, so the column is empty.
    EXPECT_TRUE(coluna(kOrdenador.texto(), {QDate(2013, 6, 1), QDate(2013, 6, 30)}, "CODIGO").isEmpty());
}

namespace {

class SqlFornecedoresCasos : public TesteComModuloDados
{
public:
    // Starts from the model base, not the demonstration one, so only the rows inserted by the test
    // exist.
    SqlFornecedoresCasos() : TesteComModuloDados({.demonstracao = false, .tabelasTce = false}) {}
};

} // namespace

// Na base modelo: o limite do mês da parte dos empenhos (sem limite inferior), a igualdade exata do
// documento do participante, a condição de entidade de cada parte e a união sem repetição.
TEST_F(SqlFornecedoresCasos, UniaoPorMesEntidadeEDocumento)
{
    // Companies 1 and 2 each get one ficha. The six suppliers cover each case: an empenho in
    // February, no document, a participant only, a participant with other punctuation, both an
    // empenho and a participant, and an empenho in March. The bid of company 2 is approved on 1
    // February.
    for (const char* c : {
             "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA) VALUES (1, 1, 'N')",
             "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA) VALUES (2, 2, 'N')",
             "INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (1, 'EMPENHO EM FEVEREIRO', '111.111.111-11')",
             "INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (2, 'SEM DOCUMENTO', NULL)",
             "INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (3, 'SO PARTICIPANTE', '22.222.222/0001-22')",
             "INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (4, 'OUTRA PONTUACAO', '33.333.333/0001-33')",
             "INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (5, 'EMPENHO E PARTICIPANTE', "
             "'44.444.444/0001-44')",
             "INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (6, 'EMPENHO EM MARCO', '55.555.555/0001-55')",
             "INSERT INTO DESPES (PKEMP, DATAE, VADEM, FICHA, CODIF) VALUES (1, '28.02.2013', 10, 1, 1)",
             "INSERT INTO DESPES (PKEMP, DATAE, VADEM, FICHA, CODIF) VALUES (2, '02.01.2013', 10, 2, 2)",
             "INSERT INTO DESPES (PKEMP, DATAE, VADEM, FICHA, CODIF) VALUES (3, '31.01.2013', 10, 1, 5)",
             "INSERT INTO DESPES (PKEMP, DATAE, VADEM, FICHA, CODIF) VALUES (4, '01.03.2013', 10, 1, 6)",
             "INSERT INTO VEZOV_LICIT (EMPRESA, NUMERO, MODALIDADE, DATAHOMO) VALUES (2, '00001/2013', '3 - "
             "Convite', "
             "'01.02.2013')",
             "INSERT INTO VEZOV_PARTICIPANTES (EMPRESA, NUMERO, MODALIDADE, DOCUMENTO) VALUES (2, "
             "'00001/2013', "
             "'3 - Convite', '22.222.222/0001-22')",
             "INSERT INTO VEZOV_PARTICIPANTES (EMPRESA, NUMERO, MODALIDADE, DOCUMENTO) VALUES (2, "
             "'00001/2013', "
             "'3 - Convite', '33333333000133')",
             "INSERT INTO VEZOV_PARTICIPANTES (EMPRESA, NUMERO, MODALIDADE, DOCUMENTO) VALUES (2, "
             "'00001/2013', "
             "'3 - Convite', '44.444.444/0001-44')",
         })
        dm->Conexao.executa(QString::fromUtf8(c));

    const QDate jan1(2013, 1, 1), jan31(2013, 1, 31), fev1(2013, 2, 1), fev28(2013, 2, 28), mar1(2013, 3, 1),
        mar31(2013, 3, 31);
    // Company 0 gives an empty EntidadeExportada, that is, the consolidated command; any other
    // value adds that company's condition to both parts.
    auto codigos = [](int empresa, const QDate& ini, const QDate& fim) {
        const ConsultaSql q =
            fornecedores(empresa ? EntidadeExportada(empresa) : EntidadeExportada(), ini, fim);
        const Dataset r = dm->Conexao.consulta(q.sql, q.valores);
        QStringList l;
        for (int i = 0; i < r.quantidade(); ++i)
            l << r.valor(i, r.exigeCampo(QStringLiteral("CODIF"))).texto();
        return l;
    };
    // January: the empenhos of 2 January (supplier 2) and 31 January (supplier 5). The February
    // empenho is after jan31, and the bid is approved in February, so no participant enters.
    EXPECT_EQ(codigos(0, jan1, jan31), (QStringList{"2", "5"}));
    // February: the empenhos up to the 28th give 1, 2 and 5. The participants add 3.
    // "33333333000133" does not equal 4's INSMF, so 4 stays out. 5 appears once even though it
    // comes from both parts.
    EXPECT_EQ(codigos(0, fev1, fev28), (QStringList{"2", "1", "3", "5"}));
    // Company 1 keeps the empenhos on ficha 1, suppliers 1 and 5; the participants belong to
    // company 2 and drop out.
    EXPECT_EQ(codigos(1, fev1, fev28), (QStringList{"1", "5"}));
    // Company 2 keeps supplier 2 from its ficha and its participants 3 and 5.
    EXPECT_EQ(codigos(2, fev1, fev28), (QStringList{"2", "3", "5"}));
    // March: the empenhos have no lower limit, so 1, 2 and 5 stay and 6 joins. The February bid
    // adds no participant, so 3 is gone.
    EXPECT_EQ(codigos(0, mar1, mar31), (QStringList{"2", "1", "5", "6"}));
}
