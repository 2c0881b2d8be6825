/*
 * Filters one court list for the picker on every search. pesquisa resolves the list's file and
 * reads it; if the file is missing, it falls back to the built-in default list and writes that
 * list to disk. It then checks for the CODIGO and DESCRICAO columns and copies the matching rows
 * into m_dados. m_dados is cleared first, so every early return leaves the picker empty.
 */
#include "mapping/PesquisaLista.h"

#include "mapping/TabelaTce.h"
#include "platform/app/Mensagem.h"
#include "platform/files/CaminhoLocal.h"
#include "platform/xml/PacoteXml.h"

namespace {

const QString kListaAusente = QStringLiteral(
    "Arquivo XML não encontrado, faça o Download do Módulo:\r\rArquivos Auxiliares (PLENKO)\r\rInstale a Atualização ");

} // namespace

PesquisaLista::PesquisaLista() : m_dados(tabelatce::camposLista())
{
}

void PesquisaLista::pesquisa(const QString& lista, const QString& codigo, const QString& descricao)
{
    m_dados.limpa();
    const QString arquivo = tabelatce::arquivoDaLista(lista);
    // A list name with no associated file returns quietly, with no message and an empty result.
    if (arquivo.isEmpty())
        return;

    Dataset fonte;
    if (tabelatce::existe(arquivo)) {
        if (!tabelatce::carrega(fonte, arquivo))
            return;
    } else if (tabelatce::temListaPadrao(lista)) {
        // The default list is shown right away. Writing it to the local path lets a later search
        // find the file and take the branch above instead.
        fonte = tabelatce::listaPadrao(lista);
        try {
            pacotexml::grava(fonte, caminho::local(tabelatce::caminho(arquivo)));
        } catch (const pacotexml::ErroPacoteXml& e) {
            // A lista padrão aparece mesmo assim, pelo filtro digitado; a próxima pesquisa tenta gravar de
            // novo.
            mensagem::mostra(QStringLiteral("Atenção"), QString::fromStdString(e.what()),
                             mensagem::Icone::Erro);
        }
    } else {
        // Neither a file nor a default list exists: the user is told to install the auxiliary
        // files, and the result stays empty.
        mensagem::mostra(QStringLiteral("ATENÇÃO"), kListaAusente, mensagem::Icone::Informacao);
        return;
    }

    // Columns are looked up by name, not position. A file lacking either column is reported with
    // its path and yields no rows.
    const int colunaCodigo = fonte.indiceCampo(QStringLiteral("CODIGO"));
    const int colunaDescricao = fonte.indiceCampo(QStringLiteral("DESCRICAO"));
    if (colunaCodigo < 0 || colunaDescricao < 0) {
        mensagem::mostra(QStringLiteral("Atenção"),
                         QStringLiteral("O arquivo XML %1 não tem os campos CODIGO e DESCRICAO.")
                             .arg(caminho::paraMensagem(tabelatce::caminho(arquivo))),
                         mensagem::Icone::Aviso);
        return;
    }
    for (int linha = 0; linha < fonte.quantidade(); ++linha) {
        const Valor& c = fonte.valor(linha, colunaCodigo);
        const Valor& d = fonte.valor(linha, colunaDescricao);
        bool passa = true;
        // A code takes precedence and is a case-sensitive prefix match on CODIGO. Otherwise a
        // description is a case-insensitive contains match on DESCRICAO. With both empty, every
        // row passes.
        if (!codigo.isEmpty())
            passa = c.texto().startsWith(codigo);
        else if (!descricao.isEmpty())
            passa = d.texto().contains(descricao, Qt::CaseInsensitive);
        if (passa)
            m_dados.adicionaLinha({c, d});
    }
    m_dados.primeiro();
}
