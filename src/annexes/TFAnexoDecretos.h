#pragma once

#include "annexes/AnexoTCE.h"
#include "annexes/ListasDecreto.h"
#include "annexes/TextosDecreto.h"

#include <memory>

/// Anexo VIII: o texto de cada decreto de crédito adicional do período, com as dotações que recebem o
/// crédito, as fontes dos recursos e as anulações. Os decretos não são filtrados pela entidade.
class TFAnexoDecretos : public AnexoTCE
{
public:
    QString nome() const override { return QStringLiteral("Anexo VIII"); }
    QString titulo() const override;
    /// cdsImprimir: os decretos do período, com as duas datas ligadas.
    ComandoAnexo comando(const SelecaoAnexos& selecao) const override;
    /// As listas, o tipo do ato e o cadastro vêm da base: o relatório sai de gera(), com a conexão. Esta
    /// forma sem conexão não se usa e lança std::logic_error.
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
    bool Imprime(Tdm& modulo, const SelecaoAnexos& selecao, const relatorio::MedidorTexto& medidor,
                 const Visualizacao& visualiza) const override;

    /// Tipo do ato: TIPO "1" da entidade do cadastro (CADCLI.EMPRESA) é decreto.
    static bool EhDecreto(db::Conexao& conexao);
    /// Cidade, prefeito e cargo do cadastro da entidade.
    static ValoresDecreto leCadastro(db::Conexao& conexao);
    /// A espécie do crédito pela ficha da primeira linha das dadas (nenhuma linha: " especial ").
    static QString especieCredito(db::Conexao& conexao, const Dataset& linhas);
    /// Soma dos VALOR positivos das linhas.
    static Decimal totalCredito(const Dataset& linhas);
};

namespace anexos {
inline const QString kTituloAviso = QStringLiteral("Aviso");
inline const QString kMsgSemDecreto = QStringLiteral("Nenhum Decreto encontrado no período selecionado!");
} // namespace anexos
