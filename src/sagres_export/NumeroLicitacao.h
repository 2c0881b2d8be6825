#pragma once

#include <QString>

/// Número da licitação nos arquivos do SAGRES: os nove caracteres de número e ano do processo
/// ("12/13" vira "000122013"). O ano de um número com barra fica guardado e completa os números sem
/// barra que vêm depois, na ordem em que as linhas são lidas. Um objeto por sequência de linhas (um
/// arquivo, ou os arquivos que compartilham o ano).
class NumeroLicitacao
{
public:
    /// O número (antes de virar campo de nove caracteres) do texto do processo, como está na base.
    QString numero(const QString& NUMLIC);
    /// O ano guardado para os números sem barra (vazio até o primeiro número com barra).
    const QString& anoGuardado() const { return m_ano; }

private:
    QString m_ano;
};

/// Código da modalidade da licitação a partir do texto livre da contabilidade (LICIT): a primeira
/// palavra achada, nesta ordem e com distinção de caixa, decide; nenhuma delas dá "09".
QString CodigoModalidadeLicitacao(const QString& LICIT);
