#pragma once

#include "platform/dataset/Dataset.h"
#include "platform/db/Conexao.h"

namespace db {

/// Dataset alimentado por um comando SQL numa conexão: as linhas vêm todas para a memória ao abrir.
/// Serve às consultas de rascunho e aos datasets cliente do módulo de dados.
class ConsultaSql : public Dataset
{
public:
    explicit ConsultaSql(Conexao& conexao, QString sql = {}) : m_conexao(&conexao), m_sql(std::move(sql)) {}

    Conexao& conexao() const { return *m_conexao; }
    void defineSql(const QString& sql) { m_sql = sql; }
    const QString& sql() const { return m_sql; }
    std::vector<Valor>& parametros() { return m_parametros; }

    /// Lê as linhas do comando; os títulos (`rotulo`) dados aos campos continuam.
    void abre();
    void fecha();
    bool ativo() const { return m_ativo; }
    /// Executa o comando (sem linhas) e devolve as linhas afetadas.
    qint64 executa();

private:
    Conexao* m_conexao;
    QString m_sql;
    std::vector<Valor> m_parametros;
    bool m_ativo = false;
};

} // namespace db
