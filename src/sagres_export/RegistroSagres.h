#pragma once

#include "platform/base/Valor.h"
#include "sagres_export/CampoSagres.h"

#include <QString>

#include <optional>
#include <span>
#include <string_view>
#include <vector>

class Dataset;

/// Um registro (uma linha) de arquivo do SAGRES, formado inteiro na memória a partir do leiaute: cada
/// campo recebe o seu valor pelo nome e é cortado ou completado até a sua largura.
class RegistroSagres
{
public:
    /// O leiaute precisa viver enquanto o registro for usado (em geral é uma tabela constexpr). Lança
    /// std::logic_error quando ele não é válido (sagres::valido).
    explicit RegistroSagres(std::span<const CampoSagres> leiaute);

    /// Dá o valor a todo campo com esse nome. Lança std::logic_error quando o leiaute não tem o nome.
    RegistroSagres& define(std::string_view nome, const Valor& valor);
    /// Dá a todo campo cujo nome é coluna do dataset o valor dela no registro atual.
    RegistroSagres& defineDaLinha(const Dataset& dados);

    /// A linha formada, sem o fim de linha. Lança std::logic_error quando falta o valor de um campo e
    /// std::invalid_argument quando o texto de um valor (V) não é número.
    QString linha() const;

    /// O texto de um campo pelo seu tipo e largura. Um valor nulo vale texto vazio, zero ou data vazia.
    static QString formaCampo(const CampoSagres& campo, const Valor& valor);

private:
    std::span<const CampoSagres> m_leiaute;
    std::vector<std::optional<Valor>> m_valores;
};
