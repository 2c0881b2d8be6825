#pragma once

#include "platform/report/ModeloPagina.h"

#include <QPageLayout>
#include <QString>

class QWidget;

/// Saídas de um documento montado: arquivo PDF e impressora.
namespace saida {

/// Papel e orientação do documento, sem margens (as margens já estão nas posições dos itens).
QPageLayout layoutPagina(const relatorio::Documento& documento);

/// Grava o documento em PDF; falso quando o arquivo não pôde ser criado.
bool salvaPdf(const relatorio::Documento& documento, const QString& arquivo);

/// Mostra a caixa de impressão e imprime as páginas escolhidas; falso quando o usuário cancela.
bool imprime(const relatorio::Documento& documento, QWidget* pai);

} // namespace saida
