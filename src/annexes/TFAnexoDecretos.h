#pragma once

#include "annexes/AnexoTCE.h"
#include "base/Decimal.h"
#include "db/ConsultaSql.h"

#include <QDate>

#include <memory>

/// Os valores de um decreto que os textos do ato usam: calculados no cabeçalho de cada decreto.
struct ValoresDecreto
{
    bool EhDecreto = true; // TABEMPRESA.TIPO "1" da entidade do cadastro: decreto; senão portaria
    QString NumDec;        // número do decreto, como texto
    QDate DTLAN;           // data do decreto
    QString lei;           // lei que autoriza o crédito
    Decimal TotalCredito;  // soma dos lançamentos positivos do decreto
    QString especie;       // " suplementar ", " especial " ou " extraordinário "
    QString cidade;        // CADCLI.CID
    QString prefeito;      // CADCLI.PREN
    QString cargo;         // CADCLI.PRE
};

/// Os textos impressos de um decreto, compostos dos seus valores.
struct TextosDecreto
{
    QString PPLABELDECRETO; // "DECRETO Nº 5 , DE 05 DE MARÇO DE 2013 - LEI N.1362"
    QString ppMemo1;        // ementa
    QString ppMemo2;        // preâmbulo
    QString ppMemo3;        // artigo 1º com o valor
    QString ppMemo4;        // artigo 2º
    QString ppMemo5;        // artigo 3º
    QString ppdata;         // cidade e data por extenso
    QString pppref;
    QString ppcargo;

    static TextosDecreto compoe(const ValoresDecreto& valores);
};

/// As quatro listas de um decreto, lidas de novo a cada decreto (também para os de número 0 ou
/// menor, que antes imprimiam as listas do decreto anterior).
class ListasDecreto
{
public:
    explicit ListasDecreto(db::Conexao& conexao);

    /// Fecha e abre de novo as quatro listas com o número do decreto.
    void Abrir(qint64 decreto);

    db::ConsultaSql cdsDesald;    // todas as linhas (junções internas), por NLANC
    db::ConsultaSql cdsPositivo2; // linhas positivas, com as descrições (junções à esquerda)
    db::ConsultaSql cdsNegativo2; // linhas negativas de IE 1 ou 3
    db::ConsultaSql cdsTot2;      // total por IE, menos o IE 1
};

/// Anexo VIII: o texto de cada decreto de crédito adicional do período, com as dotações que recebem o
/// crédito, as fontes dos recursos e as anulações. Os decretos não são filtrados pela entidade.
class TFAnexoDecretos : public AnexoTCE
{
public:
    QString nome() const override { return QStringLiteral("Anexo VIII"); }
    QString titulo() const override;
    /// cdsImprimir: os decretos do período, com as duas datas ligadas.
    ComandoAnexo comando(const SelecaoAnexos& selecao) const override;
    /// O relatório sobre as listas lidas na base do módulo de dados.
    relatorio::Definicao definicao(const SelecaoAnexos& selecao,
                                   const CabecalhoAnexo& cabecalho) const override;
    /// O relatório sobre as listas dadas, com o tipo do ato e o cadastro da entidade.
    relatorio::Definicao definicao(const SelecaoAnexos& selecao, const CabecalhoAnexo& cabecalho,
                                   std::shared_ptr<ListasDecreto> listas, bool ehDecreto,
                                   const ValoresDecreto& cadastro) const;

    /// Sem decreto no período, o documento não tem páginas.
    relatorio::Documento gera(db::Conexao& conexao, const SelecaoAnexos& selecao,
                              const CabecalhoAnexo& cabecalho,
                              const relatorio::MedidorTexto& medidor) const override;
    /// Sem decreto no período, avisa "Nenhum Decreto encontrado no período selecionado!" e não abre a
    /// visualização.
    bool Imprime(const SelecaoAnexos& selecao, const relatorio::MedidorTexto& medidor,
                 const Visualizacao& visualiza) const override;

    /// Tipo do ato: TIPO "1" da entidade do cadastro (CADCLI.EMPRESA) é decreto.
    static bool EhDecreto(db::Conexao& conexao);
    /// Cidade, prefeito e cargo do cadastro da entidade.
    static ValoresDecreto leCadastro(db::Conexao& conexao);
    /// A espécie do crédito pela ficha da primeira linha das dadas (nenhuma linha: " especial ").
    static QString especieCredito(db::Conexao& conexao, const Dataset& linhas);
    /// Soma dos VALOR positivos das linhas.
    static Decimal totalCredito(const Dataset& linhas);

    /// "05 DE MARÇO DE 2013" (cabeçalho) e "05 de março de 2013" (local e data).
    static QString dataMaiuscula(const QDate& data);
    static QString dataExtenso(const QDate& data);
};

namespace anexos {
inline const QString kTituloAviso = QStringLiteral("Aviso");
inline const QString kMsgSemDecreto = QStringLiteral("Nenhum Decreto encontrado no período selecionado!");
} // namespace anexos
