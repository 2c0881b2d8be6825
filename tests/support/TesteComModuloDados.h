#pragma once

#include "core/BaseDados.h"

#include "AmbienteTeste.h"

#include <gtest/gtest.h>

/// Teste com uma instalação (base de demonstração ou modelo, com ou sem as tabelas do tribunal) e o
/// módulo de dados criado nela; o módulo e o exercício da exportação somem ao fim do teste.
class TesteComModuloDados : public ::testing::Test
{
protected:
    explicit TesteComModuloDados(bool demonstracao = true, bool tabelasTce = false)
        : m_demonstracao(demonstracao), m_tabelasTce(tabelasTce)
    {
    }

    void SetUp() override
    {
        amb.instalaCompleto(m_demonstracao);
        if (m_tabelasTce)
            amb.copiaTabelasTce();
        Tdm::cria();
    }

    void TearDown() override
    {
        delete dm;
        dm = nullptr;
        ExercicioSAGRES.clear();
    }

    AmbienteTeste amb;

private:
    bool m_demonstracao;
    bool m_tabelasTce;
};
