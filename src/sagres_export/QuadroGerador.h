#pragma once

#include "platform/dataset/Dataset.h"
#include "sagres_export/ArquivoSagres.h"
#include "sagres_export/ContextoExecucao.h"
#include "sagres_export/ListaStatus.h"

#include <QString>

#include <optional>

class RegistroSagres;
struct DescritorArquivo;

/// O quadro comum de um arquivo da exportação: linha de status "Sendo Preenchido", arquivo novo (num
/// temporário que toma o nome do arquivo quando ele termina), título em lblStatus, consulta principal com
/// as linhas na memória, achados no log com o número e o tipo do arquivo, tabelas do tribunal, registros,
/// progresso, estado final e a verificação do cancelamento. Um erro no meio do arquivo descarta o que foi
/// gravado (o arquivo de uma execução anterior, se havia, fica inteiro) e deixa a linha em "0". O
/// gerador só dá o que é seu e vê a execução só para leitura (mais a passagem entre geradores).
class QuadroGerador
{
public:
    /// Abre o arquivo: linha "Sendo Preenchido", arquivo novo vazio (com o seu nome quando concluído) e
    /// título.
    QuadroGerador(ContextoExecucao& contexto, const DescritorArquivo& descritor);
    ~QuadroGerador();
    QuadroGerador(const QuadroGerador&) = delete;
    QuadroGerador& operator=(const QuadroGerador&) = delete;

    const ContextoExecucao& contexto() const { return m_contexto; }
    /// O único estado da execução que um gerador escreve.
    PassagemEntreGeradores& passagem() { return m_contexto.m_passagem; }

    /// Um achado de validação com o número e o tipo do arquivo: entra no log (uma vez por tipo e chave) e
    /// o arquivo fica com "Dados incorretos".
    void achado(const QString& id, const QString& erro, const QString& solucao);
    /// Uma tabela do tribunal (pasta "TD", TabelaTce) para uma checagem do gerador. Sem o arquivo: vazio,
    /// sem achado (a checagem não é feita). Arquivo que não se lê (XML danificado): vazio e o achado
    /// "TABELA DO TRIBUNAL ILEGIVEL: <caminho>" com o nome da tabela como chave, e a execução termina
    /// com erros. Todo gerador que usa uma tabela do tribunal a carrega por aqui.
    std::optional<Dataset> tabelaTce(const QString& arquivo);
    /// Um registro a mais, fora das linhas da consulta (um total, uma conta fixa).
    void escreve(const RegistroSagres& registro);
    /// O arquivo fica com "Dados incorretos" sem achado próprio: o achado que o explica já está no log,
    /// dado por outro arquivo da execução.
    void incompleto() { m_estado = EstadoStatus::DadosIncorretos; }
    /// Um trabalho antes da consulta principal (numa tabela de apoio): o progresso do arquivo por item.
    void progressoPreparo(int posicao, int maximo);
    /// A janela de espera durante um trabalho antes da consulta principal, com a legenda dada: aberta
    /// por `true` e liberada por `false`.
    void aguarde(bool visivel, const QString& legenda = QString());
    /// O título do arquivo de novo em lblStatus, depois de um trabalho antes da consulta principal.
    void mostraTitulo();
    /// Linhas da consulta principal, depois de rearranjadas pelo gerador (0 quando ela não achou nada ou
    /// o arquivo foi pulado).
    int linhasLidas() const { return m_maximo; }
    EstadoStatus estado() const { return m_estado; }

private:
    friend class GeradorArquivo;

    /// O arquivo é pulado: fica vazio, "Nenhuma Informação".
    void pula();
    /// O gerador recusou o arquivo antes da consulta: fica vazio, "Dados incorretos" sem subitens.
    void recusa();
    /// A consulta principal. Sem linhas o arquivo fica "Nenhuma Informação"; com linhas, ARQUIVOEXPORTAR
    /// passa a verdadeiro e GParte vai de 0 ao número de linhas.
    Dataset consulta(const ConsultaSql& consulta);
    /// O gerador rearranjou as linhas da consulta: o progresso vai de 0 ao número novo.
    void linhasRearranjadas(int quantidade);
    /// Uma linha da consulta foi tratada: GParte + 1.
    void avanca();
    /// Fecha o arquivo (no disco e com o seu nome): GTodos + 1, estado final na lista e, se o usuário
    /// pediu, o cancelamento (lança Cancelamento depois que o arquivo está completo).
    void conclui();

    ContextoExecucao& m_contexto;
    const DescritorArquivo& m_descritor;
    QString m_tipo; // o tipo do arquivo nos achados
    QString m_legenda;
    std::optional<ArquivoSagres> m_arquivo; // criado depois da linha de status
    EstadoStatus m_estado = EstadoStatus::Gerado;
    int m_posicao = 0;
    int m_maximo = 0;
    bool m_concluido = false;
    bool m_recusado = false;
};
