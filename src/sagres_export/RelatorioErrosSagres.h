#pragma once

#include "platform/report/Definicao.h"
#include "platform/report/MedidorTexto.h"
#include "platform/report/ModeloPagina.h"

#include <QString>

class Dataset;
namespace db {
class ConsultaSql;
}

/// Relatório impresso do log de erros da exportação ("Imprimir Erros"): o log na ordem das suas
/// linhas, agrupado por TIPO e ID, com o erro e a solução de cada achado.
class RelatorioErrosSagres
{
public:
    /// Textos do cabeçalho: os da entidade (CLNT1, ENDERE, CGC) e o exercício.
    struct Cabecalho
    {
        QString titulo;
        QString endereco;
        QString cgc;
        QString exercicio;
    };

    /// Abre o cadastro da entidade, lê nome, endereço e CNPJ e fecha o cadastro.
    static Cabecalho leCabecalho(db::ConsultaSql& qrCliente, const QString& exercicio);

    /// A definição do relatório sobre o log (campos SEQ, STATUS, TIPO, ID, ERRO e SOLUCAO).
    static relatorio::Definicao definicao(const Cabecalho& cabecalho);

    /// As páginas do relatório; log vazio dá uma página em branco.
    static relatorio::Documento gera(const Dataset& log, const Cabecalho& cabecalho,
                                     const relatorio::MedidorTexto& medidor);
};
