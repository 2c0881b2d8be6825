#pragma once

#include <QString>

#include <optional>

class Tdm;

namespace db {
class Conexao;
}

/// O que a janela de exportação entrega ao driver quando "Gerar Arquivos" é pressionado: os textos como
/// digitados e as quatro caixas de marcação. Lido uma vez por execução.
struct EntradaExportacao
{
    QString ano;      ///< o exercício (ExercicioSAGRES, lido na abertura da janela)
    int mes = 0;      ///< 1 a 12; 0 quando nenhum mês foi escolhido
    QString nome;     ///< edNome
    QString cpf;      ///< edCPF
    QString ato;      ///< cbAto ("2 - Decreto")
    QString caminho;  ///< edCaminho
    QString empresa;  ///< edEmpresa
    QString unidade;  ///< edUnidade
    bool chINICIAL = false;
    bool chConsolidado = true;
    bool chElenco = false;
    bool chFORNECEDOR = false;

    /// Abertura da janela: o exercício do cadastro da entidade (MEXER, que passa a ExercicioSAGRES e a
    /// `ano`) e o nome do secretário (SECN); de [PCEPB] do TCEPBPARAM.INI, NOME (só quando não está
    /// vazio), CPF, TIPO, CAMINHO e UNIDADE como estão. Devolve o exercício.
    QString carregaLembrada(Tdm& modulo);
};

/// Código de entidade digitado: só algarismos (brancos em volta são aceitos), no máximo nove. Nada
/// quando o texto não é um número inteiro assim.
std::optional<int> CodigoEntidade(const QString& texto);

/// Uma entidade contábil (TABEMPRESA).
struct EntidadeContabil
{
    int empresa = 0;
    QString nome;
    QString codaudesp; ///< código da unidade no Tribunal; vazio quando não relacionado
};

/// A entidade do código digitado, ou nada quando o código não é número ou não está cadastrado.
std::optional<EntidadeContabil> ProcuraEntidade(db::Conexao& conexao, const QString& codigo);
