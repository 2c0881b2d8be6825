#pragma once

#include "core/AuxiliaresModulo.h"
#include "platform/base/Decimal.h"
#include "platform/db/Conexao.h"
#include "platform/db/ConsultaSql.h"

#include <QString>

#include <memory>

class TPCASP;

/// Módulo de dados: as duas conexões (contabilidade do ano e plano de contas de referência), os
/// datasets compartilhados e os auxiliares públicos. Uma instância para todo o programa (`dm`).
class Tdm
{
public:
    /// Abre o cadastro da entidade (conectando a base do ano) e monta as regras do plano de contas.
    Tdm();
    ~Tdm();
    Tdm(const Tdm&) = delete;
    Tdm& operator=(const Tdm&) = delete;

    /// Cria o módulo em `dm` como na partida do programa. Qualquer falha mostra uma caixa "Erro na Base
    /// de Dados" com a causa e encerra o programa.
    static void cria();

    db::Conexao Conexao;
    db::Conexao ConexaoPCASP;

    db::ConsultaSql qrCliente{Conexao, QStringLiteral("SELECT * FROM CADCLI")};
    db::ConsultaSql CdsEntidade{Conexao, QStringLiteral("select * from tabempresa order by empresa ascending")};
    db::ConsultaSql qrAux{Conexao};
    db::ConsultaSql cdsCli{Conexao, QStringLiteral("select * from CADCLI")};
    db::ConsultaSql cdsORDENADOR{Conexao};
    db::ConsultaSql cdsAux{Conexao};
    db::ConsultaSql cdsPCASP{ConexaoPCASP};

    QString MEXER;
    QString ANO;
    std::unique_ptr<TPCASP> PCASP_OBJ;

    // Os auxiliares documentados do módulo (AuxiliaresModulo.h).
    static QString TipoContabil(const QString& campo) { return ::TipoContabil(campo); }
    static int QuantasLin(const QString& nomeDoArquivo) { return ::QuantasLin(nomeDoArquivo); }
    static QString STRUM(const QString& NUMERO, int TAMANHO) { return ::STRUM(NUMERO, TAMANHO); }
    static QString GetBuildInfo() { return ::GetBuildInfo(); }
    static quint16 Retorna_ultimo_dia_mes(quint16 wmes, quint16 wano)
    {
        return ::Retorna_ultimo_dia_mes(wmes, wano);
    }
    static double Arredonda(double valor, int decimal) { return ::Arredonda(valor, decimal); }
    static QString Arredonda2(double valor, int decimal) { return ::Arredonda2(valor, decimal); }
    static QString Arredonda2(const Decimal& valor, int decimal) { return ::Arredonda2(valor, decimal); }

private:
    void ConexaoBeforeConnect();
    void ConexaoPCASPBeforeConnect();
};

extern Tdm* dm;
extern QString ExercicioSAGRES;

/// Textos das caixas da partida.
namespace msgbase {
inline const QString kTitulo = QStringLiteral("Erro na Base de Dados");
inline const QString kBaseAusente =
    QStringLiteral("Base de Dados do sistema não encontrada !!! O Sistema será finalizado.");
inline const QString kDriverAusente = QStringLiteral(
    "Um arquivo DLL necessário para o correto funcionamento do sistema não foi encontrado (dbxfb.dlll) !!! "
    "\r\rSOLUÇÃO:\rFaça atualização do sistema utilizando o atualizador automático e marque a opção "
    "\"Biblioteca para Conexão Nova\" .\r\rO Sistema será finalizado.");
inline QString basePcaspAusente(const QString& arquivo)
{
    return QStringLiteral("Base de Dados do sistema não encontrada ") + arquivo +
           QStringLiteral("!!! O Sistema será finalizado.");
}
} // namespace msgbase
