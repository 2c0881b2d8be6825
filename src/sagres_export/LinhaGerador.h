#pragma once

#include "platform/base/Valor.h"
#include "platform/dataset/Dataset.h"
#include "sagres_export/QuadroGerador.h"
#include "sagres_export/RegistroSagres.h"

#include <QString>

#include <string_view>

/// Uma linha da consulta principal no passo por linha de um gerador: as colunas da linha, o registro
/// já definido por elas, os achados e o que fazer com o registro.
class LinhaGerador
{
public:
    LinhaGerador(QuadroGerador& quadro, const Dataset& dados, RegistroSagres& registro)
        : m_quadro(quadro), m_dados(dados), m_registro(registro)
    {}

    const ContextoExecucao& contexto() const { return m_quadro.contexto(); }
    PassagemEntreGeradores& passagem() { return m_quadro.passagem(); }
    QuadroGerador& quadro() { return m_quadro; }

    /// A coluna da linha (sem distinção de caixa); nulo quando não há linha.
    const Valor& campo(const char* coluna) const { return m_dados.campo(QString::fromLatin1(coluna)); }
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
    bool m_escreve = true;
    bool m_ultima = false;
};
