#pragma once

#include "platform/base/Valor.h"
#include "platform/dataset/Dataset.h"
#include "sagres_export/QuadroGerador.h"
#include "sagres_export/RegistroSagres.h"

#include <QString>

#include <string>
#include <string_view>
#include <vector>

/// As colunas da consulta principal que o passo por linha pede pelo nome: cada nome é procurado no
/// dataset uma vez por consulta e as linhas seguintes acham a posição guardada.
class ColunasPorNome
{
public:
    explicit ColunasPorNome(const Dataset& dados) : m_dados(dados) {}

    /// A posição da coluna; lança ErroDataset quando a consulta não a tem, como Dataset::campo.
    int indice(const char* coluna)
    {
        // Os nomes vêm de literais: o mesmo endereço basta na maioria das vezes.
        for (const Entrada& e : m_entradas) {
            if (e.literal == coluna)
                return e.indice;
        }
        for (const Entrada& e : m_entradas) {
            if (e.nome == coluna)
                return e.indice;
        }
        const int i = m_dados.exigeCampo(QString::fromLatin1(coluna));
        m_entradas.push_back({coluna, coluna, i});
        return i;
    }

private:
    struct Entrada
    {
        const char* literal;
        std::string nome;
        int indice;
    };
    const Dataset& m_dados;
    std::vector<Entrada> m_entradas;
};

/// Uma linha da consulta principal no passo por linha de um gerador: as colunas da linha, o registro
/// já definido por elas, os achados e o que fazer com o registro.
class LinhaGerador
{
public:
    LinhaGerador(QuadroGerador& quadro, const Dataset& dados, RegistroSagres& registro,
                 ColunasPorNome* colunas = nullptr)
        : m_quadro(quadro), m_dados(dados), m_registro(registro), m_colunas(colunas)
    {}

    const ContextoExecucao& contexto() const { return m_quadro.contexto(); }
    PassagemEntreGeradores& passagem() { return m_quadro.passagem(); }
    QuadroGerador& quadro() { return m_quadro; }

    /// A coluna da linha (sem distinção de caixa); nulo quando não há linha.
    const Valor& campo(const char* coluna) const
    {
        if (!m_colunas || m_dados.vazio())
            return m_dados.campo(QString::fromLatin1(coluna));
        return m_dados.valor(m_dados.registro() - 1, m_colunas->indice(coluna));
    }
    QString texto(const char* coluna) const { return campo(coluna).texto(); }
    const Dataset& dados() const { return m_dados; }

    /// Dá valor a um campo do registro (lança std::logic_error quando o leiaute não o tem).
    LinhaGerador& define(std::string_view campo, const Valor& valor)
    {
        m_registro.define(campo, valor);
        return *this;
    }
    /// Um achado com o número e o tipo do arquivo.
    void achado(const QString& id, const QString& erro, const QString& solucao)
    {
        m_quadro.achado(id, erro, solucao);
    }

    /// A linha não vira registro.
    void naoEscreve() { m_escreve = false; }
    /// As linhas seguintes não são lidas.
    void ultima() { m_ultima = true; }
    bool escreve() const { return m_escreve; }
    bool eUltima() const { return m_ultima; }

private:
    QuadroGerador& m_quadro;
    const Dataset& m_dados;
    RegistroSagres& m_registro;
    ColunasPorNome* m_colunas;
    bool m_escreve = true;
    bool m_ultima = false;
};
