#include "core/BaseDados.h"
#include "core/Caminhos.h"
#include "sagres_export/EntradaExportacao.h"
#include "sagres_export/ExportacaoSagres.h"
#include "sagres_export/GeradoresDaExportacao.h"
#include "sagres_export/IVisaoExportacao.h"
#include "sagres_export/ListaStatus.h"
#include "sagres_export/LogErros.h"

#include "AmbienteTeste.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

QByteArray bytesDe(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Um município com acentos no nome da pasta, com o tolv.ini em cada codificação em que ele aparece
// (Windows-1252 dos originais, UTF-8 de um editor daqui, com e sem a marca de ordem de bytes): o programa
// parte, exporta para uma pasta também com acentos e guarda as configurações no TCEPBPARAM.INI da pasta
// do ano, sem criar outra pasta com o nome estropiado; o tolv.ini fica como estava.
TEST(PastaComAcentos, ParteExportaELembraEmCadaCodificacaoDoTolvIni)
{
    using C = ArquivoIni::Codificacao;
    const struct
    {
        C codificacao;
        const char* nome;
    } casos[] = {
        {C::Windows1252, "Windows-1252"}, {C::Utf8, "UTF-8"}, {C::Utf8ComMarca, "UTF-8 com a marca"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        AmbienteTeste amb(QStringLiteral("SÃO JOÃO DO CARIRI"));
        amb.instalaCompleto(true);
        amb.copiaTabelasTce();
        amb.escreveTolvIniPadrao(QStringLiteral("2013"), caso.codificacao);
        const QString tolvIni = amb.pastaPrograma() + QStringLiteral("tolv.ini");
        const QByteArray tolvAntes = bytesDe(tolvIni);
        ASSERT_EQ(TolvIni().codificacao(), caso.codificacao);

        GravadorMensagens msgs;
        try {
            Tdm::cria();
        } catch (const ProgramaEncerrado&) {
            FAIL() << (msgs.caixas.empty() ? std::string() : msgs.caixas.back().texto.toStdString());
        }
        ASSERT_NE(dm, nullptr);
        EXPECT_TRUE(msgs.caixas.empty());

        EntradaExportacao entrada;
        entrada.carregaLembrada(*dm);
        entrada.mes = 3;
        entrada.nome = QStringLiteral("JOSÉ CONCEIÇÃO");
        entrada.cpf = QStringLiteral("12345678909");
        entrada.ato = QStringLiteral("2 - Decreto");
        entrada.caminho = amb.raiz() + QStringLiteral("SAÍDA SÃO JOÃO/");
        entrada.empresa = QStringLiteral("1");
        entrada.unidade = QStringLiteral("20101");
        QDir().mkpath(entrada.caminho);
        {
            ListaStatus status;
            LogErros log;
            VisaoExportacaoNula visao;
            ExportacaoSagres exportacao(*dm, status, log, visao);
            exportacao.defineGeradores(GeradoresDaExportacao());
            exportacao.executa(entrada);
        }
        ASSERT_FALSE(msgs.caixas.empty());
        EXPECT_TRUE(msgs.caixas.back().titulo.startsWith(QStringLiteral("Resultado")))
            << msgs.caixas.back().texto.toStdString();
        EXPECT_TRUE(QFile::exists(entrada.caminho + QStringLiteral("20101032013Pagamentos.txt")));

        // As configurações ficam na pasta do ano e voltam na próxima abertura da janela.
        EXPECT_TRUE(QFile::exists(amb.pastaAno() + QStringLiteral("TCEPBPARAM.INI")));
        EXPECT_EQ(
            QDir(amb.raiz() + QStringLiteral("TOLV_8/CIDADES")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("SÃO JOÃO DO CARIRI")});
        EntradaExportacao lembrada;
        lembrada.carregaLembrada(*dm);
        EXPECT_EQ(lembrada.nome, entrada.nome);
        EXPECT_EQ(lembrada.caminho, entrada.caminho);
        EXPECT_EQ(bytesDe(tolvIni), tolvAntes);

        delete dm;
        dm = nullptr;
        ExercicioSAGRES.clear();
    }
}
