#pragma once

// Uso interno da camada de banco: só os arquivos desta pasta (e o cliente cru da medição, em tools/medicao)
// incluem os cabeçalhos do Firebird.

#include "platform/base/Valor.h"
#include "platform/db/Credenciais.h"
#include "platform/db/ErroBanco.h"

#include <firebird/Interface.h>

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QString>

namespace db {

struct EstadoConexao
{
    Firebird::IAttachment* att = nullptr;
    Firebird::ITransaction* tr = nullptr; // transação explícita ativa, ou nenhuma
    unsigned geracao = 0;                 // muda a cada conexão: comandos preparados antes se refazem
    quint64 idTransacao = 0;              // da transação explícita ativa, único no processo (gancho)
    quint64 idConexao = 0;                // muda a cada conexão, único no processo (gancho)
    int esperaTrava = 0;                  // segundos de espera pela trava da última transação iniciada
};

namespace fb {

/// Antes de entrar no motor: zera a metade alta dos registradores vetoriais. As cópias de memória e as
/// conversões de texto do nosso lado (biblioteca C, Qt) usam instruções AVX e podem deixá-la suja; o
/// motor, compilado para SSE, roda então cada instrução vetorial com a penalidade da mistura (medido:
/// uma leitura grande levava um quarto a mais entre conversões nossas do que seguida). Sem AVX, nada.
/// Ligada quando o processador tem AVX; a medição a desliga para comparar.
/// Caso que a justifica: `bench_exportacao 50000 --so-um --compara-limpeza` (exportação 3 % mais lenta sem ela).
extern bool g_limpaRegistradores;
inline void preparaChamadaAoMotor()
{
#if defined(__x86_64__) && defined(__GNUC__)
    if (g_limpaRegistradores)
        asm volatile("vzeroupper" ::: "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7", "xmm8", "xmm9",
                     "xmm10", "xmm11", "xmm12", "xmm13", "xmm14", "xmm15");
#endif
}

/// Conjunto de caracteres OCTETS: bytes que o banco não converte.
constexpr unsigned kCharsetOctets = 1;

/// Antes de qualquer chamada ao cliente: a raiz do Firebird do programa (variável FIREBIRD).
void inicializa();
Firebird::IMaster* master();
Firebird::IUtil* util();

/// Status que lança FbException; descartado no destrutor.
class Status
{
public:
    Status() : m_st(master()->getStatus()), m_wrapper(m_st) {}
    ~Status() { m_wrapper.dispose(); }
    Status(const Status&) = delete;
    Status& operator=(const Status&) = delete;
    Firebird::ThrowStatusWrapper* operator&() { return &m_wrapper; }

private:
    Firebird::IStatus* m_st;
    Firebird::ThrowStatusWrapper m_wrapper;
};

/// Inicia uma transação com as definições do programa: read committed, record version, wait, com a
/// espera pela trava de outra transação limitada (kEsperaTravaSegundos, em Transacao.h). Lança ErroBanco
/// quando não consegue.
Firebird::ITransaction* iniciaTransacao(EstadoConexao& e);
Firebird::ITransaction* iniciaTransacao(Firebird::IAttachment* att);

/// Parâmetros da conexão (usuário, senha, conjunto de caracteres, nome do arquivo em UTF-8); quem chama
/// libera com dispose().
Firebird::IXpbBuilder* dpb(Status& st, const Credenciais& credenciais, const QString& charset);

/// Data e hora no formato do banco, e de volta. A data e hora volta em UTC: a hora de parede como gravada
/// (no fuso local, a meia-noite de início do horário de verão não existe e o valor ficaria inválido). A
/// hora do banco vai a décimos de milésimo de segundo: o que passa dos milésimos do Qt segue no Valor.
ISC_DATE dataPara(const QDate& d);
ISC_TIME horaPara(const QTime& t, int decimosDeMilesimo = 0);
QDate dataDe(ISC_DATE d);
Valor horaDe(ISC_TIME t);
Valor dataHoraDe(const ISC_TIMESTAMP& ts);

/// Converte a exceção do cliente em ErroBanco com a mensagem formatada; `esperaEsgotada` diz se o comando
/// durou ao menos a espera pela trava da sua transação.
[[noreturn]] void lanca(const Firebird::FbException& e, const QString& contexto, bool esperaEsgotada = false);

QByteArray paraBanco(const QString& texto);
QString doBanco(const QByteArray& bytes);

/// Localização que o cliente entende, em UTF-8 (vai com isc_dpb_utf8_filename, posto por dpb()):
/// "host:caminho" passa como está; o resto vira caminho local, nos bytes com que o sistema de arquivos o
/// nomeia.
QByteArray localizacao(const QString& banco);

} // namespace fb
} // namespace db
