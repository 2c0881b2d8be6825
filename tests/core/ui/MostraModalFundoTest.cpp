#include "core/ui/MostraModalFundo.h"
#include "core/ui/TFrmFundo.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

TFrmFundo* const* const kNiveis[] = {&FrmFundo, &FrmFundo2, &FrmFundo3, &FrmFundo4, &FrmFundo5};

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
    std::function<void(Janela&)> aoMostrar;

protected:
    void showEvent(QShowEvent* e) override
    {
        QDialog::showEvent(e);
        QTimer::singleShot(0, this, [this] { aoMostrar(*this); });
    }
};

} // namespace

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
        TFrmFundo* fundoVisto = nullptr;
        j.aoMostrar = [&](Janela& x) {
            fundoVisto = FrmFundo;
            ASSERT_TRUE(FrmFundo && FrmFundo->isVisible());
            // Cobre a área de trabalho a partir do canto da tela.
            const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
            EXPECT_EQ(FrmFundo->geometry(), QRect(0, 0, area.right() + 1, area.bottom() + 1));
            c.fecha(x);
        };
        EXPECT_EQ(MostraModalFundo(&j), c.resultado);
        EXPECT_NE(fundoVisto, nullptr) << "a janela aparece sobre o primeiro fundo";
        EXPECT_EQ(niveisOcupados(), 0);
    }
}

TEST(MostraModalFundo, CincoNiveisEOSextoDevolveZero)
{
    std::vector<int> ocupadosPorNivel, intervalos;
    int sexto = -1;
    std::function<int(int)> abre = [&](int nivel) {
        Janela j;
        j.aoMostrar = [&, nivel](Janela& x) {
            ocupadosPorNivel.push_back(niveisOcupados());
            intervalos.push_back((*kNiveis[nivel - 1])->Timer1->interval());
            if (nivel < 5) {
                EXPECT_EQ(abre(nivel + 1), 1);
            } else {
                QDialog outra;
                sexto = MostraModalFundo(&outra);
                EXPECT_FALSE(outra.isVisible());
                EXPECT_EQ(niveisOcupados(), 5) << "os cinco fundos ficam como estão";
            }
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

TEST(MostraModalFundo, JanelaJaVisivelDevolveDois)
{
    QDialog j;
    j.show();
    EXPECT_EQ(MostraModalFundo(&j), 2);
    EXPECT_EQ(niveisOcupados(), 0);
}
