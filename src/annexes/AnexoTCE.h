#pragma once

#include "annexes/SelecaoAnexos.h"
#include "platform/base/Valor.h"
#include "platform/report/Definicao.h"
#include "platform/report/MedidorTexto.h"
#include "platform/report/ModeloPagina.h"

#include <functional>
#include <memory>
#include <vector>

class Tdm;

class Dataset;
namespace db {
class Conexao;
class ConsultaSql;
} // namespace db

/// Comando de um anexo: o texto com marcadores "?" e os valores ligados a eles, na ordem.
struct ComandoAnexo
{
    QString sql;
    std::vector<Valor> parametros;

    ComandoAnexo& operator<<(const QString& trecho)
    {
        sql += trecho;
        return *this;
    }
    /// Um trecho com um marcador e o seu valor.
    ComandoAnexo& liga(const QString& trecho, const Valor& valor)
    {
        sql += trecho;
        parametros.push_back(valor);
        return *this;
    }
    /// Um trecho com dois marcadores (as duas datas de um período).
    ComandoAnexo& liga(const QString& trecho, const Valor& primeiro, const Valor& segundo)
    {
        liga(trecho, primeiro);
        parametros.push_back(segundo);
        return *this;
    }
};

/// Os textos do cadastro da entidade que o cabeçalho dos anexos imprime.
struct CabecalhoAnexo
{
    QString CLNT1; // nome da entidade
    QString MEXER; // exercício
};

/// Um anexo impresso (I a VII): monta o comando a partir da seleção, lê as linhas e monta o relatório
/// em faixas sobre elas, na moldura comum (A4 paisagem, cabeçalho com a entidade, o título, a
/// referência e a entidade escolhida, títulos das colunas numa faixa verde).
class AnexoTCE
{
public:
    virtual ~AnexoTCE() = default;

    /// Nome do anexo ("Anexo I"): título do documento e do nome de arquivo proposto na visualização.
    virtual QString nome() const = 0;
    /// Título do anexo (lblPeriodo).
    virtual QString titulo() const = 0;
    /// Os anexos que comparam meses precisam do mês de referência.
    virtual bool exigeMes() const { return false; }
    virtual ComandoAnexo comando(const SelecaoAnexos& selecao) const = 0;
    virtual relatorio::Definicao definicao(const SelecaoAnexos& selecao,
                                           const CabecalhoAnexo& cabecalho) const = 0;
    /// LReferencia: "EXERCÍCIO : " e o exercício da entidade.
    virtual QString referencia(const SelecaoAnexos& selecao, const CabecalhoAnexo& cabecalho) const;
    /// Campos calculados das linhas, depois de abertas.
    virtual void preparaDados(Dataset& dados) const;

    /// Abre o cadastro da entidade, lê nome e exercício e o fecha.
    static CabecalhoAnexo leCabecalho(db::ConsultaSql& qrCliente);
    /// ppEntidade: "ENTIDADE: CONSOLIDADO" ou "ENTIDADE: " e o nome da entidade escolhida.
    static QString textoEntidade(const SelecaoAnexos& selecao);

    /// Lê as linhas do anexo na conexão e monta as páginas. Erros da base sobem como db::ErroBanco.
    virtual relatorio::Documento gera(db::Conexao& conexao, const SelecaoAnexos& selecao,
                                      const CabecalhoAnexo& cabecalho,
                                      const relatorio::MedidorTexto& medidor) const;

    using Visualizacao = std::function<void(relatorio::Documento)>;
    /// Imprime na visualização com a base e o cadastro do módulo de dados dado. Sem o mês que o anexo
    /// pede, avisa e não executa nada (falso).
    virtual bool Imprime(Tdm& modulo, const SelecaoAnexos& selecao, const relatorio::MedidorTexto& medidor,
                         const Visualizacao& visualiza) const;

    /// O anexo da linha da lista da janela (0 a 7); nulo para as demais.
    static std::unique_ptr<AnexoTCE> criaPorLinha(int linha);

    /// Uma coluna do anexo: título (linhas separadas por "\n"), campo, largura e formato. A posição é
    /// calculada (`dispoe`): as colunas ficam lado a lado a partir da margem esquerda.
    struct Coluna
    {
        QString campo;
        QString titulo;
        double largura = 0; // 0: parte igual do que as colunas de largura própria deixam da página
        double x = 0;       // calculada
        double recuo = 0;   // o texto da coluna acaba esse tanto antes do fim dela
        relatorio::Alinhamento alinhamento = relatorio::Alinhamento::Esquerda;
        QString formato;
        bool valor = false;        // coluna de dinheiro: somada nos totais
        bool brancoSeZero = false; // dinheiro zero sai em branco

        /// Largura em que o texto da coluna se escreve.
        double util() const { return largura - recuo; }
    };
    /// As colunas do anexo, dispostas na largura útil da página (vazio: um anexo que não é em colunas).
    virtual std::vector<Coluna> colunas() const { return {}; }

    /// Largura útil da página dos anexos em colunas (A4 paisagem menos as margens).
    static constexpr double kLargura = 297.0 - 2 * 6.35;

protected:
    static Coluna texto(const QString& campo, const QString& titulo, double largura, const QString& formato = {});
    /// Coluna de dinheiro; sem largura, reparte a página com as outras colunas sem largura.
    static Coluna dinheiro(const QString& campo, const QString& titulo, bool brancoSeZero, double largura = 0);

    /// Como se reparte o que sobra da página entre as colunas sem largura própria.
    enum class Reparte
    {
        Exata,
        EmCentesimos, // cada parte arredondada para baixo ao centésimo de milímetro
    };
    /// Põe as colunas lado a lado a partir da margem esquerda: as de largura própria com ela, as demais
    /// com partes iguais do que aquelas deixam da largura útil.
    static std::vector<Coluna> dispoe(std::vector<Coluna> colunas, Reparte reparte = Reparte::Exata);
    /// As colunas dadas seguidas das colunas de valores do empenho (EMPENHADO, ANULADO, LIQUIDADO, PAGO,
    /// APAGAR), que repartem o resto da página em centésimos de milímetro, o texto da última com 0,01 de
    /// recuo; já dispostas.
    static std::vector<Coluna> comValoresEmpenho(std::vector<Coluna> colunas, bool brancoSeZero);

    /// Página, margens e cabeçalho de página com os títulos das colunas.
    relatorio::Definicao moldura(const SelecaoAnexos& selecao, const CabecalhoAnexo& cabecalho,
                                 const std::vector<Coluna>& colunas) const;
    /// Os campos das colunas numa faixa (itens com o nome do campo).
    static void campos(relatorio::Banda& banda, const std::vector<Coluna>& colunas, double pontos);
    /// As somas das colunas de dinheiro (itens prefixo + campo) no nível dado.
    static void totais(relatorio::Banda& banda, const std::vector<Coluna>& colunas, const QString& prefixo,
                       int nivel, bool antecipada, bool negrito, double topo = 0.5);
    /// A faixa do resumo, sombreada como a dos títulos, com o rótulo e as somas do relatório.
    static void resumo(relatorio::Banda& banda, const std::vector<Coluna>& colunas, const QString& rotulo,
                       double xRotulo, bool negrito);

    static constexpr relatorio::Cor kVerde = 0xC0DCC0;
    static inline const QString kMoeda = QStringLiteral("#,0.00;-#,0.00");
};
