/*
 * Tests parametrosmodulo, which reads and writes the entity settings and the editor path in the
 * [PCEPB] section of the file at TcepbParam().caminho(). Each test writes the file itself through
 * escreve (Windows-1252, CR LF) and calls leEnte/gravaEnte or leEditor/gravaEditor. It then
 * compares the whole text through conteudo, which turns CR LF back into "\n". Lines outside the
 * written keys must come through unchanged. SetUp writes the default tolv ini and creates
 * amb.pastaAno() before any test touches the file.
 */
#include "mapping/ParametrosModulo.h"

#include "core/Caminhos.h"
#include "platform/text/Win1252.h"

#include "AmbienteTeste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class ParametrosModuloTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        amb.escreveTolvIniPadrao();
        QDir().mkpath(amb.pastaAno());
    }
    // The path is computed on every call from TcepbParam, so it follows the environment that amb
    // prepared.
    QString arquivo() const { return TcepbParam().caminho(); }
    /// Grava o arquivo de configurações (texto com "\n", gravado em Windows-1252 com CR LF).
    void escreve(const QString& texto)
    {
        QFile f(arquivo());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Converting "\n" to "\r\n" before encoding lets the tests write expected texts with plain
        // newlines.
        f.write(win1252::codifica(QString(texto).replace(QStringLiteral("\n"), QStringLiteral("\r\n"))));
    }
    QString conteudo() const
    {
        QFile f(arquivo());
        // A missing file yields "<ausente>", so a failed comparison shows the absence instead of
        // an empty string.
        return f.open(QIODevice::ReadOnly) ? win1252::decodifica(f.readAll()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                                           : QStringLiteral("<ausente>");
    }

    AmbienteTeste amb;
};

} // namespace

// Só as chaves da janela mudam, na ordem da gravação; as que faltam entram no fim de [PCEPB].
TEST_F(ParametrosModuloTest, GravaSoAsSuasChavesNumArquivoComOutrasSecoes)
{
    // The file mixes a comment line, other sections, a lowercase [pcepb] header, mixed-case keys
    // and a same-named key in [OUTRA].
    escreve(QStringLiteral("; configurações do módulo\n"
                           "[VORER]\n"
                           "PNLERRO=50\n"
                           "\n"
                           "[pcepb]\n"
                           "Nome=José da Conceição\n"
                           "ente_trans=201\n"
                           "; comentário\n"
                           "Licitacao=1\n"
                           "\n"
                           "[OUTRA]\n"
                           "Ente_Trans=não é desta seção\n"));
    // Section and key names are matched without regard to case: ente_trans under [pcepb] gives
    // "201", and Ente_Trans in [OUTRA] is ignored.
    const ParametrosEnte lido = parametrosmodulo::leEnte();
    EXPECT_EQ(lido.enteTrans, QStringLiteral("201"));
    EXPECT_TRUE(lido.licitacao);
    EXPECT_TRUE(lido.receitaExtra.isEmpty());

    // Field order is licitacao, enteTrans, receitaExtra, despesaExtra, as the written keys below
    // show.
    parametrosmodulo::gravaEnte({false, QStringLiteral("301"), QStringLiteral("10000012"), QStringLiteral("20000026")});
    // Existing keys are rewritten in place under upper-case names. Nome, the comments and the
    // blank lines stay untouched. CAM_REC_EXTRA and CAM_DEP_EXTRA, absent before, follow the
    // section's last key, ahead of the blank line.
    EXPECT_EQ(conteudo(), QStringLiteral("; configurações do módulo\n"
                                         "[VORER]\n"
                                         "PNLERRO=50\n"
                                         "\n"
                                         "[pcepb]\n"
                                         "Nome=José da Conceição\n"
                                         "ENTE_TRANS=301\n"
                                         "; comentário\n"
                                         "LICITACAO=0\n"
                                         "CAM_REC_EXTRA=10000012\n"
                                         "CAM_DEP_EXTRA=20000026\n"
                                         "\n"
                                         "[OUTRA]\n"
                                         "Ente_Trans=não é desta seção\n"));
}

// Só exatamente "1" (como a camada de ini lê: aparado, um par de aspas tirado) marca a caixa; salvar
// grava "1" ou "0" e regrava os três códigos como lidos, os que faltam vazios.
TEST_F(ParametrosModuloTest, LicitacaoERegravacaoDoQueFoiLido)
{
    // Worked cases: " 1 " is trimmed to "1" and checks the box. "\" 1\"" loses its quotes but
    // keeps the space, so " 1" does not.
    const struct
    {
        const char* nome;
        QString linha;
        bool marcada;
    } casos[] = {
        {"o algarismo", QStringLiteral("LICITACAO=1\n"), true},
        {"zero", QStringLiteral("LICITACAO=0\n"), false},
        {"uma letra", QStringLiteral("LICITACAO=S\n"), false},
        {"entre aspas com branco", QStringLiteral("LICITACAO=\" 1\"\n"), false},
        {"branco fora das aspas", QStringLiteral("LICITACAO= 1 \n"), true},
        {"dois algarismos", QStringLiteral("LICITACAO=11\n"), false},
        {"ausente", QString(), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // CAM_REC_EXTRA is quoted in the file and must read back without the quotes.
        escreve(QStringLiteral("[PCEPB]\nENTE_TRANS=201\n") + c.linha + QStringLiteral("CAM_REC_EXTRA=\"10000012\"\n"));
        const ParametrosEnte p = parametrosmodulo::leEnte();
        EXPECT_EQ(p.licitacao, c.marcada);
        EXPECT_EQ(p.receitaExtra, QStringLiteral("10000012"));
        // Writes back what was read. CAM_DEP_EXTRA, absent on reading, must then exist as an empty
        // key.
        parametrosmodulo::gravaEnte(p);
        const ArquivoIni ini = TcepbParam();
        EXPECT_EQ(ini.le(QStringLiteral("PCEPB"), QStringLiteral("LICITACAO")),
                  c.marcada ? QStringLiteral("1") : QStringLiteral("0"));
        EXPECT_EQ(ini.le(QStringLiteral("PCEPB"), QStringLiteral("ENTE_TRANS")), QStringLiteral("201"));
        EXPECT_TRUE(ini.temChave(QStringLiteral("PCEPB"), QStringLiteral("CAM_DEP_EXTRA")));
        EXPECT_TRUE(conteudo().contains(QStringLiteral("\nCAM_DEP_EXTRA=\n")));
    }
}

TEST_F(ParametrosModuloTest, ArquivoAusenteLeVazioEAPrimeiraGravacaoCria)
{
    // A missing file reads as empty texts and an unchecked box, without throwing.
    const ParametrosEnte p = parametrosmodulo::leEnte();
    EXPECT_FALSE(p.licitacao);
    EXPECT_TRUE(p.enteTrans.isEmpty() && p.receitaExtra.isEmpty() && p.despesaExtra.isEmpty());
    EXPECT_TRUE(parametrosmodulo::leEditor().isEmpty());
    parametrosmodulo::gravaEnte({true, QString(), QString(), QString()});
    // The first write creates the section with the keys in this order: ENTE_TRANS, CAM_REC_EXTRA,
    // CAM_DEP_EXTRA, LICITACAO.
    EXPECT_EQ(conteudo(),
              QStringLiteral("[PCEPB]\nENTE_TRANS=\nCAM_REC_EXTRA=\nCAM_DEP_EXTRA=\nLICITACAO=1\n"));
}

TEST_F(ParametrosModuloTest, CaminhoDoEditorGravadoComoDigitado)
{
    // bloco_notas is found regardless of case, and its backslashes come back unchanged.
    escreve(QStringLiteral("[PCEPB]\nNOME=MARIA\nbloco_notas=C:\\windows\\notepad.exe\n"));
    EXPECT_EQ(parametrosmodulo::leEditor(), QStringLiteral("C:\\windows\\notepad.exe"));
    const QString editor = QStringLiteral("/opt/Editor de Ação/bin/editor --novo");
    // A path with spaces and an argument is stored as given, under the key name BLOCO_NOTAS.
    parametrosmodulo::gravaEditor(editor);
    EXPECT_EQ(parametrosmodulo::leEditor(), editor);
    EXPECT_EQ(conteudo(), QStringLiteral("[PCEPB]\nNOME=MARIA\nBLOCO_NOTAS=") + editor + u'\n');
    // Writing an empty path makes leEditor return empty.
    parametrosmodulo::gravaEditor(QString());
    EXPECT_TRUE(parametrosmodulo::leEditor().isEmpty());
}

// Um arquivo que não pode ser gravado (aqui, uma pasta no lugar dele) lança o erro e nada muda.
TEST_F(ParametrosModuloTest, FalhaDeGravacaoLanca)
{
    // A directory at the file's path makes writing fail. Both writers throw std::runtime_error and
    // create nothing inside the directory.
    ASSERT_TRUE(QDir().mkpath(arquivo()));
    EXPECT_THROW(parametrosmodulo::gravaEnte({true, QStringLiteral("1"), QString(), QString()}), std::runtime_error);
    EXPECT_THROW(parametrosmodulo::gravaEditor(QStringLiteral("/usr/bin/gedit")), std::runtime_error);
    EXPECT_TRUE(QFileInfo(arquivo()).isDir());
    EXPECT_TRUE(QDir(arquivo()).isEmpty());
}
