#pragma once

// Registro, para medições, dos comandos que passam pelas conexões e do tempo dentro deles, pelo gancho da
// camada de banco (db::observaComandos): instalado só enquanto um dos dois está ligado.

#include "platform/base/Valor.h"

#include <QString>

#include <vector>

namespace medicao {

/// Uma execução de comando como a conexão a recebeu: a base, o SQL, os valores ligados, a transação e a
/// conexão.
struct ExecucaoRegistrada
{
    QString banco;
    QString sql;
    std::vector<Valor> parametros;
    /// A transação explícita em que rodou (um número único no processo), ou 0: na sua própria,
    /// confirmada ao fim da execução.
    quint64 transacao = 0;
    /// A conexão (um número único no processo; 0 vale uma só por base).
    quint64 conexao = 0;
};

namespace registro {

/// Passa a guardar cada execução de comando (consultas e comandos, de qualquer conexão).
void liga();
/// Para de guardar e devolve as execuções guardadas, na ordem em que rodaram.
std::vector<ExecucaoRegistrada> desliga();
bool ligado();
/// Quantas execuções já foram guardadas desde liga().
std::size_t quantas();

} // namespace registro

/// Tempo acumulado dentro dos comandos (conexão garantida, preparo, execução, leitura e conversão das
/// linhas): zerado e contado a partir de medeTempoNoBanco(true); desligado (o padrão), nada é medido.
void medeTempoNoBanco(bool ligado);
qint64 nanossegundosNoBanco();

} // namespace medicao
