#pragma once

#include "platform/db/Comando.h"

#include <functional>

/// Para o trabalho de uma conexão num ponto escolhido (antes ou depois do primeiro comando dela que começa
/// com o texto dado, com a transação desse comando ainda aberta) e roda ali o que o outro usuário faz. Sem
/// esperas como sincronização: o outro roda inteiro nesse ponto, e o primeiro segue depois.
class PontoDaGravacao : public db::ObservadorComandos
{
public:
    enum class Quando
    {
        Antes,
        Depois
    };

    PontoDaGravacao(const db::Conexao& conexao, QString inicio, Quando quando, std::function<void()> acao)
        : m_conexao(&conexao), m_inicio(std::move(inicio)), m_quando(quando), m_acao(std::move(acao)),
          m_anterior(db::observaComandos(this))
    {}
    ~PontoDaGravacao() override { db::observaComandos(m_anterior); }
    PontoDaGravacao(const PontoDaGravacao&) = delete;
    PontoDaGravacao& operator=(const PontoDaGravacao&) = delete;

    bool rodou() const { return m_rodou; }

    void executa(const db::Conexao& conexao, const QString& sql, const std::vector<Valor>&, quint64,
                 quint64) override
    {
        if (m_rodou || m_noPonto || &conexao != m_conexao || !sql.startsWith(m_inicio))
            return;
        if (m_quando == Quando::Antes)
            roda();
        else
            m_depoisDeste = true;
    }
    void termina() override
    {
        if (m_depoisDeste) {
            m_depoisDeste = false;
            roda();
        }
    }

private:
    void roda()
    {
        m_rodou = m_noPonto = true;
        m_acao();
        m_noPonto = false;
    }

    const db::Conexao* m_conexao;
    QString m_inicio;
    Quando m_quando;
    std::function<void()> m_acao;
    db::ObservadorComandos* m_anterior;
    bool m_rodou = false, m_noPonto = false, m_depoisDeste = false;
};
