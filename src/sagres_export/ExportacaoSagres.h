#pragma once

#include "base/Valor.h"
#include "sagres_export/EntradaExportacao.h"
#include "sagres_export/GeradorSagres.h"
#include "sagres_export/NomesArquivos.h"

#include <QDate>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class Tdm;
class ListaStatus;
class LogErros;
class IVisaoExportacao;

/// Lançada pelo quadro quando o usuário cancelou: encerra a execução depois do arquivo em curso.
struct Cancelamento
{
};

/// Período de um mês de referência: as datas e os textos 'dd.mm.aaaa' (com apóstrofos) da janela.
struct PeriodoSagres
{
    QDate inicio, fim;
    QString sDtIni, sDtFim;
    /// Janeiro desmarca chINICIAL e marca chElenco; os outros meses, o contrário.
    bool chINICIAL = false, chElenco = false;

    static PeriodoSagres doMes(int mes, const QString& ano);
};

/// O driver da exportação (o "Gerar Arquivos" da janela) e o estado de uma execução que os geradores
/// compartilham. Funciona sem janela: a janela entra pela IVisaoExportacao.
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
    void cancela() { Parar = true; }
    bool executando() const { return m_executando; }

    // Estado da execução (os campos da janela que os geradores leem e escrevem).
    EntradaExportacao entrada;
    QString ano; ///< ExercicioSAGRES
    PeriodoSagres periodo;
    NomesArquivos nomes;
    QString FILTRO_EMPRESA;
    QString FILTRA_DATA;
    /// Os valores ligados aos "?" de FILTRA_DATA, na ordem (a cláusula e os valores passam juntos de um
    /// gerador ao seguinte).
    std::vector<Valor> FILTRA_DATA_parametros;
    bool ARQUIVOEXPORTAR = false;
    bool Parar = false;

    bool janeiro() const { return periodo.inicio.month() == 1; }
    /// " AND <coluna> = <código da entidade>" quando a exportação não é consolidada, vazio quando é. O
    /// código digitado precisa ser um número inteiro (lança std::invalid_argument do contrário).
    QString filtroEmpresa(const QString& coluna) const;
    /// A pasta de saída digitada, terminada pelo separador (acrescentado quando falta), ou nada quando
    /// ela está em branco ou não é uma pasta existente.
    static std::optional<QString> pastaDeSaida(const QString& texto);

    Tdm& dm() { return m_dm; }
    ListaStatus& status() { return m_status; }
    LogErros& log() { return m_log; }
    IVisaoExportacao& visao() { return m_visao; }
    /// GTodos: arquivos concluídos na execução.
    void arquivoConcluido();

private:
    bool verificaEPrepara();
    void rodaGeradores();

    Tdm& m_dm;
    ListaStatus& m_status;
    LogErros& m_log;
    IVisaoExportacao& m_visao;
    std::vector<std::unique_ptr<GeradorSagres>> m_geradores;
    int m_concluidos = 0;
    bool m_executando = false;
};
