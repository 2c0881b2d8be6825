#include "core/BaseDados.h"

#include "core/Caminhos.h"
#include "core/TPCASP.h"
#include "core/TPCASPDataTOLV.h"
#include "platform/app/Mensagem.h"
#include "platform/db/ErroBanco.h"

#include <cstdio>

Tdm* dm = nullptr;
QString ExercicioSAGRES;

namespace {

const QString kArquivoPcasp = QStringLiteral("TCE_PCASP.FDB");

[[noreturn]] void falhaFatal(const QString& texto)
{
    // O mesmo texto vai para a saída de erros (quem iniciou o programa num terminal ou num serviço).
    QString linhas = texto;
    linhas.replace(u'\r', u'\n');
    std::fputs((msgbase::kTitulo + QStringLiteral(": ") + linhas + u'\n').toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    mensagem::mostra(msgbase::kTitulo, texto, mensagem::Icone::Erro);
    mensagem::encerraPrograma(1);
}

// A frase da caixa e, na linha seguinte, o local tentado e a causa.
QString comCausa(const QString& frase, const DiagnosticoBase& diagnostico)
{
    return frase + u'\r' + diagnostico.linha();
}

} // namespace

Tdm::Tdm()
{
    Conexao.defineAntesDeConectar([this](db::Conexao&) { ConexaoBeforeConnect(); });
    ConexaoPCASP.defineAntesDeConectar([this](db::Conexao&) { ConexaoPCASPBeforeConnect(); });
    qrCliente.abre();
    const QString mexer = qrCliente.texto(QStringLiteral("mexer"));
    const QString est = qrCliente.texto(QStringLiteral("est"));
    PCASP_OBJ = std::make_unique<TPCASP>(est, mexer, std::make_unique<TPCASPDataTOLV>(cdsPCASP));
}

Tdm::~Tdm()
{
    try {
        Conexao.desconecta();
        ConexaoPCASP.desconecta();
    } catch (...) {
        // fim do programa: nada mais a fazer com a conexão
    }
}

void Tdm::cria()
{
    try {
        dm = new Tdm();
    } catch (const db::ErroBanco& e) {
        falhaFatal(QStringLiteral("Não foi possível abrir a base de dados do sistema.\r\r") + e.mensagem() +
                   QStringLiteral("\r\rO Sistema será finalizado."));
    } catch (const std::exception& e) {
        falhaFatal(QStringLiteral("Não foi possível iniciar o sistema.\r\r") + QString::fromStdString(e.what()) +
                   QStringLiteral("\r\rO Sistema será finalizado."));
    }
}

void Tdm::ConexaoBeforeConnect()
{
    const ArquivoIni ini = TolvIni();
    const QString ano = ini.le(QStringLiteral("TOLV"), QStringLiteral("ano"));
    // DLL: o cliente Firebird já está ligado ao programa; a chave continua lida, mas nada é carregado por ela.
    (void)ini.le(QStringLiteral("TOLV"), QStringLiteral("DLL"));
    const QString arquivo = QStringLiteral("TOLV") + ano + QStringLiteral(".FDB");
    const DiagnosticoBase diagnostico = DiagnosticaConexao(arquivo, QStringLiteral("D"));
    if (!diagnostico.abre)
        falhaFatal(comCausa(msgbase::kBaseAusente, diagnostico));
    Conexao.defineBanco(RetornaCaminho(QStringLiteral("B")) + arquivo);
}

void Tdm::ConexaoPCASPBeforeConnect()
{
    if (!db::Conexao::clienteDisponivel())
        falhaFatal(msgbase::kDriverAusente);
    const DiagnosticoBase diagnostico = DiagnosticaConexao(kArquivoPcasp, QStringLiteral("TD"));
    if (!diagnostico.abre)
        falhaFatal(comCausa(msgbase::basePcaspAusente(kArquivoPcasp), diagnostico));
    ConexaoPCASP.defineCharset(QStringLiteral("WIN1252"));
    ConexaoPCASP.defineBanco(RetornaCaminho(QStringLiteral("TB")) + kArquivoPcasp);
}
