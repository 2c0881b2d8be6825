#pragma once

#include "base/Valor.h"
#include "dataset/Dataset.h"
#include "sagres_export/ArquivoSagres.h"

#include <QString>

#include <optional>
#include <vector>

class ExportacaoSagres;
class RegistroSagres;

/// O quadro comum de um arquivo da exportação: linha de status "Sendo Preenchido", arquivo apagado e
/// criado vazio, título em lblStatus, consulta principal com as linhas na memória, achados no log,
/// registros, progresso, status final e a verificação do cancelamento. O gerador só dá o que é seu.
class QuadroGerador
{
public:
    /// Abre o arquivo: status "2", arquivo criado vazio (existe daqui em diante) e título mostrado.
    QuadroGerador(ExportacaoSagres& exportacao, const QString& arquivo, const QString& titulo);
    ~QuadroGerador();
    QuadroGerador(const QuadroGerador&) = delete;
    QuadroGerador& operator=(const QuadroGerador&) = delete;

    ExportacaoSagres& exportacao() { return m_exp; }

    /// O arquivo é pulado: fica vazio, "Nenhuma Informação".
    void pula();
    /// A consulta principal (valores ligados aos "?"). Sem linhas o arquivo fica "Nenhuma Informação";
    /// com linhas, ARQUIVOEXPORTAR passa a verdadeiro e GParte vai de 0 ao número de linhas.
    Dataset consulta(const QString& sql, const std::vector<Valor>& parametros = {});
    /// Um achado de validação: entra no log (uma vez por tipo e chave) e o arquivo fica com status "0".
    void erro(int seq, const QString& tipo, const QString& id, const QString& erro, const QString& solucao);
    void escreve(const RegistroSagres& registro);
    void escreve(const QString& linha);
    /// Uma linha da consulta foi tratada: GParte + 1.
    void avanca();

    /// Status que o arquivo terá ao fim ("0", "1" ou "3").
    const QString& status() const { return m_status; }
    void defineStatus(const QString& status) { m_status = status; }
    int linhasEscritas() const { return m_arquivo->linhas(); }

    /// Fecha o arquivo: GTodos + 1, status final na lista e, se o usuário pediu, o cancelamento
    /// (lança Cancelamento depois que o arquivo está completo).
    void conclui();

private:
    ExportacaoSagres& m_exp;
    QString m_legenda;
    std::optional<ArquivoSagres> m_arquivo; // criado depois da linha de status
    QString m_status = QStringLiteral("1");
    int m_posicao = 0;
    int m_maximo = 0;
    bool m_concluido = false;
};
