#include "platform/files/ErroSistema.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>

// Cada causa comum em português; um código sem texto próprio e a falta de código também, nunca o texto do
// sistema ("Unknown error", "Read-only file system").
TEST(ErroSistema, CausaEmPortugues)
{
    const struct
    {
        int codigo;
        const char* causa;
    } casos[] = {
        {ENOSPC, "não há espaço livre no disco"},
        {EROFS, "o disco (ou a pasta compartilhada) só permite leitura"},
        {EACCES, "permissão negada"},
        {ENOENT, "o arquivo ou a pasta não existe"},
        {EMFILE, "há arquivos abertos demais"},
        {EIO, "erro de entrada e saída no disco"},
        {EISDIR, "há uma pasta com esse nome"},
        {ENAMETOOLONG, "o nome do arquivo é longo demais"},
        {ENOLCK, "o sistema não conseguiu travar o arquivo"},
        {0, "o sistema não informou a causa"},
        {EXDEV, "erro do sistema número 18"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(errosistema::causa(c.codigo), QString::fromUtf8(c.causa));
    }
    // Sem o código do sistema, o tipo do erro do arquivo.
    EXPECT_EQ(errosistema::causa(QFileDevice::PermissionsError, 0), QStringLiteral("permissão negada"));
    EXPECT_EQ(errosistema::causa(QFileDevice::UnspecifiedError, 0),
              QStringLiteral("o sistema não informou a causa"));
    EXPECT_EQ(errosistema::causa(QFileDevice::WriteError, EROFS), errosistema::causa(EROFS));
}

// Um disco cheio de verdade (/dev/full): a gravação falha e a causa lida logo depois é a do disco cheio.
TEST(ErroSistema, DiscoCheio)
{
    QFile cheio(QStringLiteral("/dev/full"));
    ASSERT_TRUE(cheio.open(QIODevice::WriteOnly));
    cheio.write("000000\r\n");
    errno = 0;
    ASSERT_FALSE(cheio.flush());
    const int codigo = errno;
    EXPECT_EQ(errosistema::causa(cheio.error(), codigo), QStringLiteral("não há espaço livre no disco"));
}
