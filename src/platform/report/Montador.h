#pragma once

#include "platform/report/Definicao.h"
#include "platform/report/MedidorTexto.h"
#include "platform/report/ModeloPagina.h"

#include <functional>
#include <vector>

namespace relatorio {

class DadosRelatorio;

/// Peça de uma faixa montada: um item da página com y a partir do topo da faixa.
struct Peca
{
    ItemPagina item;
    bool divisivel = false; // texto que pode passar de uma página à outra entre duas linhas
    QString modeloPagina;   // número de página: preenchido depois da paginação
};

/// Trecho vertical de uma faixa que não se parte entre páginas quando cabe numa (grupo de sublista).
struct Trecho
{
    double topo = 0;
    double base = 0;
};

/// Faixa montada para uma linha dos dados.
struct FaixaMontada
{
    std::vector<Peca> pecas;
    std::vector<Trecho> juntos;
    double altura = 0;
    int linha = -1;
    bool divisivel = false; // tem texto que cresce ou sublista: pode passar de uma página à outra

    bool vazia() const { return pecas.empty() && altura <= 0; }
};

/// Elemento do fluxo de um relatório: uma faixa montada, ou o início ou o fim de um grupo.
struct Elemento
{
    enum class Tipo { Faixa, InicioGrupo, FimGrupo };
    Tipo tipo = Tipo::Faixa;
    FaixaMontada faixa;
    int linha = -1;
    bool juntos = false;
    bool novaPagina = false;
    double alturaGrupo = 0; // soma das faixas do grupo, para manter junto
};

/// Monta faixas (textos avaliados, quebrados e medidos, itens empurrados pelos que crescem), o fluxo
/// de faixas de um relatório na ordem das linhas e as sublistas.
class Montador
{
public:
    explicit Montador(const MedidorTexto& medidor) : m_medidor(medidor) {}

    /// Faixa para o contexto; x0 é a posição da margem esquerda no papel. Os textos calculados são
    /// avaliados uma vez, na ordem dos itens.
    FaixaMontada monta(const Banda& banda, const Contexto& contexto, double x0) const;
    using Receptor = std::function<void(Elemento)>;
    /// Título, grupos, detalhe e resumo sobre todas as linhas, com as marcas dos grupos, entregues um a um
    /// assim que montados; os de um grupo "juntos" saem todos no fim dele, com a altura do grupo (as
    /// alturas dos demais grupos ficam em 0).
    void fluxo(const Definicao& definicao, const DadosRelatorio& dados, double x0, const Receptor& recebe) const;
    /// O fluxo inteiro num vetor.
    std::vector<Elemento> fluxo(const Definicao& definicao, const DadosRelatorio& dados, double x0) const;
    /// Uma sublista empilhada numa faixa só, com os seus grupos "juntos" como trechos.
    FaixaMontada empilha(const Definicao& definicao, const Dataset* dados, double x0, double largura) const;
    /// A faixa do aviso de relatório sem dados.
    FaixaMontada aviso(const Definicao& definicao, double x0, double largura) const;

private:
    QString texto(const Item& item, const Contexto& contexto) const;

    const MedidorTexto& m_medidor;
};

/// Campos dos grupos de uma definição, do mais externo ao mais interno.
QStringList camposGrupo(const Definicao& definicao);

} // namespace relatorio
