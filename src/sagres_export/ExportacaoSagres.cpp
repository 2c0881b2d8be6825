#include "sagres_export/ExportacaoSagres.h"

#include "core/BaseDados.h"
#include "core/Caminhos.h"
#include "core/Funcoes.h"
#include "platform/app/Mensagem.h"
#include "platform/db/Concorrencia.h"
#include "platform/db/ErroBanco.h"
#include "platform/files/CaminhoLocal.h"
#include "platform/files/ErroSistema.h"
#include "platform/files/GravacaoSegura.h"
#include "sagres_export/GeradoresDaExportacao.h"
#include "sagres_export/IVisaoExportacao.h"
#include "sagres_export/ListaStatus.h"
#include "sagres_export/LogErros.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

#include <stdexcept>

namespace {

using mensagem::Icone;

const QString kAtencao = QStringLiteral("Atenção");
const QString kInterrompido = QStringLiteral("Lançamento interrompido!!!");
const QString kTabelaSubelementos = QStringLiteral("VORER_SUBELEMDESP_2013.XML");

const QString kSqlPagamentosSemRateio = QStringLiteral(
    "SELECT ORDPAG.ORDPG FROM ORDPAG LEFT JOIN RATEIO_PAGAMENTO RP ON RP.ORDPG=ORDPAG.ORDPG "
    "WHERE ID IS NULL AND ORDPAG.COMP='S' AND ORDPAG.DTPAG>=? AND ORDPAG.DTPAG<=?");
const QString kSqlUnidadesSemCodigo =
    QStringLiteral("SELECT COUNT(*) TOT FROM TABUNIDADE WHERE TABUNIDADE.CODAUDESP IS NULL AND PODER <> 99");
const QString kSqlDatasJaneiro[] = {QStringLiteral("UPDATE DESDIS SET DT_INSERIR = ?"),
                                    QStringLiteral("UPDATE DESCON SET DT_INSERIR = ?"),
                                    QStringLiteral("UPDATE CONPLA_TOLV SET DT_INSERIR = ?")};
const QString kEntidadeInvalida =
    QStringLiteral("Entidade Contábil Não Encontrada!\rInforme o Código de uma Entidade Contábil Cadastrada.");
const QString kUnidadeInvalida = QStringLiteral("O Código da Unidade Gestora Deve Conter Apenas Números!");
const QString kRegistrosEmUso =
    QStringLiteral("Outro usuário está alterando registros que a exportação precisa gravar.\rTente gerar os "
                   "arquivos de novo depois que ele gravar ou cancelar a alteração.");
const QString kPastaInexistente = QStringLiteral(
    "A Pasta Onde Salvar os Arquivos Não Existe!\rEscolha uma Pasta Existente em \"Salvo Arquivos em:\".");

// Os temporários que uma execução interrompida (queda, kill -9) deixou ao lado dos arquivos deste mês e
// unidade saem antes do primeiro gerador; os de outros meses e unidades ficam, e também os que outra
// execução do mesmo mês ainda está gravando (travados por ela).
void removeSobras(const NomesArquivos& nomes)
{
    const QFileInfo modelo(caminho::local(nomes.CaminhoTXT));
    const QString prefixo = modelo.fileName();
    GravacaoSegura::removeSobras(modelo.absolutePath(), [&prefixo](const QString& nome) {
        return nome.startsWith(prefixo) && nome.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive);
    });
}

// Os nomes que os arquivos da execução tomaram vão para o disco numa vez só, antes do resultado: depois
// de "Arquivos Gerados Com Sucesso!" uma queda não deixa o mês com arquivos de duas execuções.
void sincronizaSaida(const NomesArquivos& nomes)
{
    const QString pasta = QFileInfo(caminho::local(nomes.CaminhoTXT)).absolutePath();
    if (const int codigo = GravacaoSegura::sincronizaPasta(pasta))
        throw std::runtime_error(QStringLiteral("Não foi possível gravar os arquivos na pasta %1: %2")
                                     .arg(caminho::paraMensagem(pasta), errosistema::causa(codigo))
                                     .toStdString());
}

// Um código vazio não tem algarismo nenhum: também é recusado (o arquivo sairia sem a unidade no nome).
bool SoAlgarismos(const QString& texto)
{
    return !texto.isEmpty() &&
           std::all_of(texto.begin(), texto.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

const QString kSqlFormatoEmpenho = QStringLiteral("SELECT COALESCE(FORMATO_EMP, 'P') AS \"FORMATO_EMP\" FROM CADCLI");

} // namespace

PeriodoSagres PeriodoSagres::doMes(int mes, const QString& ano)
{
    PeriodoSagres p;
    int a = ano.toInt();
    // Um ano de um ou dois algarismos vale como a base lê a data em texto: o mais perto do ano corrente.
    if (ano.size() <= 2) {
        const int atual = QDate::currentDate().year();
        a += atual - atual % 100;
        if (a > atual + 50)
            a -= 100;
        else if (a <= atual - 50)
            a += 100;
    }
    p.inicio = QDate(a, mes, 1);
    p.fim = QDate(a, mes, Tdm::Retorna_ultimo_dia_mes(static_cast<quint16>(mes), static_cast<quint16>(a)));
    // Os textos seguem o ano como está (o driver recusa o ano que não tem quatro caracteres).
    const QString mm = QStringLiteral("%1").arg(mes, 2, 10, QChar(u'0'));
    p.sDtIni = QStringLiteral("'01.") + mm + u'.' + ano + u'\'';
    p.sDtFim = u'\'' + QStringLiteral("%1").arg(p.fim.isValid() ? p.fim.day() : 0, 2, 10, QChar(u'0')) + u'.' + mm +
               u'.' + ano + u'\'';
    p.chINICIAL = mes != 1;
    p.chElenco = mes == 1;
    return p;
}

ExportacaoSagres::ExportacaoSagres(Tdm& modulo, ListaStatus& status, LogErros& log, IVisaoExportacao& visao)
    : m_dm(modulo), m_status(status), m_log(log), m_visao(visao),
      m_contexto(modulo.Conexao, status, log, visao), m_geradores(GeradoresDaExportacao())
{
}

ExportacaoSagres::~ExportacaoSagres() = default;

void ExportacaoSagres::defineGeradores(std::vector<std::unique_ptr<GeradorSagres>> geradores)
{
    m_geradores = std::move(geradores);
}

std::optional<QString> ExportacaoSagres::pastaDeSaida(const QString& texto)
{
    if (EmBranco(texto))
        return std::nullopt;
    QString pasta = texto;
    // Sem o separador final os arquivos iriam para o lado da pasta, com o nome dela à frente.
    if (!pasta.endsWith(u'/') && !pasta.endsWith(u'\\'))
        pasta += pasta.contains(u'\\') ? u'\\' : u'/';
    if (!QFileInfo(caminho::local(pasta)).isDir())
        return std::nullopt;
    return pasta;
}

void ExportacaoSagres::executa(const EntradaExportacao& dados)
{
    if (m_executando)
        return;
    m_executando = true;
    ContextoExecucao& c = m_contexto;
    c.m_entrada = dados;
    c.m_ano = c.m_entrada.ano;

    // 1. Tudo zerado para a execução. Parar zera antes de a janela processar as mensagens: um
    // "Cancelar" apertado a partir daqui vale para esta execução.
    c.m_parar = false;
    m_status.limpa();
    c.m_concluidos = 0;
    m_visao.progressoArquivo(0, 1);
    m_visao.progressoTotal(0, kLugaresDaExportacao);
    m_visao.mostraTitulo(QString());
    m_visao.processaEventos();
    m_visao.mostraVisualizar(false);
    m_log.HOUVE_ERRO = false;
    c.m_arquivoExportar = false;
    c.m_passagem = {};

    bool logRecriado = false;
    bool geradoresIniciados = false;
    bool geradoresConcluidos = false;
    // Um erro que não é o cancelamento aparece depois das ações de fechamento, com o próprio texto.
    std::optional<QString> erro;
    try {
        if (c.m_entrada.mes < 1 || c.m_entrada.mes > 12) {
            mensagem::mostra(kAtencao, QStringLiteral("Escolha o Mês de Referência !"), Icone::Informacao);
            m_visao.foca(ControleExportacao::Mes);
        } else {
            const PeriodoSagres periodo = PeriodoSagres::doMes(c.m_entrada.mes, c.m_ano);
            c.m_inicio = periodo.inicio;
            c.m_fim = periodo.fim;
            m_log.recria();
            logRecriado = true;
            m_visao.ocultaLog();
            if (verificaEPrepara()) {
                geradoresIniciados = true;
                rodaGeradores();
                geradoresConcluidos = true;
                concluiArquivos();
            }
        }
    } catch (const Cancelamento&) {
        mensagem::mostra(QStringLiteral("Gerando Arquivo"), QStringLiteral("Operação Cancelada pelo Usuário!"),
                         Icone::Erro);
    } catch (const db::ErroBanco& e) {
        // Uma gravação da execução (as datas de janeiro) que encontrou o registro travado ou alterado por
        // outro usuário: o texto do Firebird ("deadlock") não diz o que houve. O lote da numeração do
        // diário que os encontra não chega aqui: vira achado do arquivo 33.
        erro = db::concorrencia(e) != db::Concorrencia::Nenhuma ? kRegistrosEmUso : e.mensagem();
    } catch (const std::exception& e) {
        erro = QString::fromStdString(e.what());
    }
    // O erro vem depois de uma frase que diz o que se fazia: a preparação, o arquivo em geração ou, com
    // todos gerados e inteiros, a conclusão (a pasta ou o log no disco).
    if (erro) {
        QString fazendo = QStringLiteral("Erro ao preparar a exportação dos arquivos");
        if (geradoresConcluidos)
            fazendo = QStringLiteral("Erro ao concluir a exportação dos arquivos");
        else if (geradoresIniciados && !m_status.linhas().empty())
            fazendo = QStringLiteral("Erro ao gerar o arquivo ") + m_status.linhas().back().legenda;
        erro = fazendo + QStringLiteral(":\r\r") + *erro;
    }

    // Ações de fechamento, como quer que a execução tenha terminado. As barras mostram até onde ela
    // chegou: cheias só quando todos os geradores rodaram; numa parada (cancelamento, erro, verificação),
    // GTodos fica nos arquivos concluídos e GParte onde o arquivo em curso parou.
    const int total = std::max(kLugaresDaExportacao, c.m_concluidos);
    if (geradoresConcluidos) {
        m_visao.progressoArquivo(1, 1);
        m_visao.progressoTotal(total, total);
    } else {
        m_visao.progressoTotal(c.m_concluidos, total);
    }
    m_visao.mostraTitulo(QString());
    m_visao.processaEventos();
    m_visao.emExecucao(false);
    if (logRecriado)
        m_log.salva();
    m_executando = false;
    if (erro)
        mensagem::mostra(QCoreApplication::applicationName(), *erro, Icone::Erro);
}

bool ExportacaoSagres::verificaEPrepara()
{
    ContextoExecucao& c = m_contexto;
    EntradaExportacao& entrada = c.m_entrada;
    auto para = [](const QString& titulo, const QString& texto, Icone icone) {
        mensagem::mostra(titulo, texto, icone);
        return false;
    };

    if (!caminho::arquivoExiste(RetornaCaminho(QStringLiteral("TD")) + kTabelaSubelementos))
        return para(kInterrompido,
                    QStringLiteral("Para essa versão do Sagres é necessário um arquivo de parâmetros que não foi "
                                   "encontrado!\rAtualize o sistema baixando o módulo: \"TOLV - Auxiliares (Plenko)\""),
                    Icone::Aviso);

    if (!m_dm.Conexao.consulta(kSqlPagamentosSemRateio, {c.m_inicio, c.m_fim}).vazio())
        return para(kInterrompido,
                    QStringLiteral("Foram encontrados alguns pagamentos sem especificação do empenho!\rEntre no módulo "
                                   "contas, no menu \"Conta Corrente\" - \"6-Ordem de pagamento\" - \"6-Efetuar Rateio "
                                   "dos cheques p/ empenhos\""),
                    Icone::Aviso);

    // Quatro caracteres que não são algarismos (um CADCLI.MEXER danificado) dariam um período vazio.
    if (c.m_ano.size() != 4 || !SoAlgarismos(c.m_ano))
        return para(kAtencao, QStringLiteral("O Exercício (") + c.m_ano + QStringLiteral(") não é Válido!"),
                    Icone::Informacao);

    const struct
    {
        const QString& texto;
        ControleExportacao controle;
        QString mensagem;
    } obrigatorios[] = {
        {entrada.nome, ControleExportacao::Nome,
         QStringLiteral("O Nome do Secretário Responsável não Pode Ficar Vázio!")},
        {entrada.cpf, ControleExportacao::Cpf, QStringLiteral("O CPF do Secretário Responsável não Pode Ficar Vázio!")},
        {entrada.ato, ControleExportacao::Ato,
         QStringLiteral("Tipo de Ato  Juridico que nomeia o Secretario,\rNão Pode Ficar Vázio!")},
        {entrada.empresa, ControleExportacao::Empresa, QStringLiteral("Entidade Contábil,\rNão Pode Ficar Vázio!")},
    };
    for (const auto& o : obrigatorios) {
        if (EmBranco(o.texto)) {
            mensagem::mostra(kAtencao, o.mensagem, Icone::Informacao);
            m_visao.foca(o.controle);
            return false;
        }
    }

    // O código da entidade é o número de uma entidade cadastrada (todo filtro de entidade sai dele); o
    // da unidade, que entra nos nomes dos arquivos, só tem algarismos; a pasta de saída existe.
    const std::optional<QString> pasta = pastaDeSaida(entrada.caminho);
    const struct
    {
        bool valido;
        ControleExportacao controle;
        const QString& mensagem;
    } formatos[] = {
        {ProcuraEntidade(m_dm.Conexao, entrada.empresa).has_value(), ControleExportacao::Empresa, kEntidadeInvalida},
        {SoAlgarismos(entrada.unidade), ControleExportacao::Unidade, kUnidadeInvalida},
        {pasta.has_value(), ControleExportacao::Caminho, kPastaInexistente},
    };
    for (const auto& f : formatos) {
        if (!f.valido) {
            mensagem::mostra(kAtencao, f.mensagem, Icone::Informacao);
            m_visao.foca(f.controle);
            return false;
        }
    }
    entrada.caminho = *pasta;

    const Dataset unidades = m_dm.Conexao.consulta(kSqlUnidadesSemCodigo);
    if (unidades.campo(QStringLiteral("TOT")).inteiro() > 0)
        return para(kInterrompido,
                    QStringLiteral("O Relacionamento de Undiades Orçamentárias Não Está Completo!\rAcesse o Menu "
                                   "\"Relacionamento das Tabelas\" > \"Relacionamento das Unidades Orçamentárias "
                                   "(TOLV - SAGRES)\""),
                    Icone::Aviso);

    // Janeiro: todo registro das três tabelas passa a valer desde 1º de janeiro (cada comando por si).
    if (c.janeiro()) {
        for (const QString& sql : kSqlDatasJaneiro)
            m_dm.Conexao.executa(sql, {QDate(c.m_inicio.year(), 1, 1)});
    }

    m_visao.emExecucao(true);
    const Dataset formato = m_dm.Conexao.consulta(kSqlFormatoEmpenho);

    TcepbParam().grava(QStringLiteral("PCEPB"), {{QStringLiteral("NOME"), entrada.nome},
                                                 {QStringLiteral("CPF"), entrada.cpf},
                                                 {QStringLiteral("TIPO"), entrada.ato},
                                                 {QStringLiteral("CAMINHO"), entrada.caminho},
                                                 {QStringLiteral("UNIDADE"), entrada.unidade}});

    c.m_nomes = NomesArquivos::define(c.m_fim, entrada.unidade, entrada.caminho);
    c.m_nomes.TipoNEMPG = formato.campo(QStringLiteral("FORMATO_EMP")).texto();
    removeSobras(c.m_nomes);
    m_visao.progressoTotal(0, kLugaresDaExportacao);
    m_visao.processaEventos();
    if (c.m_parar) {
        mensagem::mostra(kAtencao, QStringLiteral("Operação Cancelada!!"), Icone::Informacao);
        return false;
    }
    return true;
}

void ExportacaoSagres::rodaGeradores()
{
    {
        // Os geradores leem por uma conexão aberta para esta execução e fechada ao fim dela: a conexão do
        // programa, aberta há horas, não lhes passa o que o motor acumulou nela (medido: as leituras
        // grandes ficavam mais lentas nela).
        db::Conexao daExecucao;
        daExecucao.defineComo(m_dm.Conexao);
        struct Devolve
        {
            ContextoExecucao& c;
            db::Conexao* antes;
            ~Devolve() { c.m_conexao = antes; }
        } devolve{m_contexto, m_contexto.m_conexao};
        m_contexto.m_conexao = &daExecucao;
        for (const auto& g : m_geradores)
            g->executa(m_contexto);
    }
}

void ExportacaoSagres::concluiArquivos()
{
    sincronizaSaida(m_contexto.m_nomes);
    // O log dos achados também fica no disco antes do resultado; o fechamento da execução só o grava de
    // novo se algo mudar.
    m_log.salva();

    if (m_log.HOUVE_ERRO) {
        mensagem::mostra(QStringLiteral("Resultado..."),
                         QStringLiteral("Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!"),
                         Icone::Aviso);
        m_visao.mostraVisualizar(true);
    } else if (m_contexto.m_arquivoExportar) {
        mensagem::mostra(QStringLiteral("Resultado..."), QStringLiteral("Arquivos Gerados Com Sucesso!"),
                         Icone::Informacao);
        m_visao.mostraVisualizar(false);
    } else {
        mensagem::mostra(QStringLiteral("Resultado"), QStringLiteral("Nenhum Arquivo para Ser Exportado!"),
                         Icone::Aviso);
        m_visao.mostraVisualizar(false);
    }
}
