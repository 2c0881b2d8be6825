#pragma once

#include "sagres_export/GeradorSagres.h"

/// Lugar de um gerador que ainda não existe: a linha mostra "Não Gerado" e nenhum arquivo é escrito.
class GeradorPendente : public GeradorSagres
{
public:
    GeradorPendente(QString arquivo, QString titulo)
        : m_arquivo(std::move(arquivo)), m_titulo(std::move(titulo))
    {}
    void executa(ContextoExecucao& contexto) override;
    QString arquivo() const override { return m_arquivo; }

private:
    QString m_arquivo;
    QString m_titulo;
};
