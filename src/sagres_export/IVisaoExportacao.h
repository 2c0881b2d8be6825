#pragma once

#include <QString>

/// Controles da janela de exportação que o driver pode focar.
enum class ControleExportacao { Mes, Nome, Cpf, Ato, Empresa, Unidade, Caminho };

/// O que o driver da exportação pede à janela. As caixas de mensagem vão pelo ponto único de mensagens.
class IVisaoExportacao
{
public:
    virtual ~IVisaoExportacao() = default;
    virtual void foca(ControleExportacao controle) = 0;
    /// Texto de lblStatus (título do arquivo em geração; vazio limpa).
    virtual void mostraTitulo(const QString& titulo) = 0;
    /// GParte: linhas do arquivo atual.
    virtual void progressoArquivo(int posicao, int maximo) = 0;
    /// GTodos: arquivos da execução.
    virtual void progressoTotal(int posicao, int maximo) = 0;
    /// A janela processa as mensagens pendentes (pintura e o botão Cancelar).
    virtual void processaEventos() = 0;
    /// btnVisualizar ("Imprimir Erros"): visível e habilitado.
    virtual void mostraVisualizar(bool visivel) = 0;
    /// Execução em curso: btnGeraArq e btnVisualizar desabilitados (Cancelar segue habilitado).
    virtual void emExecucao(bool ativa) = 0;
    /// Divisória a 100 %: o painel do log some.
    virtual void ocultaLog() = 0;
    /// Janela de espera (Tfrmaguarde) enquanto uma consulta longa abre: verdadeiro mostra, falso libera;
    /// `legenda` vazia mantém "Aguarde...".
    virtual void mostraAguarde(bool /*visivel*/, const QString& /*legenda*/ = QString()) {}
};

/// Execução sem janela: nada é mostrado nem focado (testes, medições).
class VisaoExportacaoNula : public IVisaoExportacao
{
public:
    void foca(ControleExportacao) override {}
    void mostraTitulo(const QString&) override {}
    void progressoArquivo(int, int) override {}
    void progressoTotal(int, int) override {}
    void processaEventos() override {}
    void mostraVisualizar(bool) override {}
    void emExecucao(bool) override {}
    void ocultaLog() override {}
};
