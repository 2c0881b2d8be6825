/*
 * Builds the proposals grid for one bid. abre creates a PropostasLicitacao on the shared
 * connection for the given key and loads it, puts captions on the fields of its cdsPRO dataset,
 * and gives the grid a DatasetModel over four of those columns. salva passes saving to that same
 * logic object, so it needs abre to have run first.
 */
#include "mapping/ui/TFrmPropostas.h"

#include "core/BaseDados.h"

#include "core/TrataErros.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/GradeDataset.h"

TFrmPropostas* FrmPropostas = nullptr;

TFrmPropostas::TFrmPropostas(QWidget* owner)
    : JanelaLinhasLicitacao(owner, QStringLiteral("FrmPropostas"), QStringLiteral("Cadastro das Propostas"),
                            QSize(603, 325))
{
}

TFrmPropostas::~TFrmPropostas()
{
    // The global pointer is cleared only if it still points to this window, so destroying some
    // other instance leaves the registered one alone.
    if (FrmPropostas == this)
        FrmPropostas = nullptr;
}

DatasetModel* TFrmPropostas::abre(const ChaveLicitacao& chave)
{
    // Each call replaces the logic object from any earlier call.
    m_logica = std::make_unique<PropostasLicitacao>(dm->Conexao, chave);
    try {
        m_logica->mostra();
    } catch (const std::exception& e) {
        TrataErro(QString::fromStdString(e.what()));
    }
    Dataset& d = m_logica->cdsPRO;
    const struct
    {
        const char* campo;
        const char* rotulo;
    } rotulos[] = {
        {"NOME", " PROPONENTE"}, {"DOCUMENTO", " CPF/CNPJ"}, {"VALOR", " VALOR"}, {"SITUACAO", "Situação"}};
    for (const auto& r : rotulos) {
        // Captions are set only for fields the dataset has. A missing field is skipped rather than
        // looked up by name.
        if (d.indiceCampo(QString::fromLatin1(r.campo)) >= 0)
            d.definicao(QString::fromLatin1(r.campo)).rotulo = QString::fromUtf8(r.rotulo);
    }
    auto* modelo = new DatasetModel(d, this);
    modelo->defineColunas({QStringLiteral("NOME"), QStringLiteral("DOCUMENTO"), QStringLiteral("VALOR"),
                           QStringLiteral("SITUACAO")});
    // O nome vem do participante e nunca é gravado.
    modelo->defineEditaveis({QStringLiteral("DOCUMENTO"), QStringLiteral("VALOR"), QStringLiteral("SITUACAO")});
    modelo->defineMoeda(QStringLiteral("VALOR"));
    modelo->defineAlgarismos(QStringLiteral("VALOR"), licitacao::kAlgarismosValor);
    modelo->defineItens(QStringLiteral("SITUACAO"), licitacao::kSituacoes);
    GridPro->defineModelo(modelo);
    return modelo;
}

void TFrmPropostas::salva()
{
    m_logica->salva();
}
