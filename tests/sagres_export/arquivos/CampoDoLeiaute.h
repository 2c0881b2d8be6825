#pragma once
// O texto de um campo de leiaute formado com um valor: as regras dos arquivos de licitações, contratos e
// fornecedores conferem campo a campo o que o registro escreveria.

#include "sagres_export/CampoSagres.h"
#include "sagres_export/RegistroSagres.h"

#include <gtest/gtest.h>

#include <span>
#include <string_view>

/// O texto do campo de nome `nome` do leiaute, formado com o valor dado.
inline QString campo(std::span<const CampoSagres> leiaute, std::string_view nome, const Valor& valor)
{
    for (const CampoSagres& c : leiaute) {
        if (c.nome == nome)
            return RegistroSagres::formaCampo(c, valor);
    }
    ADD_FAILURE() << "campo sem leiaute: " << nome;
    return {};
}
