#pragma once

#include "platform/db/AplicaAlteracoes.h"
#include "platform/db/ConsultaSql.h"
#include "mapping/RelacionamentoTabelas.h"

#include <QDate>
#include <QString>

#include <optional>

class Tdm;

/// Lógica do acerto da referência das contas correntes (`TfrmContaCorrentePI`): a lista `cdsConta` das
/// contas bancárias (`DESCON` com o nome da entidade), a data de referência `DT_INSERIR` de cada uma,
/// editada em memória, e a gravação na transação compartilhada.
class ContasCorrentes
{
public:
    explicit ContasCorrentes(Tdm& modulo);

    db::ConsultaSql cdsConta;

    /// Como a lista grava: só `DT_INSERIR` de `DESCON`, pela `CONTA`.
    static db::GravacaoTabela gravacao();

    /// Abre as contas da entidade (0: todas), na ordem da conta; o que não foi gravado se perde.
    void abre(int entidade);
    /// "Aplicar": reabre para a entidade escolhida; sem escolha, avisa e não muda nada.
    bool aplica(std::optional<int> entidade);
    /// "Alterar Todas": a data em todas as contas da lista, em memória. Sem data (ou com um texto que
    /// não é data), o aviso "Data Inválida!" e falso.
    bool alteraTodas(const std::optional<QDate>& data);
    /// "&Salvar": posta, aplica todas as alterações e confirma quando nenhuma foi recusada, com a mensagem
    /// de sucesso; recusas e erros saem pelo tradutor, nada é gravado e tudo continua pendente.
    bool salva();
    /// "&Voltar": desfaz a edição, as alterações pendentes e a transação ativa; fecha a lista.
    void volta();

    /// Fundo de uma célula: a da data sem data em vermelho claro.
    std::optional<CorRgb> corCelula(int linha, const QString& campo) const;

private:
    Tdm& m_modulo;
};

namespace msgconta {
inline const QString kAtencao = QStringLiteral("Atenção");
inline const QString kSalvo = QStringLiteral("Informações Salvas Com Sucesso!");
inline const QString kAviso = QStringLiteral("Aviso");
inline const QString kDataInvalida = QStringLiteral("Data Inválida!");
} // namespace msgconta
