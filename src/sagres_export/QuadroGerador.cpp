#include "sagres_export/QuadroGerador.h"

#include "core/BaseDados.h"
#include "sagres_export/ExportacaoSagres.h"
#include "sagres_export/IVisaoExportacao.h"
#include "sagres_export/ListaStatus.h"
#include "sagres_export/LogErros.h"
#include "sagres_export/RegistroSagres.h"

QuadroGerador::QuadroGerador(ExportacaoSagres& exportacao, const QString& arquivo, const QString& titulo)
    : m_exp(exportacao), m_legenda(exportacao.nomes.legenda(arquivo))
{
    m_exp.status().ESCREVE_ESTATUS(m_exp.entrada.caminho, m_legenda, QStringLiteral("2"));
    m_arquivo.emplace(m_exp.nomes.caminho(arquivo));
    m_exp.visao().mostraTitulo(titulo);
    m_exp.visao().processaEventos();
}

QuadroGerador::~QuadroGerador()
{
    if (!m_concluido && m_arquivo) {
        try {
            m_arquivo->fecha();
        } catch (...) {
            // a execução já está saindo por outro erro
        }
    }
}

void QuadroGerador::pula()
{
    m_status = QStringLiteral("3");
}

Dataset QuadroGerador::consulta(const QString& sql, const std::vector<Valor>& parametros)
{
    Dataset linhas = m_exp.dm().Conexao.consulta(sql, parametros);
    if (linhas.vazio()) {
        m_status = QStringLiteral("3");
        return linhas;
    }
    m_exp.ARQUIVOEXPORTAR = true;
    m_posicao = 0;
    m_maximo = linhas.quantidade();
    m_exp.visao().progressoArquivo(m_posicao, m_maximo);
    return linhas;
}

void QuadroGerador::erro(int seq, const QString& tipo, const QString& id, const QString& erro,
                         const QString& solucao)
{
    m_exp.log().ESCREVE_ERRO(seq, tipo, id, erro, solucao);
    m_status = QStringLiteral("0");
}

void QuadroGerador::escreve(const RegistroSagres& registro)
{
    m_arquivo->escreve(registro);
}

void QuadroGerador::escreve(const QString& linha)
{
    m_arquivo->escreve(linha);
}

void QuadroGerador::avanca()
{
    ++m_posicao;
    m_exp.visao().progressoArquivo(m_posicao, std::max(m_maximo, m_posicao));
}

void QuadroGerador::conclui()
{
    m_exp.arquivoConcluido();
    m_concluido = true;
    m_arquivo->fecha();
    m_exp.status().ESCREVE_ESTATUS(m_exp.entrada.caminho, m_legenda, m_status);
    m_exp.visao().processaEventos();
    if (m_exp.Parar)
        throw Cancelamento{};
}
