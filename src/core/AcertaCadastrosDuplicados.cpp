/*
 * Launches the duplicate-registration repair program from the program folder without waiting for
 * it. Warns the user when the file is missing or the launch fails.
 */
#include "core/AcertaCadastrosDuplicados.h"

#include "core/ExecutaPrograma.h"
#include "platform/app/Mensagem.h"
#include "platform/app/PastaPrograma.h"
#include "platform/files/CaminhoLocal.h"

#include <QFileInfo>

void AcertaCadastrosDuplicados()
{
    const QString titulo = QStringLiteral("Atenção");
    // Any exception, from building the path or from the launch, ends in the same failure message
    // as a false return.
    try {
        const QString programa = caminho::local(pasta::programa() + msgreparo::kArquivo);
        if (!QFileInfo(programa).isFile()) {
            mensagem::mostra(titulo, msgreparo::kAusente, mensagem::Icone::Informacao);
            return;
        }
        if (ExecutaPrograma(programa))
            return;
    } catch (...) {
        // segue para o aviso de falha
    }
    mensagem::mostra(titulo, msgreparo::kFalha, mensagem::Icone::Informacao);
}
