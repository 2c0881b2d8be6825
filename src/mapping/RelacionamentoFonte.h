#pragma once

#include "platform/dataset/Dataset.h"
#include "platform/db/AplicaAlteracoes.h"
#include "platform/db/ConsultaSql.h"
#include "mapping/RelacionamentoTabelas.h"

#include <QString>

#include <functional>
#include <optional>

/// Lógica da janela de relacionamento dos vínculos de aplicação (`TFrmRelacionarFonte`): cada vínculo
/// (`VINCODIGO`) recebe a fonte de recurso do tribunal (lista 01) em `VINCODIGO_TCE`.
class RelacionamentoFonte
{
public:
    using Seletor = std::function<IVisaoRelacionamento::RespostaLista(const IVisaoRelacionamento::PedidoLista&)>;

    /// A criação da janela desconecta a conexão compartilhada: o próximo comando reconecta e relê a
    /// configuração.
    explicit RelacionamentoFonte(db::Conexao& conexao);

    db::ConsultaSql cdsFonte;
    Dataset cdsXML_FONTE;

    /// Abertura: reabre `cdsFonte` e carrega a lista 01 quando o arquivo existe.
    void mostra();
    /// F2: escolhe a fonte do vínculo atual no seletor da lista "01".
    void escolheCodigo(const Seletor& seletor);
    /// "&Salvar": verdadeiro quando gravou (e mostrou o sucesso).
    bool salva();
    /// "&Voltar": descarta as edições e fecha a lista.
    void cancela();

    /// Texto do painel de situação; vazio: o painel fica como está (lista 01 ausente).
    std::optional<QString> textoStatus() const;
    std::optional<CorRgb> corCelula(int linha, const QString& campo) const;
    CorRgb corSelecao() const;
    /// Verdadeiro quando o código não vale: vazio, ou fora da lista 01 quando o arquivo existe.
    bool codigoRuim(const QString& codigo) const;

private:
    void carregaLista();

    db::Conexao& m_conexao;
    db::GravacaoTabela m_gravacao;
    bool m_listaExiste = false;
};

namespace msgfonte {
inline const QString kTituloLista = QStringLiteral("01 - Relação de Vinculos de Aplicação");
} // namespace msgfonte
