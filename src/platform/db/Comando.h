#pragma once

#include "platform/base/Valor.h"
#include "platform/dataset/Dataset.h"
#include "platform/db/Conexao.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace Firebird {
class ITransaction;
}

namespace db {

/// Tempo acumulado dentro dos comandos (preparo, execução e leitura das linhas), para medições: zerado e
/// contado a partir de medeTempoNoBanco(true); desligado (o padrão), os comandos não tomam o tempo.
qint64 nanossegundosNoBanco();
void medeTempoNoBanco(bool ligado);

/// Comando preparado uma vez e executado muitas, com parâmetros "?" ligados por posição (de 1 em diante).
class Comando
{
public:
    Comando(Conexao& conexao, QString sql);
    ~Comando();
    Comando(Comando&&) noexcept;
    Comando& operator=(Comando&&) noexcept;
    Comando(const Comando&) = delete;
    Comando& operator=(const Comando&) = delete;

    void define(int posicao, const Valor& valor);
    /// Define todos os parâmetros, em ordem.
    void defineTodos(const std::vector<Valor>& valores) { m_parametros = valores; }
    void limpaParametros() { m_parametros.clear(); }
    Dataset abre();
    /// Como abre(), mas sem guardar as linhas: cada uma, convertida, vai a `porLinha` com as colunas do
    /// resultado e só vale durante a chamada. Para leituras grandes que só precisam de parte de cada linha.
    using PorLinha = std::function<void(const std::vector<Campo>& campos, const std::vector<Valor>& linha)>;
    void percorre(const PorLinha& porLinha);
    qint64 executa();

private:
    struct Preparado;
    Preparado& prepara(Firebird::ITransaction* tr);
    template <class F> auto roda(F corpo);

    Conexao* m_conexao;
    QString m_sql;
    std::vector<Valor> m_parametros;
    std::unique_ptr<Preparado> m_preparado;
};

} // namespace db
