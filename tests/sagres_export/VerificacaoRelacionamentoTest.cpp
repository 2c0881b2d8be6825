/*
 * Runs whole exports to check how files 9 to 11 handle a record without the tribunal code. Each
 * case first breaks one record by SQL. defineLista then installs three generators: the decree
 * file, the file under check, then the budget update. executa runs them on the fixture's entrada.
 * The tests then read the message boxes, the status lines, the output files and the findings log.
 * One test lets the run reach its end; the other cancels it while the checked file is being
 * filled.
 */
#include "arquivos/TesteOrcamentoERelacionamentos.h"

#include "sagres_export/VerificacaoRelacionamento.h"

// A verificação de relacionamento dos arquivos 9 a 11 numa execução inteira: depois de um arquivo com
// achado (os decretos), o arquivo com registro sem código do tribunal mostra a mensagem, fica vazio com
// "Dados incorretos" e o seu achado, nada do que veio antes é desfeito e a execução segue até o fim.

namespace {

using E = EstadoStatus;

// The three cases come from one table, so both tests loop over casos() and repeat the same break,
// list setup and run for each relationship file.
class VerificacaoRelacionamentoTest : public TesteCasosOrcamentoERelacionamentos
{
protected:
    // numero picks the generator for defineLista. assunto is fed to MensagemSemRelacionamento, and
    // achado is compared entry by entry with the log.
    struct Caso
    {
        int numero;
        const char* arquivo;
        const char* semCodigo; // tira o código do tribunal de um registro exportado
        QString assunto;
        // The finding's own number is one below numero in each case (8 for file 9), so it is not
        // the generator's position in the list.
        Achado achado;
    };
    static std::vector<Caso> casos()
    {
        // All three files report the same error text; only the finding's number, type and solution
        // differ.
        const QString erro = kArquivoSemRelacionamento;
        return {
            {9,
             "RelacionamentoReceitaOrcamentaria.txt",
             "UPDATE RECDIS SET COD_TCE = NULL WHERE FICHA = 3",
             kAssuntoReceitaOrcamentaria,
             {8, QStringLiteral("RELACIONAMENTO RECEITA ORÇAMENTÁRIA"), QString(), erro,
              QStringLiteral("INFORME NO MODULO ATUAL MENU CADASTRO AUXILIARES, 11. RELACIONAMENTO RECEITA "
                             "ORÇAMENTÁRIA")}},
            {10,
             "RelacionamentoReceitaExtra.txt",
             "UPDATE RECDIS SET COD_TCE = NULL WHERE FICHA = 11",
             kAssuntoReceitaExtra,
             {9, QStringLiteral("RELACIONAMENTO RECEITA EXTRA"), QString(), erro,
              QStringLiteral(
                  "INFORME NO MODULO ATUAL MENU CADASTRO AUXILIARES, 09. RELACIONAMENTO DE RECEITA "
                  "EXTRA")}},
            {11,
             "RelacionamentoDespesaExtra.txt",
             "UPDATE DESDIS SET COD_TCE = NULL WHERE FICHA = 22",
             kAssuntoDespesaExtra,
             {10, QStringLiteral("RELACIONAMENTO DESPESA EXTRA"), QString(), erro,
              QStringLiteral(
                  "INFORME NO MODULO ATUAL MENU CADASTRO AUXILIARES, 10. RELACIONAMENTO DE DESPESA "
                  "EXTRA")}},
        };
    }
    // Picks generators by their 1-based number, 14, then numero, then 13. The decree file
    // therefore runs first and already has a finding, and the budget update runs last to show the
    // export goes on. Clearing the boxes first means mostrouMensagem and the last-box checks see
    // only this run.
    void defineLista(int numero)
    {
        auto todos = GeradoresDaExportacao();
        std::vector<std::unique_ptr<GeradorSagres>> g;
        for (int n : {14, numero, 13})
            g.push_back(std::move(todos[static_cast<std::size_t>(n - 1)]));
        msgs.caixas.clear();
        exportacao().defineGeradores(std::move(g));
    }
    // True only if some box has the title ATENÇÃO, the information icon and exactly the text
    // MensagemSemRelacionamento builds for this subject.
    bool mostrouMensagem(const QString& assunto) const
    {
        for (const auto& c : msgs.caixas) {
            if (c.titulo == u"ATENÇÃO" && c.texto == MensagemSemRelacionamento(assunto) &&
                c.icone == mensagem::Icone::Informacao)
                return true;
        }
        return false;
    }
};

// Decree 13 in the case base always yields this finding from file 14, so it heads every run's log,
// before the refused file's own finding.
const Achado kAchadoDecreto{14, QStringLiteral("DECRETOS"), QStringLiteral("13"),
                            QStringLiteral("NUMERO DA LEI INVALIDO"),
                            QStringLiteral("INFORME NO MODULO CONTAS MENU DESPESA, 6-MANUTENCAO DE DOTACAO, "
                                           "1-SUPLEMENTACAO")};

} // namespace

TEST_F(VerificacaoRelacionamentoTest, ArquivoRecusadoEAExecucaoSegue)
{
    for (const Caso& c : casos()) {
        SCOPED_TRACE(c.arquivo);
        // The break goes in before the run, so the checked generator reads a record with a null
        // COD_TCE.
        sql(QString::fromUtf8(c.semCodigo));
        defineLista(c.numero);
        exportacao().executa(entrada);

        const QString nome = QString::fromUtf8(c.arquivo);
        EXPECT_TRUE(mostrouMensagem(c.assunto));
        // The decree file and the refused file both end as DadosIncorretos, and the third still
        // ends as Gerado, so the refusal does not stop the run.
        EXPECT_EQ(estados(), (std::vector<E>{E::DadosIncorretos, E::DadosIncorretos, E::Gerado}));
        ASSERT_EQ(status.linhas().size(), 3u);
        // The first line keeps its four subitems: refusing the second file does not clear what the
        // earlier file reported.
        EXPECT_EQ(status.linhas()[0].subitens.size(), 4) << "a linha do arquivo anterior fica";
        EXPECT_TRUE(status.linhas()[1].subitens.isEmpty());
        // The refused file is still created, but with no bytes in it.
        EXPECT_TRUE(QFile::exists(arquivo(nome)));
        EXPECT_EQ(conteudo(nome), QByteArray());
        EXPECT_EQ(achados(), (std::vector<Achado>{kAchadoDecreto, c.achado}));
        // Eight lines in the budget update file prove that the generator after the refused one
        // still wrote its output.
        EXPECT_EQ(linhas(QStringLiteral("AtualizacaoOrcamentaria.txt")).size(), 8)
            << "o arquivo seguinte sai";
        ASSERT_FALSE(msgs.caixas.empty());
        // The closing box reports errors because two files ended with DadosIncorretos.
        EXPECT_EQ(msgs.caixas.back().texto,
                  QStringLiteral("Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!"));
    }
}

// O cancelamento pedido antes da verificação vale depois do arquivo recusado.
TEST_F(VerificacaoRelacionamentoTest, CancelamentoAntesDaRecusaValeDepoisDela)
{
    for (const Caso& c : casos()) {
        SCOPED_TRACE(c.arquivo);
        sql(QString::fromUtf8(c.semCodigo));
        // Fires during processing and asks for cancellation only while the second status line, the
        // file under check, is still SendoPreenchido, that is, before its refusal is recorded.
        visao.aoProcessar = [this] {
            if (status.linhas().size() == 2 && status.linhas().back().estado == E::SendoPreenchido)
                exportacao().cancela();
        };
        defineLista(c.numero);
        exportacao().executa(entrada);
        // Clearing the hook keeps it from cancelling the next case's run.
        visao.aoProcessar = nullptr;

        EXPECT_TRUE(mostrouMensagem(c.assunto));
        // Only two states: the cancellation takes effect after the refusal, so the budget update
        // never starts and its file is never created.
        EXPECT_EQ(estados(), (std::vector<E>{E::DadosIncorretos, E::DadosIncorretos}));
        EXPECT_FALSE(QFile::exists(arquivo(QStringLiteral("AtualizacaoOrcamentaria.txt"))));
        ASSERT_FALSE(msgs.caixas.empty());
        EXPECT_EQ(msgs.caixas.back().texto, QStringLiteral("Operação Cancelada pelo Usuário!"));
    }
}

namespace {

QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

} // namespace

// The first subject is checked against its whole text. The other two are checked only at the
// subject slots, the opening sentence and the menu line, and the text must not mention the first
// subject.
TEST(MensagemSemRelacionamento, MensagemSemRelacionamentoNasTresFormas)
{
    EXPECT_EQ(
        MensagemSemRelacionamento(kAssuntoReceitaOrcamentaria),
        u8("Existem Registro Sem Relacionamento de Receita Orçamentária \r\rCaso tenha Efetuado o "
           "Relacionamento Anteriormente basta acessar o Menu >>\rRelacionamento das Tabelas >>\r"
           "        Relacionamento Receita Orçamentária\rentão Será Exibido a Mensagem: \r"
           "        Informações Salvas Com Sucesso!\r\rCaso não tenha Relacionado Ainda Será Necessário "
           "Relacionar..."));
    for (const QString& assunto : {kAssuntoReceitaExtra, kAssuntoDespesaExtra}) {
        SCOPED_TRACE(assunto.toStdString());
        const QString m = MensagemSemRelacionamento(assunto);
        EXPECT_TRUE(m.startsWith(u8("Existem Registro Sem Relacionamento de ") + assunto + u8(" \r\r")));
        EXPECT_TRUE(m.contains(u8(">>\r        Relacionamento ") + assunto + u8("\rentão")));
        EXPECT_FALSE(m.contains(kAssuntoReceitaOrcamentaria));
    }
}
