#include "sagres_export/QuadroGerador.h"

#include "platform/db/Conexao.h"
#include "sagres_export/GeradorArquivo.h"
#include "sagres_export/IVisaoExportacao.h"
#include "sagres_export/LogErros.h"
#include "sagres_export/RegistroSagres.h"

#include <algorithm>

namespace {

// A janela de espera fica na tela só enquanto a consulta abre, também quando ela falha.
class Aguarde
{
public:
    Aguarde(IVisaoExportacao& visao, bool mostra) : m_visao(visao), m_mostra(mostra)
    {
        if (m_mostra)
            m_visao.mostraAguarde(true);
    }
    ~Aguarde()
    {
        if (m_mostra)
            m_visao.mostraAguarde(false);
    }
    Aguarde(const Aguarde&) = delete;
    Aguarde& operator=(const Aguarde&) = delete;

private:
    IVisaoExportacao& m_visao;
    bool m_mostra;
};

} // namespace

QuadroGerador::QuadroGerador(ContextoExecucao& contexto, const DescritorArquivo& descritor)
    : m_contexto(contexto), m_descritor(descritor),
      m_legenda(contexto.nomes().legenda(QString::fromLatin1(descritor.arquivo)))
{
    m_contexto.m_status.ESCREVE_ESTATUS(m_contexto.entrada().caminho, m_legenda,
                                        EstadoStatus::SendoPreenchido);
    m_arquivo.emplace(m_contexto.nomes().caminho(QString::fromLatin1(descritor.arquivo)));
    m_contexto.m_visao.mostraTitulo(QString::fromUtf16(descritor.titulo));
    m_contexto.m_visao.processaEventos();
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
    m_estado = EstadoStatus::NenhumaInformacao;
}

Dataset QuadroGerador::consulta(const ConsultaSql& consulta)
{
    Dataset linhas;
    {
        const Aguarde aguarde(m_contexto.m_visao, m_descritor.aguarde);
        linhas = m_contexto.conexao().consulta(consulta.sql, consulta.valores);
    }
    if (linhas.vazio()) {
        m_estado = EstadoStatus::NenhumaInformacao;
        return linhas;
    }
    m_contexto.m_arquivoExportar = true;
    m_posicao = 0;
    m_maximo = linhas.quantidade();
    m_contexto.m_visao.progressoArquivo(m_posicao, m_maximo);
    return linhas;
}

void QuadroGerador::achado(const QString& id, const QString& erro, const QString& solucao)
{
    m_contexto.m_log.ESCREVE_ERRO(m_descritor.seq, QString::fromUtf16(m_descritor.tipo), id, erro, solucao);
    m_estado = EstadoStatus::DadosIncorretos;
}

void QuadroGerador::escreve(const RegistroSagres& registro)
{
    m_arquivo->escreve(registro);
}

void QuadroGerador::avanca()
{
    ++m_posicao;
    m_contexto.m_visao.progressoArquivo(m_posicao, std::max(m_maximo, m_posicao));
}

void QuadroGerador::conclui()
{
    m_contexto.arquivoConcluido();
    m_concluido = true;
    m_arquivo->fecha();
    // As linhas são os registros que o arquivo gravou (um CR LF por registro): o arquivo não é relido.
    m_contexto.m_status.ESCREVE_ESTATUS(m_contexto.entrada().caminho, m_legenda, m_estado, m_arquivo->linhas());
    m_contexto.m_visao.processaEventos();
    m_contexto.verificaCancelamento();
}
