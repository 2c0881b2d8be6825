#include "sagres_export/GeradorArquivo.h"

#include "sagres_export/RegistroSagres.h"

#include <type_traits>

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
    if (pula(contexto)) {
        quadro.pula();
    } else if (recusa(quadro)) {
        quadro.recusa();
    } else {
        Dataset linhas = quadro.consulta(consulta(quadro));
        if (!linhas.vazio()) {
            prepara(quadro);
            for (linhas.primeiro(); !linhas.fim(); linhas.proximo()) {
                RegistroSagres registro(m_descritor.leiaute);
                registro.defineDaLinha(linhas);
                LinhaGerador atual(quadro, linhas, registro);
                linha(atual);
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
