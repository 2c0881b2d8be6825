#include "medicao/RegistroComandos.h"

#include "platform/db/Comando.h"
#include "platform/db/Conexao.h"

#include <QElapsedTimer>

#include <utility>

namespace medicao {

namespace {

// O observador da camada de banco, instalado enquanto o registro ou a medição do tempo está ligado.
// Cada execução toma o seu tempo, também a que roda dentro de outra (quem percorre linhas e consulta
// a cada uma): a de fora conta o tempo da de dentro de novo, como um relógio em cada comando contaria.
class Medidor final : public db::ObservadorComandos
{
public:
    void comeca() override
    {
        if (medindo)
            inicios.push_back(relogio.nsecsElapsed());
    }
    void executa(const db::Conexao& conexao, const QString& sql, const std::vector<Valor>& parametros,
                 quint64 transacao, quint64 idConexao) override
    {
        if (registrando)
            execucoes.push_back({conexao.banco(), sql, parametros, transacao, idConexao});
    }
    void termina() override
    {
        if (medindo && !inicios.empty()) {
            nanossegundos += relogio.nsecsElapsed() - inicios.back();
            inicios.pop_back();
        }
    }

    // Instala ou tira o observador conforme o que está ligado.
    void atualiza() { db::observaComandos(registrando || medindo ? this : nullptr); }

    bool registrando = false;
    bool medindo = false;
    std::vector<ExecucaoRegistrada> execucoes;
    QElapsedTimer relogio;
    std::vector<qint64> inicios;
    qint64 nanossegundos = 0;
};

Medidor& medidor()
{
    static Medidor m;
    return m;
}

} // namespace

namespace registro {

void liga()
{
    Medidor& m = medidor();
    m.execucoes.clear();
    m.registrando = true;
    m.atualiza();
}

std::vector<ExecucaoRegistrada> desliga()
{
    Medidor& m = medidor();
    m.registrando = false;
    m.atualiza();
    return std::exchange(m.execucoes, {});
}

bool ligado()
{
    return medidor().registrando;
}

std::size_t quantas()
{
    return medidor().execucoes.size();
}

} // namespace registro

void medeTempoNoBanco(bool ligado)
{
    Medidor& m = medidor();
    m.nanossegundos = 0;
    m.inicios.clear();
    m.relogio.start();
    m.medindo = ligado;
    m.atualiza();
}

qint64 nanossegundosNoBanco()
{
    return medidor().nanossegundos;
}

} // namespace medicao
