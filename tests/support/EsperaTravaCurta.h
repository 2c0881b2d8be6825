#pragma once

#include "platform/db/Transacao.h"

/// Encurta, enquanto existe, a espera das transações pela trava de outra: os testes de trava não esperam
/// os segundos do programa a cada caso.
class EsperaTravaCurta
{
public:
    explicit EsperaTravaCurta(int segundos = 1) : m_anterior(db::defineEsperaTrava(segundos)) {}
    ~EsperaTravaCurta() { db::defineEsperaTrava(m_anterior); }
    EsperaTravaCurta(const EsperaTravaCurta&) = delete;
    EsperaTravaCurta& operator=(const EsperaTravaCurta&) = delete;

private:
    int m_anterior;
};
