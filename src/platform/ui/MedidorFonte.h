#pragma once

#include "platform/report/MedidorTexto.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>

/// Medidor de textos com as fontes reais (Liberation), numa resolução fixa de 1200 dpi, para que a
/// montagem das páginas seja a mesma na tela, na impressora e no PDF.
class MedidorFonte : public relatorio::MedidorTexto
{
public:
    MedidorFonte();

    double largura(const QString& texto, const relatorio::Fonte& fonte) const override;
    double alturaLinha(const relatorio::Fonte& fonte) const override;

    /// A fonte do Qt para a fonte do relatório, no tamanho em pontos dela.
    static QFont fonteQt(const relatorio::Fonte& fonte);

private:
    const QFontMetricsF& metricas(const relatorio::Fonte& fonte) const;

    QImage m_dispositivo;
    mutable QHash<QString, QFontMetricsF> m_metricas;
};
