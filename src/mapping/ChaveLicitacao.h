#pragma once

#include "platform/db/AplicaAlteracoes.h"
#include "platform/db/Conexao.h"

#include <QString>
#include <QStringList>

/// Chave de uma licitação do cadastro: entidade, número ("00012/2013") e modalidade (o texto do item,
/// cortado em 30 caracteres). Participantes e propostas ficam presos à licitação só por ela.
struct ChaveLicitacao
{
    int empresa = 0;
    QString numero;
    QString modalidade;
};

namespace licitacao {

/// Itens da modalidade; o primeiro caractere é o código do tribunal.
inline const QStringList kModalidades{
    QStringLiteral("0 - Pregão (Eletrônico e Pressencial)"),
    QStringLiteral("1 - Concorrência"),
    QStringLiteral("2 - Tomada de Preço"),
    QStringLiteral("3 - Convite"),
    QStringLiteral("4 - Concurso"),
    QStringLiteral("5 - Leilão"),
    QStringLiteral("6 - Dispensa por Valor"),
    QStringLiteral("7 - Dispensa por Outros Motivos"),
    QStringLiteral("8 - Inexigível"),
    QStringLiteral("9 - Sem Licitação"),
};
/// Itens do tipo de objeto ("Obras e Serviços  de" com dois brancos, como gravado há anos).
inline const QStringList kTipos{
    QStringLiteral("1 - Obras e Serviços  de Engenharia"),
    QStringLiteral("2 - Compras e Serviços"),
    QStringLiteral("3 - Alienação"),
};
/// Situação da proposta.
inline const QStringList kSituacoes{
    QStringLiteral("0 - Pesquisada"),
    QStringLiteral("1 - Vencedora"),
    QStringLiteral("2 - Perdedora"),
};

/// Algarismos antes da vírgula dos valores da licitação e das propostas: o campo de valor V(16) dos
/// arquivos do Tribunal leva 13, a vírgula e dois centavos, sem sinal.
inline constexpr int kAlgarismosValor = 13;

inline const QString kAtencao = QStringLiteral("ATENÇÃO");
inline const QString kSucesso = QStringLiteral("Operação Concluída Com Sucesso!");

/// As janelas do cadastro fecham a conexão da contabilidade ao serem criadas; a primeira consulta
/// reconecta e relê a configuração. Com uma gravação em curso nada muda.
void fechaConexao(db::Conexao& conexao);

/// Gravação de uma tabela do cadastro: só as colunas da própria tabela, a chave no WHERE.
db::GravacaoTabela gravacao(const QString& tabela, const QStringList& chave);

/// Grava tudo ou nada; cada recusa passa pelo tradutor de erros e fica pendente. Devolve o número de
/// recusas; um erro da base segue adiante, com tudo pendente.
int grava(db::Conexao& conexao, Dataset& dados, const db::GravacaoTabela& gravacao);

/// O padrão de gravação das sub-janelas: posta (a linha nova deixada vazia é descartada) e grava tudo ou
/// nada. Erro ao postar, recusa ou outro erro: a transação é desfeita, o erro passa pelo
/// tradutor e as alterações ficam pendentes. Verdadeiro quando tudo foi gravado.
bool salvaSubJanela(db::Conexao& conexao, Dataset& dados, const db::GravacaoTabela& gravacao);

} // namespace licitacao
