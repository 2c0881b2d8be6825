/*
 * Checks how Programas::campoNome and campoObjetivos prepare a program's name and objectives for
 * the 70- and 150-character fields of the record.
 */
#include "sagres_export/arquivos/Programas.h"

#include "sagres_export/RegistroSagres.h"

#include "TesteArquivosIniciais.h"

// Os campos como saem no registro (o leiaute completa e corta).
TEST(ProgramasCampos, NomeEObjetivosDoPrograma)
{
    const auto nome = [](const QString& v) {
        return RegistroSagres::formaCampo(sagres::ABruto("NOME", 70), v);
    };
    const auto objetivos = [](const QString& v) {
        return RegistroSagres::formaCampo(sagres::ABruto("OBJETIVOS", 150), v);
    };
    // A name of exactly 70 characters. Both it and the longer one come out with 69 characters and
    // a blank in the last place, while 200 characters of objectives fill all 150 places with no
    // blank.
    const QString nome70 =
        QStringLiteral("Programa de Mobilidade Urbana, Pavimentação e Drenagem das Vias Rurais");
    ASSERT_EQ(nome70.size(), 70);
    // In the expected names the hyphen disappears, each double quote becomes a space and CRLF a
    // single space, all in capitals without accents.
    const struct
    {
        QString entrada, nome;
    } casos[] = {
        {nome70, QStringLiteral("PROGRAMA DE MOBILIDADE URBANA, PAVIMENTACAO E DRENAGEM DAS VIAS RURAI ")},
        {QStringLiteral("Saúde - \"Mais\" Vida"), QStringLiteral("SAUDE   MAIS  VIDA").leftJustified(70)},
        {QStringLiteral("Linha um\r\nlinha dois"), QStringLiteral("LINHA UM LINHA DOIS").leftJustified(70)},
        {nome70 + QStringLiteral("XYZ"),
         QStringLiteral("PROGRAMA DE MOBILIDADE URBANA, PAVIMENTACAO E DRENAGEM DAS VIAS RURAI ")},
        {QString(), QString(70, u' ')},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.entrada.toStdString());
        EXPECT_EQ(nome(Programas::campoNome(c.entrada)), c.nome);
    }
    // Empty objectives are written as NADA INFORMADO, padded to 150 characters.
    EXPECT_EQ(objetivos(Programas::campoObjetivos(QString())),
              QStringLiteral("NADA INFORMADO").leftJustified(150));
    EXPECT_EQ(objetivos(Programas::campoObjetivos(QStringLiteral("a\r\nb"))),
              QStringLiteral("A B").leftJustified(150));
    EXPECT_EQ(objetivos(Programas::campoObjetivos(QString(200, u'x'))), QString(150, u'X'));
}
