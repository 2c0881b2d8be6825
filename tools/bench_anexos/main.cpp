// Mede o anexo I (relação de empenhos emitidos) sobre o município grande: tempo até a primeira página
// na tela da pré-visualização, pico de memória e memória depois de fechá-la, duas vezes seguidas.
//
// Para cada tamanho (o pedido e o dobro), numa execução própria do programa: monta a base (a mesma da
// medição da exportação, tools/municipio_grande) e abre duas vezes o anexo I do mês pela mesma função que
// a janela dos anexos usa, com a pré-visualização de verdade (sem tela: plataforma offscreen). Cada
// abertura lê as linhas, monta as páginas e mostra a primeira; a pré-visualização fecha assim que a
// primeira página é pintada. Mostra as páginas, o tempo até a primeira página, o pico de memória do
// processo durante a abertura, a memória antes e depois dela e, ao fim, o crescimento do tamanho ao
// dobro.
//
// uso: bench_anexos [empenhos_no_mes] [--mes M] [--outros P] [--so-um]
//   empenhos_no_mes  empenhos no mês (padrão 50000; até 100000)
//   --mes M          mês do anexo (padrão 3)
//   --outros P       cada um dos outros meses recebe P % dos empenhos do mês (padrão 25)
//   --so-um          mede só o tamanho pedido

#include "MunicipioGrande.h"
#include "annexes/SelecaoAnexos.h"
#include "annexes/TFAnexoEmpenhos.h"
#include "core/BaseDados.h"
#include "platform/ui/FolhaRelatorio.h"
#include "platform/ui/MedidorFonte.h"
#include "platform/ui/PreviaRelatorio.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

QTextStream out(stdout);

struct Opcoes
{
    int empenhos = 50000;
    int mes = 3;
    int outros = 25;
    bool soUm = false;
    bool filho = false; // execução de um tamanho só, chamada pelo próprio programa
};

QString mb(double v)
{
    return QString::number(v, 'f', 0) + QStringLiteral(" MB");
}

/// Vê a primeira pintura de uma folha da pré-visualização, toma o tempo e o pico e fecha a
/// pré-visualização.
class PrimeiraPagina : public QObject
{
public:
    QElapsedTimer relogio;
    qint64 ms = -1;
    double pico = 0;

    void comeca()
    {
        ms = -1;
        relogio.start();
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (ms < 0 && evento->type() == QEvent::Paint && qobject_cast<FolhaRelatorio*>(objeto)) {
            const bool r = QObject::eventFilter(objeto, evento);
            QTimer::singleShot(0, this, [this] {
                // Depois da pintura: o tempo e o pico incluem a primeira página desenhada.
                ms = relogio.elapsed();
                pico = municipio_grande::picoMemoriaMb();
                if (QWidget* previa = QApplication::activeModalWidget())
                    previa->close();
            });
            return r;
        }
        return QObject::eventFilter(objeto, evento);
    }
};

int mede(const Opcoes& o)
{
    QTemporaryDir dir;
    // Seis empenhos por cópia da cadeia (um deles é uma anulação).
    const int noMes = (o.empenhos + 5) / 6;
    const int porOutroMes = static_cast<int>(std::lround(noMes * o.outros / 100.0));
    const municipio_grande::Instalacao inst =
        municipio_grande::monta(dir.path() + u'/', QStringLiteral(SCRIPTS_DB), noMes, porOutroMes, o.mes);
    municipio_grande::definePrograma(inst);
    Tdm::cria();

    SelecaoAnexos selecao(QStringLiteral("2013"));
    selecao.defineMes(o.mes);
    const TFAnexoEmpenhos anexo;
    const MedidorFonte medidor;
    PrimeiraPagina primeira;
    qApp->installEventFilter(&primeira);

    double picoMaior = 0, depois = 0, depoisPrimeira = 0;
    qint64 msPrimeira = 0;
    std::size_t paginas = 0;
    for (int vez = 1; vez <= 2; ++vez) {
        const double antes = municipio_grande::memoriaMb();
        municipio_grande::zeraPicoMemoria();
        primeira.comeca();
        qint64 montagem = 0;
        anexo.Imprime(*dm, selecao, medidor, [&](relatorio::Documento documento) {
            montagem = primeira.relogio.elapsed();
            paginas = documento.paginas.size();
            PreviaRelatorio::mostra(std::move(documento));
        });
        depois = municipio_grande::memoriaMb();
        out << vez << "ª abertura: " << paginas << " páginas, montadas em "
              << QString::number(static_cast<double>(montagem) / 1000.0, 'f', 2)
              << " s, primeira página na tela em "
              << QString::number(static_cast<double>(primeira.ms) / 1000.0, 'f', 2) << " s; memória antes "
              << mb(antes) << ", pico " << mb(primeira.pico) << ", depois de fechar " << mb(depois) << Qt::endl;
        picoMaior = std::max(picoMaior, primeira.pico);
        if (vez == 1) {
            depoisPrimeira = depois;
            msPrimeira = primeira.ms;
        }
    }
    out << "RESUMO " << paginas << ' ' << msPrimeira << ' ' << picoMaior << ' ' << depoisPrimeira << ' '
          << depois << Qt::endl;
    delete dm;
    dm = nullptr;
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Opcoes o;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const int proximo = i + 1 < args.size() ? args[i + 1].toInt() : 0;
        if (a == u"--mes")
            o.mes = std::clamp(proximo, 1, 12), ++i;
        else if (a == u"--outros")
            o.outros = std::max(0, proximo), ++i;
        else if (a == u"--so-um")
            o.soUm = true;
        else if (a == u"--filho")
            o.filho = true;
        else if (a.toInt() > 0)
            o.empenhos = a.toInt();
        else {
            out << "uso: bench_anexos [empenhos_no_mes] [--mes M] [--outros P] [--so-um]" << Qt::endl;
            return 2;
        }
    }
    if (o.filho)
        return mede(o);

    // Cada tamanho numa execução própria: base, cache e pico de memória não passam de um para o outro.
    std::vector<std::pair<int, QList<double>>> resumos;
    for (const int n : o.soUm ? std::vector<int>{o.empenhos} : std::vector<int>{o.empenhos, 2 * o.empenhos}) {
        out << "== anexo I, " << n << " empenhos no mês " << o.mes << " ==" << Qt::endl;
        const auto resumo = municipio_grande::rodaFilho(
            app.applicationFilePath(),
            {QString::number(n), QStringLiteral("--filho"), QStringLiteral("--mes"), QString::number(o.mes),
             QStringLiteral("--outros"), QString::number(o.outros)},
            out, 5);
        if (!resumo) {
            out << "a medição de " << n << " empenhos falhou" << Qt::endl;
            return 1;
        }
        resumos.emplace_back(n, *resumo);
    }
    if (resumos.size() == 2) {
        const QList<double>& a = resumos[0].second;
        const QList<double>& b = resumos[1].second;
        out << "crescimento de " << resumos[0].first << " para " << resumos[1].first << " empenhos: páginas "
              << QString::number(a[0] > 0 ? b[0] / a[0] : 0, 'f', 2) << "x, primeira página "
              << QString::number(a[1] > 0 ? b[1] / a[1] : 0, 'f', 2) << "x, pico de memória "
              << QString::number(a[2] > 0 ? b[2] / a[2] : 0, 'f', 2) << "x" << Qt::endl;
    }
    return 0;
}
