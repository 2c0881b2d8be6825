#pragma once

#include "sagres_export/ContextoExecucao.h"
#include "sagres_export/EntradaExportacao.h"
#include "sagres_export/GeradorSagres.h"

#include <QDate>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class Tdm;
class ListaStatus;
class LogErros;
class IVisaoExportacao;

/// Período de um mês de referência: as datas e os textos 'dd.mm.aaaa' (com apóstrofos) da janela.
struct PeriodoSagres
{
    QDate inicio, fim;
    QString sDtIni, sDtFim;
    /// Janeiro desmarca chINICIAL e marca chElenco; os outros meses, o contrário.
    bool chINICIAL = false, chElenco = false;

    static PeriodoSagres doMes(int mes, const QString& ano);
};

/// O driver da exportação (o "Gerar Arquivos" da janela). Funciona sem janela: a janela entra pela
/// IVisaoExportacao. O estado de uma execução fica no contexto que os geradores leem.
class ExportacaoSagres
{
public:
    ExportacaoSagres(Tdm& dm, ListaStatus& status, LogErros& log, IVisaoExportacao& visao);
    ~ExportacaoSagres();

    /// Os geradores da execução, em ordem (o padrão são os 44 da exportação).
    void defineGeradores(std::vector<std::unique_ptr<GeradorSagres>> geradores);

    /// Verificações, preparação e os geradores em ordem, com as mensagens finais. Nunca lança: um erro
    /// encerra a execução com a caixa do próprio erro.
    void executa(const EntradaExportacao& entrada);
    /// "Cancelar": a execução para depois do arquivo em curso.
    void cancela() { m_contexto.m_parar = true; }
    bool executando() const { return m_executando; }

    /// O contexto da última execução (ou da que está em curso).
    const ContextoExecucao& contexto() const { return m_contexto; }

    /// A pasta de saída digitada, terminada pelo separador (acrescentado quando falta), ou nada quando
    /// ela está em branco ou não é uma pasta existente.
    static std::optional<QString> pastaDeSaida(const QString& texto);

private:
    bool verificaEPrepara();
    void rodaGeradores();
    // A pasta de saída e o log no disco, depois a mensagem do resultado.
    void concluiArquivos();

    Tdm& m_dm;
    ListaStatus& m_status;
    LogErros& m_log;
    IVisaoExportacao& m_visao;
    ContextoExecucao m_contexto;
    std::vector<std::unique_ptr<GeradorSagres>> m_geradores;
    bool m_executando = false;
};
