#pragma once

#include "platform/report/ModeloPagina.h"

#include <QWidget>

/// Uma página do documento numa escala (zoom), com o papel em branco.
class FolhaRelatorio : public QWidget
{
    Q_OBJECT
public:
    FolhaRelatorio(const relatorio::Documento& documento, QWidget* parent = nullptr);

    /// Página mostrada (de 1); 0 quando o documento não tem páginas.
    void definePagina(int pagina);
    int pagina() const { return m_pagina; }
    /// 1.0 é o tamanho real do papel na tela.
    void defineZoom(double zoom);
    double zoom() const { return m_zoom; }
    double pxPorMm() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const relatorio::Documento& m_documento;
    int m_pagina = 0;
    double m_zoom = 1.0;
};
