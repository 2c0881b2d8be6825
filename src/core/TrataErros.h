#pragma once

#include <QString>

/// Traduz o texto de um erro do Firebird em caixas de mensagem em português: uma caixa por palavra-chave
/// encontrada (impasse, anulação, chave estrangeira, chave primária ou índice único, valor obrigatório,
/// coluna inexistente, base bloqueada para manutenção) ou a caixa genérica com o texto. A caixa do valor
/// obrigatório ganha uma linha com o título do campo quando o texto o traz (o do dataset) e, depois dela, a
/// do que fazer quando o campo não se preenche naquela janela. Devolve sempre
/// verdadeiro e nunca lança. Um impasse ("deadlock") pede o fim do programa depois da sua caixa.
bool TrataErro(const QString& Mensagem);

/// Quebra de linha seguida do trecho de Mensagem que começa na posição P (de 1 em diante) e vai até a
/// primeira aspa dupla a partir dela, inclusive, ou até o fim quando não há aspa.
QString ExtraiRestricao(const QString& Mensagem, qsizetype P);

/// Textos das caixas do tradutor.
namespace msgerro {
inline const QString kImpasse = QStringLiteral(
    "Ocorreram Problemas e o sistema será finalizado!\r\rTente novamente! Se persistir o problema entre em "
    "contato com seu representante ou suporte técnico, informando o problema abaixo.\r\rDescrição do "
    "problema: \r");
inline const QString kAnulacao = QStringLiteral(
    "Atenção!!! \r\rErro de checagem! Com essa alteração o valor poderá ficar negativo devido já existir uma "
    "anulação! \rA Operação será cancelada.\r\r Checagem:");
inline const QString kChaveEstrangeira = QStringLiteral(
    "Atenção!!! \r\rExistem Registros que dependem do Registro que você está tentando alterar ou "
    "excluir...\rA Operação será cancelada.\r\r Erro de chave estrangeira:");
inline const QString kChavePrimaria = QStringLiteral(
    "Atenção!!! \r\rViolação de Chave Primária! Registro já Existe...\r\rA Operação será cancelada.\r");
inline const QString kObrigatorio =
    QStringLiteral("Atenção!!! \r\rCampo de Preencimento Obrigatório!!!\r\rFavor Informar um Valor");
inline const QString kColunaInexistente = QStringLiteral(
    "Atenção!!! \r\rCampo não encontrado na Tabela do Banco de Dados...\rEfetuar Atualização do "
    "PLENKO...\r\rPode ser Necessário Atualizar o Banco do Exercicio Anterior\r\rErro Campo Não Encontrado:");
inline const QString kBloqueado = QStringLiteral(
    "Atenção!!! \r\rOperação não permitida, banco de dados bloqueado para manutenção!\r\rA Operação será "
    "cancelada.\r\rUsuário responsável pelo bloqueio: ");
inline const QString kGenerico = QStringLiteral("Ocorreram Problemas...\r");
} // namespace msgerro
