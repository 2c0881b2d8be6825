#include "sagres_export/QuadroGerador.h"

#include "mapping/TabelaTce.h"
#include "platform/db/Conexao.h"
#include "platform/files/CaminhoLocal.h"
#include "sagres_export/GeradorArquivo.h"
#include "sagres_export/IVisaoExportacao.h"
#include "sagres_export/LogErros.h"
#include "sagres_export/RegistroSagres.h"

#include <algorithm>

namespace {

const QString kReinstaleAuxiliares =
    QStringLiteral("BAIXE E INSTALE NOVAMENTE O MODULO \"TOLV - Auxiliares (Plenko)\"");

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
    : m_contexto(contexto), m_descritor(descritor), m_tipo(QString::fromUtf16(descritor.tipo)),
      m_legenda(contexto.nomes().legenda(QString::fromLatin1(descritor.arquivo)))
{
    m_contexto.m_status.ESCREVE_ESTATUS(m_contexto.entrada().caminho, m_legenda,
                                        EstadoStatus::SendoPreenchido);
    try {
        m_arquivo.emplace(m_contexto.nomes().caminho(QString::fromLatin1(descritor.arquivo)));
    } catch (...) {
        m_contexto.m_status.arquivoSemLinhas();
        throw;
    }
    m_contexto.m_visao.mostraTitulo(QString::fromUtf16(descritor.titulo));
    m_contexto.m_visao.processaEventos();
}

// Sem conclui() a execução saiu por um erro no meio do arquivo: o que foi gravado é descartado (um
// arquivo incompleto não pode ser enviado ao tribunal por engano; o de uma execução anterior, se havia,
// fica inteiro) e a linha fica em "0"; os arquivos já concluídos ficam.
QuadroGerador::~QuadroGerador()
{
    if (m_concluido || !m_arquivo)
        return;
    m_arquivo->descarta();
    try {
        m_contexto.m_status.arquivoSemLinhas();
    } catch (...) {
        // a execução já está saindo por outro erro
    }
}

void QuadroGerador::pula()
{
    m_estado = EstadoStatus::NenhumaInformacao;
}

void QuadroGerador::recusa()
{
    m_recusado = true;
    m_estado = EstadoStatus::DadosIncorretos;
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

void QuadroGerador::progressoPreparo(int posicao, int maximo)
{
    m_contexto.m_visao.progressoArquivo(posicao, std::max(maximo, posicao));
}

void QuadroGerador::aguarde(bool visivel, const QString& legenda)
{
    m_contexto.m_visao.mostraAguarde(visivel, legenda);
}

void QuadroGerador::mostraTitulo()
{
    m_contexto.m_visao.mostraTitulo(QString::fromUtf16(m_descritor.titulo));
}

void QuadroGerador::achado(const QString& id, const QString& erro, const QString& solucao)
{
    m_contexto.m_log.ESCREVE_ERRO(m_descritor.seq, m_tipo, id, erro, solucao);
    m_estado = EstadoStatus::DadosIncorretos;
}

std::optional<Dataset> QuadroGerador::tabelaTce(const QString& arquivo)
{
    if (!tabelatce::existe(arquivo))
        return std::nullopt;
    Dataset tabela;
    if (tabelatce::le(tabela, arquivo))
        return tabela;
    achado(arquivo,
           QStringLiteral("TABELA DO TRIBUNAL ILEGIVEL: ") +
               caminho::paraMensagem(tabelatce::caminho(arquivo)),
           kReinstaleAuxiliares);
    return std::nullopt;
}

void QuadroGerador::escreve(const RegistroSagres& registro)
{
    m_arquivo->escreve(registro);
}

void QuadroGerador::linhasRearranjadas(int quantidade)
{
    if (quantidade == m_maximo)
        return;
    m_maximo = quantidade;
    m_contexto.m_visao.progressoArquivo(m_posicao, m_maximo);
}

void QuadroGerador::avanca()
{
    ++m_posicao;
    m_contexto.m_visao.progressoArquivo(m_posicao, std::max(m_maximo, m_posicao));
}

void QuadroGerador::conclui()
{
    m_contexto.arquivoConcluido();
    m_arquivo->fecha();
    // As linhas são os registros que o arquivo gravou (um CR LF por registro): o arquivo não é relido.
    if (m_recusado)
        m_contexto.m_status.arquivoSemLinhas();
    else
        m_contexto.m_status.ESCREVE_ESTATUS(m_contexto.entrada().caminho, m_legenda, m_estado,
                                            m_arquivo->linhas());
    m_concluido = true;
    m_contexto.m_visao.processaEventos();
    m_contexto.verificaCancelamento();
}
