#include "mapping/ParticipantesLicitacao.h"

#include "platform/app/Mensagem.h"

ParticipantesLicitacao::ParticipantesLicitacao(db::Conexao& conexao, const ChaveLicitacao& chave)
    : cdsPAT(conexao, licitacao::kSqlParticipantes), m_conexao(conexao), m_chave(chave)
{}

void ParticipantesLicitacao::abre()
{
    cdsPAT.parametros() = {m_chave.empresa, m_chave.numero, m_chave.modalidade};
    cdsPAT.abre();
    // A chave vem da licitação, não da grade: a mensagem do campo obrigatório a diz como a licitação a
    // mostra e diz o que fazer. Sem ela na licitação, gravá-la primeiro; com ela, a linha foi digitada
    // em vez de escolhida pela pesquisa, que a preenche.
    const struct
    {
        const char* campo;
        const char* titulo;
        bool naLicitacao;
    } chave[] = {
        {"EMPRESA", "Entidade", m_chave.empresa != 0},
        {"NUMERO", "Licitação", !m_chave.numero.trimmed().isEmpty()},
        {"MODALIDADE", "Modalidade", !m_chave.modalidade.trimmed().isEmpty()},
    };
    for (const auto& c : chave) {
        Campo& campo = cdsPAT.definicao(QString::fromLatin1(c.campo));
        campo.rotulo = QString::fromUtf8(c.titulo);
        campo.seVazio =
            c.naLicitacao ? msgparticipantes::kEscolhaPelaPesquisa : msgparticipantes::kGraveALicitacao;
    }
}

void ParticipantesLicitacao::escolheFornecedor(const QString& nome, const QString& documento)
{
    if (!cdsPAT.ativo())
        return;
    if (!cdsPAT.editando()) {
        if (cdsPAT.vazio())
            cdsPAT.acrescenta();
        else
            cdsPAT.edita();
    }
    // Sem entidade na licitação o campo fica vazio (e a gravação o recusa), em vez de ir com zero.
    cdsPAT.defineValor(QStringLiteral("EMPRESA"), m_chave.empresa != 0 ? Valor(m_chave.empresa) : Valor());
    cdsPAT.defineValor(QStringLiteral("NUMERO"), m_chave.numero);
    cdsPAT.defineValor(QStringLiteral("MODALIDADE"), m_chave.modalidade);
    cdsPAT.defineValor(QStringLiteral("NOME"), nome);
    cdsPAT.defineValor(QStringLiteral("DOCUMENTO"), documento);
}

void ParticipantesLicitacao::excluiAtual()
{
    if (cdsPAT.ativo() && !cdsPAT.vazio())
        cdsPAT.exclui();
}

bool ParticipantesLicitacao::salva()
{
    const db::GravacaoTabela g = licitacao::gravacao(
        QStringLiteral("VEZOV_PARTICIPANTES"), {QStringLiteral("EMPRESA"), QStringLiteral("NUMERO"),
                                                QStringLiteral("MODALIDADE"), QStringLiteral("DOCUMENTO")});
    if (!licitacao::salvaSubJanela(m_conexao, cdsPAT, g))
        return false;
    abre();
    mensagem::mostra(licitacao::kAtencao, licitacao::kSucesso, mensagem::Icone::Informacao);
    return true;
}
