/*
 * Turns failure codes into short Portuguese causes for user messages. causa(int) maps errno
 * values. The QFileDevice overload uses the errno when one was captured and otherwise falls back
 * on the kind of Qt file error.
 */
#include "platform/files/ErroSistema.h"

#include <cerrno>

namespace errosistema {

QString causa(int codigo)
{
    // Related codes share one text: EACCES and EPERM, EMFILE and ENFILE, EBUSY and ETXTBSY.
    switch (codigo) {
    case ENOSPC:
        return QStringLiteral("não há espaço livre no disco");
    case EDQUOT:
        return QStringLiteral("a cota de espaço em disco do usuário se esgotou");
    case EROFS:
        return QStringLiteral("o disco (ou a pasta compartilhada) só permite leitura");
    case EACCES:
    case EPERM:
        return QStringLiteral("permissão negada");
    case ENOENT:
        return QStringLiteral("o arquivo ou a pasta não existe");
    case ENOTDIR:
        return QStringLiteral("uma parte do caminho não é uma pasta");
    case EISDIR:
        return QStringLiteral("há uma pasta com esse nome");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("há arquivos abertos demais");
    case EIO:
        return QStringLiteral("erro de entrada e saída no disco");
    case EFBIG:
        return QStringLiteral("o arquivo passou do tamanho permitido");
    case ENAMETOOLONG:
        return QStringLiteral("o nome do arquivo é longo demais");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("o arquivo está em uso");
    case ENOMEM:
        return QStringLiteral("falta memória");
    case ENOLCK:
        return QStringLiteral("o sistema não conseguiu travar o arquivo");
    default:
        break;
    }
    // 0 means the system gave no code; any other unmapped code is reported by number, so 9999
    // gives "erro do sistema número 9999".
    if (codigo == 0)
        return QStringLiteral("o sistema não informou a causa");
    return QStringLiteral("erro do sistema número %1").arg(codigo);
}

QString causa(QFileDevice::FileError tipo, int codigo)
{
    // A nonzero errno takes precedence over tipo.
    if (codigo != 0)
        return causa(codigo);
    switch (tipo) {
    case QFileDevice::ResourceError:
        return QStringLiteral("faltaram recursos do sistema (disco cheio ou arquivos abertos demais)");
    case QFileDevice::PermissionsError:
        // Reuses the EACCES text, so permission failures read the same whether or not errno was
        // kept.
        return causa(EACCES);
    case QFileDevice::OpenError:
        return QStringLiteral("o arquivo não pôde ser aberto");
    case QFileDevice::ReadError:
        return QStringLiteral("falha na leitura do arquivo");
    case QFileDevice::WriteError:
        return QStringLiteral("falha na gravação do arquivo");
    case QFileDevice::RemoveError:
        return QStringLiteral("o arquivo não pôde ser apagado");
    case QFileDevice::RenameError:
        return QStringLiteral("o arquivo não pôde ser renomeado");
    default:
        // NoError and any other kind without its own text give the generic cause of code 0.
        return causa(0);
    }
}

} // namespace errosistema
