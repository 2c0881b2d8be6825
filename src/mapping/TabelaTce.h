#pragma once

#include "platform/dataset/Dataset.h"

#include <QSet>
#include <QString>

/// As tabelas de parâmetros do tribunal: pacotes XML na pasta de tabelas auxiliares ("TD"). Três delas,
/// as listas 01, 09 e 10, o sistema grava com as linhas padrão quando faltam; as demais vêm do módulo de
/// arquivos auxiliares (PLENKO).
namespace tabelatce {

inline const QString kFonteRecurso = QStringLiteral("VORER_FONTE_RECURSO_2013.XML"); ///< lista 01
inline const QString kReceitaExtra = QStringLiteral("VORER_RECEITAEXT_2013.XML");    ///< lista 09
inline const QString kDespesaExtra = QStringLiteral("VORER_DESPESAEXT_2013.XML");    ///< lista 10
inline const QString kReceitaOrc = QStringLiteral("VORER_RECEITAORC_2013.XML");      ///< lista 11
inline const QString kReceitaOrc2010 = QStringLiteral("VEZOV_RECEITAORC_2010.XML");
inline const QString kElemento = QStringLiteral("VORER_ELEMDESP_2013.XML");
inline const QString kSubElemento = QStringLiteral("VORER_SUBELEMDESP_2013.XML");

/// Caminho da tabela (pasta "TD" + nome, formato Windows).
QString caminho(const QString& arquivo);
bool existe(const QString& arquivo);

/// Carrega a tabela. Um arquivo que não abre ou não é um pacote dá uma mensagem e falso; o dataset fica
/// vazio e o arquivo não é tocado.
bool carrega(Dataset& destino, const QString& arquivo);
/// Como carrega, sem a mensagem: quem chama diz ao usuário (a exportação registra um achado).
bool le(Dataset& destino, const QString& arquivo);

/// O arquivo de uma lista do seletor: "01", "09", "10", "11"; "15" (deduções) é a lista 11; outro
/// valor não tem lista (texto vazio).
QString arquivoDaLista(const QString& lista);

/// Verdadeiro para as listas que o sistema grava quando faltam (01, 09 e 10).
bool temListaPadrao(const QString& lista);
/// As linhas padrão de uma lista 01, 09 ou 10: CODIGO e DESCRICAO, texto fixo de 256.
Dataset listaPadrao(const QString& lista);

/// Campos CODIGO e DESCRICAO (texto fixo de 256), sem linhas.
std::vector<Campo> camposLista();

/// O texto sem os brancos do fim (as colunas CHAR das listas vêm completadas com brancos).
QString semBrancosFinais(const QString& texto);

/// A linha (a partir de 0) em que a tabela tem em CODIGO exatamente `algarismos` (o código mapeado só
/// com os algarismos), sem contar brancos finais; -1 sem ela, sem a coluna ou com `algarismos` vazio.
int linhaDoCodigo(const Dataset& tabela, const QString& algarismos);

/// Verdadeiro quando `linhaDoCodigo` acha a linha.
bool temCodigo(const Dataset& tabela, const QString& algarismos);

/// Os códigos da tabela sem os brancos do fim (os vazios de fora), para conferir muitos códigos sem
/// percorrer a tabela a cada um.
QSet<QString> codigos(const Dataset& tabela);

} // namespace tabelatce
