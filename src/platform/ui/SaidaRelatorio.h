#pragma once

#include "platform/report/ModeloPagina.h"

#include <QDate>
#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QPrinter;
class QWidget;

/// Saídas de um documento montado: impressora e arquivos (PDF, HTML, XHTML, planilha XLSX, imagens PNG).
namespace saida {

/// Papel e orientação do documento, sem margens (as margens já estão nas posições dos itens).
QPageLayout layoutPagina(const relatorio::Documento& documento);

/// Grava o documento em PDF; falso quando o arquivo não pôde ser criado.
bool salvaPdf(const relatorio::Documento& documento, const QString& arquivo);

enum class Impressao
{
    Impressa,
    Cancelada,
    Falhou
};

/// Mostra a caixa de impressão e imprime as páginas escolhidas. Quando a impressão falha, `falha`
/// (quando dado) recebe a mensagem em português para o usuário.
Impressao imprime(const relatorio::Documento& documento, QWidget* pai, QString* falha = nullptr);
/// Imprime as páginas de `primeira` a `ultima` na impressora já escolhida; falso, com a mensagem em
/// `falha`, quando a impressora (ou o arquivo de saída da impressão) não pôde ser usada.
bool imprimeEm(const relatorio::Documento& documento, QPrinter& impressora, int primeira, int ultima,
               QString* falha = nullptr);

enum class Formato { Pdf, Html, Xhtml, Planilha, Imagens };

/// Um formato de arquivo: o nome mostrado na caixa de salvar e a extensão (sem ponto).
struct DescricaoFormato
{
    Formato formato;
    QString nome;
    QString extensao;

    /// "Nome (*.ext)", como filtro da caixa de salvar.
    QString filtro() const;
};

/// Os formatos de exportação, na ordem da caixa de salvar (PDF primeiro).
const std::vector<DescricaoFormato>& formatos();
const DescricaoFormato& descricao(Formato formato);
/// O formato cuja extensão o arquivo tem, ou nenhum.
std::optional<Formato> formatoDoArquivo(const QString& arquivo);

/// Grava o documento no formato, sem deixar arquivo pela metade com o nome escolhido; falso quando
/// não foi possível gravar, com a causa em português em `causa` quando dada. Imagens: um PNG por página
/// (ver arquivosImagem).
bool exporta(const relatorio::Documento& documento, const QString& arquivo, Formato formato,
             QString* causa = nullptr);

/// Resolução das imagens PNG, em pontos por polegada.
inline constexpr int kDpiImagem = 150;
/// Os arquivos PNG das páginas: o nome escolhido numa página só; com mais páginas, o número da página
/// (com zeros à esquerda) antes da extensão ("Relatorio-01.png").
QStringList arquivosImagem(const QString& arquivo, int paginas);

/// Nome de arquivo proposto: o título do relatório e a data ("Anexo I 31-12-2013.pdf"), sem os
/// caracteres que não valem em nomes de arquivo.
QString nomeProposto(const QString& titulo, const QDate& data, const QString& extensao);
/// A pasta da última exportação nesta execução do programa (no início, a pasta pessoal).
QString pastaProposta();
/// Lembra a pasta do arquivo gravado para as próximas exportações.
void lembraPasta(const QString& arquivo);

} // namespace saida
