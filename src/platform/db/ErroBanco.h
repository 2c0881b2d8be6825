#pragma once

#include <QString>

#include <stdexcept>
#include <vector>

namespace db {

/// Erro do Firebird: a mensagem formatada completa do servidor, o SQLSTATE, o código e o contexto.
class ErroBanco : public std::runtime_error
{
public:
    ErroBanco(QString mensagem, QString sqlstate = {}, long codigo = 0, QString contexto = {})
        : std::runtime_error(mensagem.toStdString()), m_mensagem(std::move(mensagem)),
          m_sqlstate(std::move(sqlstate)), m_codigo(codigo), m_contexto(std::move(contexto))
    {
    }

    const QString& mensagem() const { return m_mensagem; }
    const QString& sqlstate() const { return m_sqlstate; }
    long codigo() const { return m_codigo; }
    const QString& contexto() const { return m_contexto; }
    /// Todos os códigos do Firebird da mensagem, o principal primeiro.
    const std::vector<long>& codigos() const { return m_codigos; }
    bool temCodigo(long codigo) const
    {
        for (long c : m_codigos) {
            if (c == codigo)
                return true;
        }
        return false;
    }
    /// O erro do sistema operacional que o Firebird anexou (errno), ou 0.
    int erroSistema() const { return m_erroSistema; }
    void defineDetalhes(std::vector<long> codigos, int erroSistema)
    {
        m_codigos = std::move(codigos);
        m_erroSistema = erroSistema;
    }
    /// O comando falhou depois de esperar pela trava de outra transação todo o tempo que a sua transação
    /// espera (kEsperaTravaSegundos): o conflito que o Firebird 3 dá então é a trava que não se soltou.
    bool esperaEsgotada() const { return m_esperaEsgotada; }
    void defineEsperaEsgotada(bool esgotada) { m_esperaEsgotada = esgotada; }

private:
    QString m_mensagem;
    QString m_sqlstate;
    long m_codigo;
    QString m_contexto;
    std::vector<long> m_codigos;
    int m_erroSistema = 0;
    bool m_esperaEsgotada = false;
};

} // namespace db
