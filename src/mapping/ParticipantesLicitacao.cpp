#include "mapping/ParticipantesLicitacao.h"

#include "platform/app/Mensagem.h"

ParticipantesLicitacao::ParticipantesLicitacao(db::Conexao& conexao, const ChaveLicitacao& chave)
    : cdsPAT(conexao, licitacao::kSqlParticipantes), m_conexao(conexao), m_chave(chave)
{}

void ParticipantesLicitacao::abre()
{
    cdsPAT.parametros() = {m_chave.empresa, m_chave.numero, m_chave.modalidade};
    cdsPAT.abre();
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
    cdsPAT.defineValor(QStringLiteral("EMPRESA"), m_chave.empresa);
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
