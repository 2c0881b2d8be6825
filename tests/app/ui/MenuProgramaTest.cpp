#include "app/ui/LigaJanelas.h"

#include "core/Caminhos.h"
#include "core/ui/JanelaFilha.h"
#include "core/ui/TFrmFundo.h"
#include "core/ui/TFrmPrincipalPB2013.h"
#include "mapping/ui/TFrmLicitacao.h"
#include "platform/ui/GradeDataset.h"
#include "sagres_export/ui/TfrmGeraArquivoTXT.h"

#include "TesteComModuloDados.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDialog>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

/// Uma linha da tabela: o item do menu (ou botão da barra lateral), a classe da janela que ele abre e o
/// que ela tem de mostrar (um controle dela e um texto que aparece nele: numa grade, numa das células).
struct Caso
{
    const char* item;
    const char* janela;
    const char* controle;
    const char* mostra;
    bool filha = false; ///< janela filha da principal (fecha com "Sair"); as outras são modais ("&Voltar")
    const char* avisoAoAbrir = nullptr; ///< a caixa que a janela mostra ao abrir, quando grava ao abrir
    const char* gravaAoAbrir = nullptr; ///< a tabela que a janela pode gravar ao abrir
    const char* foco = nullptr;         ///< janela filha: o controle que tem o foco quando ela abre
};

void PrintTo(const Caso& caso, std::ostream* os)
{
    *os << caso.item;
}

/// As abas da receita orçamentária e das extras corrigem os códigos vazios e gravam ao abrir.
constexpr const char* kSalvas = "Informações Salvas Com Sucesso!";

const Caso kCasos[] = {
    {"spSAGRES", "TfrmGeraArquivoTXT", "lblTitulo", "S A G R E S  -  2013", true, nullptr, nullptr,
     "cboMesSAGRES"},
    {"SpeedButton2", "TfrmAnexosTCE", "lstMunicipais", "ANEXO VIII|Emissão dos Decretos", true, nullptr,
     nullptr, "CBMES"},
    {"CdigodoEnteTransferidor1", "TFrmEnte", "edEnte", "201"},
    {"RelacionamentodasEntidadesContbeisTOLVSAGRES1", "TFSagreEntidade", "DBGrid1",
     "1|PREFEITURA MUNICIPAL DE SÃO JOÃO DO CARIRI|20101"},
    {"RelacionamentodasUnidadesOramentriasTOLVSAGRES1", "TFSagresUnidade", "DBGrid1",
     "02004|FUNDO MUNICIPAL DE SAÚDE|20201|4 Fundo Municipal"},
    {"N01RelacionamentodaFontedeRecurso1", "TFrmRelacionarFonte", "DBGrid1", "19|002 001|FUNDEB"},
    {"RelacionamentodosSubElementosdeDespesa1", "TFrmRelacionarCATEC", "DBGrid1",
     "3.3.90.30.09|30|09|MATERIAL FARMACOLÓGICO|3.3.90.30.09|Material Farmacológico"},
    {"N11RelacionamentoReceitaOramentria1", "TFM9", "pNome", "   Relacionamento da Receita Orçamentária", false,
     kSalvas, "RECDIS"},
    {"RelacionamentodasReceitasdeDeduo1", "TFM9", "pNome", "   Relacionamento das Receitas de Deduções"},
    {"N9RelacionamentoReceitaExtra1", "TFM9", "pNome", "   Relacionamento da Receita Extra", false, kSalvas,
     "RECDIS"},
    {"N10RelacionamentoDespesaExtra1", "TFM9", "pNome", "   Relacionamento da Despesa Extra", false, kSalvas,
     "DESDIS"},
    {"CadastrodeOrdenadoresdeDespesasporUnidadeOramentria1", "TFrmAgPoliticoOrdenador", "DBGrid1",
     "07834512390|ANTÔNIO CARLOS PEREIRA|02004|FUNDO MUNICIPAL DE SAÚDE|02/01/2013"},
    {"CasdastrodeLicitaesparaPrestaodeContasVORER1", "TFrmLicitacao", "cboEntidade", "TODAS"},
    {"AcertaInformaesGeraisparaImportao1", "TfrmAcerto", "cboAno", "12.2013"},
    {"ConfiguraodasContasCorrentes1", "TfrmContaCorrentePI", "DBGrid1",
     "BB - OBRAS|311203|1|PREFEITURA MUNICIPAL DE SÃO JOÃO DO CARIRI"},
    {"CaminhodoEditordeTextoBlocodeNotas1", "TfrmCaminhoNotas", "edCaminho", "/usr/bin/mousepad"},
};

QString semAtalho(QString texto)
{
    texto.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    texto.remove(u'&');
    texto.replace(u'\x01', u'&');
    return texto;
}

/// Textos que não cabem no seu controle, do tamanho com que a janela abriu: rótulos, legendas de botões
/// e de grupos, títulos de colunas das grades.
QStringList textosCortados(QWidget& janela)
{
    QStringList cortados;
    const auto corta = [&](QWidget* w, const QString& texto, int precisa, int tem) {
        if (precisa > tem)
            cortados << QStringLiteral("%1 %2 \"%3\": precisa de %4, tem %5")
                            .arg(QString::fromUtf8(w->metaObject()->className()), w->objectName(), texto)
                            .arg(precisa)
                            .arg(tem);
    };
    const QList<QWidget*> filhos = janela.findChildren<QWidget*>();
    for (QWidget* w : filhos) {
        if (!w->isVisibleTo(&janela))
            continue;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (!l->text().isEmpty() && !l->wordWrap())
                corta(l, l->text(), l->sizeHint().width(), l->width());
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            const QString texto = semAtalho(b->text());
            if (texto.isEmpty())
                continue;
            if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) {
                corta(b, texto, b->sizeHint().width(), b->width());
            } else {
                const int icone = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
                // A moldura do botão é o que o texto não pode ocupar.
                const int moldura = 2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
                corta(b, texto, b->fontMetrics().horizontalAdvance(texto) + icone + moldura, b->width());
            }
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            if (!g->title().isEmpty())
                corta(g, g->title(), g->fontMetrics().horizontalAdvance(semAtalho(g->title())) + 8, g->width());
        } else if (auto* v = qobject_cast<QAbstractItemView*>(w)) {
            QHeaderView* cabecalho = nullptr;
            if (auto* t = qobject_cast<QTableView*>(v))
                cabecalho = t->horizontalHeader();
            else if (auto* a = qobject_cast<QTreeView*>(v))
                cabecalho = a->header();
            if (auto* lista = qobject_cast<QListView*>(v); lista && lista->model()) {
                // Numa lista (o painel lateral da caixa de arquivos), cada item na largura da área visível.
                for (int i = 0; i < lista->model()->rowCount(); ++i) {
                    const QModelIndex item = lista->model()->index(i, 0);
                    corta(lista, item.data().toString(), lista->sizeHintForIndex(item).width(),
                          lista->viewport()->width());
                }
            }
            if (!cabecalho || cabecalho->isHidden() || !v->model())
                continue;
            for (int i = 0; i < cabecalho->count(); ++i) {
                if (cabecalho->isSectionHidden(i))
                    continue;
                corta(v, QStringLiteral("coluna ") + v->model()->headerData(i, Qt::Horizontal).toString(),
                      cabecalho->sectionSizeHint(i), cabecalho->sectionSize(i));
            }
        }
    }
    return cortados;
}

/// A tela pequena em que toda janela tem de ser usável: a janela principal de um notebook, ou restaurada.
constexpr QSize kTelaPequena(1024, 600);

/// Um controle que o usuário usa: não as peças internas de outro (o editor de um combo, o cabeçalho e as
/// células de uma grade, as barras de rolagem).
bool controleDoUsuario(const QWidget* w, const QWidget& janela)
{
    if (!(qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
          qobject_cast<const QGroupBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
          qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
          qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QProgressBar*>(w)))
        return false;
    for (const QWidget* p = w->parentWidget(); p && p != &janela; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QComboBox*>(p) ||
            qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QScrollBar*>(p))
            return false;
    }
    return true;
}

/// Um controle num painel recolhido (o do log, com a divisória a 100 %): sem área, não aparece até o usuário
/// arrastar a divisória.
bool recolhido(const QWidget* w, const QWidget& janela)
{
    for (; w && w != &janela; w = w->parentWidget()) {
        if (w->width() <= 0 || w->height() <= 0)
            return true;
    }
    return false;
}

/// A parte da janela que aparece: o retângulo dela recortado pelos pais (a moldura da filha, a área das
/// filhas, a janela principal), em coordenadas da janela. Uma janela de primeiro nível (um diálogo) aparece
/// inteira quando a moldura cabe na tela pequena.
QRect parteVisivel(const QWidget& janela)
{
    QRect visivel = janela.rect();
    for (const QWidget* p = janela.isWindow() ? nullptr : janela.parentWidget(); p; p = p->parentWidget()) {
        visivel &= QRect(janela.mapFrom(p, QPoint(0, 0)), p->size());
        if (p->isWindow())
            break;
    }
    return visivel;
}

/// Controles que o usuário não alcança na janela aberta na tela pequena: fora da parte visível da janela,
/// a não ser dentro de uma área de rolagem que aparece e que os alcança pelas suas barras (o conteúdo
/// maior que a área, com a barra daquela direção à mostra). Também a janela de primeiro nível cuja
/// moldura passa da tela.
QStringList foraDoAlcance(QWidget& janela)
{
    QStringList fora;
    if (janela.isWindow() && (janela.frameGeometry().width() > kTelaPequena.width() ||
                              janela.frameGeometry().height() > kTelaPequena.height()))
        fora << QStringLiteral("a janela (%1x%2) passa da tela %3x%4")
                    .arg(janela.frameGeometry().width())
                    .arg(janela.frameGeometry().height())
                    .arg(kTelaPequena.width())
                    .arg(kTelaPequena.height());
    const QRect visivel = parteVisivel(janela);
    const QList<QWidget*> filhos = janela.findChildren<QWidget*>();
    for (QWidget* w : filhos) {
        if (!w->isVisibleTo(&janela) || !controleDoUsuario(w, janela) || recolhido(w, janela))
            continue;
        // A área de rolagem mais próxima que o contém (as grades rolam o seu próprio conteúdo).
        QScrollArea* rolagem = nullptr;
        for (QWidget* p = w->parentWidget(); p && p != &janela && !rolagem; p = p->parentWidget())
            rolagem = qobject_cast<QScrollArea*>(p);
        bool alcancado = false;
        if (rolagem && rolagem->widget()) {
            const QRect area(rolagem->viewport()->mapTo(&janela, QPoint(0, 0)), rolagem->viewport()->size());
            const QRect noConteudo(w->mapTo(rolagem->widget(), QPoint(0, 0)), w->size());
            const QSize conteudo = rolagem->widget()->size();
            const bool larguraOk =
                conteudo.width() <= area.width() || rolagem->horizontalScrollBar()->isVisible();
            const bool alturaOk =
                conteudo.height() <= area.height() || rolagem->verticalScrollBar()->isVisible();
            alcancado = visivel.contains(area) && rolagem->widget()->rect().contains(noConteudo) &&
                        larguraOk && alturaOk;
        } else {
            alcancado = visivel.contains(QRect(w->mapTo(&janela, QPoint(0, 0)), w->size()));
        }
        if (!alcancado)
            fora << QStringLiteral("%1 %2 em (%3, %4) %5x%6, a parte visível da janela é %7x%8")
                        .arg(QString::fromUtf8(w->metaObject()->className()), w->objectName())
                        .arg(w->mapTo(&janela, QPoint(0, 0)).x())
                        .arg(w->mapTo(&janela, QPoint(0, 0)).y())
                        .arg(w->width())
                        .arg(w->height())
                        .arg(visivel.width())
                        .arg(visivel.height());
    }
    return fora;
}

/// Um controle onde se digita ou escolhe um valor (não um rótulo, um botão nem a área de rolagem).
bool controleDeEntrada(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractItemView*>(w);
}

/// O que falta ao controle com o foco numa janela filha: ser um controle dela, à mostra, que o Tab alcança,
/// rolado para dentro da área visível e, num grupo, com o título do grupo à vista.
QString focoForaDeVista(JanelaFilha& filha, QWidget* w)
{
    if (!w)
        return QStringLiteral("nenhum controle tem o foco");
    const QString nome =
        QStringLiteral("%1 %2").arg(QString::fromUtf8(w->metaObject()->className()), w->objectName());
    if (!filha.isAncestorOf(w))
        return nome + QStringLiteral(" não é da janela");
    if (w == filha.rolagem() || w == filha.rolagem()->viewport())
        return nome + QStringLiteral(": a área de rolagem");
    if (!w->isVisible() || !(w->focusPolicy() & Qt::TabFocus))
        return nome + QStringLiteral(" escondido ou fora do Tab");
    QWidget* vista = filha.rolagem()->viewport();
    const QRect area = vista->rect() & parteVisivel(filha).translated(-vista->mapTo(&filha, QPoint(0, 0)));
    const auto naVista = [&](const QRect& r) {
        // O que cabe aparece inteiro; o maior que a área (uma grade alta), ao menos em parte.
        return r.width() <= area.width() && r.height() <= area.height() ? area.contains(r)
                                                                        : area.intersects(r);
    };
    if (!naVista(QRect(w->mapTo(vista, QPoint(0, 0)), w->size())))
        return nome + QStringLiteral(" fora da parte visível");
    for (QWidget* p = w->parentWidget(); p && p != &filha; p = p->parentWidget()) {
        if (auto* grupo = qobject_cast<QGroupBox*>(p)) {
            const QFontMetrics fm = grupo->fontMetrics();
            const QRect titulo(grupo->mapTo(vista, QPoint(0, 0)),
                               QSize(fm.horizontalAdvance(grupo->title()), fm.height()));
            if (QRect(grupo->mapTo(vista, QPoint(0, 0)), grupo->size()).height() <= area.height() &&
                !area.contains(titulo))
                return nome + QStringLiteral(" sem o título do grupo \"%1\"").arg(grupo->title());
            break;
        }
    }
    return {};
}

/// Dá a volta com o Tab a partir do controle com o foco, até ele voltar: cada parada é um controle à
/// mostra (focoForaDeVista). Devolve os problemas; a volta que não se fecha também é um.
QStringList voltaDoTab(JanelaFilha& filha)
{
    QStringList problemas;
    QWidget* inicio = QApplication::focusWidget();
    if (const QString p = focoForaDeVista(filha, inicio); !p.isEmpty())
        return {p};
    QStringList paradas;
    for (int i = 0; i < 60; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* agora = QApplication::focusWidget();
        if (const QString p = focoForaDeVista(filha, agora); !p.isEmpty())
            problemas << p;
        if (!agora || agora == inicio)
            return problemas;
        paradas << agora->objectName();
    }
    problemas << QStringLiteral("o Tab não volta ao início: ") + paradas.join(u' ');
    return problemas;
}

/// Enquanto a janela é apagada ainda na tela, uma pintura ou um fim de edição (um processEvents durante a
/// saída, o foco que deixa a grade) lê os modelos das grades e, por eles, os dados da janela: aqui todos
/// são lidos no sinal destroyed da janela, que o QWidget emite antes de apagar os filhos. Numa janela que
/// solta os dados antes dos controles, os modelos ainda existem e leem dados já liberados, e a compilação
/// com os sanitizadores acusa; na que segue a regra, os modelos já saíram com os controles.
void leModelosAoApagar(QWidget& janela)
{
    QList<QPointer<QAbstractItemModel>> modelos;
    const QList<QAbstractItemView*> grades = janela.findChildren<QAbstractItemView*>();
    for (QAbstractItemView* grade : grades) {
        if (grade->model())
            modelos << grade->model();
    }
    QObject::connect(&janela, &QObject::destroyed, [modelos] {
        for (const QPointer<QAbstractItemModel>& modelo : modelos) {
            if (!modelo)
                continue;
            for (int c = 0; c < modelo->columnCount(); ++c)
                modelo->headerData(c, Qt::Horizontal);
            for (int r = 0; r < modelo->rowCount(); ++r) {
                for (int c = 0; c < modelo->columnCount(); ++c)
                    modelo->index(r, c).data();
            }
        }
    });
}

/// O texto que o controle mostra (numa grade, as células das primeiras linhas, uma por linha).
QString textoMostrado(QWidget* w)
{
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        QStringList itens;
        for (int i = 0; i < c->count(); ++i)
            itens << c->itemText(i);
        return itens.join(u'\n');
    }
    if (auto* v = qobject_cast<QAbstractItemView*>(w)) {
        QStringList linhas;
        const QAbstractItemModel* m = v->model();
        for (int r = 0; m && r < std::min(m->rowCount(), 200); ++r) {
            QStringList celulas;
            for (int c = 0; c < m->columnCount(); ++c)
                celulas << m->index(r, c).data().toString();
            linhas << celulas.join(u'|');
        }
        return linhas.join(u'\n');
    }
    return {};
}

/// Retrato do conteúdo das tabelas de uma base (um resumo por tabela), lido por uma conexão própria.
std::map<QString, QByteArray> retrato(const QString& arquivo)
{
    db::Conexao c;
    abre(c, arquivo);
    std::map<QString, QByteArray> tabelas;
    const Dataset nomes = c.consulta(QStringLiteral(
        "SELECT TRIM(RDB$RELATION_NAME) NOME FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
        "AND RDB$VIEW_BLR IS NULL ORDER BY 1"));
    for (int t = 0; t < nomes.quantidade(); ++t) {
        const QString nome = nomes.valor(t, 0).texto();
        const Dataset linhas = c.consulta(QStringLiteral("SELECT * FROM \"%1\"").arg(nome));
        QStringList textos;
        for (int r = 0; r < linhas.quantidade(); ++r) {
            QStringList valores;
            for (int col = 0; col < static_cast<int>(linhas.campos().size()); ++col)
                valores << linhas.valor(r, col).texto();
            textos << valores.join(u'\x1f');
        }
        textos.sort();
        tabelas[nome] = QCryptographicHash::hash(textos.join(u'\x1e').toUtf8(), QCryptographicHash::Sha1);
    }
    return tabelas;
}

/// Quando a janela modal da classe dada aparecer (ela roda o seu próprio laço), age sobre ela; a ação a
/// fecha. Quem chama dispara a abertura logo depois.
void quandoModal(const char* classe, std::function<void(QWidget&)> acao)
{
    auto* vigia = new QTimer;
    auto* tempo = new QElapsedTimer;
    tempo->start();
    QObject::connect(vigia, &QTimer::timeout, [vigia, tempo, classe, acao] {
        QWidget* modal = QApplication::activeModalWidget();
        const bool achou = modal && modal->isVisible() && qstrcmp(modal->metaObject()->className(), classe) == 0;
        if (!achou && tempo->elapsed() < 20000)
            return;
        vigia->stop();
        vigia->deleteLater();
        delete tempo;
        if (achou) {
            QTest::qWait(50);
            QPointer<QWidget> janela = modal;
            acao(*modal);
            // Uma falha no meio da ação não deixa a janela aberta (o teste ficaria parado nela).
            if (janela && janela->isVisible()) {
                ADD_FAILURE() << classe << " não fechou";
                if (auto* d = qobject_cast<QDialog*>(janela.data()))
                    d->done(2);
            }
        } else {
            ADD_FAILURE() << classe << " não apareceu";
            if (auto* d = qobject_cast<QDialog*>(modal))
                d->done(2);
        }
    });
    vigia->start(20);
}

/// Deixa rodar o que ficou para depois: os fins dos laços modais e as janelas apagadas com deleteLater.
void esvaziaEventos()
{
    for (int i = 0; i < 5; ++i) {
        QTest::qWait(10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

/// Os fundos das janelas modais ainda em uso.
int fundosEmUso()
{
    int n = 0;
    for (const TFrmFundo* fundo : {FrmFundo, FrmFundo2, FrmFundo3, FrmFundo4, FrmFundo5})
        n += fundo ? 1 : 0;
    return n;
}

QStringList tabelasMudadas(const std::map<QString, QByteArray>& antes, const std::map<QString, QByteArray>& depois)
{
    QStringList mudadas;
    for (const auto& [nome, resumo] : depois) {
        const auto a = antes.find(nome);
        if (a == antes.end() || a->second != resumo)
            mudadas << nome;
    }
    return mudadas;
}

class MenuProgramaTest : public TesteComModuloDados
{
protected:
    MenuProgramaTest() : TesteComModuloDados({.demonstracao = true, .tabelasTce = true}) {}

    /// A janela principal mostrada na tela pequena, restaurada.
    static void naTelaPequena(TFrmPrincipalPB2013& principal)
    {
        principal.show();
        principal.setWindowState(Qt::WindowNoState);
        principal.setGeometry(QRect(QPoint(0, 0), kTelaPequena));
        QTest::qWait(50);
        ASSERT_EQ(principal.size(), kTelaPequena);
    }

    GravadorMensagens msgs;
};

} // namespace

/// Um item do menu (ou botão da barra lateral) por caso, na janela principal com a ligação do programa.
class ItemDoMenuTest : public MenuProgramaTest, public ::testing::WithParamInterface<Caso>
{
};

TEST_P(ItemDoMenuTest, AbreASuaJanelaInteiraNaTelaPequenaComOsDadosEFechaSemMudarABase)
{
    const Caso& caso = GetParam();
    // Os parâmetros do módulo que as janelas de configuração mostram.
    ArquivoIni parametros = TcepbParam();
    parametros.grava(QStringLiteral("PCEPB"), QStringLiteral("ENTE_TRANS"), QStringLiteral("201"));
    parametros.grava(QStringLiteral("PCEPB"), QStringLiteral("BLOCO_NOTAS"), QStringLiteral("/usr/bin/mousepad"));

    TFrmPrincipalPB2013 principal;
    LigaJanelas(principal);
    naTelaPequena(principal);
    ASSERT_TRUE(msgs.caixas.empty()) << msgs.caixas[0].texto.toStdString();
    const auto antesAno = retrato(amb.baseAno());
    const auto antesReferencia = retrato(amb.baseReferencia());

    QObject* item = principal.findChild<QAction*>(QString::fromUtf8(caso.item));
    if (!item)
        item = principal.findChild<QToolButton*>(QString::fromUtf8(caso.item));
    ASSERT_NE(item, nullptr);

    // As caixas mostradas até aqui: nenhuma, ou o aviso da gravação que a janela faz ao abrir.
    const auto confereCaixas = [&] {
        QStringList textos;
        for (const auto& caixa : msgs.caixas)
            textos << caixa.texto;
        EXPECT_EQ(textos, caso.avisoAoAbrir ? QStringList{QString::fromUtf8(caso.avisoAoAbrir)} : QStringList());
    };

    bool viu = false;
    const auto confere = [&](QWidget& janela) {
        viu = true;
        EXPECT_EQ(QString::fromUtf8(janela.metaObject()->className()), QString::fromUtf8(caso.janela));
        confereCaixas();
        const QStringList cortados = textosCortados(janela);
        EXPECT_TRUE(cortados.isEmpty()) << cortados.join(u'\n').toStdString();
        const QStringList fora = foraDoAlcance(janela);
        EXPECT_TRUE(fora.isEmpty()) << fora.join(u'\n').toStdString();
        QWidget* controle = janela.findChild<QWidget*>(QString::fromUtf8(caso.controle));
        ASSERT_NE(controle, nullptr) << caso.controle;
        const QString mostrado = textoMostrado(controle);
        EXPECT_TRUE(mostrado.contains(QString::fromUtf8(caso.mostra))) << mostrado.toStdString();
    };

    if (caso.filha) {
        qobject_cast<QToolButton*>(item)->click();
        QTest::qWait(50);
        JanelaFilha* filha = principal.janelaFilha();
        ASSERT_NE(filha, nullptr);
        confere(*filha);
        // Abre com o foco no seu primeiro controle (não na área de rolagem), e o Tab dá a volta só por
        // controles à mostra.
        QWidget* foco = QApplication::focusWidget();
        EXPECT_EQ(foco, filha->findChild<QWidget*>(QString::fromUtf8(caso.foco)))
            << (foco ? foco->objectName().toStdString() : "nenhum controle com o foco");
        EXPECT_TRUE(controleDeEntrada(foco));
        QStringList tab = voltaDoTab(*filha);
        EXPECT_TRUE(tab.isEmpty()) << tab.join(u'\n').toStdString();
        // Numa janela principal menor ainda, o formulário rola: as barras aparecem e alcançam tudo, sem
        // texto cortado, e o controle que recebe o foco rola para a vista com o título do seu grupo.
        principal.resize(kTelaPequena * 3 / 4);
        QTest::qWait(50);
        const QStringList fora = foraDoAlcance(*filha) + textosCortados(*filha);
        EXPECT_TRUE(fora.isEmpty()) << fora.join(u'\n').toStdString();
        EXPECT_TRUE(filha->rolagem()->horizontalScrollBar()->isVisible() ||
                    filha->rolagem()->verticalScrollBar()->isVisible());
        tab = voltaDoTab(*filha);
        EXPECT_TRUE(tab.isEmpty()) << tab.join(u'\n').toStdString();
        principal.SpeedButton1->click(); // "Sair" fecha a janela filha
        QTest::qWait(50);
        EXPECT_EQ(principal.janelaFilha(), nullptr);
        EXPECT_TRUE(principal.isVisible());
    } else {
        quandoModal(caso.janela, [&](QWidget& janela) {
            confere(janela);
            QPushButton* voltar = nullptr;
            const QList<QPushButton*> botoes = janela.findChildren<QPushButton*>();
            for (QPushButton* b : botoes) {
                if (b->text() == QStringLiteral("&Voltar") && b->isVisible())
                    voltar = b;
            }
            if (voltar)
                voltar->click();
            else
                janela.close(); // a janela que fecha pela barra de título
        });
        if (auto* acao = qobject_cast<QAction*>(item))
            acao->trigger();
        else
            qobject_cast<QToolButton*>(item)->click();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    EXPECT_TRUE(viu) << caso.janela << " não abriu";
    confereCaixas();

    QStringList mudadas = tabelasMudadas(antesAno, retrato(amb.baseAno()));
    if (caso.gravaAoAbrir)
        mudadas.removeAll(QString::fromUtf8(caso.gravaAoAbrir));
    EXPECT_EQ(mudadas, QStringList());
    EXPECT_EQ(tabelasMudadas(antesReferencia, retrato(amb.baseReferencia())), QStringList());

    // Aberta outra vez e apagada ainda na tela (o tradutor de erros pode terminar o laço modal com a janela
    // aberta, e quem a abriu a apaga): ela solta os controles antes dos dados que eles leem. Na compilação
    // com os sanitizadores, a janela que não o faz derruba o teste (leModelosAoApagar).
    QPointer<QWidget> apagada;
    if (caso.filha) {
        qobject_cast<QToolButton*>(item)->click();
        QTest::qWait(50);
        apagada = principal.janelaFilha();
        ASSERT_FALSE(apagada.isNull());
        ASSERT_TRUE(apagada->isVisible());
        leModelosAoApagar(*apagada);
        delete apagada.data();
        QTest::qWait(20);
        principal.SpeedButton1->click(); // "Sair" fecha a moldura que ficou vazia
    } else {
        quandoModal(caso.janela, [&](QWidget& janela) {
            apagada = &janela;
            ASSERT_TRUE(janela.isVisible());
            leModelosAoApagar(janela);
            delete &janela;
        });
        if (auto* acao = qobject_cast<QAction*>(item))
            acao->trigger();
        else
            qobject_cast<QToolButton*>(item)->click();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    QTest::qWait(20);
    EXPECT_TRUE(apagada.isNull());
    EXPECT_TRUE(principal.isVisible());

    // Aberta mais uma vez, o programa termina com ela na tela (SIGTERM, Ctrl+C): ela sai e é liberada, e a
    // janela principal fecha.
    QPointer<QWidget> aberta;
    if (caso.filha) {
        qobject_cast<QToolButton*>(item)->click();
        QTest::qWait(50);
        aberta = principal.janelaFilha();
        ASSERT_FALSE(aberta.isNull());
        principal.encerraPorSinal();
    } else {
        quandoModal(caso.janela, [&](QWidget& janela) {
            aberta = &janela;
            principal.encerraPorSinal();
        });
        if (auto* acao = qobject_cast<QAction*>(item))
            acao->trigger();
        else
            qobject_cast<QToolButton*>(item)->click();
    }
    esvaziaEventos();
    EXPECT_TRUE(aberta.isNull());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(fundosEmUso(), 0);
    EXPECT_FALSE(principal.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Demonstracao, ItemDoMenuTest, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& p) { return std::string(p.param.item); });

TEST_F(MenuProgramaTest, JanelasAbertasDeDentroDasOutrasComOsTextosInteirosNaTelaPequena)
{
    TFrmPrincipalPB2013 principal;
    LigaJanelas(principal);
    naTelaPequena(principal);
    QStringList abertas;
    const auto inteira = [&abertas](QWidget& janela) {
        abertas << QString::fromLatin1(janela.metaObject()->className());
        SCOPED_TRACE(janela.metaObject()->className());
        const QStringList cortados = textosCortados(janela);
        EXPECT_TRUE(cortados.isEmpty()) << cortados.join(u'\n').toStdString();
        const QStringList fora = foraDoAlcance(janela);
        EXPECT_TRUE(fora.isEmpty()) << fora.join(u'\n').toStdString();
    };
    const auto voltar = [](QWidget& janela, const char* botao) {
        auto* b = janela.findChild<QPushButton*>(QString::fromLatin1(botao));
        ASSERT_NE(b, nullptr) << botao;
        b->click();
    };

    // Na exportação, o seletor de entidades.
    principal.spSAGRES->click();
    auto* exportacao = qobject_cast<TfrmGeraArquivoTXT*>(principal.janelaFilha());
    ASSERT_NE(exportacao, nullptr);
    quandoModal("TFrmPesquisaEmpresa", [&](QWidget& seletor) {
        inteira(seletor);
        EXPECT_TRUE(textoMostrado(seletor.findChild<QTableView*>()).contains(QStringLiteral("|20201")));
        voltar(seletor, "BitBtn1");
    });
    exportacao->btnEntidade->click();
    principal.SpeedButton1->click();

    // No cadastro de licitações: a lista de todas, os participantes de uma, a pesquisa de fornecedores e
    // as propostas.
    quandoModal("TFrmLicitacao", [&](QWidget& janela) {
        auto& licitacao = static_cast<TFrmLicitacao&>(janela);
        licitacao.PG->setCurrentIndex(1);
        licitacao.cboEntidade->setFocus();
        QTest::keyClicks(licitacao.cboEntidade, QStringLiteral("TODAS")); // a busca do combo pelo que se digita
        QTest::qWait(20);
        EXPECT_EQ(licitacao.cboEntidade->currentText(), QStringLiteral("TODAS"));
        inteira(licitacao);
        const QString lista = textoMostrado(licitacao.DBGrid1);
        EXPECT_TRUE(lista.contains(QStringLiteral("00012/2013|1 - Concorrência"))) << lista.toStdString();
        const QStringList linhas = lista.split(u'\n');
        const int linha = static_cast<int>(linhas.indexOf(QRegularExpression(QStringLiteral("^00012/2013.*"))));
        ASSERT_GE(linha, 0);
        const QPoint ponto = licitacao.DBGrid1->visualRect(licitacao.DBGrid1->model()->index(linha, 0)).center();
        QTest::mouseClick(licitacao.DBGrid1->viewport(), Qt::LeftButton, {}, ponto);
        QTest::mouseDClick(licitacao.DBGrid1->viewport(), Qt::LeftButton, {}, ponto);

        quandoModal("TFrmParticipantes", [&](QWidget& participantes) {
            inteira(participantes);
            auto* grade = participantes.findChild<GradeDataset*>(QStringLiteral("GridPro"));
            EXPECT_TRUE(textoMostrado(grade).contains(QStringLiteral("PAPELARIA CARIRI LTDA")));
            quandoModal("TFrmPesqFornecedor", [&](QWidget& pesquisa) {
                inteira(pesquisa);
                voltar(pesquisa, "BitBtn2");
            });
            grade->setFocus();
            QTest::keyClick(grade, Qt::Key_F2);
            voltar(participantes, "btncancelar");
        });
        licitacao.BitBtn4->click();
        quandoModal("TFrmPropostas", [&](QWidget& propostas) {
            inteira(propostas);
            EXPECT_TRUE(textoMostrado(propostas.findChild<GradeDataset*>(QStringLiteral("GridPro")))
                            .contains(QStringLiteral("COMERCIAL DE ALIMENTOS DO CARIRI LTDA")));
            voltar(propostas, "btncancelar");
        });
        licitacao.BitBtn5->click();
        voltar(licitacao, "btnSair");
    });
    principal.CasdastrodeLicitaesparaPrestaodeContasVORER1->trigger();

    // No caminho do editor de textos, a caixa de arquivos ("...").
    quandoModal("TfrmCaminhoNotas", [&](QWidget& janela) {
        quandoModal("QFileDialog", [&](QWidget& caixa) {
            inteira(caixa);
            static_cast<QDialog&>(caixa).reject();
        });
        janela.findChild<QToolButton*>(QStringLiteral("btnAbrir"))->click();
        janela.close();
    });
    principal.CaminhodoEditordeTextoBlocodeNotas1->trigger();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(msgs.caixas.empty()) << msgs.caixas[0].texto.toStdString();
    EXPECT_EQ(abertas, (QStringList{"TFrmPesquisaEmpresa", "TFrmLicitacao", "TFrmParticipantes",
                                    "TFrmPesqFornecedor", "TFrmPropostas", "QFileDialog"}));
}

namespace {

/// Um seletor (uma pesquisa, uma lista, uma caixa) aberto de dentro de uma janela do programa: o item do
/// menu ou o botão da barra lateral que abre essa janela, e o que o usuário faz nela para abrir o seletor.
struct CasoSeletor
{
    const char* nome;
    const char* item;
    const char* janela;
    const char* seletor;
    std::function<void(QWidget&)> abre;
};

void PrintTo(const CasoSeletor& caso, std::ostream* os)
{
    *os << caso.nome;
}

void clica(QWidget& janela, const char* nome)
{
    auto* botao = janela.findChild<QAbstractButton*>(QString::fromLatin1(nome));
    ASSERT_NE(botao, nullptr) << nome;
    botao->click();
}

void f2NaGrade(QWidget& janela, const char* nome)
{
    auto* grade = janela.findChild<QWidget*>(QString::fromLatin1(nome));
    ASSERT_NE(grade, nullptr) << nome;
    grade->setFocus();
    QTest::keyClick(grade, Qt::Key_F2);
}

const CasoSeletor kSeletores[] = {
    {"EntidadeDaExportacao", "spSAGRES", "TfrmGeraArquivoTXT", "TFrmPesquisaEmpresa",
     [](QWidget& j) { clica(j, "btnEntidade"); }},
    {"PastaDaExportacao", "spSAGRES", "TfrmGeraArquivoTXT", "TfrmOpenDiretorio",
     [](QWidget& j) { clica(j, "btnAbrir"); }},
    {"VinculoDosAnexos", "SpeedButton2", "TfrmAnexosTCE", "TFrmPesquisaVinculo",
     [](QWidget& j) { clica(j, "BitBtn2"); }},
    {"EntidadeDaLicitacao", "CasdastrodeLicitaesparaPrestaodeContasVORER1", "TFrmLicitacao",
     "TFrmPesquisaEmpresa",
     [](QWidget& j) {
         clica(j, "BitBtn1"); // "&Incluir" libera o botão da entidade
         clica(j, "spEntidade");
     }},
    {"ParticipantesDaLicitacao", "CasdastrodeLicitaesparaPrestaodeContasVORER1", "TFrmLicitacao",
     "TFrmParticipantes",
     [](QWidget& j) {
         clica(j, "BitBtn1");
         clica(j, "BitBtn4");
     }},
    {"PropostasDaLicitacao", "CasdastrodeLicitaesparaPrestaodeContasVORER1", "TFrmLicitacao", "TFrmPropostas",
     [](QWidget& j) {
         clica(j, "BitBtn1");
         clica(j, "BitBtn5");
     }},
    {"FornecedorDosParticipantes", "CasdastrodeLicitaesparaPrestaodeContasVORER1", "TFrmLicitacao",
     "TFrmPesqFornecedor",
     [](QWidget& j) {
         clica(j, "BitBtn1");
         quandoModal("TFrmParticipantes",
                     [](QWidget& participantes) { f2NaGrade(participantes, "GridPro"); });
         clica(j, "BitBtn4");
     }},
    {"UnidadeDoOrdenador", "CadastrodeOrdenadoresdeDespesasporUnidadeOramentria1", "TFrmAgPoliticoOrdenador",
     "TFrmPesqUnidadeOrc", [](QWidget& j) { clica(j, "btnPasta1"); }},
    {"ListaDaFonte", "N01RelacionamentodaFontedeRecurso1", "TFrmRelacionarFonte", "TFLista",
     [](QWidget& j) { f2NaGrade(j, "DBGrid1"); }},
    {"ListaDoSubelemento", "RelacionamentodosSubElementosdeDespesa1", "TFrmRelacionarCATEC", "TFListaCATEC",
     [](QWidget& j) { f2NaGrade(j, "DBGrid1"); }},
    {"ListaDaReceitaOrcamentaria", "N11RelacionamentoReceitaOramentria1", "TFM9", "TFLista",
     [](QWidget& j) { f2NaGrade(j, "wwDBGrid4"); }},
    {"ListaDasDeducoes", "RelacionamentodasReceitasdeDeduo1", "TFM9", "TFLista",
     [](QWidget& j) { f2NaGrade(j, "wwDBGrid5"); }},
    {"ConsultaDoAcerto", "AcertaInformaesGeraisparaImportao1", "TfrmAcerto", "TfrmCosulta",
     [](QWidget& j) { clica(j, "btnconsulta2"); }},
    {"CaixaDoEditor", "CaminhodoEditordeTextoBlocodeNotas1", "TfrmCaminhoNotas", "QFileDialog",
     [](QWidget& j) { clica(j, "btnAbrir"); }},
};

/// Como o seletor sai de cena no meio do seu laço modal.
enum class Fim
{
    Encerra,            ///< o programa termina (SIGTERM, Ctrl+C)
    ApagaAJanelaDeBaixo ///< a janela que o abriu é apagada (numa janela filha, com a janela principal)
};

void PrintTo(Fim fim, std::ostream* os)
{
    *os << (fim == Fim::Encerra ? "Encerra" : "ApagaAJanelaDeBaixo");
}

} // namespace

/// O seletor, com a janela que o abriu e as janelas abaixo dela, sai sem que ninguém toque no que já foi
/// liberado: na compilação com os sanitizadores, um handler que lê o seletor ou a si mesmo depois de
/// apagados, ou que apaga outra vez o que o Qt já apagou, derruba o teste.
class SeletorTest : public MenuProgramaTest,
                    public ::testing::WithParamInterface<std::tuple<CasoSeletor, Fim>>
{
};

TEST_P(SeletorTest, SaiNoMeioDoLacoModalSemTocarNoQueFoiLiberado)
{
    const auto& [caso, fim] = GetParam();
    QPointer<TFrmPrincipalPB2013> principal = new TFrmPrincipalPB2013;
    LigaJanelas(*principal);
    naTelaPequena(*principal);

    QPointer<QWidget> seletor, deBaixo;
    quandoModal(caso.seletor, [&](QWidget& s) {
        seletor = &s;
        // Criado com a janela que o abriu como pai: o seletor apagado diz a quem o abriu que ela também
        // pode ter saído.
        ASSERT_NE(s.parentWidget(), nullptr);
        for (QWidget* w = s.parentWidget(); w && !deBaixo; w = w->parentWidget()) {
            if (w->isWindow() || qobject_cast<JanelaFilha*>(w))
                deBaixo = w;
        }
        if (fim == Fim::Encerra)
            principal->encerraPorSinal();
        else
            delete s.parentWidget()->window();
    });

    if (auto* acao = principal->findChild<QAction*>(QString::fromUtf8(caso.item))) {
        quandoModal(caso.janela, [&](QWidget& janela) {
            const QPointer<QWidget> aberta(&janela);
            caso.abre(janela);
            if (aberta && aberta->isVisible()) {
                EXPECT_NE(fim, Fim::Encerra) << "o fim do programa deixou " << caso.janela << " aberta";
                static_cast<QDialog*>(aberta.data())->reject();
            }
        });
        acao->trigger();
    } else {
        auto* botao = principal->findChild<QToolButton*>(QString::fromUtf8(caso.item));
        ASSERT_NE(botao, nullptr);
        botao->click();
        QTest::qWait(50);
        JanelaFilha* filha = principal->janelaFilha();
        ASSERT_NE(filha, nullptr);
        caso.abre(*filha);
    }
    esvaziaEventos();

    EXPECT_TRUE(seletor.isNull()) << "o seletor foi liberado";
    EXPECT_TRUE(deBaixo.isNull()) << "a janela de baixo foi liberada";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(fundosEmUso(), 0);
    if (fim == Fim::Encerra) {
        EXPECT_TRUE(principal.isNull() || !principal->isVisible()) << "a janela principal fechou";
    } else if (!principal.isNull()) {
        EXPECT_TRUE(principal->isVisible()) << "apagada a janela do menu, a principal segue aberta";
    }
    delete principal.data();
}

INSTANTIATE_TEST_SUITE_P(Demonstracao, SeletorTest,
                         ::testing::Combine(::testing::ValuesIn(kSeletores),
                                            ::testing::Values(Fim::Encerra, Fim::ApagaAJanelaDeBaixo)),
                         [](const ::testing::TestParamInfo<std::tuple<CasoSeletor, Fim>>& p) {
                             return std::string(std::get<0>(p.param).nome) + '_' +
                                    ::testing::PrintToString(std::get<1>(p.param));
                         });

// Numa janela filha rolada até o fim, a mensagem do mês que falta leva o foco ao mês: ele volta à vista com
// o título do seu grupo (" Selecione a Referência ").
TEST_F(MenuProgramaTest, OFocoMandadoAoMesRolaParaAVistaComOTituloDoGrupo)
{
    const struct
    {
        const char* botao;
        const char* mes;
        const char* mensagem;
        std::function<void(JanelaFilha&)> semMes;
    } casos[] = {
        {"spSAGRES", "cboMesSAGRES", "Escolha o Mês de Referência !",
         [](JanelaFilha& j) {
             auto* gera = j.findChild<QPushButton*>(QStringLiteral("btnGeraArq"));
             ASSERT_NE(gera, nullptr);
             QTest::mouseClick(gera, Qt::LeftButton);
         }},
        {"SpeedButton2", "CBMES", "Escolha o Mês de Referência ou Informe um Período !",
         [](JanelaFilha& j) {
             auto* lista = j.findChild<QTreeWidget*>(QStringLiteral("lstMunicipais"));
             ASSERT_NE(lista, nullptr);
             const QRect linha = lista->visualRect(lista->model()->index(0, 1));
             QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, linha.center());
         }},
    };
    TFrmPrincipalPB2013 principal;
    LigaJanelas(principal);
    naTelaPequena(principal);
    principal.resize(kTelaPequena * 3 / 4);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.botao);
        msgs.caixas.clear();
        principal.findChild<QToolButton*>(QString::fromLatin1(c.botao))->click();
        QTest::qWait(50);
        JanelaFilha* filha = principal.janelaFilha();
        ASSERT_NE(filha, nullptr);
        QScrollArea* rolagem = filha->rolagem();
        for (QScrollBar* barra : {rolagem->horizontalScrollBar(), rolagem->verticalScrollBar()})
            barra->setValue(barra->maximum());
        QWidget* mes = filha->findChild<QWidget*>(QString::fromLatin1(c.mes));
        ASSERT_FALSE(focoForaDeVista(*filha, mes).isEmpty()) << "rolada até o fim, o mês sai da vista";
        c.semMes(*filha);
        ASSERT_EQ(msgs.caixas.size(), 1u);
        EXPECT_EQ(msgs.caixas[0].texto, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(QApplication::focusWidget(), mes);
        EXPECT_EQ(focoForaDeVista(*filha, mes), QString());
        principal.SpeedButton1->click();
        QTest::qWait(20);
    }
}
