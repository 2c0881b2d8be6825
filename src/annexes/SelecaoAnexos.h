#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

/// O que a janela dos anexos escolhe para a impressão: exercício, mês de referência ou período,
/// entidade e vínculo. Os anexos recebem esta seleção como valor; nenhum lê os controles da janela.
class SelecaoAnexos
{
public:
    explicit SelecaoAnexos(QString exercicio = {});

    /// Itens do combo de meses: "01 - Janeiro" a "12 - Dezembro".
    static const QStringList& itensMes();

    const QString& exercicio() const { return m_exercicio; }
    void defineExercicio(const QString& exercicio) { m_exercicio = exercicio; }

    /// Escolha no combo de meses (1 a 12; 0 nenhum): as datas passam a ser as do mês; em janeiro o
    /// período começa no dia 2.
    void defineMes(int mes);
    int mes() const { return m_mes; }
    /// O item do mês escolhido, ou vazio.
    QString textoMes() const;
    /// Os dois algarismos do mês ("01" a "12"), ou vazio sem mês.
    QString MM() const { return textoMes().left(2); }
    /// O nome do mês em maiúsculas ("MARÇO"), do sexto caractere do item em diante.
    QString nomeMesMaiusculo() const { return textoMes().mid(5).toUpper(); }

    QDate DtIni() const { return m_dtIni; }
    QDate DtFim() const { return m_dtFim; }
    void definePeriodo(const QDate& inicio, const QDate& fim);

    /// Entidade escolhida: o código (0 consolidado) guardado com o item e o texto do item.
    void defineEntidade(int codigo, const QString& texto);
    int codigoEntidade() const { return m_codigoEntidade; }
    /// O código com pelo menos dois algarismos; "00" é o consolidado.
    QString CodEmp() const;
    bool consolidado() const { return m_codigoEntidade == 0; }
    const QString& textoEntidade() const { return m_textoEntidade; }
    /// O nome da entidade no item ("NN - NOME"): até 50 caracteres depois do código, aparado e em maiúsculas.
    QString nomeEntidade() const;

    /// Filtros do vínculo de aplicação (três caracteres; em branco sem escolha).
    QString VGRUPO;
    QString VCODIGO;

    enum class Resultado { Periodo, Mes, SemEscolha, DataInvalida };
    struct Verificacao
    {
        Resultado resultado;
        QString mensagem;   // vazio quando pode imprimir
        bool focaMes = false;
        bool focaDataFim = false; // com DataInvalida: a data errada é a final (senão a inicial)
        bool podeImprimir() const { return resultado == Resultado::Periodo || resultado == Resultado::Mes; }
    };

    /// A verificação de um clique na lista com os textos das duas datas do período: as duas completas
    /// valem como período; senão vale o mês escolhido, cujas datas são recalculadas agora.
    Verificacao verifica(const QString& textoInicio, const QString& textoFim);

    /// Data de um campo do período (dd/mm/aaaa): falso quando o campo tem algarismos mas não forma uma
    /// data; sem algarismos o campo é vazio e a data fica inválida.
    static bool leDataPeriodo(const QString& texto, QDate& data);

private:
    QString m_exercicio;
    int m_mes = 0;
    QDate m_dtIni;
    QDate m_dtFim;
    int m_codigoEntidade = 0;
    QString m_textoEntidade = QStringLiteral("00 - CONSOLIDADO");
};

namespace anexos {
inline const QString kTituloAtencao = QStringLiteral("Atenção");
inline const QString kMsgEscolhaMes = QStringLiteral("Escolha o Mês de Referência ou Informe um Período !");
inline const QString kMsgAnexoPedeMes = QStringLiteral("Para este anexo escolha o Mês de Referência !");
inline const QString kMsgDataInicialInvalida =
    QStringLiteral("A data inicial do período está incompleta ou não é uma data válida (dd/mm/aaaa) !");
inline const QString kMsgDataFinalInvalida =
    QStringLiteral("A data final do período está incompleta ou não é uma data válida (dd/mm/aaaa) !");
} // namespace anexos
