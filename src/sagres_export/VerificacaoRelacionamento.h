#pragma once

#include "sagres_export/ContextoExecucao.h"

#include <QString>

class QuadroGerador;

/// Erro do achado do arquivo recusado pela verificação de relacionamento (arquivos 9 a 11).
inline const QString kArquivoSemRelacionamento =
    QStringLiteral("EXISTEM REGISTROS SEM RELACIONAMENTO - ARQUIVO NAO GERADO");

/// A verificação de relacionamento dos arquivos 9 a 11, antes da consulta principal: `contagem` conta (em
/// TOT) os registros exportados sem código do tribunal. Com um ou mais, mostra a mensagem do `assunto`
/// ("ATENÇÃO", ícone de informação), deixa o achado do arquivo (chave vazia, a `solucao` do arquivo) e
/// devolve verdadeiro: o gerador recusa o arquivo. Nada do que os arquivos anteriores fizeram é desfeito.
bool RecusaSemRelacionamento(QuadroGerador& quadro, const ConsultaSql& contagem, const QString& assunto,
                             const QString& solucao);

/// Texto da mensagem dos registros sem relacionamento dos arquivos 9 a 11; `assunto` é "Receita
/// Orçamentária", "Receita Extra" ou "Despesa Extra" ("\r" é quebra de linha).
QString MensagemSemRelacionamento(const QString& assunto);

/// Os três assuntos da mensagem, na ordem dos arquivos 9, 10 e 11.
inline const QString kAssuntoReceitaOrcamentaria = QStringLiteral("Receita Orçamentária");
inline const QString kAssuntoReceitaExtra = QStringLiteral("Receita Extra");
inline const QString kAssuntoDespesaExtra = QStringLiteral("Despesa Extra");
