/*
 * Builds a report document from a definition and a dataset: the rows are wrapped with the group
 * fields, and each element the Montador assembles goes straight into a Paginador. With no rows,
 * semDados chooses between a notice page, a blank page or nothing.
 */
#include "platform/report/MotorRelatorio.h"

#include "platform/report/DadosRelatorio.h"
#include "platform/report/Montador.h"
#include "platform/report/Paginador.h"

namespace relatorio {

Documento gera(const Definicao& definicao, const Dataset& dados, const MedidorTexto& medidor)
{
    const DadosRelatorio relatorio(dados, camposGrupo(definicao));
    const Montador montador(medidor);
    Paginador paginador(definicao, relatorio, montador);
    if (relatorio.quantidade() > 0) {
        // As faixas vão para as páginas assim que montadas: o fluxo inteiro nunca fica na memória.
        montador.fluxo(definicao, relatorio, definicao.margens.esquerda,
                       [&paginador](Elemento e) { paginador.coloca(std::move(e)); });
    } else {
        switch (definicao.semDados) {
        case SemDados::Aviso:
            paginador.paginaDeAviso();
            break;
        case SemDados::PaginaEmBranco:
            paginador.paginaEmBranco();
            break;
        case SemDados::Nada:
            break;
        }
    }
    // termina closes the last page and fills in the page numbers, so it runs only after every
    // element has been placed; the title is set on the finished document.
    Documento documento = paginador.termina();
    documento.titulo = definicao.nome;
    return documento;
}

} // namespace relatorio
