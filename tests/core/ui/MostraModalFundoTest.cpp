/*
 * Shows a dialog modally over one of five stacked background forms (FrmFundo to FrmFundo5) and
 * returns its result, through MostraModalFundo and AbreModal. Each test drives the dialog from
 * inside its own modal loop. Janela runs its callback on a zero-delay timer after it is shown, so
 * the callback runs once the loop is spinning, and it must end the dialog itself. After every call
 * the tests require all five background slots to be empty again, however the dialog ended.
 */
#include "core/ui/MostraModalFundo.h"
#include "core/ui/TFrmFundo.h"

#include <QDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Addresses of the five global background pointers, in nesting order. kNiveis[n - 1] is the slot
// used by level n, and reading through the address sees the slot's current value.
TFrmFundo* const* const kNiveis[] = {&FrmFundo, &FrmFundo2, &FrmFundo3, &FrmFundo4, &FrmFundo5};

// Counts the slots that hold a non-null form. 0 means every background was released.
int niveisOcupados()
{
    int n = 0;
    for (TFrmFundo* const* nivel : kNiveis)
        n += *nivel ? 1 : 0;
    return n;
}

/// Janela de teste: ao aparecer, roda `aoMostrar` (que a fecha de algum jeito).
class Janela : public QDialog
{
public:
    // Runs from the event loop after each show and has to end the dialog, because the tests count
    // on it to make the modal call return. An empty std::function throws std::bad_function_call
    // when the timer fires.
    std::function<void(Janela&)> aoMostrar;

protected:
    void showEvent(QShowEvent* e) override
    {
        QDialog::showEvent(e);
        // The zero-delay timer lets showEvent finish and the modal loop start before the callback
        // closes the dialog. With this as the context object, the call is dropped if the dialog is
        // destroyed first.
        QTimer::singleShot(0, this, [this] { aoMostrar(*this); });
    }
};

} // namespace

// Checks each way of ending the dialog: done(1) gives 1, and both close() and reject() give 2.
TEST(MostraModalFundo, DevolveOResultadoDaJanelaELiberaONivel)
{
    const struct
    {
        const char* nome;
        std::function<void(Janela&)> fecha;
        int resultado;
    } casos[] = {
        {"OK", [](Janela& j) { j.done(1); }, 1},
        {"botão de fechar", [](Janela& j) { j.close(); }, 2},
        {"cancelar", [](Janela& j) { j.reject(); }, 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Janela j;
        // Captured while the dialog is shown, because the slot is null again by the time
        // MostraModalFundo returns.
        TFrmFundo* fundoVisto = nullptr;
        j.aoMostrar = [&](Janela& x) {
            fundoVisto = FrmFundo;
            ASSERT_TRUE(FrmFundo && FrmFundo->isVisible());
            // Cobre a área de trabalho a partir do canto da tela.
            const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
            // QRect right() and bottom() are inclusive, hence the +1. For example, an available
            // area at y 40 with height 1000 has bottom() 1039, so the expected rectangle is 1040
            // tall and starts at y 0.
            EXPECT_EQ(FrmFundo->geometry(), QRect(0, 0, area.right() + 1, area.bottom() + 1));
            c.fecha(x);
        };
        EXPECT_EQ(MostraModalFundo(&j), c.resultado);
        EXPECT_NE(fundoVisto, nullptr) << "a janela aparece sobre o primeiro fundo";
        EXPECT_EQ(niveisOcupados(), 0);
    }
}

// Five nested calls each take the next free slot. The sixth finds none and returns 0 without
// showing its dialog or changing the five.
TEST(MostraModalFundo, CincoNiveisEOSextoDevolveZero)
{
    std::vector<int> ocupadosPorNivel, intervalos;
    int sexto = -1;
    // Recursive: each level's dialog, once shown, opens the next level inside its own modal loop,
    // so all five are open together when level 5 runs.
    std::function<int(int)> abre = [&](int nivel) {
        Janela j;
        j.aoMostrar = [&, nivel](Janela& x) {
            ocupadosPorNivel.push_back(niveisOcupados());
            // Timer interval of the form in this level's slot. The expected list has 100 for
            // levels 1 to 3 and 50 for levels 4 and 5.
            intervalos.push_back((*kNiveis[nivel - 1])->Timer1->interval());
            if (nivel < 5) {
                EXPECT_EQ(abre(nivel + 1), 1);
            } else {
                QDialog outra;
                sexto = MostraModalFundo(&outra);
                EXPECT_FALSE(outra.isVisible());
                EXPECT_EQ(niveisOcupados(), 5) << "os cinco fundos ficam como estão";
            }
            // Closing innermost first unwinds the nesting: level 5 returns 1 to level 4's
            // callback, and so on back to the outer call.
            x.done(1);
        };
        return MostraModalFundo(&j);
    };
    EXPECT_EQ(abre(1), 1);
    EXPECT_EQ(sexto, 0);
    EXPECT_EQ(ocupadosPorNivel, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(intervalos, (std::vector<int>{100, 100, 100, 50, 50}));
    EXPECT_EQ(niveisOcupados(), 0);
}

// An already visible dialog is refused with 2, and no background is taken.
TEST(MostraModalFundo, JanelaJaVisivelDevolveDois)
{
    QDialog j;
    j.show();
    EXPECT_EQ(MostraModalFundo(&j), 2);
    EXPECT_EQ(niveisOcupados(), 0);
}

TEST(MostraModalFundo, JanelaApagadaAntesDeAparecerSobreOFundoDevolveDois)
{
    // Apagada no laço do fundo, antes de o temporizador mostrá-la: o fundo não a toca mais.
    auto* j = new QDialog;
    QTimer::singleShot(0, [j] { delete j; });
    EXPECT_EQ(MostraModalFundo(j), 2);
    EXPECT_EQ(niveisOcupados(), 0);
}

// AbreModal gets a QPointer and a reader. The reader gets the result only while the dialog is
// alive. The returned optional is empty when the dialog died in the loop. The dialog is destroyed
// afterwards in every case, with or without a background.
TEST(AbreModal, DevolveOResultadoLeAJanelaVivaELiberaMesmoApagadaNoLaco)
{
    enum class Fim
    {
        Ok,
        Fecha,
        Cancela,
        ApagaAJanela,
        ApagaOPai,
    };
    const struct
    {
        const char* nome;
        Fundo fundo;
        Fim fim;
        std::optional<int> resultado;
    } casos[] = {
        {"OK sobre o fundo", Fundo::Com, Fim::Ok, 1},
        {"botão de fechar sobre o fundo", Fundo::Com, Fim::Fecha, 2},
        {"OK sem fundo", Fundo::Sem, Fim::Ok, 1},
        {"cancelar sem fundo", Fundo::Sem, Fim::Cancela, 2},
        {"botão de fechar sem fundo", Fundo::Sem, Fim::Fecha, 2},
        {"apagada no laço sobre o fundo", Fundo::Com, Fim::ApagaAJanela, std::nullopt},
        {"apagada no laço sem fundo", Fundo::Sem, Fim::ApagaAJanela, std::nullopt},
        {"apagada com o pai sobre o fundo", Fundo::Com, Fim::ApagaOPai, std::nullopt},
        {"apagada com o pai sem fundo", Fundo::Sem, Fim::ApagaOPai, std::nullopt},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        auto* pai = new QWidget;
        auto* j = new Janela;
        // Qt::Dialog keeps the child a top-level window, yet deleting the parent still deletes it,
        // which the ApagaOPai cases rely on.
        j->setParent(pai, Qt::Dialog);
        // The QPointer becomes null when the dialog is destroyed by any path, so both the test and
        // AbreModal can detect the deletion.
        const QPointer<Janela> guarda(j);
        bool mostrada = false;
        j->aoMostrar = [&](Janela& x) {
            mostrada = true;
            // Fundo::Com must fill the first slot while the dialog is shown, and Fundo::Sem must
            // leave it empty.
            EXPECT_EQ(FrmFundo != nullptr, c.fundo == Fundo::Com);
            switch (c.fim) {
            case Fim::Ok:
                x.done(1);
                break;
            case Fim::Fecha:
                x.close();
                break;
            case Fim::Cancela:
                x.reject();
                break;
            case Fim::ApagaAJanela:
                delete &x;
                break;
            case Fim::ApagaOPai:
                // Esta função sai com a janela: nada dela é lido depois do delete.
                delete std::exchange(pai, nullptr);
                break;
            }
        };
        std::vector<int> lidos;
        const std::optional<int> resultado = AbreModal(
            guarda,
            [&](int r) {
                lidos.push_back(r);
                EXPECT_FALSE(guarda.isNull()) << "lida ainda viva";
            },
            c.fundo);
        EXPECT_TRUE(mostrada);
        EXPECT_EQ(resultado, c.resultado);
        // The reader runs exactly once with the result, or not at all when the dialog was deleted
        // in the loop.
        EXPECT_EQ(lidos, c.resultado ? std::vector<int>{*c.resultado} : std::vector<int>{});
        EXPECT_TRUE(guarda.isNull()) << "liberada";
        EXPECT_EQ(niveisOcupados(), 0);
        delete pai;
    }
}
