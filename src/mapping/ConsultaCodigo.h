#pragma once

#include "platform/db/ConsultaSql.h"

#include <QString>

/// A pesquisa da janela de consulta de códigos (`TfrmCosulta`): o comando base (`filtro`) inteiro ou
/// restrito pela cláusula de pesquisa (`campo`, um "LIKE" com o marcador "?" do padrão por último), com o
/// padrão ligado como parâmetro. O comando termina com ESCAPE '\' (o escape que `padrao` usa); um
/// padrão mais longo que o parâmetro da cláusula é recusado pelo banco.
class ConsultaCodigo
{
public:
    explicit ConsultaCodigo(db::Conexao& conexao) : m_dados(conexao) {}

    /// As linhas mostradas, com as colunas do comando como vêm.
    db::ConsultaSql& dados() { return m_dados; }

    /// Texto vazio: o comando base. Senão as linhas cujo código contém o texto, passado a maiúsculas
    /// (só de "a" a "z") e comparado literalmente: aspas, "%" e "_" valem por si.
    void pesquisa(const QString& filtro, const QString& campo, const QString& texto);

    /// O padrão do LIKE para o texto digitado, com "\" como caractere de escape.
    static QString padrao(const QString& texto);

private:
    db::ConsultaSql m_dados;
};
