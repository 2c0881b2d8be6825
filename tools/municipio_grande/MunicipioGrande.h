#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QTextStream;

/// O município grande das medições: a base de demonstração com as cadeias da despesa (empenho,
/// liquidação, nota, ordem de pagamento, rateios, retenções) copiadas muitas vezes, cada cópia com as
/// suas chaves e os seus números (empenho, nota, ordem, cheque, rateio), as datas de um mês do ano e,
/// uma em cada três, as fichas e os pagamentos de uma terceira entidade; no mês escolhido, cada cópia
/// leva ainda três cópias dos lançamentos do diário de abril da demonstração. Seis empenhos por cópia
/// (um deles é uma anulação).
namespace municipio_grande {

/// Uma instalação montada numa pasta temporária.
struct Instalacao
{
    QString raiz;  ///< a pasta, com a barra final
    QString dados; ///< a pasta da cidade (`Caminho_Base_Dados`)
    QString base;  ///< a base do ano
    QString sagres; ///< a pasta dos arquivos gerados
};

/// Monta em `raiz` a base do ano (com `noMes` cópias no mês `mes` e `porOutroMes` em cada um dos
/// outros), a base de referência do plano de contas e as tabelas do tribunal. `scriptsDb` é a pasta db/
/// das fontes.
Instalacao monta(const QString& raiz, const QString& scriptsDb, int noMes, int porOutroMes, int mes);
/// Pasta do programa e `tolv.ini` apontando para a instalação (antes de criar o módulo de dados).
void definePrograma(const Instalacao& instalacao);

/// Zera o pico de memória residente do processo (VmHWM); falso quando o sistema não deixa.
bool zeraPicoMemoria();
/// Pico de memória residente do processo, em MB.
double picoMemoriaMb();
/// Memória residente do processo agora, em MB.
double memoriaMb();

/// Roda a medição de um tamanho num processo filho (`programa` com `argumentos`): as linhas que ele
/// escreve passam a `saida`, menos a linha "RESUMO n1 n2 ...", cujos números volta. Nada quando o filho
/// falha ou o resumo tem menos de `minimo` números.
std::optional<QList<double>> rodaFilho(const QString& programa, const QStringList& argumentos, QTextStream& saida,
                                       qsizetype minimo);

} // namespace municipio_grande
