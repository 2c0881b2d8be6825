#pragma once

#include <QString>

class ExportacaoSagres;
class QuadroGerador;

/// Um gerador da exportação: escreve um arquivo do mês (um deles, três) pelo quadro comum.
class GeradorSagres
{
public:
    virtual ~GeradorSagres() = default;
    /// Roda o gerador dentro da execução; um arquivo por quadro.
    virtual void executa(ExportacaoSagres& exportacao) = 0;
    /// Legenda do primeiro arquivo (para a lista de status e os testes).
    virtual QString arquivo() const = 0;
};

/// Gerador de um arquivo: o quadro cuida de status, arquivo, título, progresso e cancelamento; a classe
/// concreta dá só a condição de pular e o corpo (consulta, validações, registros).
class GeradorArquivo : public GeradorSagres
{
public:
    GeradorArquivo(QString arquivo, QString titulo) : m_arquivo(std::move(arquivo)), m_titulo(std::move(titulo)) {}

    void executa(ExportacaoSagres& exportacao) override;
    QString arquivo() const override { return m_arquivo; }
    const QString& titulo() const { return m_titulo; }

protected:
    /// Condição de pular o arquivo (fica vazio, "Nenhuma Informação").
    virtual bool pula(const ExportacaoSagres&) const { return false; }
    /// Filtros, consulta principal, validações e registros.
    virtual void gera(QuadroGerador& quadro) = 0;

private:
    QString m_arquivo;
    QString m_titulo;
};

/// Lugar de um gerador que ainda não existe: a linha mostra "Não Gerado" e nenhum arquivo é escrito.
class GeradorPendente : public GeradorSagres
{
public:
    GeradorPendente(QString arquivo, QString titulo) : m_arquivo(std::move(arquivo)), m_titulo(std::move(titulo)) {}
    void executa(ExportacaoSagres& exportacao) override;
    QString arquivo() const override { return m_arquivo; }

private:
    QString m_arquivo;
    QString m_titulo;
};
