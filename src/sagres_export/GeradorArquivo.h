#pragma once

// Como se declara um gerador de arquivo do SAGRES (um arquivo por classe, em sagres_export/arquivos/,
// com o nome da classe; a pasta entra no build sozinha). O que só o gerador usa fica no seu .cpp; o seu
// cabeçalho declara a classe e o que os testes rodam à parte (os comandos, em namespace sql, as regras e
// os leiautes que eles conferem). O que vários geradores usam fica num arquivo com o nome do assunto
// (RestosAPagar.h, Extraorcamentarios.h, ContasBancarias.h, Obras.h, DeducoesReceita.h, ...):
//
//   1. Descritor: nome do arquivo, título de lblStatus, número e tipo dos achados no log e o leiaute
//      do registro (DescritorArquivo, dado ao construtor de GeradorArquivo).
//   2. Leiaute: uma tabela constexpr de CampoSagres na ordem do tribunal (CampoSagres.h), com um
//      static_assert da largura. O nome do campo é o apelido da coluna na consulta: o quadro define o
//      registro pela linha; o passo por linha só dá os campos que o arquivo calcula.
//   3. SQL: constantes com "?"; consulta() devolve o texto e os valores. Um comando com condição de
//      entidade é um ComandoEntidade declarado com o apelido da tabela (TextoSql.h): consulta(
//      contexto().entidade(), valores) liga a entidade ao seu "?"; a cláusula de data do mês sai de
//      contexto().clausulaData(...).
//   4. Passo por linha: linha() valida, levanta achados (l.achado(id, erro, solucao): o quadro põe o
//      número e o tipo do arquivo) e define os campos calculados. O quadro escreve o registro e avança.
//   5. Opcionais: pula() (arquivo vazio, "Nenhuma Informação"), recusa() (antes da consulta: o arquivo
//      fica vazio com o achado que o gerador deixou, "Dados incorretos"), prepara() (uma vez, antes da
//      primeira linha, só quando há linhas), rearranja() (depois de prepara(): troca as linhas na
//      memória, outra ordem ou linhas juntadas, quando o arquivo só as acerta depois de uma busca feita
//      uma vez; o progresso conta as linhas novas) e conclui() (depois da última linha: um registro a
//      mais, um achado quando não há linhas).
//   6. Passagem: o que um gerador deixa ao seguinte é um membro com nome de PassagemEntreGeradores
//      (quadro.passagem()); o resto do contexto é só leitura.
//
//   7. Lista: o gerador tem o seu lugar em GeradoresDaExportacao.cpp (uma linha, com o lugar e o número
//      do arquivo do tribunal); o teste fica em tests/sagres_export/arquivos/<Classe>Test.cpp, sobre
//      TesteExportacao (insere linhas por colunas com nome) e com o arquivo esperado escrito à mão em
//      tests/sagres_export/dados/.
//
// Arquivo, status, log, progresso e cancelamento são do quadro (QuadroGerador); o gerador não os toca.
// Um erro no meio do arquivo (da base, de gravação) encerra a execução: o quadro descarta o arquivo
// incompleto, que nunca tomou o nome do tribunal, e deixa a sua linha em "0"; os concluídos ficam.
// Uma tabela do tribunal (TabelaTce) que uma checagem usa é carregada só por quadro.tabelaTce(arquivo),
// em prepara(): sem o arquivo a checagem fica de fora; um arquivo ilegível vira achado do gerador.
// Um lugar da execução que escreve mais de um arquivo é um GeradorSagres que roda um GeradorArquivo por
// arquivo, na ordem.

#include "sagres_export/CampoSagres.h"
#include "sagres_export/GeradorSagres.h"
#include "sagres_export/LinhaGerador.h"
#include "sagres_export/QuadroGerador.h"

#include <span>

/// O que identifica o arquivo de um gerador.
struct DescritorArquivo
{
    const char* arquivo;                       ///< nome depois de CaminhoTXT, como "Acao.txt"
    const char16_t* titulo;                    ///< texto de lblStatus
    int seq = 0;                               ///< SEQ dos achados no log
    const char16_t* tipo = u"";                ///< TIPO dos achados no log
    std::span<const CampoSagres> leiaute = {}; ///< o registro de cada linha da consulta
    bool aguarde = false;                      ///< janela de espera enquanto a consulta abre
};

/// Um gerador de arquivo declarado: o quadro faz o arquivo, o status, o log, o progresso e o
/// cancelamento; a classe concreta dá o descritor, a consulta e o passo por linha.
class GeradorArquivo : public GeradorSagres
{
public:
    explicit GeradorArquivo(const DescritorArquivo& descritor);

    void executa(ContextoExecucao& contexto) final;
    QString arquivo() const final;
    QString titulo() const;
    const DescritorArquivo& descritor() const { return m_descritor; }

protected:
    /// Condição de pular o arquivo (fica vazio, "Nenhuma Informação").
    virtual bool pula(const ContextoExecucao&) const { return false; }
    /// Antes da consulta: verdadeiro recusa o arquivo. Ele fica vazio, sem consulta nem conclui(), com os
    /// achados que o gerador deixou e o estado "Dados incorretos"; o arquivo termina como os outros (GTodos,
    /// cancelamento) e a execução segue.
    virtual bool recusa(QuadroGerador&) { return false; }
    /// A consulta principal.
    virtual ConsultaSql consulta(QuadroGerador& quadro) = 0;
    /// Uma vez por execução, quando a consulta achou linhas, antes da primeira.
    virtual void prepara(QuadroGerador&) {}
    /// Uma vez, depois de prepara(): pode trocar as linhas da consulta na memória (mesmos campos, outra
    /// ordem, repetidas juntadas). As linhas que ficam são as que o passo por linha percorre e o progresso
    /// e linhasLidas() contam; sem linhas, nenhuma é percorrida.
    virtual void rearranja(QuadroGerador&, Dataset&) {}
    /// Cada linha: validações, achados e os campos que não vêm da consulta.
    virtual void linha(LinhaGerador&) {}
    /// Depois da última linha (também sem linhas; não quando o arquivo foi pulado).
    virtual void conclui(QuadroGerador&) {}

private:
    DescritorArquivo m_descritor;
};
