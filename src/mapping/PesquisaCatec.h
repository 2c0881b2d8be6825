#pragma once

#include "platform/dataset/Dataset.h"

#include <QString>

/// A lista do seletor de subelementos (`TFListaCATEC`): os subelementos da tabela do tribunal
/// (`VORER_SUBELEMDESP_2013.XML`) de um elemento, com a pesquisa por código ou descrição.
class PesquisaCatec
{
public:
    PesquisaCatec();

    /// ELEMENTO, SUB e DESCRICAO das linhas mostradas.
    Dataset& cdsDados() { return m_dados; }

    /// Abertura: lê a tabela (ou avisa que falta), fica com as linhas do elemento e, com desdobro,
    /// posiciona no SUB "0" + desdobro quando ele existe (do contrário, no primeiro).
    void abre(const QString& elemento, const QString& desdobro);
    /// Pesquisa: com código, os SUB que começam por ele (como digitado); senão, com descrição, as
    /// DESCRICAO que a contêm em maiúsculas; senão todas as do elemento.
    void pesquisa(const QString& codigo, const QString& descricao);

private:
    Dataset m_dados;
    std::vector<std::vector<Valor>> m_doElemento;
};

namespace msgcatec {
inline const QString kTituloCaixa = QStringLiteral("ATENÇÃO");
inline const QString kArquivoAusente = QStringLiteral(
    "Arquivo XML não encontrado, faça o Download do Módulo:\r\rArquivos Auxiliares (Plenko)\r\rInstale a Atualização ");
inline const QString kAjuda = QStringLiteral(
    "Atulize o Arquivo XML, faça o Download do Módulo:\r\rArquivos Auxiliares (Plenko)\r\rInstale o Aplicativo ");
} // namespace msgcatec
