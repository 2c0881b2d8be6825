#pragma once

#include "platform/base/Valor.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

enum class TipoCampo { Texto, Inteiro, Decimal, Real, Data, Hora, DataHora, Logico, Memo, Binario };

/// Definição de um campo de dataset.
struct Campo
{
    QString nome;
    TipoCampo tipo = TipoCampo::Texto;
    int tamanho = 0;   // caracteres, para texto
    int escala = 0;    // casas decimais, para decimal
    bool obrigatorio = false;
    bool charFixo = false; // CHAR(n): o valor tem sempre n caracteres
    QString rotulo;        // título de coluna nas grades (vazio: o nome)
    bool visivel = true;
    QString tabelaOrigem;  // tabela de onde a coluna vem (vazio: expressão ou sem origem)
    QString campoOrigem;   // nome da coluna na tabela de origem
    int bytes = 0;         // inteiro ou decimal da base: 2, 4 ou 8 bytes (0: sem limite conhecido)
    QString seVazio;       // o que fazer quando o campo obrigatório falta e a janela não deixa preenchê-lo
};

/// Situação do dataset: navegando, editando o registro atual ou inserindo um registro novo.
enum class EstadoDataset { Navegacao, Edicao, Insercao };

/// Tipo de uma alteração pendente.
enum class TipoAlteracao { Insercao, Modificacao, Exclusao };

/// Uma alteração pendente do registro de alterações: os valores atuais e os originais (como lidos).
struct Alteracao
{
    quint64 id = 0;
    TipoAlteracao tipo = TipoAlteracao::Modificacao;
    std::vector<Valor> valores;  // vazio numa exclusão
    std::vector<Valor> originais; // vazio numa inserção
};

class Dataset;
/// Cálculo de um campo calculado para uma linha.
using CalculoCampo = std::function<Valor(const Dataset& dataset, int linha)>;

/// Erro de uso de um dataset (campo inexistente, cursor fora dos registros).
class ErroDataset : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// A posição do campo de nome dado (sem distinção de caixa) entre `campos`; lança ErroDataset quando não
/// há, como Dataset::exigeCampo.
int exigeCampo(const std::vector<Campo>& campos, const QString& nome);

/// Opções de Dataset::localiza.
struct OpcoesLocaliza
{
    bool semCaixa = false;
    bool parcial = false; // o início do texto basta
};

/// Tabela em memória com campos tipados e cursor, no lugar dos datasets cliente da plataforma.
class Dataset
{
public:
    Dataset() = default;
    Dataset(std::vector<Campo> campos) { defineCampos(std::move(campos)); }

    // Estrutura
    const std::vector<Campo>& campos() const { return m_campos; }
    void defineCampos(std::vector<Campo> campos);
    /// Índice do campo pelo nome sem distinção de caixa, ou -1.
    int indiceCampo(const QString& nome) const;
    /// Índice do campo; lança ErroDataset("Field 'X' not found") quando não existe.
    int exigeCampo(const QString& nome) const;

    /// Definição de um campo para a janela ajustar (tamanho, título, visibilidade).
    Campo& definicao(const QString& nome) { return m_campos[static_cast<std::size_t>(exigeCampo(nome))]; }

    /// Acrescenta um campo calculado (o valor vem do cálculo a cada leitura).
    void adicionaCalculado(Campo campo, CalculoCampo calculo);
    /// Verdadeiro quando o campo é calculado.
    bool calculado(int coluna) const;

    // Linhas
    /// Acrescenta uma linha como lida (fora do registro de alterações).
    void adicionaLinha(std::vector<Valor> valores);
    /// Troca o valor de um campo no registro atual, pondo-o em edição quando navegando. O texto fica na
    /// forma composta do Unicode (NFC); um texto maior que o campo é cortado no tamanho do campo; um
    /// texto vazio vira nulo.
    void defineValor(const QString& nome, const Valor& valor);
    /// Exclui o registro atual (registrada como alteração); o cursor fica no seguinte (ou no novo último).
    void exclui();
    /// Esvazia o dataset, registro de alterações incluído.
    void limpa();

    // Edição
    EstadoDataset estado() const { return m_estado; }
    bool editando() const { return m_estado != EstadoDataset::Navegacao; }
    /// Põe o registro atual em edição (nada quando já está).
    void edita();
    /// Insere um registro vazio antes do atual (acrescenta() no fim) e o põe em inserção. Falso, sem
    /// efeito, quando o dataset recusa registros novos.
    bool insere();
    bool acrescenta();
    /// Grava o registro em edição no dataset (confere os obrigatórios; um erro mantém a edição).
    void posta();
    /// Desfaz a edição ou a inserção em curso.
    void cancela();
    /// Inserção em curso em que nenhum campo foi preenchido (a linha nova que o usuário deixou como veio).
    bool insercaoVazia() const;
    /// Grava o registro em edição, mas descarta a inserção vazia em vez de gravá-la.
    void postaOuDescarta();
    /// Recusa registros novos ou exclusões (janelas que só alteram).
    void recusaInsercao(bool recusa) { m_recusaInsercao = recusa; }
    void recusaExclusao(bool recusa) { m_recusaExclusao = recusa; }
    bool insercaoRecusada() const { return m_recusaInsercao; }
    bool exclusaoRecusada() const { return m_recusaExclusao; }

    // Registro de alterações
    /// Alterações pendentes (inseridas, modificadas e excluídas), o registro em edição excluído.
    int pendentes() const;
    std::vector<Alteracao> alteracoes() const;
    /// Desfaz todas as alterações pendentes (e a edição em curso).
    void descartaAlteracoes();
    /// Desfaz uma alteração: o registro volta aos valores originais (a inserção some, a exclusão volta).
    void desfazAlteracao(quint64 id);
    /// Marca uma alteração como aceita pela base; ela só sai do registro com confirmaAplicadas().
    void marcaAplicada(quint64 id);
    /// Depois do commit: as alterações aceitas saem do registro.
    void confirmaAplicadas();
    /// Depois de um rollback: as alterações aceitas voltam a ser só pendentes.
    void desmarcaAplicadas();
    int quantidade() const { return static_cast<int>(m_linhas.size()); }
    bool vazio() const { return m_linhas.empty(); }
    const Valor& valor(int linha, int coluna) const;

    // Cursor (registro atual começa em 0; fim() depois do último)
    void primeiro();
    void ultimo();
    void proximo();
    void anterior();
    bool fim() const { return m_fim || m_linhas.empty(); }
    bool inicio() const { return m_inicio || m_linhas.empty(); }
    /// Número do registro atual, de 1 em diante; 0 quando vazio.
    int registro() const { return m_linhas.empty() ? 0 : m_atual + 1; }
    void vaiPara(int registro);

    /// Valor do campo no registro atual; vazio (nulo) quando não há registro.
    const Valor& campo(const QString& nome) const;
    QString texto(const QString& nome) const { return campo(nome).texto(); }

    /// Ordena as linhas pelo campo (ordem estável; nulos primeiro) e vai ao primeiro registro.
    void ordena(const QString& nome, bool descendente = false);
    /// Campo da última ordenação, ou vazio.
    const QString& campoOrdem() const { return m_campoOrdem; }
    bool ordemDescendente() const { return m_ordemDescendente; }

    /// Confere os campos obrigatórios do registro atual: um nulo ou texto vazio lança
    /// ErroDataset("Field 'X' must have a value"), no texto da plataforma, que o tradutor de erros reconhece;
    /// X é o título do campo (`rotulo`) ou, sem ele, o nome. O `seVazio` do campo vem na linha seguinte.
    void verificaObrigatorios() const;

    /// Posiciona no primeiro registro cujos campos têm os valores dados; falso mantém o cursor.
    bool localiza(const QStringList& nomes, const std::vector<Valor>& valores, OpcoesLocaliza opcoes = {});

    /// Um texto igual ao da linha anterior na mesma coluna passa a repartir o buffer dela: as linhas de
    /// um relatório grande, ordenadas, repetem os mesmos nomes linha após linha.
    void repartaTextosRepetidos();

private:
    enum class Situacao { Original, Inserida, Modificada };
    struct Linha
    {
        std::vector<Valor> valores;
        std::vector<Valor> originais; // na modificada: os valores como lidos
        Situacao situacao = Situacao::Original;
        quint64 id = 0;
        bool aplicada = false;
    };
    struct Excluida
    {
        quint64 id = 0;
        std::vector<Valor> originais;
        bool aplicada = false;
        int posicao = 0;
    };
    /// Grava o registro em edição antes de mover o cursor.
    void postaSeEditando();
    Valor ajusta(int coluna, const Valor& valor) const;
    bool insereEm(int posicao);

    std::vector<Campo> m_campos;
    std::map<QString, int> m_indice; // nome em maiúsculas -> campo (o primeiro, em nomes repetidos)
    std::vector<CalculoCampo> m_calculos; // um por campo; vazio para campo de dados
    mutable Valor m_calculado;
    QString m_campoOrdem;
    bool m_ordemDescendente = false;
    std::vector<Linha> m_linhas;
    std::vector<Excluida> m_excluidas;
    EstadoDataset m_estado = EstadoDataset::Navegacao;
    std::vector<Valor> m_copia; // valores do registro antes da edição
    bool m_recusaInsercao = false;
    bool m_recusaExclusao = false;
    quint64 m_proximoId = 1;
    int m_atual = 0;
    bool m_fim = false;
    bool m_inicio = true;
};
