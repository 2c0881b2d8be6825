#include "sagres_export/arquivos/Licitacao.h"

#include "core/Caminhos.h"
#include "sagres_export/FuncoesTce.h"
#include "sagres_export/GeradorArquivo.h"
#include "sagres_export/NumeroLicitacao.h"

namespace {

/// Participantes.txt: a licitação e o CPF ou CNPJ do participante.
constexpr CampoSagres kParticipantes[] = {
    sagres::zeros(),
    sagres::ABruto("NUMERO_LICITACAO", 9),
    sagres::ABruto("MODALIDADE_LICITACAO", 2),
    sagres::N("DOCUMENTO", 14),
    sagres::zeros(),
};
static_assert(sagres::valido(kParticipantes) && sagres::largura(kParticipantes) == 37);

/// Propostas.txt: a licitação, o participante, 29 zeros, o valor e a situação.
constexpr CampoSagres kPropostas[] = {
    sagres::zeros(),
    sagres::ABruto("NUMERO_LICITACAO", 9),
    sagres::ABruto("MODALIDADE_LICITACAO", 2),
    sagres::N("DOCUMENTO", 14),
    sagres::fixo("00000000000000000000000000000"),
    sagres::V("VALOR"),
    sagres::ABruto("SITUACAO", 1),
    sagres::zeros(),
};
static_assert(sagres::valido(kPropostas) && sagres::largura(kPropostas) == 83);

/// O que os três arquivos de uma execução compartilham.
struct OrigemLicitacoes
{
    bool cadastro = false;  ///< as tabelas VEZOV_* do módulo
    NumeroLicitacao numero; ///< o número das licitações da contabilidade, com o ano guardado
};

/// Um dos três arquivos: o comando de cada origem e a licitação da linha pela origem.
class ArquivoLicitacoes : public GeradorArquivo
{
public:
    ArquivoLicitacoes(const DescritorArquivo& descritor, OrigemLicitacoes& origem,
                      const ComandoEntidade& doCadastro, QString daContabilidade)
        : GeradorArquivo(descritor), m_origem(origem), m_doCadastro(doCadastro),
          m_daContabilidade(std::move(daContabilidade))
    {}

protected:
    // Só o cadastro do módulo tem a condição de entidade; as datas vão ligadas.
    ConsultaSql consulta(QuadroGerador& q) override
    {
        const ContextoExecucao& c = q.contexto();
        if (m_origem.cadastro)
            return m_doCadastro.consulta(c.entidade(), {c.inicio(), c.fim()});
        return {m_daContabilidade, {c.inicio(), c.fim()}};
    }

    void linha(LinhaGerador& l) override
    {
        if (m_origem.cadastro) {
            l.define("NUMERO_LICITACAO", NumeroLicitacaoCadastro(l.texto("NUMERO")))
                .define("MODALIDADE_LICITACAO", ModalidadeLicitacaoCadastro(l.texto("MODALIDADE")));
            linhaDoCadastro(l);
        } else {
            l.define("NUMERO_LICITACAO", m_origem.numero.numero(l.texto("NUMLIC")))
                .define("MODALIDADE_LICITACAO", CodigoModalidadeLicitacao(l.texto("LICIT")));
            linhaDaContabilidade(l);
        }
    }

    /// Os demais campos de cada origem.
    virtual void linhaDoCadastro(LinhaGerador&) {}
    virtual void linhaDaContabilidade(LinhaGerador&) {}

private:
    OrigemLicitacoes& m_origem;
    const ComandoEntidade& m_doCadastro;
    QString m_daContabilidade;
};

class Licitacoes : public ArquivoLicitacoes
{
public:
    explicit Licitacoes(OrigemLicitacoes& origem)
        : ArquivoLicitacoes(
              {.arquivo = "Licitacao.txt", .titulo = u"39. LICITACAO ", .leiaute = leiaute::kLicitacao},
              origem, sql::kLicitacaoCadastro, sql::kLicitacaoContabilidade.texto())
    {}

protected:
    void linhaDoCadastro(LinhaGerador& l) override
    {
        l.define("DATA_HOMOLOGACAO", l.campo("DATAHOMO"))
            .define("PROPOSTAS", l.campo("PROPOSTA"))
            .define("TIPO_OBJETO", l.texto("TIPO").left(1));
    }
    void linhaDaContabilidade(LinhaGerador& l) override
    {
        l.define("DATA_HOMOLOGACAO", l.campo("DTHOM"))
            .define("TIPO_OBJETO", TipoObjetoLicitacao(l.texto("LICIT")))
            .define("DESCRICAO", l.campo("DISCR"));
    }
};

class Participantes : public ArquivoLicitacoes
{
public:
    explicit Participantes(OrigemLicitacoes& origem)
        : ArquivoLicitacoes(
              {.arquivo = "Participantes.txt", .titulo = u"40. PARTICIPANTES", .leiaute = kParticipantes},
              origem, sql::kParticipantesCadastro, sql::kParticipantesContabilidade.texto())
    {}

protected:
    // O participante sem credor em DESFOR fica com o documento em zeros.
    void linhaDaContabilidade(LinhaGerador& l) override { l.define("DOCUMENTO", l.campo("INSMF")); }
};

class Propostas : public ArquivoLicitacoes
{
public:
    explicit Propostas(OrigemLicitacoes& origem)
        : ArquivoLicitacoes({.arquivo = "Propostas.txt", .titulo = u"41. PROPOSTAS", .leiaute = kPropostas},
                            origem, sql::kPropostasCadastro, sql::kPropostasContabilidade.texto())
    {}

protected:
    // A proposta sem valor sai com zero (o campo de valor trata o nulo como zero).
    void linhaDoCadastro(LinhaGerador& l) override { l.define("SITUACAO", l.texto("SITUACAO").left(1)); }
    void linhaDaContabilidade(LinhaGerador& l) override
    {
        l.define("DOCUMENTO", l.campo("INSMF"))
            .define("VALOR", l.campo("VAUN1"))
            .define("SITUACAO", QStringLiteral("0"));
    }
};

} // namespace

QString Licitacao::arquivo() const
{
    return QStringLiteral("Licitacao.txt");
}

// A origem é lida uma vez; os três arquivos rodam em sequência e um cancelamento pedido durante um deles
// vale quando ele fecha, antes que o seguinte seja criado.
void Licitacao::executa(ContextoExecucao& contexto)
{
    OrigemLicitacoes origem;
    origem.cadastro =
        LicitacoesDoCadastro(TcepbParam().le(QStringLiteral("PCEPB"), QStringLiteral("LICITACAO")));
    Licitacoes(origem).executa(contexto);
    Participantes(origem).executa(contexto);
    Propostas(origem).executa(contexto);
}

bool LicitacoesDoCadastro(const QString& LICITACAO)
{
    return LICITACAO.trimmed() == u"1";
}

QString NumeroLicitacaoCadastro(const QString& NUMERO)
{
    return SoNumeros(NUMERO);
}

QString ModalidadeLicitacaoCadastro(const QString& MODALIDADE)
{
    return MODALIDADE.left(2);
}

QString TipoObjetoLicitacao(const QString& LICIT)
{
    return LICIT.contains(u"Obra") ? QStringLiteral("0") : QStringLiteral("1");
}
