#pragma once

#include "platform/dataset/Dataset.h"
#include "platform/db/ConsultaSql.h"
#include "mapping/RelacionamentoTabelas.h"

#include <QString>

#include <functional>
#include <optional>

/// Lógica da janela de relacionamento das categorias econômicas (`TFrmRelacionarCATEC`): cada categoria
/// que os empenhos usam (`DESPES.CATEC` ou `CATEC_ANT`) recebe o subelemento do tribunal em
/// `TABCATEC.COD_TCE` (os dez primeiros caracteres da categoria e o SUB escolhido).
class RelacionamentoCatec
{
public:
    /// Pedido ao seletor de subelementos (`TFListaCATEC`).
    struct PedidoSubelemento
    {
        QString elemento, desdobro, status;
    };
    /// Resposta: o SUB e a DESCRICAO da linha escolhida, quando voltou com 1 e a lista não estava vazia.
    struct Subelemento
    {
        QString sub, descricao;
    };
    using Seletor = std::function<std::optional<Subelemento>(const PedidoSubelemento&)>;

    explicit RelacionamentoCatec(db::Conexao& conexao);

    db::ConsultaSql cdsCATEC;
    Dataset cdsXML_TCE;

    /// Abertura: carrega a tabela do tribunal quando existe e reabre a lista.
    void mostra();
    /// F2 ou duplo clique: escolhe o subelemento da categoria atual.
    void escolheSubelemento(const Seletor& seletor);
    /// Depois de digitado o código da linha atual: avisa quando o subelemento não está na tabela.
    void codigoDigitado();
    /// "Limpara Categoria TCE": a categoria atual fica sem código (em edição, sem postar).
    void limpaCodigo();
    /// "&Salvar": nos pares ELEMENTO e DESDOBRO com alguma categoria alterada, o código da última
    /// categoria do par na lista vai a todas as categorias do par, numa transação. Uma categoria listada
    /// que outro usuário mudou desde a leitura recusa a gravação inteira; as edições ficam pendentes.
    /// Verdadeiro quando gravou.
    bool salva();

    /// Verdadeiro quando o valor não é código: vazio, ou só os pontos e brancos da máscara.
    static bool semCodigo(const QString& codigo);
    /// Descrição do subelemento do código para o elemento, ou vazio.
    QString descricao(const QString& elemento, const QString& codigo) const;

    std::optional<CorRgb> corCelula(int linha, const QString& campo) const;
    CorRgb corSelecao(int linha, const QString& campo) const;

private:
    void carregaTabela();
    void abreLista();
    int linhaDaTabela(const QString& elemento, const QString& codigo) const;
    bool codigoRuim(int linha) const;

    db::Conexao& m_conexao;
    bool m_tabelaExiste = false;
};

namespace msgcatec {
inline const QString kMascara = QStringLiteral("9.9.99.99.99; ");
inline const QString kAtencao = QStringLiteral("Atenção");
inline const QString kNaoEncontrada = QStringLiteral("Categorias Econômicas não encontrada na tabela do VOR-ER!");
inline const QString kAlterados = QStringLiteral("Arquivos alterados com sucesso!");
inline const QString kTituloSeletor = QStringLiteral(" Relação de Categorias Econômicas");
} // namespace msgcatec
