#include "mapping/CadastroOrdenador.h"

#include "core/TrataErros.h"
#include "platform/db/AplicaAlteracoes.h"
#include "mapping/PesquisaUnidadeOrc.h"

#include "TesteComModuloDados.h"

#include <QDate>

namespace {

/// Base modelo com um exercício de 2013 e unidades conhecidas por cada seleção das unidades do ano:
/// fichas orçamentárias (01001, 02002, 02003, 02007 e 99001, do poder 99), uma ficha extraorçamentária
/// (02010, fora), um empenho do exercício anterior (02008) e um resto a pagar de uma unidade que não
/// está no cadastro (03001).
class CadastroOrdenadorTest : public TesteComModuloDados
{
protected:
    CadastroOrdenadorTest() : TesteComModuloDados({.demonstracao = false, .tabelasTce = false}) {}

    void SetUp() override
    {
        TesteComModuloDados::SetUp();
        sql({"INSERT INTO CADCLI (CGC, MEXER, EST) VALUES ('1', '2013', 'PB')",
             "INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA')",
             "INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO, NOME) VALUES ('01', '001', '01', '01001', 'CAMARA MUNICIPAL')",
             "INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO, NOME) VALUES ('02', '002', '01', '02002', 'GABINETE DO PREFEITO')",
             "INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO, NOME) VALUES ('02', '003', '01', '02003', 'SECRETARIA DE EDUCACAO')",
             "INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO, NOME) VALUES ('02', '007', '01', '02007', 'SECRETARIA D''AGUA E ESGOTO')",
             "INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO, NOME) VALUES ('02', '008', '01', '02008', 'SECRETARIA EXTINTA')",
             "INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO, NOME) VALUES ('02', '010', '01', '02010', 'SECRETARIA SO EXTRA')",
             "INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO, NOME) VALUES ('99', '001', '01', '99001', 'INTRA ORCAMENTARIA')",
             "INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, EXTRA, BALCO) VALUES (1, 1, '01001', 'N', '3311')",
             "INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, EXTRA, BALCO) VALUES (2, 1, '02002', 'N', '3311')",
             "INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, EXTRA, BALCO) VALUES (3, 1, '02003', 'N', '3311')",
             "INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, EXTRA, BALCO) VALUES (4, 1, '02007', 'N', '3311')",
             "INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, EXTRA, BALCO) VALUES (5, 1, '99001', 'N', '3311')",
             "INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, EXTRA, BALCO) VALUES (6, 1, '02010', 'S', '3211')",
             "INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, EXTRA, BALCO) VALUES (7, 1, NULL, 'S', '3211')",
             "INSERT INTO DESPES (PKEMP, NEMPG, DATAE, VADEM, FICHA, CODLO_ANT) VALUES (1, '000001', '10.01.2013', 100, 2, '02008')",
             "INSERT INTO DESPES (PKEMP, NEMPG, DATAE, VADEM, FICHA, CODLO_ANT) VALUES (2, '000002', '01.01.2013', 500, 7, '03001')"});
        dm->Conexao.executa(QStringLiteral("DELETE FROM VORER_ORDENADOR"));
    }

    static void sql(std::initializer_list<const char*> comandos)
    {
        for (const char* c : comandos)
            dm->Conexao.executa(QString::fromUtf8(c));
    }

    static void ordenador(const QString& cpf, const QString& unidade, const QString& nome, const Valor& data = {})
    {
        dm->Conexao.executa(
            QStringLiteral("INSERT INTO VORER_ORDENADOR (CODIGO, UNIDADE, NOME, DTPRESTACAO) VALUES (?, ?, ?, ?)"),
            {cpf, unidade, nome, data});
    }

    /// As linhas da tabela, "CPF|UNIDADE|NOME|dd.mm.aaaa", ordenadas.
    static QStringList tabela()
    {
        const Dataset d = dm->Conexao.consulta(QStringLiteral(
            "SELECT CODIGO, UNIDADE, NOME, DTPRESTACAO FROM VORER_ORDENADOR ORDER BY CODIGO, UNIDADE"));
        QStringList r;
        for (int i = 0; i < d.quantidade(); ++i)
            r << QStringLiteral("%1|%2|%3|%4")
                     .arg(d.valor(i, 0).texto(), d.valor(i, 1).texto(), d.valor(i, 2).texto(),
                          d.valor(i, 3).data().toString(QStringLiteral("dd.MM.yyyy")));
        return r;
    }

    static QStringList unidades(PesquisaUnidadeOrc::Opcao opcao, const QString& texto)
    {
        db::ConsultaSql q(dm->Conexao);
        PesquisaUnidadeOrc::carrega(*dm, q, opcao, texto);
        QStringList r;
        for (q.primeiro(); !q.fim(); q.proximo())
            r << q.texto(QStringLiteral("CODLO")) + u'|' + q.texto(QStringLiteral("NOME"));
        r.sort();
        return r;
    }

    QStringList textos() const
    {
        QStringList r;
        for (const auto& c : msgs.caixas)
            r << c.texto;
        return r;
    }

    GravadorMensagens msgs;
};

} // namespace

// Uma linha nova vai à tabela pela chave; uma alteração grava só o que mudou; o nome da unidade nunca.
TEST_F(CadastroOrdenadorTest, InsereAlteraEListaNaTransacaoPropria)
{
    CadastroOrdenador c(*dm);
    c.abreLista();
    EXPECT_TRUE(c.cdsLista.vazio());
    c.insere();
    Dataset& b = c.buffer();
    b.defineValor(QStringLiteral("CODIGO"), QStringLiteral("12345678901"));
    b.defineValor(QStringLiteral("UNIDADE"), QStringLiteral("02002"));
    b.defineValor(QStringLiteral("DESCRICAO"), QStringLiteral("NÃO SE GRAVA"));
    b.defineValor(QStringLiteral("NOME"), QStringLiteral("JOSÉ DA SILVA"));
    b.defineValor(QStringLiteral("DTPRESTACAO"), QDate(2013, 3, 4));
    EXPECT_TRUE(c.salva());
    EXPECT_TRUE(msgs.caixas.empty());
    EXPECT_FALSE(dm->Conexao.emTransacao());
    EXPECT_EQ(tabela(), QStringList{QStringLiteral("12345678901|02002|JOSÉ DA SILVA|04.03.2013")});
    ASSERT_EQ(c.cdsLista.quantidade(), 1);
    EXPECT_EQ(c.cdsLista.texto(QStringLiteral("DESCRICAO")), QStringLiteral("GABINETE DO PREFEITO"));
    EXPECT_EQ(b.pendentes(), 0);

    c.carregaDaLista();
    ASSERT_TRUE(c.altera());
    b.defineValor(QStringLiteral("NOME"), QStringLiteral("JOSÉ DA SILVA FILHO"));
    b.defineValor(QStringLiteral("DTPRESTACAO"), Valor());
    EXPECT_TRUE(c.salva());
    EXPECT_EQ(tabela(), QStringList{QStringLiteral("12345678901|02002|JOSÉ DA SILVA FILHO|")});
    // "&Excluir" apaga na hora, sem pergunta.
    EXPECT_TRUE(c.exclui());
    EXPECT_TRUE(tabela().isEmpty());
    EXPECT_TRUE(c.cdsLista.vazio());
    EXPECT_TRUE(msgs.caixas.empty());
    EXPECT_FALSE(c.exclui()); // sem linha no buffer: nada
}

// Dois usuários no mesmo ordenador: a data que o outro mudou não impede a troca do nome; o nome que o
// outro trocou recusa o segundo, cuja alteração fica pendente.
TEST_F(CadastroOrdenadorTest, OutroUsuarioNoMesmoOrdenador)
{
    ordenador(QStringLiteral("555"), QStringLiteral("02002"), QStringLiteral("FULANO"), QDate(2013, 1, 2));
    db::Conexao outro;
    abre(outro, amb.baseAno());
    CadastroOrdenador c(*dm);
    c.abreLista();
    c.carregaDaLista();
    Dataset& b = c.buffer();
    ASSERT_TRUE(c.altera());
    b.defineValor(QStringLiteral("NOME"), QStringLiteral("FULANO DE TAL"));
    outro.executa(QStringLiteral("UPDATE VORER_ORDENADOR SET DTPRESTACAO = '05.02.2013' WHERE CODIGO = '555'"));
    EXPECT_TRUE(c.salva());
    EXPECT_TRUE(msgs.caixas.empty());
    EXPECT_EQ(tabela(), QStringList{QStringLiteral("555|02002|FULANO DE TAL|05.02.2013")});

    c.carregaDaLista();
    ASSERT_TRUE(c.altera());
    b.defineValor(QStringLiteral("NOME"), QStringLiteral("MEU NOME"));
    outro.executa(QStringLiteral("UPDATE VORER_ORDENADOR SET NOME = 'NOME DELE' WHERE CODIGO = '555'"));
    EXPECT_FALSE(c.salva());
    EXPECT_EQ(textos(), QStringList{msgerro::kGenerico + db::kRegistroAlteradoOuExcluido});
    EXPECT_EQ(tabela(), QStringList{QStringLiteral("555|02002|NOME DELE|05.02.2013")});
    EXPECT_EQ(b.pendentes(), 1);
    EXPECT_EQ(b.texto(QStringLiteral("NOME")), QStringLiteral("MEU NOME"));
}

// A unidade que já tem o CPF recusa a inclusão: a mensagem da base sai pelo tradutor, a tabela fica como
// estava e a linha continua pendente até "&Cancelar".
TEST_F(CadastroOrdenadorTest, InclusaoDuplicadaMostraOErroEFicaPendente)
{
    ordenador(QStringLiteral("111"), QStringLiteral("02002"), QStringLiteral("ORIGINAL"));
    CadastroOrdenador c(*dm);
    c.insere();
    Dataset& b = c.buffer();
    b.defineValor(QStringLiteral("CODIGO"), QStringLiteral("111"));
    b.defineValor(QStringLiteral("UNIDADE"), QStringLiteral("02002"));
    b.defineValor(QStringLiteral("NOME"), QStringLiteral("DUPLICADO"));
    EXPECT_FALSE(c.salva());
    ASSERT_EQ(msgs.caixas.size(), 1u);
    EXPECT_EQ(msgs.caixas[0].titulo, QStringLiteral("Erro"));
    EXPECT_TRUE(msgs.caixas[0].texto.startsWith(msgerro::kChavePrimaria)) << msgs.caixas[0].texto.toStdString();
    EXPECT_FALSE(dm->Conexao.emTransacao());
    EXPECT_EQ(tabela(), QStringList{QStringLiteral("111|02002|ORIGINAL|")});
    EXPECT_EQ(b.pendentes(), 1);
    EXPECT_EQ(b.texto(QStringLiteral("NOME")), QStringLiteral("DUPLICADO"));

    // Gravar de novo tenta de novo; cancelar descarta.
    EXPECT_FALSE(c.salva());
    EXPECT_EQ(msgs.caixas.size(), 2u);
    c.cancela();
    EXPECT_EQ(b.pendentes(), 0);
    EXPECT_TRUE(b.vazio());
    EXPECT_EQ(tabela(), QStringList{QStringLiteral("111|02002|ORIGINAL|")});
}

// Um CPF ou uma unidade vazios param na postagem com a mensagem de campo obrigatório, que diz o campo
// como a janela o mostra; nada é gravado e a linha fica no buffer para ser corrigida.
TEST_F(CadastroOrdenadorTest, CampoObrigatorioVazio)
{
    const struct
    {
        const char* faltando;
        const char* titulo;
    } casos[] = {{"CODIGO", "CPF do Ordenador"}, {"UNIDADE", "Unidade Orçamentária"}};
    for (const auto& [faltando, titulo] : casos) {
        SCOPED_TRACE(faltando);
        msgs.caixas.clear();
        CadastroOrdenador c(*dm);
        c.insere();
        Dataset& b = c.buffer();
        b.defineValor(QStringLiteral("CODIGO"), QStringLiteral("222"));
        b.defineValor(QStringLiteral("UNIDADE"), QStringLiteral("02003"));
        b.defineValor(QStringLiteral("NOME"), QStringLiteral("FULANO"));
        b.defineValor(QString::fromUtf8(faltando), QString());
        EXPECT_FALSE(c.salva());
        ASSERT_EQ(msgs.caixas.size(), 1u);
        EXPECT_EQ(msgs.caixas[0].texto, msgerro::kObrigatorio + u'\n' + QString::fromUtf8(titulo));
        EXPECT_TRUE(b.editando());
        EXPECT_TRUE(tabela().isEmpty());
        c.cancela();
        EXPECT_TRUE(b.vazio());
    }
}

// Uma exclusão que a base recusa (a linha já não estava lá, como depois de "&Excluir Todos", que não
// relê o buffer) é desfeita: a linha volta ao buffer e o usuário vê a recusa.
TEST_F(CadastroOrdenadorTest, ExclusaoRecusadaVoltaAoBuffer)
{
    ordenador(QStringLiteral("333"), QStringLiteral("02003"), QStringLiteral("BELTRANO"), QDate(2013, 2, 1));
    CadastroOrdenador c(*dm);
    c.abreLista();
    c.carregaDaLista();
    ASSERT_EQ(c.buffer().quantidade(), 1);
    msgs.resposta = mensagem::Sim;
    c.excluiTodos();
    EXPECT_TRUE(tabela().isEmpty());
    msgs.caixas.clear();
    EXPECT_TRUE(c.exclui());
    ASSERT_EQ(msgs.caixas.size(), 1u);
    EXPECT_EQ(msgs.caixas[0].texto, msgerro::kGenerico + db::kRegistroAlteradoOuExcluido);
    Dataset& b = c.buffer();
    ASSERT_EQ(b.quantidade(), 1);
    EXPECT_EQ(b.texto(QStringLiteral("CODIGO")), QStringLiteral("333"));
    EXPECT_EQ(b.pendentes(), 0);
}

// "&Excluir Todos": Não não muda nada; Sim esvazia a tabela e a lista e avisa.
TEST_F(CadastroOrdenadorTest, ExcluirTodos)
{
    ordenador(QStringLiteral("444"), QStringLiteral("02002"), QStringLiteral("A"));
    ordenador(QStringLiteral("444"), QStringLiteral("02003"), QStringLiteral("A"));
    CadastroOrdenador c(*dm);
    c.abreLista();
    msgs.resposta = mensagem::Nao;
    c.excluiTodos();
    ASSERT_EQ(msgs.caixas.size(), 1u);
    EXPECT_EQ(msgs.caixas[0].titulo, QStringLiteral("VOR-ER"));
    EXPECT_EQ(msgs.caixas[0].texto, QStringLiteral("Deseja Realmente Excluir Toda a Lista de Ordenadores?"));
    EXPECT_EQ(msgs.caixas[0].icone, mensagem::Icone::Pergunta);
    EXPECT_EQ(tabela().size(), 2);
    EXPECT_EQ(c.cdsLista.quantidade(), 2);

    msgs.resposta = mensagem::Sim;
    c.excluiTodos();
    EXPECT_TRUE(tabela().isEmpty());
    EXPECT_TRUE(c.cdsLista.vazio());
    EXPECT_EQ(textos().last(), QStringLiteral("Operação Realizada com Sucesso!"));
}

// A saída do campo da unidade procura o código exato (aparado) fora do poder 99.
TEST_F(CadastroOrdenadorTest, SaidaDaUnidade)
{
    struct Caso
    {
        const char* digitado;
        const char* unidade;
        const char* nome;
    };
    const Caso casos[] = {
        {" 02003 ", "02003", "SECRETARIA DE EDUCACAO"},
        {"99001", "", ""},    // poder 99
        {"77777", "", ""},    // desconhecida
        {"0200", "", ""},     // só o começo de um código
        {"0'OR'1", "", ""},   // o texto vai como parâmetro
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.digitado);
        msgs.caixas.clear();
        CadastroOrdenador c(*dm);
        c.insere();
        Dataset& b = c.buffer();
        b.defineValor(QStringLiteral("UNIDADE"), QStringLiteral("01001"));
        b.defineValor(QStringLiteral("DESCRICAO"), QStringLiteral("CAMARA MUNICIPAL"));
        c.saiUnidade(QString::fromUtf8(caso.digitado));
        EXPECT_EQ(b.texto(QStringLiteral("UNIDADE")), QString::fromUtf8(caso.unidade));
        EXPECT_EQ(b.texto(QStringLiteral("DESCRICAO")), QString::fromUtf8(caso.nome));
        const bool achou = *caso.unidade != '\0';
        EXPECT_EQ(b.campo(QStringLiteral("UNIDADE")).nulo(), !achou);
        if (achou) {
            EXPECT_TRUE(msgs.caixas.empty());
        } else {
            ASSERT_EQ(msgs.caixas.size(), 1u);
            EXPECT_EQ(msgs.caixas[0].texto, QStringLiteral("Unidade Orçamentária não Encontrada!"));
        }
    }
    // Texto vazio não procura nada.
    CadastroOrdenador c(*dm);
    c.insere();
    msgs.caixas.clear();
    c.saiUnidade(QStringLiteral("   "));
    EXPECT_TRUE(msgs.caixas.empty());
}

// A escolha na pesquisa: a unidade escolhida, ou nada (unidade e nome nulos); sem edição, nada muda.
TEST_F(CadastroOrdenadorTest, EscolhaDaPesquisa)
{
    ordenador(QStringLiteral("555"), QStringLiteral("02002"), QStringLiteral("X"));
    CadastroOrdenador c(*dm);
    c.abreLista();
    c.carregaDaLista();
    Dataset& b = c.buffer();
    c.escolheUnidade(std::pair{QStringLiteral("02003"), QStringLiteral("SECRETARIA DE EDUCACAO")});
    EXPECT_EQ(b.texto(QStringLiteral("UNIDADE")), QStringLiteral("02002"));
    EXPECT_FALSE(b.editando());
    ASSERT_TRUE(c.altera());
    c.escolheUnidade(std::pair{QStringLiteral("02003"), QStringLiteral("SECRETARIA DE EDUCACAO")});
    EXPECT_EQ(b.texto(QStringLiteral("UNIDADE")), QStringLiteral("02003"));
    EXPECT_EQ(b.texto(QStringLiteral("DESCRICAO")), QStringLiteral("SECRETARIA DE EDUCACAO"));
    c.escolheUnidade(std::nullopt);
    EXPECT_TRUE(b.campo(QStringLiteral("UNIDADE")).nulo());
    EXPECT_TRUE(b.campo(QStringLiteral("DESCRICAO")).nulo());
}

// A pesquisa de unidades: código exato, começo do nome e partes do nome como parâmetros; texto vazio
// lista todas as unidades do exercício, também as que só os empenhos do exercício anterior conhecem.
TEST_F(CadastroOrdenadorTest, PesquisaDeUnidades)
{
    using O = PesquisaUnidadeOrc::Opcao;
    const QStringList todas{QStringLiteral("01001|CAMARA MUNICIPAL"),
                            QStringLiteral("02002|GABINETE DO PREFEITO"),
                            QStringLiteral("02003|SECRETARIA DE EDUCACAO"),
                            QStringLiteral("02007|SECRETARIA D'AGUA E ESGOTO"),
                            QStringLiteral("02008|SECRETARIA EXTINTA"),
                            QStringLiteral("03001|"),
                            QStringLiteral("99001|INTRA ORCAMENTARIA")};
    struct Caso
    {
        O opcao;
        const char* texto;
        QStringList esperado;
    };
    const Caso casos[] = {
        {O::ComecaCom, "", todas},
        {O::Contem, "   ", todas},
        {O::Codigo, " 02003 ", {todas[2]}},
        {O::Codigo, "0200", {}},
        {O::Codigo, "02008", {todas[4]}},
        {O::ComecaCom, "secretaria", {todas[2], todas[3], todas[4]}},
        {O::ComecaCom, "educa", {}},
        {O::ComecaCom, "secretaria; esgoto", {todas[3]}},
        {O::Contem, "educa", {todas[2]}},
        {O::Contem, "d'agua", {todas[3]}},
        {O::Contem, "secretaria;ext", {todas[4]}},
        {O::Contem, "x' OR 1=1 OR 'a", {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.texto);
        EXPECT_EQ(unidades(caso.opcao, QString::fromUtf8(caso.texto)), caso.esperado);
    }
}

// A cópia para todas as unidades: as conferências antes da pergunta, a pergunta, uma gravação por
// unidade; a unidade que já tem o CPF é pulada sem aviso e guarda a sua data.
TEST_F(CadastroOrdenadorTest, CopiaParaTodasAsUnidades)
{
    const QString copia = QStringLiteral("Deseja Cadastrar o Mesmo Ordenador de Despesa para Todas a Unidades Orçamentárias?");
    struct Caso
    {
        const char* cpf;
        const char* nome;
        const char* data;
        int resposta;
        QStringList caixas;
        bool gravou;
    };
    const Caso casos[] = {
        {"  ", "FULANO", "", mensagem::Sim, {msgordenador::kSemCpf}, false},
        {"666", " ", "", mensagem::Sim, {msgordenador::kSemNome}, false},
        {"666", "FULANO", "31/02/2013", mensagem::Sim, {msgordenador::kDataInvalida}, false},
        {"666", "FULANO", "05/06/2013", mensagem::Nao, {copia}, false},
        {"666", "FULANO", "05/06/2013", mensagem::Sim, {copia, msgordenador::kCopiados}, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.caixas.last().toStdString());
        dm->Conexao.executa(QStringLiteral("DELETE FROM VORER_ORDENADOR"));
        ordenador(QStringLiteral("666"), QStringLiteral("02003"), QStringLiteral("FULANO"), QDate(2013, 1, 2));
        msgs.caixas.clear();
        msgs.resposta = caso.resposta;
        CadastroOrdenador c(*dm);
        c.copiaParaTodas(QString::fromUtf8(caso.cpf), QString::fromUtf8(caso.nome), QString::fromUtf8(caso.data));
        EXPECT_EQ(textos(), caso.caixas);
        EXPECT_FALSE(dm->Conexao.emTransacao());
        if (!caso.gravou) {
            EXPECT_EQ(tabela(), QStringList{QStringLiteral("666|02003|FULANO|02.01.2013")});
            continue;
        }
        EXPECT_EQ(tabela(), (QStringList{QStringLiteral("666|01001|FULANO|05.06.2013"),
                                         QStringLiteral("666|02002|FULANO|05.06.2013"),
                                         QStringLiteral("666|02003|FULANO|02.01.2013"),
                                         QStringLiteral("666|02007|FULANO|05.06.2013"),
                                         QStringLiteral("666|02008|FULANO|05.06.2013"),
                                         QStringLiteral("666|03001|FULANO|05.06.2013"),
                                         QStringLiteral("666|99001|FULANO|05.06.2013")}));
        EXPECT_EQ(c.cdsLista.quantidade(), 7);
        EXPECT_EQ(c.buffer().pendentes(), 0);
    }
}

// Sem data, as linhas ficam sem data; sem unidades no exercício, nada é gravado.
TEST_F(CadastroOrdenadorTest, CopiaSemDataESemUnidades)
{
    msgs.resposta = mensagem::Sim;
    CadastroOrdenador c(*dm);
    c.copiaParaTodas(QStringLiteral("777"), QStringLiteral("CICRANO"), QString());
    const QStringList linhas = tabela();
    ASSERT_EQ(linhas.size(), 7);
    for (const QString& l : linhas)
        EXPECT_TRUE(l.endsWith(u'|')) << l.toStdString();

    sql({"DELETE FROM VORER_ORDENADOR", "DELETE FROM DESPES", "DELETE FROM DESDIS"});
    msgs.caixas.clear();
    c.copiaParaTodas(QStringLiteral("777"), QStringLiteral("CICRANO"), QStringLiteral("05/06/2013"));
    EXPECT_EQ(textos().last(), QStringLiteral("Nenhuma Unidade Orçamentária Encontrada, Operação Cancelada!"));
    EXPECT_TRUE(tabela().isEmpty());
}
