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

/// O gancho das medições (a ferramenta de medição e os testes que param uma gravação num ponto escolhido
/// instalam um): avisado de cada execução de comando, de qualquer conexão. Sem observador, o comando paga
/// uma leitura atômica por execução.
class ObservadorComandos
{
public:
    virtual ~ObservadorComandos() = default;
    /// No começo da execução, antes de garantir a conexão.
    virtual void comeca() {}
    /// Com a conexão pronta: a conexão, o SQL, os valores ligados, a transação explícita em que roda (um
    /// número único no processo; 0: na sua própria, confirmada ao fim) e a conexão (número único).
    virtual void executa(const Conexao& conexao, const QString& sql, const std::vector<Valor>& parametros,
                         quint64 transacao, quint64 idConexao) = 0;
    /// Ao fim da execução, com as linhas lidas e convertidas (também quando ela falha).
    virtual void termina() {}
};

/// Instala o observador das execuções (nullptr: nenhum) e devolve o anterior.
ObservadorComandos* observaComandos(ObservadorComandos* observador);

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
