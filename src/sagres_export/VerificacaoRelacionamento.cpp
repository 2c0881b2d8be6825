/*
 * Refuses a file that has unrelated records. It runs the count query, and when TOT is at least one
 * it shows the relationship message and records a finding with an empty key before reporting the
 * refusal.
 */
#include "sagres_export/VerificacaoRelacionamento.h"

#include "platform/app/Mensagem.h"
#include "platform/db/Conexao.h"
#include "sagres_export/QuadroGerador.h"

bool RecusaSemRelacionamento(QuadroGerador& quadro, const ConsultaSql& contagem, const QString& assunto,
                             const QString& solucao)
{
    const Dataset tot = quadro.contexto().conexao().consulta(contagem.sql, contagem.valores);
    // An empty result, or a TOT below one, means nothing is unrelated, so the caller goes on to
    // generate the file.
    if (tot.vazio() || tot.campo(QStringLiteral("TOT")).inteiro() < 1)
        return false;
    mensagem::mostra(QStringLiteral("ATENÇÃO"), MensagemSemRelacionamento(assunto),
                     mensagem::Icone::Informacao);
    quadro.achado(QString(), kArquivoSemRelacionamento, solucao);
    return true;
}

QString MensagemSemRelacionamento(const QString& assunto)
{
    // The subject appears twice, in the heading and in the menu path; "\r" separates the lines of
    // the dialog.
    return QStringLiteral("Existem Registro Sem Relacionamento de ") + assunto +
           QStringLiteral(" \r\rCaso tenha Efetuado o Relacionamento Anteriormente basta acessar o Menu >>\r"
                          "Relacionamento das Tabelas >>\r        Relacionamento ") +
           assunto +
           QStringLiteral("\rentão Será Exibido a Mensagem: \r        Informações Salvas Com Sucesso!\r\r"
                          "Caso não tenha Relacionado Ainda Será Necessário Relacionar...");
}
