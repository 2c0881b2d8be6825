// Mede a exportação de um mês sobre um município grande, lado a lado com um cliente cru que roda os mesmos
// comandos na mesma base.
//
// A base é a de demonstração com as cadeias da despesa (empenho, liquidação, nota, ordem de pagamento,
// rateios, retenções) copiadas muitas vezes: cada cópia tem as suas chaves e os seus números (empenho,
// nota, ordem, cheque, rateio), as datas de um mês do ano e, uma em cada três, as fichas e os pagamentos de
// uma terceira entidade. O mês exportado recebe o número de empenhos pedido; cada um dos outros meses, uma
// parte dele. No mês exportado, cada cópia leva ainda três cópias dos lançamentos do diário de abril da
// demonstração (os três tipos, cada lançamento com várias linhas), com as suas chaves, para os arquivos 33
// e 34 terem um mês grande.
//
// Para cada tamanho (o pedido e o dobro), numa execução própria do programa: monta a base; roda uma
// primeira exportação, que aquece a base e mede o pico de memória (antes de o registro dos comandos ocupar
// a memória do processo), e outra com o registro de comandos ligado (são esses os comandos que o cliente
// cru repete, nas mesmas conexões e transações); depois mede pares (exportação, cliente cru) e mostra as
// medianas, a razão, as linhas, o pico de memória da exportação, cada arquivo ao lado dos seus comandos no
// cliente cru e, ao fim, o fator de crescimento do tamanho ao dobro. Antes de cada exportação e de cada
// rodada do cliente cru, fora da medição, as linhas do diário do mês voltam a ficar sem número: cada
// exportação numera o mês inteiro, como a primeira geração do mês. O tempo do arquivo 33 sai em duas
// partes: a numeração (do título do arquivo até ele ser mostrado de novo, depois de numerar) e a listagem.
//
// uso: bench_exportacao [empenhos_no_mes] [--pares N] [--mes M] [--outros P] [--so-um] [--guarda PASTA]
//                        [--compara-limpeza]
//   empenhos_no_mes  empenhos no mês exportado (padrão 25000; até 100000)
//   --pares N        pares medidos por tamanho (padrão 5)
//   --mes M          mês exportado (padrão 3)
//   --outros P       cada um dos outros meses recebe P % dos empenhos do mês (padrão 25)
//   --so-um          mede só o tamanho pedido
//   --guarda PASTA   guarda na pasta os arquivos escritos no aquecimento (para comparar versões)
//   --compara-limpeza  cada par roda também sem a limpeza dos registradores vetoriais antes das chamadas ao
//                    motor (as duas variantes alternam a ordem de um par ao outro) e mostra a razão

#include "MunicipioGrande.h"
#include "core/BaseDados.h"
#include "medicao/ClienteCru.h"
#include "medicao/RegistroComandos.h"
#include "platform/app/PastaPrograma.h"
#include "platform/db/Comando.h"
#include "platform/db/ConsultaSql.h"
#include "platform/db/ScriptSql.h"
#include "platform/text/Win1252.h"
#include "sagres_export/EntradaExportacao.h"
#include "sagres_export/ExportacaoSagres.h"
#include "sagres_export/IVisaoExportacao.h"
#include "sagres_export/ListaStatus.h"
#include "sagres_export/LogErros.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cmath>

namespace {

QTextStream saida(stdout);

struct Opcoes
{
    int empenhos = 25000;
    int pares = 5;
    int mes = 3;
    int outros = 25;
    bool soUm = false;
    bool comparaLimpeza = false;
    bool filho = false;    // execução de um tamanho só, chamada pelo próprio programa
    QString copiaArquivos; // pasta onde guardar os arquivos do aquecimento (para comparar versões)
};

// Guarda quanto tempo cada arquivo levou (do seu título ao título seguinte). Um arquivo que mostra o
// próprio título de novo (o 33, depois de numerar o diário) sai em duas partes: numeração e listagem.
struct VisaoMuda : VisaoExportacaoNula
{
    QElapsedTimer relogio;
    QString atual;
    bool comecou = false;  // já houve o título de um arquivo
    bool repetido = false; // o arquivo atual já mostrou o título de novo
    qint64 numeracaoMs = -1, listagemMs = -1;
    std::vector<std::pair<QString, qint64>> tempos;
    std::vector<qint64> noBanco; // ms de cada parte de `tempos` na camada de banco (com a medição ligada)
    qint64 bancoAntes = 0;
    std::vector<std::size_t> fins; // com o registro de comandos ligado: onde acaba cada parte de `tempos`
    std::vector<double> picos;     // pico de memória de cada parte de `tempos`, em MB
    void limpa()
    {
        tempos.clear();
        noBanco.clear();
        bancoAntes = 0;
        fins.clear();
        picos.clear();
        atual.clear();
        comecou = repetido = false;
        numeracaoMs = listagemMs = -1;
        relogio.start();
    }
    void mostraTitulo(const QString& t) override
    {
        const qint64 ms = relogio.elapsed();
        // Sem título: antes do primeiro arquivo, as verificações e o preparo; depois, o fechamento.
        QString antes = !atual.isEmpty() ? atual
                        : comecou        ? QStringLiteral("(fechamento)")
                                         : QStringLiteral("(verificações e preparo)");
        if (!atual.isEmpty() && t == atual) {
            antes += QStringLiteral(" (numeração)");
            numeracaoMs = ms;
            repetido = true;
        } else if (repetido) {
            antes += QStringLiteral(" (listagem)");
            listagemMs = ms;
            repetido = false;
        }
        tempos.emplace_back(antes, ms);
        noBanco.push_back((medicao::nanossegundosNoBanco() - bancoAntes) / 1000000);
        bancoAntes = medicao::nanossegundosNoBanco();
        picos.push_back(municipio_grande::picoMemoriaMb());
        municipio_grande::zeraPicoMemoria();
        if (medicao::registro::ligado())
            fins.push_back(medicao::registro::quantas());
        comecou = comecou || !t.isEmpty();
        atual = t;
        relogio.restart();
    }
};

double mediana(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

qint64 linhasEscritas(const QString& pasta)
{
    qint64 n = 0;
    for (const QString& f : QDir(pasta).entryList({QStringLiteral("*.txt")}, QDir::Files)) {
        QFile a(pasta + f);
        if (a.open(QIODevice::ReadOnly))
            n += a.readAll().count("\r\n");
    }
    return n;
}

// ---------------------------------------------------------------------------------------------
// Um tamanho

int mede(const Opcoes& o)
{
    QTemporaryDir dir;
    // Seis empenhos por cópia da cadeia (um deles é uma anulação).
    const int noMes = (o.empenhos + 5) / 6;
    const int porOutroMes = static_cast<int>(std::lround(noMes * o.outros / 100.0));
    const QDate inicioMes(2013, o.mes, 1);
    QElapsedTimer montagem;
    montagem.start();
    const municipio_grande::Instalacao inst =
        municipio_grande::monta(dir.path() + u'/', QStringLiteral(SCRIPTS_DB), noMes, porOutroMes, o.mes);
    const QString& base = inst.base;
    const auto cred = db::Credenciais::doAmbiente();
    {
        db::Conexao c;
        c.defineBanco(base);
        const Dataset n =
            c.consulta(QStringLiteral("SELECT (SELECT COUNT(*) FROM DESPES) E, "
                                      "(SELECT COUNT(*) FROM DESPES WHERE EXTRACT(MONTH FROM DATAE) = ?) M, "
                                      "(SELECT COUNT(*) FROM RATEIO_PAGAMENTO) R FROM RDB$DATABASE"),
                       {qint64{o.mes}});
        saida << "empenhos na base: " << n.campo(QStringLiteral("E")).inteiro() << ", no mês "
              << n.campo(QStringLiteral("M")).inteiro()
              << "; rateios: " << n.campo(QStringLiteral("R")).inteiro() << " (montagem "
              << QString::number(static_cast<double>(montagem.elapsed()) / 1000.0, 'f', 1) << " s)" << Qt::endl;
        const Dataset d = c.consulta(
            QStringLiteral(
                "SELECT COUNT(*) L, COUNT(BALCO) C FROM CONDIA_TCE WHERE DATAE >= ? AND DATAE < ?"),
            {Valor(inicioMes), Valor(inicioMes.addMonths(1))});
        saida << "diário no mês: " << d.campo(QStringLiteral("L")).inteiro() << " linhas, "
              << d.campo(QStringLiteral("C")).inteiro() << " com conta (as que a numeração numera)"
              << Qt::endl;
    }

    municipio_grande::definePrograma(inst);

    Tdm::cria();
    ExercicioSAGRES = QStringLiteral("2013");
    EntradaExportacao e;
    e.ano = ExercicioSAGRES;
    e.mes = o.mes;
    e.nome = QStringLiteral("BENCH");
    e.cpf = QStringLiteral("12345678909");
    e.ato = QStringLiteral("2 - Decreto");
    e.caminho = inst.sagres;
    e.empresa = QStringLiteral("1");
    e.unidade = QStringLiteral("20101");

    // Tira os números do diário do mês (fora da medição): a exportação seguinte numera o mês inteiro.
    db::Conexao semNumeros;
    semNumeros.defineBanco(base);
    auto tiraNumeros = [&] {
        semNumeros.executa(
            QStringLiteral("UPDATE CONDIA_TCE SET SEQ_SAGRES = NULL WHERE DATAE >= ? AND DATAE < ?"),
            {Valor(inicioMes), Valor(inicioMes.addMonths(1))});
    };

    VisaoMuda visao;
    // Com `medeBanco`, a exportação toma também o tempo dentro da camada de banco (só na primeira: o
    // relógio em cada comando pesaria nas medidas dos pares).
    double noBanco = 0;
    auto exporta = [&](bool medeBanco) {
        ListaStatus status;
        LogErros log;
        visao.limpa();
        ExportacaoSagres exp(*dm, status, log, visao);
        QElapsedTimer t;
        t.start();
        medicao::medeTempoNoBanco(medeBanco);
        exp.executa(e);
        const double s = static_cast<double>(t.nsecsElapsed()) / 1e9;
        noBanco = static_cast<double>(medicao::nanossegundosNoBanco()) / 1e9;
        visao.mostraTitulo(QStringLiteral("(fim)"));
        medicao::medeTempoNoBanco(false);
        return s;
    };

    // Primeira exportação: aquece a base e mede o pico de memória, antes de o registro dos comandos
    // ocupar a memória do processo (cada título zera o pico: o da exportação é o maior das partes).
    const bool zera = municipio_grande::zeraPicoMemoria();
    const double primeira = exporta(true);
    const std::vector<double> picos = visao.picos;
    const std::vector<qint64> noBancoPartes = visao.noBanco;
    saida << "primeira exportação: " << QString::number(primeira, 'f', 2) << " s, dos quais "
          << QString::number(noBanco, 'f', 2)
          << " s na camada de banco (comandos, linhas lidas e convertidas)" << Qt::endl;
    double pico = municipio_grande::picoMemoriaMb();
    for (const double p : picos)
        pico = std::max(pico, p);

    // Aquecimento: os comandos que a exportação roda, registrados pela camada de banco.
    tiraNumeros();
    medicao::registro::liga();
    const double aquecimento = exporta(false);
    const std::vector<std::size_t> finsDasPartes = visao.fins;
    const std::vector<medicao::ExecucaoRegistrada> comandos = medicao::registro::desliga();
    const qint64 escritas = linhasEscritas(e.caminho);
    if (!o.copiaArquivos.isEmpty()) {
        const QString destino = o.copiaArquivos + QStringLiteral("/%1/").arg(o.empenhos);
        QDir().mkpath(destino);
        for (const QString& f : QDir(e.caminho).entryList(QDir::Files)) {
            QFile::remove(destino + f);
            QFile::copy(e.caminho + f, destino + f);
        }
    }
    saida << "aquecimento: " << QString::number(aquecimento, 'f', 2) << " s, " << comandos.size()
          << " execuções de comandos registradas" << Qt::endl;
    {
        const Dataset d = semNumeros.consulta(
            QStringLiteral("SELECT COUNT(SEQ_SAGRES) L, COUNT(DISTINCT SEQ_SAGRES) N FROM CONDIA_TCE "
                           "WHERE DATAE >= ? AND DATAE < ?"),
            {Valor(inicioMes), Valor(inicioMes.addMonths(1))});
        saida << "numeração do aquecimento: " << d.campo(QStringLiteral("L")).inteiro() << " linhas em "
              << d.campo(QStringLiteral("N")).inteiro() << " lançamentos" << Qt::endl;
    }

    std::vector<double> tExp, tCru, razoes, tNumeracao, tListagem;
    std::vector<double> tExpSem, tCruSem, ganhoExp, ganhoCru; // sem a limpeza; ganho: sem / com
    medicao::ClienteCru::Totais totais;
    // Um par (exportação, cliente cru); `principal`: o par que entra nas medianas da numeração.
    auto par = [&](bool principal, double& te, double& tc) {
        tiraNumeros();
        te = exporta(false);
        if (principal && visao.numeracaoMs >= 0)
            tNumeracao.push_back(static_cast<double>(visao.numeracaoMs));
        if (principal && visao.listagemMs >= 0)
            tListagem.push_back(static_cast<double>(visao.listagemMs));
        tiraNumeros();
        QElapsedTimer t;
        t.start();
        {
            medicao::ClienteCru cru(cred);
            totais = cru.roda(comandos);
        }
        tc = static_cast<double>(t.nsecsElapsed()) / 1e9;
    };
    for (int i = 0; i < o.pares; ++i) {
        double te = 0, tc = 0, teSem = 0, tcSem = 0;
        auto semLimpeza = [&] {
            const bool antes = medicao::limpaRegistradoresVetoriais(false);
            par(false, teSem, tcSem);
            medicao::limpaRegistradoresVetoriais(antes);
        };
        const bool semPrimeiro = o.comparaLimpeza && i % 2 == 1;
        if (semPrimeiro)
            semLimpeza();
        par(true, te, tc);
        if (o.comparaLimpeza && !semPrimeiro)
            semLimpeza();
        tExp.push_back(te);
        tCru.push_back(tc);
        razoes.push_back(tc > 0 ? te / tc : 0);
        saida << "par " << i + 1 << ": exportação " << QString::number(te, 'f', 3) << " s, cliente cru "
              << QString::number(tc, 'f', 3) << " s, razão " << QString::number(razoes.back(), 'f', 3);
        if (o.comparaLimpeza) {
            tExpSem.push_back(teSem);
            tCruSem.push_back(tcSem);
            ganhoExp.push_back(te > 0 ? teSem / te : 0);
            ganhoCru.push_back(tc > 0 ? tcSem / tc : 0);
            saida << "; sem a limpeza: exportação " << QString::number(teSem, 'f', 3) << " s, cliente cru "
                  << QString::number(tcSem, 'f', 3) << " s";
        }
        saida << Qt::endl;
    }
    if (o.comparaLimpeza) {
        saida << "limpeza dos registradores vetoriais, medianas de " << o.pares << " pares (sem / com a limpeza, "
              << "acima de 1: a limpeza ganha): exportação " << QString::number(mediana(tExpSem), 'f', 3) << " / "
              << QString::number(mediana(tExp), 'f', 3) << " s, razão por par "
              << QString::number(mediana(ganhoExp), 'f', 3) << "; cliente cru "
              << QString::number(mediana(tCruSem), 'f', 3) << " / " << QString::number(mediana(tCru), 'f', 3)
              << " s, razão por par " << QString::number(mediana(ganhoCru), 'f', 3) << Qt::endl;
    }
    saida << "arquivos de 100 ms ou mais (último par), com o pico de memória de cada um (na primeira):"
          << Qt::endl;
    for (std::size_t i = 0; i < visao.tempos.size(); ++i) {
        if (visao.tempos[i].second >= 100)
            saida << "  " << visao.tempos[i].first << ": " << visao.tempos[i].second << " ms, "
                  << QString::number(i < picos.size() ? picos[i] : 0, 'f', 0) << " MB" << Qt::endl;
    }
    // Cada parte da exportação ao lado dos seus comandos no cliente cru, nas mesmas conexões e transações.
    if (finsDasPartes.size() == visao.tempos.size()) {
        tiraNumeros();
        medicao::ClienteCru cru(cred);
        std::size_t inicio = 0;
        double somaExp = 0, somaCru = 0;
        saida << "partes (exportação no último par, na camada de banco na primeira / cliente cru, em ms), as "
                 "de 50 ms ou mais:"
              << Qt::endl;
        for (std::size_t i = 0; i < finsDasPartes.size(); ++i) {
            const std::vector<medicao::ExecucaoRegistrada> parte(
                comandos.begin() + static_cast<std::ptrdiff_t>(inicio),
                comandos.begin() + static_cast<std::ptrdiff_t>(finsDasPartes[i]));
            QElapsedTimer t;
            t.start();
            cru.roda(parte, i + 1 == finsDasPartes.size());
            const double msCru = static_cast<double>(t.nsecsElapsed()) / 1e6;
            const qint64 msExp = visao.tempos[i].second;
            somaExp += static_cast<double>(msExp);
            somaCru += msCru;
            if (msExp >= 50 || msCru >= 50)
                saida << "  " << visao.tempos[i].first << ": " << msExp << ", "
                      << (i < noBancoPartes.size() ? noBancoPartes[i] : 0) << " / "
                      << QString::number(msCru, 'f', 0) << " (" << parte.size() << " execuções)" << Qt::endl;
            inicio = finsDasPartes[i];
        }
        saida << "  soma: " << QString::number(somaExp, 'f', 0) << " / " << QString::number(somaCru, 'f', 0)
              << Qt::endl;
    }
    saida << "arquivo 33, medianas: numeração do diário " << mediana(tNumeracao) << " ms, listagem "
          << mediana(tListagem) << " ms" << Qt::endl;
    // Os comandos mais demorados no cliente cru (uma rodada nas mesmas conexões e transações, cada execução
    // medida à parte).
    {
        tiraNumeros();
        medicao::ClienteCru cru(cred);
        QMap<QString, std::pair<double, int>> porComando;
        for (const medicao::ExecucaoRegistrada& ex : comandos) {
            QElapsedTimer t;
            t.start();
            cru.roda({ex}, false);
            auto& [segundos, vezes] = porComando[ex.sql];
            segundos += static_cast<double>(t.nsecsElapsed()) / 1e9;
            ++vezes;
        }
        cru.roda({});
        std::vector<std::pair<double, QString>> ordem;
        for (auto it = porComando.cbegin(); it != porComando.cend(); ++it)
            ordem.emplace_back(it.value().first, it.key());
        std::sort(ordem.rbegin(), ordem.rend());
        saida << "comandos mais demorados no cliente cru:" << Qt::endl;
        for (std::size_t i = 0; i < std::min<std::size_t>(ordem.size(), 6); ++i) {
            saida << "  " << QString::number(ordem[i].first, 'f', 3) << " s ("
                  << porComando[ordem[i].second].second << "x) " << ordem[i].second.simplified().left(150)
                  << Qt::endl;
        }
    }
    const double me = mediana(tExp), mc = mediana(tCru), mr = mediana(razoes);
    saida << "linhas escritas: " << escritas << "; linhas lidas pelo cliente cru: " << totais.linhas << " em "
          << totais.execucoes << " execuções" << Qt::endl;
    saida << "medianas de " << o.pares << " pares: exportação " << QString::number(me, 'f', 3)
          << " s, cliente cru " << QString::number(mc, 'f', 3) << " s, razão " << QString::number(mr, 'f', 3)
          << "; pico de memória da exportação " << QString::number(pico, 'f', 0) << " MB"
          << (zera ? "" : " (pico do processo inteiro: o sistema não deixou zerá-lo)") << Qt::endl;
    saida << "RESUMO " << me << ' ' << mc << ' ' << mr << ' ' << pico << Qt::endl;
    delete dm;
    dm = nullptr;
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Opcoes o;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const int proximo = i + 1 < args.size() ? args[i + 1].toInt() : 0;
        if (a == u"--pares")
            o.pares = std::max(1, proximo), ++i;
        else if (a == u"--mes")
            o.mes = std::clamp(proximo, 1, 12), ++i;
        else if (a == u"--outros")
            o.outros = std::max(0, proximo), ++i;
        else if (a == u"--so-um")
            o.soUm = true;
        else if (a == u"--compara-limpeza")
            o.comparaLimpeza = true;
        else if (a == u"--filho")
            o.filho = true;
        else if (a == u"--guarda" && i + 1 < args.size())
            o.copiaArquivos = QDir(args[++i]).absolutePath();
        else if (a.toInt() > 0)
            o.empenhos = a.toInt();
        else {
            saida << "uso: bench_exportacao [empenhos_no_mes] [--pares N] [--mes M] [--outros P] [--so-um] "
                     "[--guarda PASTA] [--compara-limpeza]"
                  << Qt::endl;
            return 2;
        }
    }
    if (o.filho)
        return mede(o);

    // Cada tamanho numa execução própria: base, cache e pico de memória não passam de um para o outro.
    std::vector<std::pair<int, QList<double>>> resumos;
    for (const int n : o.soUm ? std::vector<int>{o.empenhos} : std::vector<int>{o.empenhos, 2 * o.empenhos}) {
        saida << "== " << n << " empenhos no mês " << o.mes << " ==" << Qt::endl;
        QStringList argumentos{QString::number(n),         QStringLiteral("--filho"),
                               QStringLiteral("--pares"),  QString::number(o.pares),
                               QStringLiteral("--mes"),    QString::number(o.mes),
                               QStringLiteral("--outros"), QString::number(o.outros)};
        if (!o.copiaArquivos.isEmpty())
            argumentos << QStringLiteral("--guarda") << o.copiaArquivos;
        if (o.comparaLimpeza)
            argumentos << QStringLiteral("--compara-limpeza");
        const auto resumo = municipio_grande::rodaFilho(app.applicationFilePath(), argumentos, saida, 4);
        if (!resumo) {
            saida << "a medição de " << n << " empenhos falhou" << Qt::endl;
            return 1;
        }
        resumos.emplace_back(n, *resumo);
    }
    if (resumos.size() == 2) {
        const QList<double>& a = resumos[0].second;
        const QList<double>& b = resumos[1].second;
        saida << "crescimento de " << resumos[0].first << " para " << resumos[1].first
              << " empenhos: exportação " << QString::number(a[0] > 0 ? b[0] / a[0] : 0, 'f', 2)
              << "x, cliente cru " << QString::number(a[1] > 0 ? b[1] / a[1] : 0, 'f', 2) << "x" << Qt::endl;
    }
    return 0;
}
