#pragma once

#include <QString>

#include <stdexcept>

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

private:
    QString m_mensagem;
    QString m_sqlstate;
    long m_codigo;
    QString m_contexto;
};

} // namespace db
