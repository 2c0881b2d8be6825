#pragma once

#include <QDate>
#include <QString>

/// Textos que dão nome aos arquivos de uma exportação, fixados pelo driver antes do primeiro gerador.
struct NomesArquivos
{
    QString COMPETENCIA; ///< MM + AAAA do mês de referência
    QString PREFIXO;     ///< código da unidade como digitado + MM + AAAA
    QString CaminhoTXT;  ///< pasta de saída como digitada + PREFIXO (sem separador entre os dois)
    QString zeros = QStringLiteral("000000");
    QString TipoNEMPG = QStringLiteral("P"); ///< tipo do número de empenho (FORMATA_NEMPG)

    /// `fim` é o último dia do mês de referência; `unidade` e `pasta` são os textos de edUnidade e
    /// edCaminho, sem aparar nem completar.
    static NomesArquivos define(const QDate& fim, const QString& unidade, const QString& pasta);

    /// Caminho do arquivo (CaminhoTXT + nome, por exemplo "Orcamento.txt").
    QString caminho(const QString& nome) const { return CaminhoTXT + nome; }
    /// Legenda do arquivo na lista de status (PREFIXO + nome).
    QString legenda(const QString& nome) const { return PREFIXO + nome; }
};
