#include "core/TrataErros.h"

#include "core/Caminhos.h"
#include "core/Funcoes.h"
#include "platform/app/Mensagem.h"
#include "platform/db/Conexao.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>

namespace {

const QString kTituloErro = QStringLiteral("Erro");
const QString kSqlBloqueio = QStringLiteral("SELECT BLOQBANCO, BLOQNOME, BLOQMSG FROM CADCLI");

void caixa(const QString& texto, const QString& titulo = kTituloErro,
           mensagem::Icone icone = mensagem::Icone::Erro)
{
    QCoreApplication::processEvents();
    mensagem::mostra(titulo, texto, icone);
}

// Pede o fim do programa: ele termina quando o controle volta ao laço de eventos.
void pedeEncerramento()
{
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

// Base bloqueada pelo sistema de contabilidade: lê quem bloqueou e por quê numa conexão própria.
// Falso quando a consulta não pôde ser feita.
bool informaBloqueio(const QString& Mensagem)
{
    try {
        const ArquivoIni ini = TolvIni();
        const QString ano = ini.le(QStringLiteral("TOLV"), QStringLiteral("Ano"));
        db::Conexao conexao; // credenciais da mesma configuração do módulo de dados
        conexao.defineBanco(RetornaCaminho(QStringLiteral("B")) + QStringLiteral("TOLV") + ano +
                            QStringLiteral(".FDB"));
        const Dataset cli = conexao.consulta(kSqlBloqueio);
        conexao.desconecta();
        if (cli.texto(QStringLiteral("BLOQBANCO")) == u"S")
            caixa(msgerro::kBloqueado + cli.texto(QStringLiteral("BLOQNOME")) + u'\r' +
                  QStringLiteral("Mensagem do usuário: ") + cli.texto(QStringLiteral("BLOQMSG")) + u'\r' +
                  u'\r' + QStringLiteral("Erro:") + Mensagem);
        else
            caixa(Mensagem);
        return true;
    } catch (...) {
        return false;
    }
}

// O título do campo que falta no texto do dataset ("Field 'X' must have a value"), numa linha própria, e
// na seguinte o que fazer, quando o texto o traz na sua segunda linha; vazio num texto de outra origem.
QString linhaDoCampo(const QString& Mensagem)
{
    static const QRegularExpression campo(QStringLiteral("Field '(.*)' must have a value(?:\n(.*))?"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch achado = campo.match(Mensagem);
    const QString titulo = achado.hasMatch() ? achado.captured(1).simplified() : QString();
    if (titulo.isEmpty())
        return {};
    const QString oQueFazer = achado.captured(2).simplified();
    return u'\n' + titulo + (oQueFazer.isEmpty() ? QString() : u'\n' + oQueFazer);
}

} // namespace

QString ExtraiRestricao(const QString& Mensagem, qsizetype P)
{
    const qsizetype inicio = std::max<qsizetype>(P - 1, 0);
    const qsizetype aspa = Mensagem.indexOf(u'"', inicio);
    return u'\n' + (aspa < 0 ? Mensagem.mid(inicio) : Mensagem.mid(inicio, aspa - inicio + 1));
}

bool TrataErro(const QString& Mensagem)
{
    try {
        const QString U = MaiusculasAZ(Mensagem);
        bool respondido = false;
        auto posicao = [&](const QString& chave) { return U.indexOf(chave) + 1; };

        if (U.contains(u"DEADLOCK")) {
            caixa(msgerro::kImpasse + Mensagem, QStringLiteral("Atenção"), mensagem::Icone::Aviso);
            pedeEncerramento();
            respondido = true;
        }
        if (U.contains(u"VALOR_MENOR_ANULADO")) {
            caixa(msgerro::kAnulacao +
                  ExtraiRestricao(Mensagem, posicao(QStringLiteral("VALOR_MENOR_ANULADO"))));
            respondido = true;
        }
        if (U.contains(u"FK_")) {
            caixa(msgerro::kChaveEstrangeira + ExtraiRestricao(Mensagem, posicao(QStringLiteral("FK_"))));
            respondido = true;
        }
        if (U.contains(u"UNIQUE INDEX") || U.contains(u"PK_")) {
            caixa(msgerro::kChavePrimaria + U);
            respondido = true;
        }
        if (U.contains(u"MUST HAVE A VALUE")) {
            caixa(msgerro::kObrigatorio + linhaDoCampo(Mensagem));
            respondido = true;
        }
        if (U.contains(u"COLUMN UNKNOWN")) {
            caixa(msgerro::kColunaInexistente + U);
            respondido = true;
        }
        // As letras acentuadas ficam minúsculas no texto convertido, como nas palavras-chave.
        if (U.contains(QStringLiteral("OPERAçãO NãO PERMITIDA, BANCO DE DADOS BLOQUEADO!")) ||
            U.contains(QStringLiteral("FALHA CATASTRóFICA")))
            respondido = informaBloqueio(Mensagem);
        if (!respondido)
            caixa(msgerro::kGenerico + Mensagem);
    } catch (...) {
        // o tradutor só informa: nada do que falhe aqui chega a quem o chamou
    }
    return true;
}
