#pragma once

#include "platform/dataset/Dataset.h"
#include "platform/db/ConsultaSql.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QStringList>

#include <functional>
#include <optional>

/// Modelo de tabela do Qt sobre um Dataset: uma coluna por campo visível, datas "dd/mm/aaaa" e valores
/// decimais no formato brasileiro. Só leitura até a janela dizer quais campos se editam; a edição vai
/// ao dataset (o registro é postado quando o cursor muda de linha ou quando a janela grava).
class DatasetModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    /// Papel com a cor da célula quando selecionada (a grade a usa no lugar do realce).
    static constexpr int PapelCorSelecao = Qt::UserRole + 1;

    using RegraCor = std::function<std::optional<QColor>(int linha, const QString& campo)>;

    explicit DatasetModel(Dataset& dataset, QObject* parent = nullptr);
    /// Sobre uma consulta, que pode estar fechada.
    explicit DatasetModel(db::ConsultaSql& consulta, QObject* parent = nullptr);

    /// Relê a estrutura e as linhas do dataset (depois de abrir, ordenar ou alterar).
    void recarrega();
    Dataset& dataset() const { return m_dataset; }
    /// Falso só para uma consulta fechada.
    bool aberto() const { return !m_consulta || m_consulta->ativo(); }
    /// Colunas mostradas, na ordem dada (vazio: os campos visíveis na ordem do dataset).
    void defineColunas(const QStringList& campos);
    /// Títulos das colunas, na ordem das colunas (os que faltam: o título do campo, o `rotulo` da sua
    /// definição; ele continua valendo depois que o dataset é reaberto com definições novas).
    void defineTitulos(const QStringList& titulos) { m_titulos = titulos; }
    /// Campo do dataset mostrado na coluna.
    int campoDaColuna(int coluna) const;
    /// Coluna que mostra o campo, ou -1.
    int colunaDoCampo(const QString& nome) const;
    QString nomeDaColuna(int coluna) const;

    // Edição, por janela
    void defineEditaveis(const QStringList& campos) { m_editaveis = campos; }
    /// Caixa de marcação: marcada = 'S', desmarcada = 'N'.
    void defineMarcacao(const QString& campo) { m_marcacoes << campo; }
    /// Máscara de entrada (a de QLineEdit::setInputMask).
    void defineMascara(const QString& campo, const QString& mascara) { m_mascaras.insert(campo.toUpper(), mascara); }
    /// Lista fixa de itens; um valor gravado fora dela continua aparecendo.
    void defineItens(const QString& campo, const QStringList& itens) { m_itens.insert(campo.toUpper(), itens); }
    /// Valor mostrado como moeda ("R$ 1.234,56").
    void defineMoeda(const QString& campo) { m_moedas << campo; }
    /// Valor que vai a um campo de valor do Tribunal: sem sinal, com no máximo `algarismos` antes da
    /// vírgula (13 num V(16)) e duas casas; o texto da célula que passa disso é recusado com aviso quando
    /// a célula é gravada, e o registro fica como estava.
    void defineAlgarismos(const QString& campo, int algarismos)
    {
        m_algarismos.insert(campo.toUpper(), algarismos);
    }
    int algarismos(int coluna) const { return m_algarismos.value(nomeDaColuna(coluna).toUpper()); }
    /// Número inteiro que é um código, não uma quantidade: só algarismos, sem sinal; o texto com outro
    /// caractere é recusado com aviso quando a célula é gravada, e o registro fica como estava.
    void defineCodigo(const QString& campo) { m_codigos << campo; }
    bool codigo(int coluna) const;
    bool editavel(int coluna) const;
    bool marcacao(int coluna) const;
    QString mascara(int coluna) const;
    QStringList itens(int coluna) const;
    /// Tamanho máximo do texto digitado (o do campo), 0 sem limite.
    int tamanho(int coluna) const;

    // Cores
    /// Fundo das linhas alternado pelo número do registro (ímpar, par), texto preto.
    void defineCoresAlternadas(const QColor& impar, const QColor& par);
    /// Fundo próprio de uma célula (sem cor: o alternado).
    void defineRegraCor(RegraCor regra) { m_regraCor = std::move(regra); }
    /// Cor da célula selecionada (sem cor: a da grade).
    void defineRegraCorSelecao(RegraCor regra) { m_regraSelecao = std::move(regra); }

    /// Põe o cursor do dataset na linha, postando o registro em edição (a linha nova em que nada foi
    /// preenchido sai); um erro do dataset sai pelo sinal erroEdicao e o cursor fica onde estava.
    bool vaiPara(int linha);
    /// Registro novo no fim (a linha nova ainda vazia, se houver, serve), ou exclusão da linha; falso
    /// quando o dataset os recusa.
    bool acrescentaLinha();
    bool excluiLinha(int linha);
    /// Avisa a grade de que as linhas mudaram (depois de alterar o dataset por código).
    void atualizaLinhas();
    /// Um texto digitado foi recusado e o seu aviso ainda não apareceu: quem ia gravar não grava.
    bool recusaPendente() const { return m_recusasPendentes > 0; }
    /// Os avisos de textos recusados que ainda vão aparecer caem (a janela da grade descartou o que foi
    /// digitado), sem a volta à célula.
    void descartaAvisos() { ++m_geracaoAvisos; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    /// Erro do dataset numa edição (campo obrigatório, registro que não pode ser postado); chega depois
    /// que o editor fechou.
    void erroEdicao(const QString& mensagem);
    /// Texto digitado que o campo não aceita (data incompleta ou inexistente, número inválido, caractere
    /// que a base não guarda): nada foi gravado e o aviso, em português e com o título da coluna, já foi
    /// mostrado; chega depois que o editor fechou.
    void valorRecusado(int linha, int coluna, const QString& texto);

private:
    void avisaErro(const QString& mensagem);
    const Campo* campo(int coluna) const;

    Dataset& m_dataset;
    const db::ConsultaSql* m_consulta = nullptr;
    std::vector<int> m_colunas;
    QStringList m_ordemColunas;
    QStringList m_titulos;
    /// O último `rotulo` visto de cada campo (pelo nome em maiúsculas): reabrir uma consulta, como depois
    /// de gravar, traz definições novas, sem os títulos que a janela deu.
    QHash<QString, QString> m_rotulos;
    QStringList m_editaveis;
    QStringList m_marcacoes;
    QStringList m_moedas;
    QStringList m_codigos;
    QHash<QString, QString> m_mascaras;
    QHash<QString, QStringList> m_itens;
    QHash<QString, int> m_algarismos;
    int m_recusasPendentes = 0;
    quint64 m_geracaoAvisos = 0;
    std::optional<QColor> m_corImpar, m_corPar;
    RegraCor m_regraCor;
    RegraCor m_regraSelecao;
};
