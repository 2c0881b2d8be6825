#pragma once

#include "platform/base/Valor.h"
#include "platform/db/ConsultaSql.h"

#include <QString>

#include <vector>

class Tdm;

/// As unidades orçamentárias do exercício: as das fichas de despesa orçamentária, as do exercício
/// anterior dos empenhos e as do exercício anterior dos empenhos ainda a pagar em 1º de janeiro, sem
/// repetições e na ordem da primeira coluna (`PODER`), com `CODLO` e `NOME`. Atende à pesquisa de
/// unidades e à cópia do ordenador para todas as unidades.
class PesquisaUnidadeOrc
{
public:
    /// As opções da pesquisa: "&1- Código", "&2- Começa com", "&3- Contém".
    enum class Opcao { Codigo, ComecaCom, Contem };

    /// Maior texto de pesquisa que a janela aceita.
    static constexpr int kTamanhoTexto = 200;

    /// O comando das unidades do exercício com a condição da opção em cada uma das três seleções, e os
    /// seus parâmetros em `parametros`. Texto vazio (depois de aparado): sem condição. O código e os
    /// termos dos nomes vão como parâmetros; a data de `CALCULA_APAGAR` é 1º de janeiro do ano.
    static QString comando(Opcao opcao, const QString& texto, const QString& ano, std::vector<Valor>& parametros);

    /// Abre a consulta com as unidades do exercício (o ano lido de novo no cadastro da entidade).
    static void carrega(Tdm& modulo, db::ConsultaSql& consulta, Opcao opcao, const QString& texto);
};
