/*
 * Drives RelacionamentoCatec against a module database loaded with demonstration data and the
 * court tables. The tests check what the grid cdsCATEC lists, how salva writes COD_TCE into
 * TABCATEC, and which boxes and cell colors result. Each test builds the object on dm->Conexao and
 * calls mostra before anything else, since mostra fills cdsCATEC. Rows are then found with
 * posiciona, edited through the dataset and saved. Results are read back through codigoNaBase,
 * which bypasses the grid, and gravador collects every box shown. The last two tests open a second
 * db::Conexao that writes or locks the same rows as another user.
 */
#include "mapping/RelacionamentoCatec.h"

#include "core/TrataErros.h"
#include "mapping/TabelaTce.h"
#include "platform/db/AplicaAlteracoes.h"
#include "platform/db/Transacao.h"
#include "platform/files/CaminhoLocal.h"

#include "EsperaTravaCurta.h"
#include "TesteComModuloDados.h"

#include <QFile>

namespace {

class RelacionamentoCatecTest : public TesteComModuloDados
{
protected:
    // Both options are needed: the expected categories, names and codes come from the
    // demonstration data, and descriptions and code lookups disappear once the subelement table
    // file is deleted.
    RelacionamentoCatecTest() : TesteComModuloDados({.demonstracao = true, .tabelasTce = true}) {}

    // Reads the committed COD_TCE of one category over the module connection, so it shows what
    // salva wrote and not pending grid edits.
    Valor codigoNaBase(const char* catec)
    {
        return dm->Conexao
            .consulta(QStringLiteral("SELECT COD_TCE FROM TABCATEC WHERE CATEC = ?"), {QString::fromLatin1(catec)})
            .campo(QStringLiteral("COD_TCE"));
    }

    // Moves the cursor to the row with this CATEC. A false result means the category is not
    // listed; callers assert on it so later edits never land on another row.
    static bool posiciona(Dataset& ds, const char* catec)
    {
        return ds.localiza({QStringLiteral("CATEC")}, {QString::fromLatin1(catec)});
    }

    // Lists CATEC in dataset order, so one equality checks membership, order and that no category
    // appears twice.
    static QStringList categorias(const Dataset& ds)
    {
        QStringList r;
        for (int i = 0; i < ds.quantidade(); ++i)
            r << ds.valor(i, ds.indiceCampo(QStringLiteral("CATEC"))).texto();
        return r;
    }

    // Counts captured boxes whose text matches exactly, whatever their title.
    int caixas(const QString& texto) const
    {
        int n = 0;
        for (const auto& c : gravador.caixas)
            n += c.texto == texto ? 1 : 0;
        return n;
    }

    // Collects every message box shown during the test. Tests clear caixas between cases so
    // indexes refer to the current case.
    GravadorMensagens gravador;
};

} // namespace

TEST_F(RelacionamentoCatecTest, ListaAsCategoriasDosEmpenhosUmaVezCadaComADescricaoDoTribunal)
{
    RelacionamentoCatec rel(dm->Conexao);
    rel.mostra();
    // 3.3.91.39.05 só por CATEC_ANT; 4.4.90.51.00 por CATEC e por CATEC_ANT; 3.1.90.11.00 nenhum empenho usa.
    EXPECT_EQ(categorias(rel.cdsCATEC), (QStringList{"3.3.90.30.09", "3.3.90.30.16", "3.3.90.36.00", "3.3.90.39.05",
                                                     "3.3.91.39.05", "4.4.90.51.00"}));
    // registro() is one-based. corCelula and corSelecao take the zero-based row, hence registro()
    // - 1 below.
    Dataset& ds = rel.cdsCATEC;
    ASSERT_TRUE(posiciona(ds, "3.3.90.30.16"));
    EXPECT_EQ(ds.texto(QStringLiteral("NDESDO_TCE")), QStringLiteral("Material de Expediente"));
    ASSERT_TRUE(posiciona(ds, "3.3.90.39.05"));
    // This category has no code and therefore no description. Its code cell gets (255,128,128),
    // the selection (255,0,0), and other columns such as NOME get (192,220,192).
    EXPECT_EQ(ds.texto(QStringLiteral("NDESDO_TCE")), QString());
    EXPECT_EQ(rel.corCelula(ds.registro() - 1, QStringLiteral("COD_TCE")), (CorRgb{255, 128, 128}));
    EXPECT_EQ(rel.corSelecao(ds.registro() - 1, QStringLiteral("COD_TCE")), (CorRgb{255, 0, 0}));
    EXPECT_EQ(rel.corCelula(ds.registro() - 1, QStringLiteral("NOME")), (CorRgb{192, 220, 192}));

    // Sem a tabela do tribunal: sem descrições e só a falta de código é pintada.
    ASSERT_TRUE(QFile::remove(caminho::local(tabelatce::caminho(tabelatce::kSubElemento))));
    RelacionamentoCatec semTabela(dm->Conexao);
    semTabela.mostra();
    ASSERT_TRUE(posiciona(semTabela.cdsCATEC, "3.3.90.30.16"));
    EXPECT_EQ(semTabela.cdsCATEC.texto(QStringLiteral("NDESDO_TCE")), QString());
    // 3.3.90.30.55 raises the not-found warning when the table exists (see
    // CodigoDigitadoForaDaTabelaAvisaEFicaComoDigitado). Here it gets no color and no box.
    semTabela.cdsCATEC.defineValor(QStringLiteral("COD_TCE"), QStringLiteral("3.3.90.30.55"));
    semTabela.codigoDigitado();
    EXPECT_EQ(semTabela.corCelula(semTabela.cdsCATEC.registro() - 1, QStringLiteral("COD_TCE")), std::nullopt);
    EXPECT_TRUE(gravador.caixas.empty());
}

TEST_F(RelacionamentoCatecTest, GravacaoPeloParElementoDesdobroNaOrdemDaLista)
{
    // Categoria do par 39/05 que nenhum empenho usa: recebe o código também.
    dm->Conexao.executa(QStringLiteral(
        "INSERT INTO TABCATEC (CATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, NOME, COD_TCE) "
        "VALUES ('3.3.50.39.05', '3', '3', '50', '39', '05', 'SERVIÇOS - ENTIDADES', '3.3.50.39.99')"));
    // Each case writes anterior into 3.3.90.39.05 and ultima into 3.3.91.39.05. It then expects
    // esperado in all three 39/05 categories, including the one inserted above. A blank mask and
    // lone dots count as no code.
    const struct
    {
        const char* nome;
        QString anterior, ultima; // códigos de 3.3.90.39.05 e de 3.3.91.39.05, esta a última do par
        Valor esperado;
    } casos[] = {
        {"a última da lista decide", QStringLiteral("3.3.90.39.99"), QStringLiteral("3.3.91.39.05"),
         QStringLiteral("3.3.91.39.05")},
        {"a última sem código anula o par", QStringLiteral("3.3.90.39.05"), QString(), Valor()},
        {"máscara em branco é sem código", QStringLiteral("3.3.90.39.05"), QStringLiteral(" . .  .  ."), Valor()},
        {"só os pontos também", QStringLiteral("3.3.90.39.05"), QStringLiteral(". ...."), Valor()},
    };
    // Cases run in sequence on the same database, so each starts from the codes the previous case
    // saved; that is why both codes are set again every time.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Cleared per case so at(0) below is this case's first box.
        gravador.caixas.clear();
        // A fresh instance per case rereads the list after the previous save.
        RelacionamentoCatec rel(dm->Conexao);
        rel.mostra();
        Dataset& ds = rel.cdsCATEC;
        ASSERT_TRUE(posiciona(ds, "3.3.90.39.05"));
        ds.defineValor(QStringLiteral("COD_TCE"), c.anterior);
        ASSERT_TRUE(posiciona(ds, "3.3.91.39.05"));
        // An empty ultima becomes a null Valor, so the second case saves a real null rather than
        // an empty string.
        ds.defineValor(QStringLiteral("COD_TCE"), c.ultima.isEmpty() ? Valor() : Valor(c.ultima));
        // Worked case one: 3.3.90.39.99 is typed first and 3.3.91.39.05 last, so all three 39/05
        // categories end with 3.3.91.39.05.
        EXPECT_TRUE(rel.salva());
        EXPECT_EQ(caixas(QStringLiteral("Arquivos alterados com sucesso!")), 1);
        EXPECT_EQ(gravador.caixas.at(0).titulo, QStringLiteral("Atenção"));
        for (const char* catec : {"3.3.90.39.05", "3.3.91.39.05", "3.3.50.39.05"}) {
            SCOPED_TRACE(catec);
            EXPECT_EQ(codigoNaBase(catec), c.esperado);
        }
        EXPECT_EQ(codigoNaBase("3.3.90.30.16"), Valor(QStringLiteral("3.3.90.30.16"))) << "outro par, sem mudança";
        // After a successful save the list is reopened, so nothing is pending and the cursor is
        // back on the first record.
        EXPECT_EQ(ds.pendentes(), 0) << "a lista é reaberta";
        EXPECT_EQ(ds.registro(), 1);
    }

    // "Limpara Categoria TCE" (sem postar) e gravar: nulo.
    RelacionamentoCatec rel(dm->Conexao);
    rel.mostra();
    ASSERT_TRUE(posiciona(rel.cdsCATEC, "3.3.90.30.09"));
    // limpaCodigo clears the code and its description and leaves the row in edit mode. salva still
    // writes null, so it posts the open edit itself.
    rel.limpaCodigo();
    EXPECT_TRUE(rel.cdsCATEC.editando());
    EXPECT_EQ(rel.cdsCATEC.texto(QStringLiteral("NDESDO_TCE")), QString());
    EXPECT_TRUE(rel.salva());
    EXPECT_EQ(codigoNaBase("3.3.90.30.09"), Valor());
}

TEST_F(RelacionamentoCatecTest, ErroNumaCategoriaDesfazTudoSemSucessoEGuardaAsEdicoes)
{
    // The trigger rejects any update on a row with ELEMENTO 51. The edit on 4.4.90.51.00 therefore
    // fails after the one on 3.3.90.30.09 was accepted in the same save.
    dm->Conexao.executa(QStringLiteral("CREATE EXCEPTION CATEGORIA_RECUSADA 'categoria recusada'"));
    dm->Conexao.executa(QStringLiteral("CREATE TRIGGER TABCATEC_RECUSA FOR TABCATEC BEFORE UPDATE AS BEGIN "
                                       "IF (NEW.ELEMENTO = '51') THEN EXCEPTION CATEGORIA_RECUSADA; END"));
    RelacionamentoCatec rel(dm->Conexao);
    rel.mostra();
    Dataset& ds = rel.cdsCATEC;
    ASSERT_TRUE(posiciona(ds, "3.3.90.30.09"));
    ds.defineValor(QStringLiteral("COD_TCE"), QStringLiteral("3.3.90.30.99"));
    ASSERT_TRUE(posiciona(ds, "4.4.90.51.00"));
    ds.defineValor(QStringLiteral("COD_TCE"), QStringLiteral("4.4.90.51.99"));
    ds.posta();

    // salva returns false and shows one Erro box carrying the trigger's exception text, with no
    // success box.
    EXPECT_FALSE(rel.salva());
    EXPECT_EQ(caixas(QStringLiteral("Arquivos alterados com sucesso!")), 0);
    ASSERT_EQ(gravador.caixas.size(), 1u);
    EXPECT_EQ(gravador.caixas[0].titulo, QStringLiteral("Erro"));
    EXPECT_TRUE(gravador.caixas[0].texto.contains(QStringLiteral("categoria recusada")));
    EXPECT_EQ(codigoNaBase("3.3.90.30.09"), Valor(QStringLiteral("3.3.90.30.09"))) << "as linhas antes do erro são desfeitas";
    // No transaction may stay open after the failure.
    EXPECT_FALSE(dm->Conexao.emTransacao());
    EXPECT_EQ(ds.pendentes(), 2) << "sem recarga: as edições continuam";
    ASSERT_TRUE(posiciona(ds, "3.3.90.30.09"));
    // The grid keeps the rejected value, so the user can correct it and save again.
    EXPECT_EQ(ds.texto(QStringLiteral("COD_TCE")), QStringLiteral("3.3.90.30.99"));
}

TEST_F(RelacionamentoCatecTest, CodigoDigitadoForaDaTabelaAvisaEFicaComoDigitado)
{
    RelacionamentoCatec rel(dm->Conexao);
    rel.mostra();
    Dataset& ds = rel.cdsCATEC;
    ASSERT_TRUE(posiciona(ds, "3.3.90.30.09"));
    // Zero-based row index for the color calls.
    const int linha = ds.registro() - 1;

    ds.defineValor(QStringLiteral("COD_TCE"), QStringLiteral("3.3.90.30.07"));
    // codigoDigitado looks the typed code up in the table. 3.3.90.30.07 is found, so NDESDO_TCE
    // gets its description and no box appears.
    rel.codigoDigitado();
    EXPECT_TRUE(gravador.caixas.empty());
    EXPECT_EQ(ds.texto(QStringLiteral("NDESDO_TCE")), QStringLiteral("Gêneros de Alimentação"));

    ds.defineValor(QStringLiteral("COD_TCE"), QStringLiteral("3.3.90.30.55"));
    // 3.3.90.30.55 is not in the table, which gives one Atenção warning while the code stays as
    // typed.
    rel.codigoDigitado();
    ASSERT_EQ(gravador.caixas.size(), 1u);
    EXPECT_EQ(gravador.caixas[0].titulo, QStringLiteral("Atenção"));
    EXPECT_EQ(gravador.caixas[0].texto, QStringLiteral("Categorias Econômicas não encontrada na tabela do VOR-ER!"));
    EXPECT_EQ(ds.texto(QStringLiteral("COD_TCE")), QStringLiteral("3.3.90.30.55"));
    EXPECT_EQ(rel.corCelula(linha, QStringLiteral("COD_TCE")), (CorRgb{255, 128, 128}));
    // The selection color depends on whether the row has any code: (255,182,108) here, against
    // (255,0,0) for the codeless 3.3.90.39.05 in the first test.
    EXPECT_EQ(rel.corSelecao(linha, QStringLiteral("COD_TCE")), (CorRgb{255, 182, 108})) << "tem código";
    // The unknown code is still saved as typed.
    EXPECT_TRUE(rel.salva());
    EXPECT_EQ(codigoNaBase("3.3.90.30.09"), Valor(QStringLiteral("3.3.90.30.55")));

    ASSERT_TRUE(posiciona(ds, "3.3.90.39.05"));
    rel.codigoDigitado(); // sem código: nada a procurar
    EXPECT_EQ(gravador.caixas.size(), 2u) << "o sucesso da gravação, nenhum aviso a mais";
}

TEST_F(RelacionamentoCatecTest, EscolhaNoSeletorMontaOCodigoComOsDezPrimeirosCaracteres)
{
    RelacionamentoCatec rel(dm->Conexao);
    rel.mostra();
    Dataset& ds = rel.cdsCATEC;
    ASSERT_TRUE(posiciona(ds, "3.3.91.39.05"));
    std::vector<RelacionamentoCatec::PedidoSubelemento> pedidos;
    // escolheSubelemento calls the callback once with the row's element, desdobro and status text,
    // and uses the subelement it returns.
    rel.escolheSubelemento([&](const RelacionamentoCatec::PedidoSubelemento& p) {
        pedidos.push_back(p);
        return std::optional<RelacionamentoCatec::Subelemento>({QStringLiteral("99"), QStringLiteral("Outros")});
    });
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].elemento, QStringLiteral("39"));
    EXPECT_EQ(pedidos[0].desdobro, QStringLiteral("05"));
    EXPECT_EQ(pedidos[0].status,
              QStringLiteral("3.3.91.39.05 - ELEMENTO (39)  SERVIÇOS TÉCNICOS PROFISSIONAIS - INTRA"));
    EXPECT_FALSE(ds.editando());
    // The new code is the first ten characters of CATEC, 3.3.91.39., followed by the chosen 99.
    // The row is posted, and the description is taken from the table for the new code.
    EXPECT_EQ(ds.texto(QStringLiteral("COD_TCE")), QStringLiteral("3.3.91.39.99"));
    EXPECT_EQ(ds.texto(QStringLiteral("NDESDO_TCE")), QStringLiteral("Outros Serviços de Pessoa Jurídica"));
    EXPECT_TRUE(gravador.caixas.empty());

    // Nada escolhido (Voltar ou lista vazia): nada muda.
    rel.escolheSubelemento([](const auto&) { return std::optional<RelacionamentoCatec::Subelemento>(); });
    EXPECT_EQ(ds.texto(QStringLiteral("COD_TCE")), QStringLiteral("3.3.91.39.99"));
    EXPECT_EQ(ds.pendentes(), 1);
}

// Outro usuário grava códigos enquanto a janela está aberta. Só os pares com alguma categoria alterada
// aqui se gravam, cada categoria listada com o código com que foi lida (nulo como IS NULL): a que o
// outro mudou recusa a gravação inteira, com a mensagem de registro alterado, e as edições ficam.
TEST_F(RelacionamentoCatecTest, CodigoQueOutroUsuarioGravouNaoESobrescrito)
{
    // Edits made in every case besides the 39/05 pair.
    const std::vector<std::pair<const char*, const char*>> edicoes = {{"3.3.90.30.09", "3.3.90.30.01"},
                                                                      {"4.4.90.51.00", "4.4.90.51.01"}};
    const struct
    {
        const char* nome;
        const char* catecDoOutro; // o outro grava 'dele' no código desta categoria
        bool recusada;
    } casos[] = {
        {"a categoria alterada aqui", "3.3.90.30.09", true},
        {"a categoria lida sem código (nulo)", "4.4.90.51.00", true},
        {"a última do par de uma alterada, que decide o par", "3.3.91.39.05", true},
        {"um par que não foi alterado aqui, que não se grava", "3.3.90.36.00", false},
    };
    // A second connection acts as the other user. inicial snapshots every category's code before
    // any case runs.
    db::Conexao outro;
    abre(outro, amb.baseAno());
    const Dataset inicial = outro.consulta(QStringLiteral("SELECT CATEC, COD_TCE FROM TABCATEC"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Restores every code to the snapshot, since the previous case may have saved edits or
        // left the other user's value.
        for (int i = 0; i < inicial.quantidade(); ++i)
            outro.executa(QStringLiteral("UPDATE TABCATEC SET COD_TCE = ? WHERE CATEC = ?"),
                          {inicial.valor(i, 1), inicial.valor(i, 0)});
        gravador.caixas.clear();
        RelacionamentoCatec rel(dm->Conexao);
        rel.mostra();
        Dataset& ds = rel.cdsCATEC;
        ASSERT_TRUE(posiciona(ds, "3.3.90.39.05"));
        ds.defineValor(QStringLiteral("COD_TCE"), QStringLiteral("3.3.90.39.01")); // o par 39/05 alterado
        for (const auto& [catec, codigo] : edicoes) {
            ASSERT_TRUE(posiciona(ds, catec));
            ds.defineValor(QStringLiteral("COD_TCE"), QString::fromLatin1(codigo));
        }
        // Posted before the other user writes, so all three edits are pending when salva runs.
        ds.posta();
        // Written after mostra read the list, so it conflicts only if the save compares that
        // category.
        outro.executa(QStringLiteral("UPDATE TABCATEC SET COD_TCE = 'dele' WHERE CATEC = ?"),
                      {QString::fromLatin1(c.catecDoOutro)});

        // In case four, 3.3.90.36.00 belongs to a pair nothing here touched, so it is not compared
        // and the save passes.
        EXPECT_EQ(rel.salva(), !c.recusada);
        EXPECT_EQ(codigoNaBase(c.catecDoOutro), Valor(QStringLiteral("dele"))) << "o código do outro fica";
        EXPECT_FALSE(dm->Conexao.emTransacao());
        if (c.recusada) {
            EXPECT_EQ(gravador.caixas.size(), 1u);
            // The refusal text is the generic error prefix followed by the changed-or-deleted
            // record text.
            EXPECT_EQ(gravador.caixas.at(0).texto, msgerro::kGenerico + db::kRegistroAlteradoOuExcluido);
            EXPECT_EQ(caixas(msgcatec::kAlterados), 0);
            EXPECT_EQ(ds.pendentes(), 3) << "as edições ficam para outra tentativa";
            ASSERT_TRUE(posiciona(ds, "3.3.90.30.09"));
            EXPECT_EQ(ds.texto(QStringLiteral("COD_TCE")), QStringLiteral("3.3.90.30.01"));
            // All or nothing: every category except the one the other user wrote still has its
            // snapshot code.
            for (int i = 0; i < inicial.quantidade(); ++i) {
                const QString catec = inicial.valor(i, 0).texto();
                if (catec == QLatin1String(c.catecDoOutro))
                    continue;
                EXPECT_EQ(codigoNaBase(catec.toLatin1().constData()), inicial.valor(i, 1))
                    << "tudo ou nada: " << catec.toStdString();
            }
        } else {
            EXPECT_EQ(caixas(msgcatec::kAlterados), 1);
            for (const auto& [catec, codigo] : edicoes)
                EXPECT_EQ(codigoNaBase(catec), Valor(QString::fromLatin1(codigo)));
            EXPECT_EQ(codigoNaBase("3.3.90.39.05"), Valor(QStringLiteral("3.3.91.39.05")))
                << "a última do par decide";
        }
    }
}

// Outro usuário alterou uma categoria do par e não confirma: passada a espera da trava, a gravação é
// recusada com o texto de quem está alterando agora, em vez de a janela ficar parada, e nada desta
// gravação fica na base.
TEST_F(RelacionamentoCatecTest, CategoriaTravadaPorOutroUsuarioRecusaDepoisDaEspera)
{
    // Held for the whole test, around the save that must stop waiting on the other connection's
    // lock.
    const EsperaTravaCurta espera;
    RelacionamentoCatec rel(dm->Conexao);
    rel.mostra();
    Dataset& ds = rel.cdsCATEC;
    ASSERT_TRUE(posiciona(ds, "4.4.90.51.00"));
    ds.defineValor(QStringLiteral("COD_TCE"), QStringLiteral("4.4.90.51.01"));
    ASSERT_TRUE(posiciona(ds, "3.3.90.30.09"));
    ds.defineValor(QStringLiteral("COD_TCE"), QStringLiteral("3.3.90.30.01"));
    ds.posta();
    db::Conexao outro;
    abre(outro, amb.baseAno());
    // The other user's open transaction updates NOME of 3.3.90.30.09 and keeps that row locked
    // until the rollback.
    db::Transacao dele(outro);
    outro.executa(QStringLiteral("UPDATE TABCATEC SET NOME = 'OUTRO NOME' WHERE CATEC = '3.3.90.30.09'"));

    // The save gives up with the in-alteration text instead of blocking, and it leaves no
    // transaction open.
    EXPECT_FALSE(rel.salva());
    ASSERT_EQ(gravador.caixas.size(), 1u);
    EXPECT_EQ(gravador.caixas[0].texto, msgerro::kGenerico + db::kRegistroEmAlteracao);
    EXPECT_FALSE(dm->Conexao.emTransacao());
    dele.rollback();
    // 4.4.90.51.00 is still null, so its edit in the refused save was undone too.
    EXPECT_TRUE(codigoNaBase("4.4.90.51.00").nulo());
    // Both edits stay pending for the retry once the rollback releases the lock.
    EXPECT_EQ(ds.pendentes(), 2);
    EXPECT_TRUE(rel.salva()) << "sem a trava, a mesma gravação passa";
    EXPECT_EQ(codigoNaBase("3.3.90.30.09"), Valor(QStringLiteral("3.3.90.30.01")));
}
