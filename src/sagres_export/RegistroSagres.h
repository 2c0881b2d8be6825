#pragma once

#include "platform/base/Valor.h"
#include "sagres_export/CampoSagres.h"

#include <QByteArray>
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
    /// O mesmo com as colunas já resolvidas (colunasDe, uma vez por consulta).
    RegistroSagres& defineDaLinha(const Dataset& dados, std::span<const int> colunas);
    /// A coluna do dataset de cada campo do leiaute, na ordem do leiaute (-1: fixo ou não é coluna).
    static std::vector<int> colunasDe(std::span<const CampoSagres> leiaute, const Dataset& dados);
    /// Todos os campos voltam a não ter valor (o registro serve à linha seguinte).
    void limpa();

    /// A linha formada, sem o fim de linha. Lança std::logic_error quando falta o valor de um campo e
    /// std::invalid_argument quando o texto de um valor (V) não é número.
    QString linha() const;

    /// Bytes da linha num arquivo: largura() + 2 (o CR LF).
    int tamanhoBytes() const { return m_largura + 2; }
    /// Grava em `destino` (tamanhoBytes() bytes) a linha já em Windows-1252, seguida de CR LF, numa só
    /// passagem por campo: limpeza, acentos, maiúsculas e forma de código por tabela de 256 bytes; o que
    /// o Windows-1252 não tem vira "?" e CR e LF dentro da linha viram brancos. Os mesmos bytes que
    /// ArquivoSagres::bytes(linha()). Lança como linha().
    void escreveBytes(char* destino) const;
    QByteArray bytes() const;

    /// O texto de um campo pelo seu tipo e largura. Um valor nulo vale texto vazio, zero ou data vazia.
    static QString formaCampo(const CampoSagres& campo, const Valor& valor);

private:
    std::span<const CampoSagres> m_leiaute;
    std::vector<std::optional<Valor>> m_valores;
    int m_largura = 0;
};
