#include "core/TPCASP.h"

#include "core/TCatec.h"
#include "core/TCodre.h"
#include "core/TPCASPDespesaResult.h"
#include "core/TPCASPReceitaResult.h"
#include "core/UF.h"

namespace {

const QString kSqlPadroes = QStringLiteral(
    "select UTILIZA_RECEITA_PADRAO,UTILIZA_DESPESA_PADRAO,UTILIZA_PLANO_PADRAO from ESTADOS_PCASP where uf = ?");
const QString kSqlInicio = QStringLiteral("select exerc_inicial from ESTADOS_PCASP where uf = ?");
const QString kSqlDespesa = QStringLiteral("select * from TABCATEC where CATEC = ? and uf = ? and ano = ?");
const QString kSqlReceita = QStringLiteral("select * from tabreceita where codre = ? and uf = ? and ano = ?");

QString comConta(const QString& filtro)
{
    QString s = filtro;
    return s.replace(QStringLiteral("/*CONTA*/"), QStringLiteral("BALCO"));
}

} // namespace

TPCASP::TPCASP(const QString& estado, const QString& exercicio, std::unique_ptr<IPCASPDataAccess> dataAccess)
    : FDataAccess(std::move(dataAccess)), FExercicio(exercicio), FEstado(estado)
{
    carregaPadroesEstado();
}

// Only "S" counts as set. Any other value keeps FEstado as the state used for lookups.
void TPCASP::carregaPadroesEstado()
{
    const Dataset t = FDataAccess->getDados(kSqlPadroes, {FEstado});
    const bool receita = t.campo(QStringLiteral("UTILIZA_RECEITA_PADRAO")).texto() == u"S";
    const bool despesa = t.campo(QStringLiteral("UTILIZA_DESPESA_PADRAO")).texto() == u"S";
    FUtilizaPlanoPadrao = t.campo(QStringLiteral("UTILIZA_PLANO_PADRAO")).texto() == u"S";
    F_UF_RECEITA = receita ? QStringLiteral("SP") : FEstado;
    F_UF_DESPESA = despesa ? QStringLiteral("SP") : FEstado;
    F_UF_PLANO = FUtilizaPlanoPadrao ? QStringLiteral("SP") : FEstado;
}

bool TPCASP::getEstadoUtilizaPcasp()
{
    // The query runs once. Later calls return the stored answer while the flag stays cleared.
    if (FCunsultaUtilizaPcasp) {
        FUtilizaPcasp = consultaUtilizaPcasp();
        FCunsultaUtilizaPcasp = false;
    }
    return FUtilizaPcasp;
}

bool TPCASP::consultaUtilizaPcasp()
{
    const Dataset t = FDataAccess->getDados(kSqlInicio, {FEstado});
    // An empty or missing start year compares below any exercise, so it counts as using the
    // accounting plan. "2018" against "2019" is also true.
    const QString inicio = t.vazio() ? QString() : t.valor(0, 0).texto();
    // comparação de texto, caractere a caractere, como sempre foi
    return inicio.compare(FExercicio) <= 0;
}

bool TPCASP::getEstadoUtilizaSubdesdobro() const
{
    return FEstado == u"PR" || FEstado == u"TO" || FEstado == u"RO";
}

TPCASPDespesaResult TPCASP::getFiltroDespesa(const QString& catec)
{
    const TCatec codigo(catec);
    const int uf = indiceUF(FEstado);
    // The key is formatted with the state's own index, but the row is looked up under
    // F_UF_DESPESA, which may be "SP".
    const Dataset t = FDataAccess->getDados(kSqlDespesa, {codigo.ToString(uf), F_UF_DESPESA, FExercicio});
    TPCASPDespesaResult r;
    r.FiltroDebito = comConta(t.campo(QStringLiteral("EMPENHO_DEBITO")).texto());
    r.FiltroCredito = comConta(t.campo(QStringLiteral("EMPENHO_CREDITO")).texto());
    r.ContaDebito = t.campo(QStringLiteral("CONTA_VARIACAO")).texto();
    r.ContaCredito = t.campo(QStringLiteral("CONTA_COMPETEN")).texto();
    return r;
}

TPCASPReceitaResult TPCASP::getFiltroReceita(const QString& codre)
{
    const TCodre codigo(codre);
    const int uf = indiceUF(FEstado);
    // Dots are already removed by TCodre::ToString, so this removal changes nothing in the key.
    QString chave = codigo.ToString(uf);
    chave.remove(u'.');
    const Dataset t = FDataAccess->getDados(kSqlReceita, {chave, F_UF_RECEITA, FExercicio});
    TPCASPReceitaResult r;
    r.FILTRO_BALCO_PATRIM_V = comConta(t.campo(QStringLiteral("FILTRO_VARIACAO")).texto());
    r.FILTRO_BALCO_PATRIM_C = comConta(t.campo(QStringLiteral("FILTRO_COMPETEN")).texto());
    r.CONTA_BALCO_PATRIM_V = t.campo(QStringLiteral("CONTA_VARIACAO")).texto();
    r.CONTA_BALCO_PATRIM_C = t.campo(QStringLiteral("CONTA_COMPETEN")).texto();
    return r;
}
