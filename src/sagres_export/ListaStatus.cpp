/*
 * Keeps the export's status list, one entry per output file, and reports each change to an
 * optional view. An entry is added in the SendoPreenchido state and later set to Gerado,
 * DadosIncorretos or NenhumaInformacao. m_ilst holds the entry added last, and every later state
 * change and arquivoSemLinhas act only on that entry, so they do nothing unless a SendoPreenchido
 * call came first. A finished entry keeps its line count, date, size and full path, and
 * abreNoEditor uses that path to open the file in the editor named in the parameters file.
 */
#include "sagres_export/ListaStatus.h"

#include "core/BaseDados.h"
#include "core/Caminhos.h"
#include "core/ExecutaPrograma.h"
#include "core/Funcoes.h"
#include "platform/app/Mensagem.h"
#include "platform/files/CaminhoLocal.h"
#include "platform/regional/Regional.h"

#include <QFileInfo>

#include <algorithm>

namespace {

const QString kEditorIndefinido = QStringLiteral(
    "Aplicativo para abrir o Arquivo ainda não foi definido.\r\rObs.: Para Defini-lo entre no menu "
    "\"Utilitários\" e escolha a opção \r\"Caminho do Editor de Textos\".");

} // namespace

void ListaStatus::limpa()
{
    m_linhas.clear();
    // Reset so that later state changes are ignored until a new entry is added.
    m_ilst = -1;
    if (m_visao)
        m_visao->statusLimpo();
}

void ListaStatus::ESCREVE_ESTATUS(const QString& pasta, const QString& ARQ, EstadoStatus CONDICAO)
{
    // Lines are counted only for a finished state when there is an entry to update; otherwise 0 is
    // passed, which the other overload turns into NenhumaInformacao.
    const bool conta = CONDICAO != EstadoStatus::SendoPreenchido && CONDICAO != EstadoStatus::NenhumaInformacao &&
                       m_ilst >= 0;
    ESCREVE_ESTATUS(pasta, ARQ, CONDICAO, conta ? CONTA_LINHAS(pasta + ARQ) : 0);
}

void ListaStatus::ESCREVE_ESTATUS(const QString& pasta, const QString& ARQ, EstadoStatus CONDICAO, int linhas)
{
    if (CONDICAO == EstadoStatus::SendoPreenchido) {
        m_linhas.push_back({ARQ, EstadoStatus::SendoPreenchido, {}});
        m_ilst = static_cast<int>(m_linhas.size()) - 1;
        if (m_visao)
            m_visao->statusIncluido(m_ilst);
        return;
    }
    if (m_ilst < 0)
        return;
    LinhaStatus& linha = m_linhas[static_cast<std::size_t>(m_ilst)];
    // A zero line count makes even Gerado or DadosIncorretos become NenhumaInformacao, and the
    // subitems are left as they were.
    if (CONDICAO == EstadoStatus::NenhumaInformacao || linhas == 0) {
        linha.estado = EstadoStatus::NenhumaInformacao;
    } else {
        const QString caminho = pasta + ARQ;
        // Order matters: abreNoEditor reads the full path at index 3.
        linha.subitens = {QString::number(linhas), regional::formataData(QDate::currentDate()), tamanho(caminho),
                          caminho};
        // Any state other than Gerado that reaches here, NaoGerado included, is stored as
        // DadosIncorretos.
        linha.estado = CONDICAO == EstadoStatus::Gerado ? EstadoStatus::Gerado : EstadoStatus::DadosIncorretos;
    }
    if (m_visao)
        m_visao->statusAlterado(m_ilst);
}

void ListaStatus::arquivoSemLinhas()
{
    if (m_ilst < 0)
        return;
    LinhaStatus& linha = m_linhas[static_cast<std::size_t>(m_ilst)];
    linha.estado = EstadoStatus::DadosIncorretos;
    linha.subitens.clear();
    if (m_visao)
        m_visao->statusAlterado(m_ilst);
}

void ListaStatus::abreNoEditor(int linha) const
{
    if (linha < 0 || linha >= static_cast<int>(m_linhas.size()))
        return;
    const LinhaStatus& l = m_linhas[static_cast<std::size_t>(linha)];
    // At least four subitems are needed for index 3; entries cleared by arquivoSemLinhas have
    // none.
    if (l.estado == EstadoStatus::NenhumaInformacao || l.subitens.size() < 4)
        return;
    const QString arquivo = l.subitens[3];
    if (!caminho::arquivoExiste(arquivo))
        return;
    const QString editor = TcepbParam().le(QStringLiteral("PCEPB"), QStringLiteral("BLOCO_NOTAS"));
    if (EmBranco(editor)) {
        mensagem::mostra(QStringLiteral("Atenção"), kEditorIndefinido, mensagem::Icone::Informacao);
        return;
    }
    // An editor path that does not exist returns without a message, unlike an empty setting.
    if (!caminho::arquivoExiste(editor))
        return;
    ExecutaPrograma(editor, {caminho::local(arquivo)});
}

int ListaStatus::CONTA_LINHAS(const QString& caminho)
{
    return Tdm::QuantasLin(caminho);
}

QString ListaStatus::tamanho(const QString& caminho)
{
    const QFileInfo info(caminho::local(caminho));
    return info.exists() ? tamanhoEmKb(info.size()) : QStringLiteral("1 Kb");
}

QString ListaStatus::tamanhoEmKb(qint64 bytes)
{
    // bytes / 1024 em centésimos, arredondado metade para longe do zero, no número mais curto.
    const qint64 centesimos = (bytes * 100 + 512) / 1024;
    // Adding 512 rounds to the nearest hundredth. For example, 1536 bytes gives (153600+512)/1024
    // = 150, so the whole part is "1" and the fraction is 50.
    QString texto = QString::number(centesimos / 100);
    const qint64 fracao = centesimos % 100;
    if (fracao != 0) {
        QString casas = QStringLiteral("%1").arg(fracao, 2, 10, QChar(u'0'));
        // A nonzero fraction has two digits, so one chop is enough: "50" becomes "5", giving "1" +
        // separator + "5" + " Kb".
        if (casas.endsWith(u'0'))
            casas.chop(1);
        texto += QChar(regional::kSeparadorDecimal) + casas;
    }
    return texto + QStringLiteral(" Kb");
}
