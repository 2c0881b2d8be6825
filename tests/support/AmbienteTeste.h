#pragma once

#include "platform/app/Mensagem.h"
#include "platform/db/Conexao.h"
#include "platform/ini/ArquivoIni.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <ostream>

#include <vector>

/// Lançada no lugar do fim do programa enquanto um GravadorMensagens está ativo.
struct ProgramaEncerrado
{
    int codigo;
};

/// Grava as caixas de mensagem em ordem e troca o fim do programa por ProgramaEncerrado.
class GravadorMensagens
{
public:
    struct Caixa
    {
        QString titulo, texto;
        mensagem::Icone icone;
    };
    GravadorMensagens();
    ~GravadorMensagens();
    std::vector<Caixa> caixas;
    int resposta = mensagem::Ok;

private:
    mensagem::Funcao m_anterior;
    mensagem::FuncaoEncerramento m_encerramentoAnterior;
};

/// Instalação de teste numa pasta temporária: pasta do programa com tolv.ini e a árvore
/// <raiz>/TOLV_8/CIDADES/<município>/ARQ<ano>/ com a base do ano e <raiz>/TOLV_8/PLENKO/ com a de
/// referência. O município é "TESTE" quando não é dado.
class AmbienteTeste
{
public:
    explicit AmbienteTeste(QString municipio = QStringLiteral("TESTE"));
    ~AmbienteTeste();

    QString raiz() const { return m_dir.path() + u'/'; }
    QString pastaPrograma() const { return raiz() + QStringLiteral("prog/"); }
    /// Caminho_Base_Dados da instalação (termina em "/").
    QString caminhoBaseDados() const
    {
        return raiz() + QStringLiteral("TOLV_8/CIDADES/") + m_municipio + u'/';
    }
    QString pastaAno(const QString& ano = QStringLiteral("2013")) const
    {
        return caminhoBaseDados() + QStringLiteral("ARQ") + ano + u'/';
    }
    QString pastaPlenko() const { return raiz() + QStringLiteral("TOLV_8/PLENKO/"); }
    QString baseAno(const QString& ano = QStringLiteral("2013")) const
    {
        return pastaAno(ano) + QStringLiteral("TOLV") + ano + QStringLiteral(".FDB");
    }
    QString baseReferencia() const { return pastaPlenko() + QStringLiteral("TCE_PCASP.FDB"); }

    /// Escreve o tolv.ini da pasta do programa (texto com "\n"; gravado com CR LF, em Windows-1252 quando a
    /// codificação não é dada).
    void escreveTolvIni(const QString& conteudo,
                        ArquivoIni::Codificacao codificacao = ArquivoIni::Codificacao::Windows1252);
    /// tolv.ini local padrão: Ano e Caminho_Base_Dados da árvore de teste.
    void escreveTolvIniPadrao(const QString& ano = QStringLiteral("2013"),
                              ArquivoIni::Codificacao codificacao = ArquivoIni::Codificacao::Windows1252);
    /// Copia a base contábil modelo (só estrutura) ou a de demonstração para a pasta do ano.
    void copiaBaseAno(bool demonstracao = false, const QString& ano = QStringLiteral("2013"));
    void copiaBaseReferencia();
    /// Copia as tabelas do tribunal de exemplo (db/tabelas_tce) para a pasta de tabelas auxiliares.
    void copiaTabelasTce();
    /// Instalação completa: tolv.ini, base do ano e base de referência.
    void instalaCompleto(bool demonstracao = false);

private:
    QTemporaryDir m_dir;
    QString m_municipio;
};

/// Conexão aberta numa base de teste.
void abre(db::Conexao& c, const QString& arquivo);

/// Mostra textos legíveis nas falhas do GoogleTest.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(const QStringList& lista, std::ostream* os)
{
    *os << '{';
    for (qsizetype i = 0; i < lista.size(); ++i)
        *os << (i ? ", \"" : "\"") << lista[i].toStdString() << '"';
    *os << '}';
}
