#pragma once

#include "platform/ini/ArquivoIni.h"

#include <QString>

/// O tolv.ini da pasta do programa (o nome é achado sem distinção de caixa). Só é lido, nunca gravado.
ArquivoIni TolvIni();

/// O TCEPBPARAM.INI da pasta de dados do ano ("D"): as configurações do módulo.
ArquivoIni TcepbParam();

/// Pasta ou local de base para um código ("D", "TD", "B", "TB" e os demais), calculado a cada chamada
/// a partir do [TOLV] do tolv.ini. Devolve o texto no formato Windows. Lança std::runtime_error quando
/// uma pasta que precisa criar não pode ser criada ou um ano não é número.
QString RetornaCaminho(const QString& Codigo);

/// Verdadeiro quando a base `Arquivo` abre no local do código (um "D" maiúsculo vira "B").
bool TestaConexao(const QString& Arquivo, const QString& Codigo);

/// Por que uma base não abre, para as caixas da partida.
struct DiagnosticoBase
{
    bool abre = false;
    QString local;            ///< o local tentado, como aparece numa mensagem
    QString causa;            ///< a causa em português; vazia quando a base abre
    QString mensagemFirebird; ///< a mensagem do próprio Firebird, numa linha, quando houve uma

    /// "<local>: <causa>." seguido da mensagem do Firebird, quando há.
    QString linha() const;
};

/// Como TestaConexao, mas diz o local tentado e, quando a base não abre, a causa: o tolv.ini que falta,
/// um Ano vazio ou que não é ano, o Caminho_Base_Dados sem a barra final, a pasta ou o arquivo que não
/// existe, um arquivo que não é base, cortado ou danificado, uma base em uso por outro programa.
DiagnosticoBase DiagnosticaConexao(const QString& Arquivo, const QString& Codigo);
