/*
 * Checks the licitação register and its sub-screens against the demo base. CadastroLicitacao
 * validates the entered texts with confere, saves, lists and filters by entity, and reports
 * through an IVisaoLicitacao view. ParticipantesLicitacao and PropostasLicitacao work from the key
 * (entity, number, modality) that chaveParaSubJanela hands out. PesquisaFornecedor runs supplier
 * searches on the same connection. VisaoFalsa records what the register asks of the view, and
 * GravadorMensagens records message boxes and supplies the answer to questions. Each step is
 * judged by its effect on the view, on the boxes raised and on row counts in the base.
 */
#include "mapping/CadastroLicitacao.h"

#include "core/TrataErros.h"
#include "mapping/ParticipantesLicitacao.h"
#include "mapping/PesquisaFornecedor.h"
#include "mapping/PropostasLicitacao.h"

#include "TesteComModuloDados.h"

namespace {

// Records the edit mode, how many times the register tab was requested and the last control
// focused. Refresh requests do nothing.
class VisaoFalsa : public IVisaoLicitacao
{
public:
    void defineModoEdicao(bool e) override { edicao = e; }
    void mostraAbaCadastro() override { ++abasCadastro; }
    void focaControle(ControleLicitacao c) override { foco = c; }
    void atualizaCadastro() override {}
    void atualizaLista() override {}

    bool edicao = false;
    int abasCadastro = 0;
    std::optional<ControleLicitacao> foco;
};

const QString kPregao = QStringLiteral("0 - Pregão (Eletrônico e Press"); // o item cortado em 30
const QString kNumero = QStringLiteral("00901/2013");

class CadastroLicitacaoTest : public TesteComModuloDados
{
protected:
    // Runs a count query and returns its N column as an int, so every query passed here must alias
    // its count AS N. Parameters bind to the ? placeholders in order.
    int conta(const QString& sql, const std::vector<Valor>& parametros = {})
    {
        return static_cast<int>(dm->Conexao.consulta(sql, parametros).campo(QStringLiteral("N")).inteiro());
    }
    int licitacoes(const QString& numero)
    {
        return conta(QStringLiteral("SELECT COUNT(*) AS N FROM VEZOV_LICIT WHERE NUMERO = ?"), {numero});
    }

    // Preenche o registro como os controles fariam e devolve o que eles mostram.
    TextosLicitacao preenche(CadastroLicitacao& c, const QString& numero, const QString& modalidade)
    {
        // Writes the same values into the dataset as into the returned texts, so salva sees one
        // consistent entry whichever of the two it checks.
        Dataset& d = c.cdsLICITA;
        d.defineValor(QStringLiteral("NUMERO"), numero);
        d.defineValor(QStringLiteral("MODALIDADE"), modalidade);
        d.defineValor(QStringLiteral("TIPO"), licitacao::kTipos[1]);
        d.defineValor(QStringLiteral("EMPRESA"), 1);
        d.defineValor(QStringLiteral("DATAHOMO"), QDate(2013, 5, 10));
        d.defineValor(QStringLiteral("VALOR"), 1500.0);
        d.defineValor(QStringLiteral("PROPOSTA"), 2);
        d.defineValor(QStringLiteral("DESCRICAO"), QStringLiteral("Aquisição de merenda"));
        // The dataset's 1500.0 matches Decimal 1500 in the texts, and EMPRESA 1 appears as the
        // text "1".
        return {.numero = numero,
                .modalidade = modalidade,
                .tipo = licitacao::kTipos[1],
                .entidade = QStringLiteral("1"),
                .dataVazia = false,
                .valor = Decimal::deInteiro(1500),
                .propostas = QStringLiteral("2"),
                .descricao = QStringLiteral("Aquisição de merenda")};
    }

    GravadorMensagens msgs;
    VisaoFalsa visao;
};

} // namespace

// confere returns nothing for valid texts, or else the first failing control and its message. Each
// case changes one field of a valid set, or two fields to show the order of the checks.
TEST(ConferenciasLicitacao, NaOrdemComAsMensagens)
{
    const TextosLicitacao ok{.numero = QStringLiteral("00012/2013"),
                             .modalidade = QStringLiteral("1 - Concorrência"),
                             .tipo = QStringLiteral("2 - Compras e Serviços"),
                             .entidade = QStringLiteral("1"),
                             .dataVazia = false,
                             .valor = Decimal::deInteiro(10),
                             .propostas = QStringLiteral("3"),
                             .descricao = QStringLiteral("Objeto")};
    EXPECT_FALSE(CadastroLicitacao::confere(ok));
    using C = ControleLicitacao;
    // O campo vazio vem com o título que a janela mostra ao lado dele, numa segunda linha.
    const auto vazio = [](const char* titulo) {
        // For example, an empty type gives kPreencha, a newline, then "Tipo de Objeto".
        return msglicitacao::kPreencha + u'\n' + QString::fromUtf8(titulo);
    };
    const struct
    {
        const char* caso;
        void (*muda)(TextosLicitacao&);
        C controle;
        // The number has its own format message. Every other field uses the empty-field form built
        // by vazio, including a value of zero and a description of only blanks.
        QString mensagem;
    } casos[] = {
        {"12/2013", [](TextosLicitacao& t) { t.numero = QStringLiteral("12   /2013"); }, C::Numero,
         msglicitacao::kFormatoNumero},
        {"sublinhados não são algarismos",
         [](TextosLicitacao& t) { t.numero = QStringLiteral("0001_/2013"); }, C::Numero,
         msglicitacao::kFormatoNumero},
        {"número e modalidade vazios: o número primeiro",
         [](TextosLicitacao& t) {
             // With both fields empty the number is reported, so the number is checked before the
             // modality.
             t.numero.clear();
             t.modalidade.clear();
         },
         C::Numero, msglicitacao::kFormatoNumero},
        {"modalidade", [](TextosLicitacao& t) { t.modalidade.clear(); }, C::Modalidade,
         vazio("Modalidade de Licitação")},
        {"tipo", [](TextosLicitacao& t) { t.tipo.clear(); }, C::Tipo, vazio("Tipo de Objeto")},
        {"entidade", [](TextosLicitacao& t) { t.entidade.clear(); }, C::Entidade, vazio("Entidade")},
        {"data", [](TextosLicitacao& t) { t.dataVazia = true; }, C::Data, vazio("Data de Homologação")},
        {"valor vazio", [](TextosLicitacao& t) { t.valor.reset(); }, C::Valor, vazio("Valor Licitado")},
        {"valor zero", [](TextosLicitacao& t) { t.valor = Decimal(); }, C::Valor, vazio("Valor Licitado")},
        {"propostas", [](TextosLicitacao& t) { t.propostas.clear(); }, C::Propostas, vazio("Propostas")},
        {"descrição", [](TextosLicitacao& t) { t.descricao = QStringLiteral("  "); }, C::Descricao,
         vazio("Descrição do Objeto")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // A fresh copy of the valid set for each case, so one case's change does not carry into
        // the next.
        TextosLicitacao t = ok;
        caso.muda(t);
        const auto falha = CadastroLicitacao::confere(t);
        ASSERT_TRUE(falha);
        EXPECT_EQ(falha->first, caso.controle);
        EXPECT_EQ(falha->second, caso.mensagem);
    }
}

TEST_F(CadastroLicitacaoTest, IncluiConfereGravaEReabre)
{
    CadastroLicitacao c(dm->Conexao, visao);
    // Picker items: first the "all" entry with no empresa, then entities in name order shown as
    // the unpadded code, " - " and the name.
    const auto itens = c.mostra();
    ASSERT_GE(itens.size(), 3u);
    EXPECT_EQ(itens[0].texto, msglicitacao::kTodas);
    EXPECT_FALSE(itens[0].empresa);
    EXPECT_EQ(itens[1].texto, QStringLiteral("2 - FUNDO MUNICIPAL DE SAÚDE DE SÃO JOÃO DO CARIRI"))
        << "na ordem dos nomes, código sem zeros";
    EXPECT_EQ(itens[1].empresa, 2);
    EXPECT_FALSE(visao.edicao);
    // Nothing is loaded until inclui, and the register dataset is inactive after mostra.
    EXPECT_FALSE(c.cdsLICITA.ativo());

    c.inclui();
    EXPECT_TRUE(visao.edicao);
    EXPECT_EQ(visao.foco, ControleLicitacao::Numero);
    TextosLicitacao t = preenche(c, QStringLiteral("12   /2013"), licitacao::kModalidades[0]);
    // Rejected save: one box with the kAtencao title and the format message, while the row stays
    // in insertion and the view stays in edit mode, so the entry can be corrected and saved again.
    EXPECT_FALSE(c.salva(t));
    ASSERT_EQ(msgs.caixas.size(), 1u);
    EXPECT_EQ(msgs.caixas[0].titulo, licitacao::kAtencao);
    EXPECT_EQ(msgs.caixas[0].texto, msglicitacao::kFormatoNumero);
    EXPECT_EQ(c.cdsLICITA.estado(), EstadoDataset::Insercao) << "a linha continua em edição";
    EXPECT_TRUE(visao.edicao);

    t = preenche(c, kNumero, licitacao::kModalidades[0]);
    // A successful save raises no box, leaves edit mode and keeps the saved row loaded with no
    // pending changes.
    EXPECT_TRUE(c.salva(t));
    EXPECT_EQ(msgs.caixas.size(), 1u) << "sem mensagem de sucesso";
    EXPECT_FALSE(visao.edicao);
    ASSERT_EQ(c.cdsLICITA.quantidade(), 1) << "a licitação gravada continua no cadastro";
    EXPECT_EQ(c.cdsLICITA.texto(QStringLiteral("MODALIDADE")), kPregao) << "modalidade cortada em 30";
    EXPECT_EQ(c.cdsLICITA.pendentes(), 0);
    EXPECT_EQ(licitacoes(kNumero), 1);
    // A lista mostra todas as licitações por número.
    ASSERT_GE(c.cdsVIS.quantidade(), 3);
    // The list must be in NUMERO order, compared as text, so "00012/2013" comes before
    // "00901/2013".
    for (int i = 1; i < c.cdsVIS.quantidade(); ++i)
        EXPECT_LE(c.cdsVIS.valor(i - 1, c.cdsVIS.indiceCampo(QStringLiteral("NUMERO"))).texto(),
                  c.cdsVIS.valor(i, c.cdsVIS.indiceCampo(QStringLiteral("NUMERO"))).texto());

    // O filtro por entidade; a chave da entidade vai ligada.
    c.filtraLista(2);
    for (int i = 0; i < c.cdsVIS.quantidade(); ++i)
        EXPECT_EQ(c.cdsVIS.valor(i, c.cdsVIS.indiceCampo(QStringLiteral("EMPRESA"))).inteiro(), 2);
}

TEST_F(CadastroLicitacaoTest, FechaAConexaoEFiltraEntidadeDeTresAlgarismos)
{
    // This name puts entity 123 at item 1, right after the "all" entry. Its three digits show
    // whether the filter and the key carry the whole code.
    dm->Conexao.executa(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO) VALUES "
                                       "(123, 'AAA CONSÓRCIO', 1, 1)"));
    dm->Conexao.executa(
        QStringLiteral("INSERT INTO VEZOV_LICIT (EMPRESA, NUMERO, MODALIDADE) VALUES (123, ?, ?)"),
        {kNumero, kPregao});
    // Connected before the register is built, so the check after construction shows that the
    // constructor itself closed the connection.
    ASSERT_TRUE(dm->Conexao.conectada());
    CadastroLicitacao c(dm->Conexao, visao);
    EXPECT_FALSE(dm->Conexao.conectada()) << "a janela fecha a conexão ao ser criada";
    const auto itens = c.mostra();
    ASSERT_GE(itens.size(), 2u);
    EXPECT_EQ(itens[1].texto, QStringLiteral("123 - AAA CONSÓRCIO"));
    c.filtraLista(itens[1].empresa);
    ASSERT_EQ(c.cdsVIS.quantidade(), 1);
    EXPECT_EQ(c.cdsVIS.texto(QStringLiteral("NUMERO")), kNumero);

    // Duplo clique: a licitação da linha vai ao cadastro, pela chave ligada.
    c.carregaDaLista();
    ASSERT_EQ(c.cdsLICITA.quantidade(), 1);
    // Compared as Valor(123), to check that the three-digit entity came through the key unchanged.
    EXPECT_EQ(c.cdsLICITA.campo(QStringLiteral("EMPRESA")), Valor(123));
    EXPECT_EQ(visao.abasCadastro, 1);
    EXPECT_FALSE(visao.edicao) << "o modo não muda";
}

TEST_F(CadastroLicitacaoTest, ChaveRepetidaUmaCaixaPendenteAteCancelar)
{
    CadastroLicitacao c(dm->Conexao, visao);
    c.mostra();
    c.inclui();
    // The first save of kNumero succeeds. The second inclui with the same number and modality is
    // then refused by the base's primary key.
    c.salva(preenche(c, kNumero, licitacao::kModalidades[0]));
    c.inclui();
    msgs.caixas.clear();
    EXPECT_FALSE(c.salva(preenche(c, kNumero, licitacao::kModalidades[0])));
    // Exactly one box per refused save, starting with the primary-key message. The change stays
    // pending, no transaction is left open, and the base keeps one row.
    ASSERT_EQ(msgs.caixas.size(), 1u) << "uma caixa por alteração recusada";
    EXPECT_TRUE(msgs.caixas[0].texto.startsWith(msgerro::kChavePrimaria));
    EXPECT_EQ(licitacoes(kNumero), 1);
    EXPECT_EQ(c.cdsLICITA.pendentes(), 1);
    EXPECT_FALSE(dm->Conexao.emTransacao());
    // Cancel drops the pending row and leaves the register empty.
    c.cancela();
    EXPECT_EQ(c.cdsLICITA.pendentes(), 0);
    EXPECT_TRUE(c.cdsLICITA.vazio());
}

TEST_F(CadastroLicitacaoTest, PerguntasDeDescartarEExcluir)
{
    CadastroLicitacao c(dm->Conexao, visao);
    c.mostra();
    c.inclui();
    c.salva(preenche(c, kNumero, licitacao::kModalidades[1]));
    // A participant under the same key, to show that deleting the licitação leaves it in place.
    dm->Conexao.executa(
        QStringLiteral("INSERT INTO VEZOV_PARTICIPANTES (EMPRESA, NUMERO, MODALIDADE, DOCUMENTO, "
                       "NOME) VALUES (1, ?, ?, '1', 'A')"),
        {kNumero, licitacao::kModalidades[1]});
    c.altera();
    // An unsaved edit, so the following calls meet a changed row.
    c.cdsLICITA.defineValor(QStringLiteral("DESCRICAO"), QStringLiteral("Outra"));
    msgs.caixas.clear();

    // Descartar? Não: a edição fica.
    msgs.resposta = mensagem::Nao;
    c.cdsVIS.primeiro();
    c.carregaDaLista();
    c.inclui();
    // The two calls raise two boxes in all, and the first is the discard question. With Nao, the
    // edited description and the number stay.
    ASSERT_EQ(msgs.caixas.size(), 2u);
    EXPECT_EQ(msgs.caixas[0].titulo, msglicitacao::kAtencao);
    EXPECT_EQ(msgs.caixas[0].texto, msglicitacao::kDescartar);
    EXPECT_EQ(c.cdsLICITA.texto(QStringLiteral("DESCRICAO")), QStringLiteral("Outra"));
    EXPECT_EQ(c.cdsLICITA.texto(QStringLiteral("NUMERO")), kNumero);

    // Excluir? Não: nada muda.
    msgs.caixas.clear();
    // Excluir answered No: one kAviso box, edit mode kept, the edit kept and the row still in the
    // base.
    c.exclui();
    ASSERT_EQ(msgs.caixas.size(), 1u);
    EXPECT_EQ(msgs.caixas[0].titulo, msglicitacao::kAviso);
    EXPECT_EQ(msgs.caixas[0].texto, msglicitacao::kExcluir);
    EXPECT_TRUE(visao.edicao);
    EXPECT_EQ(c.cdsLICITA.texto(QStringLiteral("DESCRICAO")), QStringLiteral("Outra"));
    EXPECT_EQ(licitacoes(kNumero), 1);

    // Sim: some a licitação; os participantes ficam.
    msgs.resposta = mensagem::Sim;
    // Sim deletes the row from the base, closes the dataset and ends edit mode. The participant
    // row is not removed with it.
    c.exclui();
    EXPECT_EQ(licitacoes(kNumero), 0);
    EXPECT_FALSE(c.cdsLICITA.ativo());
    EXPECT_FALSE(visao.edicao);
    EXPECT_EQ(
        conta(QStringLiteral("SELECT COUNT(*) AS N FROM VEZOV_PARTICIPANTES WHERE NUMERO = ?"), {kNumero}),
        1);

    // Sem licitação carregada: as sub-janelas não abrem.
    msgs.caixas.clear();
    // With nothing loaded, no key is handed out and a kSelecione box is raised, so the sub-screens
    // cannot open.
    EXPECT_FALSE(c.chaveParaSubJanela());
    ASSERT_EQ(msgs.caixas.size(), 1u);
    EXPECT_EQ(msgs.caixas[0].texto, msglicitacao::kSelecione);
}

TEST_F(CadastroLicitacaoTest, ParticipantesComDuplicadoDepoisSemEle)
{
    // Chave com a modalidade cortada em 30, como o cadastro a entrega.
    CadastroLicitacao c(dm->Conexao, visao);
    c.mostra();
    c.inclui();
    c.salva(preenche(c, kNumero, licitacao::kModalidades[0]));
    // The key handed to sub-screens carries the modality cut to 30 characters, the same form that
    // was stored.
    const auto chave = c.chaveParaSubJanela();
    ASSERT_TRUE(chave);
    EXPECT_EQ(chave->modalidade, kPregao);

    ParticipantesLicitacao p(dm->Conexao, *chave);
    p.abre();
    EXPECT_TRUE(p.cdsPAT.vazio());
    // escolheFornecedor fills the current row with a supplier name and document, and acrescenta
    // starts the next row.
    p.escolheFornecedor(QStringLiteral("PAPELARIA CARIRI LTDA"), QStringLiteral("12.345.678/0001-90"));
    p.cdsPAT.acrescenta();
    p.escolheFornecedor(QStringLiteral("JOSÉ AMÂNCIO DA SILVA"), QStringLiteral("123.456.789-09"));
    p.cdsPAT.acrescenta();
    // The third choice repeats the first document, so the save hits the primary key.
    p.escolheFornecedor(QStringLiteral("PAPELARIA CARIRI LTDA"), QStringLiteral("12.345.678/0001-90"));
    msgs.caixas.clear();
    EXPECT_FALSE(p.salva());
    ASSERT_EQ(msgs.caixas.size(), 1u);
    EXPECT_TRUE(msgs.caixas[0].texto.startsWith(msgerro::kChavePrimaria));
    const QString sqlConta = QStringLiteral("SELECT COUNT(*) AS N FROM VEZOV_PARTICIPANTES WHERE NUMERO = ?");
    // None of the three rows reaches the base after the refusal, and all three stay pending for
    // another try.
    EXPECT_EQ(conta(sqlConta, {kNumero}), 0) << "nada da gravação fica";
    EXPECT_EQ(p.cdsPAT.pendentes(), 3);

    // F8 no duplicado e de novo "&Salvar".
    p.cdsPAT.ultimo();
    p.excluiAtual();
    msgs.caixas.clear();
    EXPECT_TRUE(p.salva());
    ASSERT_EQ(msgs.caixas.size(), 1u);
    EXPECT_EQ(msgs.caixas[0].texto, licitacao::kSucesso);
    EXPECT_EQ(msgs.caixas[0].titulo, licitacao::kAtencao);
    // Both rows are stored under the number and the cut modality, and the dataset is left with
    // nothing pending.
    EXPECT_EQ(conta(sqlConta, {kNumero}), 2);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM VEZOV_PARTICIPANTES WHERE NUMERO = ? AND "
                                   "MODALIDADE = ?"),
                    {kNumero, kPregao}),
              2);
    EXPECT_EQ(p.cdsPAT.quantidade(), 2);
    EXPECT_EQ(p.cdsPAT.pendentes(), 0);

    // Uma linha digitada (sem a chave da licitação nem documento) é recusada ao postar, com o primeiro
    // campo que falta, pelo título, e o que fazer: a licitação está gravada, falta escolher pela pesquisa;
    // sem alteração, "&Salvar" diz que deu certo.
    p.cdsPAT.acrescenta();
    p.cdsPAT.defineValor(QStringLiteral("NOME"), QStringLiteral("DIGITADO"));
    msgs.caixas.clear();
    EXPECT_FALSE(p.salva());
    ASSERT_EQ(msgs.caixas.size(), 1u);
    EXPECT_EQ(msgs.caixas[0].texto, msgerro::kObrigatorio + QStringLiteral("\nEntidade\n") +
                                        msgparticipantes::kEscolhaPelaPesquisa);
    p.cdsPAT.cancela();
    msgs.caixas.clear();
    EXPECT_TRUE(p.salva());
    EXPECT_EQ(msgs.caixas.back().texto, licitacao::kSucesso);
}

// Participantes de uma licitação ainda sem gravar, com um campo da chave vazio: o escolhido pela pesquisa
// é recusado ao gravar com o campo pelo título que a licitação mostra e o pedido de gravá-la antes; nada
// vai à base (nem a entidade zero de uma licitação sem entidade).
TEST_F(CadastroLicitacaoTest, ParticipantesDeLicitacaoSemAChaveInteira)
{
    const struct
    {
        ChaveLicitacao chave;
        const char* campo;
    } casos[] = {
        {{0, kNumero, kPregao}, "Entidade"},
        {{1, QString(), kPregao}, "Licitação"},
        {{1, kNumero, QString()}, "Modalidade"},
    };
    const QString sqlConta = QStringLiteral("SELECT COUNT(*) AS N FROM VEZOV_PARTICIPANTES");
    // Counted across the whole table, so a row written under any key, even entity zero, would show
    // up.
    const int antes = conta(sqlConta);
    for (const auto& c : casos) {
        // Each key lacks one field (entity 0, an empty number or an empty modality), and the
        // message must name that field by its title on the licitação screen.
        SCOPED_TRACE(c.campo);
        ParticipantesLicitacao p(dm->Conexao, c.chave);
        p.abre();
        p.escolheFornecedor(QStringLiteral("PAPELARIA CARIRI LTDA"), QStringLiteral("12.345.678/0001-90"));
        msgs.caixas.clear();
        EXPECT_FALSE(p.salva());
        ASSERT_EQ(msgs.caixas.size(), 1u);
        EXPECT_EQ(msgs.caixas[0].texto, msgerro::kObrigatorio + u'\n' + QString::fromUtf8(c.campo) + u'\n' +
                                            msgparticipantes::kGraveALicitacao);
        EXPECT_EQ(conta(sqlConta), antes);
    }
}

TEST_F(CadastroLicitacaoTest, PropostasAoAbrirEVoltarSemGravar)
{
    const ChaveLicitacao chave{1, kNumero, kPregao};
    // Three participants with documents 1, 2 and 3. The third is then moved to "abc" and given a
    // stored proposal.
    for (const char* doc : {"1", "2", "3"})
        dm->Conexao.executa(
            QStringLiteral("INSERT INTO VEZOV_PARTICIPANTES (EMPRESA, NUMERO, MODALIDADE, DOCUMENTO, "
                           "NOME) VALUES (1, ?, ?, ?, ?)"),
            {kNumero, kPregao, QString::fromLatin1(doc), QStringLiteral("NOME ") + doc});
    // Uma proposta já gravada, com o documento noutra caixa: não ganha outra linha.
    dm->Conexao.executa(
        QStringLiteral("UPDATE VEZOV_PARTICIPANTES SET DOCUMENTO = 'abc' WHERE DOCUMENTO = '3' AND "
                       "NUMERO = ?"),
        {kNumero});
    dm->Conexao.executa(
        QStringLiteral("INSERT INTO VEZOV_PROPOSTA (EMPRESA, NUMERO, MODALIDADE, DOCUMENTO, VALOR, "
                       "SITUACAO) VALUES (1, ?, ?, 'abc', 10, '1')"),
        {kNumero, kPregao});
    {
        PropostasLicitacao p(dm->Conexao, chave);
        p.mostra();
        EXPECT_EQ(p.cdsPRO.quantidade(), 3);
        // One grid row per participant. The two without a stored proposal come as pending new
        // rows, and the "abc" row comes from the table.
        EXPECT_EQ(p.cdsPRO.pendentes(), 2);
        // acrescenta is refused because rows come only from participants.
        EXPECT_FALSE(p.cdsPRO.acrescenta()) << "a grade não cria linhas";
        EXPECT_EQ(p.cdsPRO.registro(), 1);
    } // "&Voltar" sem gravar
    const QString sqlConta = QStringLiteral("SELECT COUNT(*) AS N FROM VEZOV_PROPOSTA WHERE NUMERO = ?");
    // Leaving scope without salva wrote nothing, so the table still holds only the "abc" proposal.
    EXPECT_EQ(conta(sqlConta, {kNumero}), 1);

    PropostasLicitacao p(dm->Conexao, chave);
    p.mostra();
    // The unsaved rows are built again on the next open.
    ASSERT_EQ(p.cdsPRO.quantidade(), 3) << "as linhas voltam na próxima abertura";
    ASSERT_TRUE(p.cdsPRO.localiza({QStringLiteral("DOCUMENTO")}, {QStringLiteral("1")}));
    p.cdsPRO.defineValor(QStringLiteral("VALOR"), 99.5);
    p.cdsPRO.defineValor(QStringLiteral("SITUACAO"), licitacao::kSituacoes[2]);
    EXPECT_TRUE(p.salva());
    // After the save, each of the three participants has a proposal row. Only the edited one's
    // value and situation are checked below.
    EXPECT_EQ(conta(sqlConta, {kNumero}), 3) << "o nome do participante não é gravado";
    const Dataset d = dm->Conexao.consulta(
        QStringLiteral("SELECT VALOR, SITUACAO FROM VEZOV_PROPOSTA WHERE NUMERO = ? AND DOCUMENTO = '1'"),
        {kNumero});
    EXPECT_EQ(d.campo(QStringLiteral("VALOR")), Valor(99.5));
    // The situation item is stored as the text "2".
    EXPECT_EQ(d.campo(QStringLiteral("SITUACAO")), Valor(QStringLiteral("2")));

    // Participante removido: a proposta some da grade e fica na tabela.
    dm->Conexao.executa(
        QStringLiteral("DELETE FROM VEZOV_PARTICIPANTES WHERE NUMERO = ? AND DOCUMENTO = '2'"), {kNumero});
    PropostasLicitacao q(dm->Conexao, chave);
    q.mostra();
    // Grid rows follow the current participants: once document 2 is removed, its proposal leaves
    // the grid while the table keeps all three.
    EXPECT_EQ(q.cdsPRO.quantidade(), 2);
    EXPECT_EQ(conta(sqlConta, {kNumero}), 3);
}

TEST_F(CadastroLicitacaoTest, PesquisaDeFornecedoresComTextoLiteral)
{
    dm->Conexao.executa(QStringLiteral("INSERT INTO DESFOR (CODIF, NOME, NOM_FANT, INSMF, CEPCI) VALUES "
                                       "(901, 'OLHO D''ÁGUA 100% LTDA', 'D''ÁGUA', '1', 'X')"));
    // This supplier differs from the first exactly where a % or _ wildcard, or a dropped quote,
    // would let it match, so a search that is not literal would return both.
    dm->Conexao.executa(QStringLiteral("INSERT INTO DESFOR (CODIF, NOME, NOM_FANT, INSMF, CEPCI) VALUES "
                                       "(902, 'OLHO DXAGUA 1000 LTDA', 'DXAGUA', '2', 'X')"));
    PesquisaFornecedor f(dm->Conexao);
    auto nomes = [&] {
        QStringList r;
        for (f.Query1.primeiro(); !f.Query1.fim(); f.Query1.proximo())
            r << f.Query1.texto(QStringLiteral("NOME"));
        return r;
    };
    using O = OpcaoPesquisaFornecedor;
    // The match ignores case, accents included: "d'Água" finds "D'ÁGUA".
    f.pesquisa(O::RazaoSocial, true, QStringLiteral("d'Água"));
    EXPECT_EQ(nomes(), QStringList{QStringLiteral("OLHO D'ÁGUA 100% LTDA")});
    f.pesquisa(O::RazaoSocial, true, QStringLiteral("100%"));
    EXPECT_EQ(nomes(), QStringList{QStringLiteral("OLHO D'ÁGUA 100% LTDA")}) << "% casa só consigo mesmo";
    // With contem false, "D_" must match a D followed by a real underscore, and the name starting
    // "DXAGUA" must not match.
    f.pesquisa(O::NomeFantasia, false, QStringLiteral("D_"));
    EXPECT_TRUE(nomes().isEmpty()) << "_ casa só consigo mesmo";
    // A code search for 3 returns the one row whose CODIGO column is 3.
    f.pesquisa(O::Codigo, true, QStringLiteral("3"));
    ASSERT_EQ(f.Query1.quantidade(), 1);
    EXPECT_EQ(f.Query1.campo(QStringLiteral("CODIGO")).inteiro(), 3);
    f.pesquisa(O::RazaoSocial, true, QStringLiteral("silva"));
    for (const QString& n : nomes())
        EXPECT_TRUE(n.contains(QStringLiteral("SILVA")));
    EXPECT_FALSE(nomes().isEmpty());
    // Blank text lists every supplier, and DOCUMENTO is the third column.
    f.pesquisa(O::RazaoSocial, false, QStringLiteral("   "));
    const QStringList todos = nomes();
    EXPECT_EQ(todos.size(), conta(QStringLiteral("SELECT COUNT(*) AS N FROM DESFOR")));
    EXPECT_EQ(f.Query1.campos()[2].nome, QStringLiteral("DOCUMENTO"));
}

// Um texto maior do que a coluna pesquisada não casa com nada: nenhuma linha e nenhum erro do banco, em
// cada opção (também com o texto todo de curingas, que dobram no padrão).
TEST_F(CadastroLicitacaoTest, PesquisaDeFornecedoresComTextoMaiorQueAColuna)
{
    dm->Conexao.executa(QStringLiteral("INSERT INTO DESFOR (CODIF, NOME, NOM_FANT, INSMF, CEPCI) VALUES "
                                       "(903, ?, ?, '3', 'X')"),
                        {QString(80, u'A'), QString(50, u'A')});
    PesquisaFornecedor f(dm->Conexao);
    using O = OpcaoPesquisaFornecedor;
    // The name of 80 characters fills its column, as the message says, and lowercase text of the
    // same length still finds it. The cases below go one character past each length and far
    // beyond.
    f.pesquisa(O::RazaoSocial, false, QString(80, u'a'));
    ASSERT_EQ(f.Query1.quantidade(), 1) << "o nome do tamanho da coluna é achado";
    const struct
    {
        O opcao;
        bool contem;
        QString texto;
    } casos[] = {
        {O::RazaoSocial, false, QString(81, u'A')},  {O::RazaoSocial, true, QString(81, u'A')},
        {O::NomeFantasia, false, QString(51, u'A')}, {O::NomeFantasia, true, QString(300, u'A')},
        {O::RazaoSocial, true, QString(130, u'%')},  {O::Codigo, false, QString(25, u'9')},
        {O::Codigo, false, QString(200, u'_')},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        // Each search must not throw and must leave Query1 active and empty with its four columns,
        // so the result grid keeps its layout.
        EXPECT_NO_THROW(f.pesquisa(c.opcao, c.contem, c.texto));
        EXPECT_TRUE(f.Query1.ativo());
        EXPECT_TRUE(f.Query1.vazio());
        EXPECT_EQ(f.Query1.campos().size(), 4u);
    }
}
