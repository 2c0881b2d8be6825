/*
 * Runs one declared file generator inside an execution. The QuadroGerador built from the
 * descriptor owns the output, status and progress, while the subclass hooks decide whether to skip
 * or refuse, supply the query and shape each row. The static_asserts keep the context that the
 * frame and each row expose const.
 */
#include "sagres_export/GeradorArquivo.h"

#include "sagres_export/RegistroSagres.h"

#include <type_traits>
#include <vector>

// O gerador vê o contexto da execução só para leitura; o que escreve é a passagem entre geradores.
static_assert(std::is_const_v<std::remove_reference_t<decltype(std::declval<QuadroGerador&>().contexto())>>);
static_assert(std::is_const_v<std::remove_reference_t<decltype(std::declval<LinhaGerador&>().contexto())>>);

GeradorArquivo::GeradorArquivo(const DescritorArquivo& descritor) : m_descritor(descritor) {}

QString GeradorArquivo::arquivo() const
{
    return QString::fromLatin1(m_descritor.arquivo);
}

QString GeradorArquivo::titulo() const
{
    return QString::fromUtf16(m_descritor.titulo);
}

void GeradorArquivo::executa(ContextoExecucao& contexto)
{
    QuadroGerador quadro(contexto, m_descritor);
    // Skip and refuse are both decided before any query runs; neither path calls the subclass
    // conclui(), but the frame still concludes.
    if (pula(contexto)) {
        quadro.pula();
    } else if (recusa(quadro)) {
        quadro.recusa();
    } else {
        Dataset linhas = quadro.consulta(consulta(quadro));
        if (!linhas.vazio()) {
            prepara(quadro);
            rearranja(quadro, linhas);
            // The count is taken after rearranja, so progress reflects the rows actually walked.
            quadro.linhasRearranjadas(linhas.quantidade());
            // As colunas dos campos saem uma vez por consulta; o registro serve a todas as linhas.
            RegistroSagres registro(m_descritor.leiaute);
            const std::vector<int> colunas = RegistroSagres::colunasDe(m_descritor.leiaute, linhas);
            ColunasPorNome porNome(linhas);
            for (linhas.primeiro(); !linhas.fim(); linhas.proximo()) {
                registro.limpa();
                registro.defineDaLinha(linhas, colunas);
                LinhaGerador atual(quadro, linhas, registro, &porNome);
                linha(atual);
                // A row step may withhold its record, but the frame advances either way; eUltima
                // ends the loop early.
                if (atual.escreve())
                    quadro.escreve(registro);
                quadro.avanca();
                if (atual.eUltima())
                    break;
            }
        }
        conclui(quadro);
    }
    quadro.conclui();
}
