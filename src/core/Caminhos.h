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
