/*
 * Backs the window that links each company row of TABEMPRESA to its SAGRES code. The constructor
 * prepares a read-only query and the save target. mostra opens and labels the rows. salva writes
 * only CODAUDESP, keyed by EMPRESA, through gravaMapeamento and shows a success message.
 */
#include "mapping/SagresEntidade.h"

#include "platform/app/Mensagem.h"
#include "mapping/GravacaoMapeamento.h"

namespace {

const QString kSqlEntidade = QStringLiteral("SELECT EMPRESA, NOME, CODAUDESP FROM TABEMPRESA");

// Rows can still be edited but cannot be added or deleted, so the grid only changes codes that
// already exist.
void soLeitura(db::ConsultaSql& ds)
{
    ds.recusaInsercao(true);
    ds.recusaExclusao(true);
}

} // namespace

SagresEntidade::SagresEntidade(db::Conexao& conexao) : cdsEntidade(conexao, kSqlEntidade), m_conexao(conexao)
{
    m_conexao.desconecta();
    soLeitura(cdsEntidade);
    m_gravacao.tabela = QStringLiteral("TABEMPRESA");
    m_gravacao.chave = QStringList{QStringLiteral("EMPRESA")};
    m_gravacao.campos = QStringList{QStringLiteral("CODAUDESP")};
}

void SagresEntidade::mostra()
{
    cdsEntidade.abre();
    cdsEntidade.definicao(QStringLiteral("NOME")).obrigatorio = false;
    cdsEntidade.definicao(QStringLiteral("EMPRESA")).rotulo = QStringLiteral("Empresa");
    cdsEntidade.definicao(QStringLiteral("NOME")).rotulo = QStringLiteral("Descrição da Unidade");
    cdsEntidade.definicao(QStringLiteral("CODAUDESP")).rotulo = QStringLiteral("Código SAGRES");
    cdsEntidade.primeiro();
}

bool SagresEntidade::salva()
{
    // When gravaMapeamento fails, the method returns false and shows no success message.
    if (!gravaMapeamento(m_conexao, cdsEntidade, m_gravacao))
        return false;
    mensagem::mostra(msgsagres::kAtencao, msgsagres::kSalvo, mensagem::Icone::Informacao);
    return true;
}

