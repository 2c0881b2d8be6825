#include "sagres_export/VerificacaoRelacionamento.h"

#include "platform/app/Mensagem.h"
#include "platform/db/Conexao.h"
#include "sagres_export/QuadroGerador.h"
#include "sagres_export/RegrasArquivos8a14.h"

bool RecusaSemRelacionamento(QuadroGerador& quadro, const ConsultaSql& contagem, const QString& assunto,
                             const QString& solucao)
{
    const Dataset tot = quadro.contexto().conexao().consulta(contagem.sql, contagem.valores);
    if (tot.vazio() || tot.campo(QStringLiteral("TOT")).inteiro() < 1)
        return false;
    mensagem::mostra(QStringLiteral("ATENÇÃO"), MensagemSemRelacionamento(assunto),
                     mensagem::Icone::Informacao);
    quadro.achado(QString(), kArquivoSemRelacionamento, solucao);
    return true;
}
