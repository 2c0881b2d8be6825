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

    /// Acrescenta um campo calculado (o valor vem do cálculo a cada leitura).
    void adicionaCalculado(Campo campo, CalculoCampo calculo);
    /// Verdadeiro quando o campo é calculado.
    bool calculado(int coluna) const;

    // Linhas
    void adicionaLinha(std::vector<Valor> valores);
    /// Troca o valor de um campo no registro atual.
    void defineValor(const QString& nome, const Valor& valor);
    /// Exclui o registro atual; o cursor fica no seguinte (ou no novo último).
    void exclui();
    void limpa();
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
    /// ErroDataset("Field 'X' must have a value"), no texto da plataforma, que o tradutor de erros reconhece.
    void verificaObrigatorios() const;

    /// Posiciona no primeiro registro cujos campos têm os valores dados; falso mantém o cursor.
    bool localiza(const QStringList& nomes, const std::vector<Valor>& valores, OpcoesLocaliza opcoes = {});

private:
    std::vector<Campo> m_campos;
    std::map<QString, int> m_indice; // nome em maiúsculas -> campo (o primeiro, em nomes repetidos)
    std::vector<CalculoCampo> m_calculos; // um por campo; vazio para campo de dados
    mutable Valor m_calculado;
    QString m_campoOrdem;
    bool m_ordemDescendente = false;
    std::vector<std::vector<Valor>> m_linhas;
    int m_atual = 0;
    bool m_fim = false;
    bool m_inicio = true;
};
