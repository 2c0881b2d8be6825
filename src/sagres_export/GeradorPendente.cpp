/*
 * Marks the slot of a generator that does not exist yet as not generated and counts it as
 * finished. It then lets the window process events and honours a pending cancellation.
 */
#include "sagres_export/GeradorPendente.h"

#include "sagres_export/ContextoExecucao.h"
#include "sagres_export/IVisaoExportacao.h"
#include "sagres_export/ListaStatus.h"

void GeradorPendente::executa(ContextoExecucao& contexto)
{
    contexto.m_status.naoGerado(contexto.nomes().legenda(m_arquivo));
    contexto.arquivoConcluido();
    contexto.m_visao.processaEventos();
    contexto.verificaCancelamento();
}
