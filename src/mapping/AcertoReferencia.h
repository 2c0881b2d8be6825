#pragma once

#include "platform/db/Conexao.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

class Tdm;

/// Acerto da data de referência (`DT_INSERIR`) de uma ação, unidade orçamentária ou programa: põe o
/// cadastro na remessa do mês escolhido, gravando o primeiro dia desse mês. Cada comando se confirma
/// sozinho.
class AcertoReferencia
{
public:
    /// Os três quadros da janela, de cima para baixo.
    enum class Quadro { Acao, Unidade, Programa };
    enum class Resultado { SemReferencia, SemCodigo, Efetuado, NaoEncontrado, Erro };

    /// O que a janela lê de um quadro: o texto do mês ("MM.AAAA") e o código como digitado.
    struct Pedido
    {
        Quadro quadro = Quadro::Programa;
        QString referencia;
        QString codigo;
    };

    /// A consulta de códigos de um quadro: comando base, cláusula de pesquisa com o parâmetro do padrão e
    /// a coluna copiada para o quadro.
    struct Consulta
    {
        QString filtro;
        QString campo;
        QString coluna;
    };

    /// Maior texto de código ou de padrão que os comandos aceitam.
    static constexpr qsizetype kTamanhoTexto = 255;

    explicit AcertoReferencia(db::Conexao& conexao) : m_conexao(conexao) {}

    /// Confere mês e código, procura o código e grava o primeiro dia do mês nas linhas desse código.
    /// Um erro do banco ou um mês que não é data dá Erro e não grava nada.
    Resultado executa(const Pedido& pedido);

    /// O exercício (`CADCLI.MEXER`), lido de novo no cadastro da entidade.
    static QString anoFiscal(Tdm& modulo);
    /// Os doze meses do ano, "01.AAAA" a "12.AAAA".
    static QStringList referencias(const QString& ano);
    /// O primeiro dia do mês que o texto "MM.AAAA" (ou "M.AAAA") nomeia; vazio quando não nomeia mês.
    static std::optional<QDate> primeiroDia(const QString& referencia);
    /// O texto da caixa de um resultado (título "ATENÇÃO", ícone de informação).
    static QString mensagem(Quadro quadro, Resultado resultado);
    static Consulta consulta(Quadro quadro);

private:
    db::Conexao& m_conexao;
};

namespace msgacerto {
inline const QString kTitulo = QStringLiteral("ATENÇÃO");
inline const QString kSemReferencia = QStringLiteral("Selecione um Referência Antes de Executar ...");
inline const QString kEfetuado = QStringLiteral("Operação Efetuada Com Sucesso!");
inline const QString kErro = QStringLiteral("Ocorreram Alguns Erros, Operação Cancelada");
} // namespace msgacerto
