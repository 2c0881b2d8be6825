#include "core/BaseDados.h"

#include "core/Caminhos.h"
#include "core/TPCASP.h"
#include "core/TPCASPDataTOLV.h"
#include "platform/app/Mensagem.h"
#include "platform/db/ErroBanco.h"

Tdm* dm = nullptr;
TransacaoCompartilhada Transacao;
QString ExercicioSAGRES;

namespace {

const QString kArquivoPcasp = QStringLiteral("TCE_PCASP.FDB");

[[noreturn]] void falhaFatal(const QString& texto)
{
    mensagem::mostra(msgbase::kTitulo, texto, mensagem::Icone::Erro);
    mensagem::encerraPrograma(1);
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
    if (!TestaConexao(arquivo, QStringLiteral("D")))
        falhaFatal(msgbase::kBaseAusente);
    Conexao.defineBanco(RetornaCaminho(QStringLiteral("B")) + arquivo);
}

void Tdm::ConexaoPCASPBeforeConnect()
{
    if (!db::Conexao::clienteDisponivel())
        falhaFatal(msgbase::kDriverAusente);
    if (!TestaConexao(kArquivoPcasp, QStringLiteral("TD")))
        falhaFatal(msgbase::basePcaspAusente(kArquivoPcasp));
    ConexaoPCASP.defineCharset(QStringLiteral("WIN1252"));
    ConexaoPCASP.defineBanco(RetornaCaminho(QStringLiteral("TB")) + kArquivoPcasp);
}
