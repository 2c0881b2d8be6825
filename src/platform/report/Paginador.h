#pragma once

#include "platform/report/Montador.h"

#include <vector>

namespace relatorio {

class DadosRelatorio;

/// Distribui o fluxo de faixas em páginas: cabeçalho e rodapé em cada página, grupos mantidos juntos
/// ou em página nova, faixas partidas entre as linhas dos textos que crescem, e no fim os números
/// de página com o total.
class Paginador
{
public:
    Paginador(const Definicao& definicao, const DadosRelatorio& dados, const Montador& montador);

    void coloca(const std::vector<Elemento>& fluxo);
    /// Um elemento do fluxo, na ordem.
    void coloca(Elemento elemento);
    /// Página com cabeçalho, rodapé e o aviso de relatório sem dados.
    void paginaDeAviso();
    void paginaEmBranco();
    /// Fecha a última página e preenche os números de página.
    Documento termina();

private:
    void abre(int linha);
    void fecha();
    void colocaFaixa(FaixaMontada faixa);
    void emite(const FaixaMontada& faixa, double y);
    double alturaCorpo() const { return m_limite - m_topoCorpo; }

    struct Numeracao
    {
        std::size_t pagina, item;
        QString modelo;
    };

    const Definicao& m_definicao;
    const DadosRelatorio& m_dados;
    const Montador& m_montador;
    Documento m_documento;
    std::vector<Numeracao> m_numeracao;
    bool m_aberta = false;
    bool m_temCorpo = false; // a página já recebeu alguma faixa além do cabeçalho
    double m_y = 0;
    double m_topoCorpo = 0;
    double m_limite = 0; // topo do rodapé
    int m_ultimaLinha = -1;
};

} // namespace relatorio
