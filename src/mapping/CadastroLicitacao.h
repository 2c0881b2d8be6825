#pragma once

#include "mapping/ChaveLicitacao.h"

#include "platform/base/Decimal.h"
#include "platform/db/ConsultaSql.h"

#include <QString>

#include <optional>
#include <vector>

/// Controles do cadastro da licitação que as conferências da gravação apontam.
enum class ControleLicitacao
{
    Numero,
    Modalidade,
    Tipo,
    Entidade,
    Data,
    Valor,
    Propostas,
    Descricao
};

/// O que os controles do cadastro mostram no momento de gravar.
struct TextosLicitacao
{
    QString numero; // texto do número, com a máscara ("00012/2013", "12   /2013")
    QString modalidade;
    QString tipo;
    QString entidade;
    bool dataVazia = true; // sem data, ou data incompleta
    std::optional<Decimal> valor;
    QString propostas;
    QString descricao;
};

/// Item do filtro de entidades da lista: o texto e a entidade (vazio: "TODAS").
struct ItemEntidade
{
    QString texto;
    std::optional<int> empresa;
};

/// O que a janela do cadastro mostra por conta da lógica.
class IVisaoLicitacao
{
public:
    virtual ~IVisaoLicitacao() = default;
    /// Modo de edição (`HabilitaEdicao`) ou de consulta (`DesabilitaEdicao`).
    virtual void defineModoEdicao(bool edicao) = 0;
    virtual void mostraAbaCadastro() = 0;
    virtual void focaControle(ControleLicitacao controle) = 0;
    /// `cdsLICITA` abriu, fechou ou mudou de registro.
    virtual void atualizaCadastro() = 0;
    /// `cdsVIS` foi reaberto.
    virtual void atualizaLista() = 0;
};

/// Lógica do cadastro de licitações homologadas (`TFrmLicitacao`): o registro em edição `cdsLICITA`
/// (no máximo uma linha de `VEZOV_LICIT`), a lista `cdsVIS` e o filtro de entidades.
class CadastroLicitacao
{
public:
    /// Fecha a conexão da contabilidade (a próxima consulta relê a configuração).
    CadastroLicitacao(db::Conexao& conexao, IVisaoLicitacao& visao);

    db::ConsultaSql cdsLICITA;
    db::ConsultaSql cdsVIS;
    db::ConsultaSql qrLista;

    /// Itens do filtro: "TODAS" e uma entidade por linha, na ordem dos nomes. Um erro da consulta
    /// deixa só "TODAS".
    std::vector<ItemEntidade> itensEntidade();
    /// Abertura da janela: itens do filtro, modo de consulta.
    std::vector<ItemEntidade> mostra();
    /// Escolha no filtro: as licitações da entidade (vazio: todas).
    void filtraLista(std::optional<int> empresa);
    /// Duplo clique na lista: carrega a licitação da linha atual de `cdsVIS`.
    void carregaDaLista();
    void inclui();
    void altera();
    void exclui();
    /// "&Salvar": conferências, gravação e reabertura. Verdadeiro quando gravou.
    bool salva(const TextosLicitacao& textos);
    void cancela();
    /// Entidade escolhida no seletor.
    void defineEntidade(int empresa);
    /// Chave da licitação do registro (gravada ou não), para as sub-janelas; sem registro avisa
    /// "Selecione uma licitação ..." e devolve vazio.
    std::optional<ChaveLicitacao> chaveParaSubJanela();

    bool emEdicao() const { return m_edicao; }
    /// Verdadeiro quando o registro em edição tem alterações não gravadas.
    bool temAlteracoes() const;

    /// Primeira conferência que falha, na ordem da gravação, com a sua mensagem; a de um campo vazio
    /// (kPreencha) diz numa segunda linha o título do campo na janela.
    static std::optional<std::pair<ControleLicitacao, QString>> confere(const TextosLicitacao& textos);

private:
    void modo(bool edicao);
    void abreLista();
    void abreLicitacao(const ChaveLicitacao& chave);
    bool podeDescartar();

    db::Conexao& m_conexao;
    IVisaoLicitacao& m_visao;
    bool m_edicao = false;
};

namespace msglicitacao {
inline const QString kFormatoNumero =
    QStringLiteral("O Campo Número da Licitação deve ser formatado assim: NNNNNAAAA");
inline const QString kPreencha = QStringLiteral("O Campo deve ser Preenchido !");
inline const QString kExcluir = QStringLiteral("Deseja excluir a Licitação ?");
inline const QString kAviso = QStringLiteral("Aviso");
inline const QString kSelecione = QStringLiteral("Selecione uma licitação ...");
inline const QString kDescartar = QStringLiteral("Descartar as alterações da licitação em edição?");
inline const QString kAtencao = QStringLiteral("Atenção");
inline const QString kTodas = QStringLiteral("TODAS");
} // namespace msglicitacao
