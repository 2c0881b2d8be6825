#pragma once

#include "platform/dataset/Dataset.h"
#include "sagres_export/GeradorArquivo.h"
#include "sagres_export/TextoSql.h"

#include <QSet>
#include <QString>

#include <optional>

/// O registro dos arquivos 10 e 11: a conta do tribunal e o código relacionado.
inline constexpr CampoSagres kLeiauteRelacionamentoExtra[] = {
    sagres::zeros(),
    sagres::Z("BALCO_TCE", 25),
    sagres::N("COD_TCE", 8),
    sagres::zeros(),
};
static_assert(sagres::valido(kLeiauteRelacionamentoExtra) &&
              sagres::largura(kLeiauteRelacionamentoExtra) == 45);

/// Os passos comuns dos arquivos 10 e 11 (relacionamento extraorçamentário de receita e de despesa): a
/// recusa com ficha exportada sem código do tribunal, a consulta, e a verificação de cada linha contra a
/// lista do tribunal. Cada arquivo dá as suas constantes; a chave do achado da linha sem conta pode mudar.
class RelacionamentoExtra : public GeradorArquivo
{
public:
    /// As constantes de um dos dois arquivos.
    struct Constantes
    {
        ComandoEntidade semRelacionamento; ///< contagem da recusa
        QString assunto;                   ///< assunto da recusa
        ComandoEntidade consulta;          ///< a consulta das linhas (entidade sobre B)
        QString lista;                     ///< o arquivo da lista do tribunal
        QString solucao;                   ///< solução de todos os achados
        QString codigoInvalido;            ///< achado da linha sem código do tribunal
        QString relacionadoInvalido;       ///< achado do código fora da lista
    };

protected:
    RelacionamentoExtra(const DescritorArquivo& descritor, const Constantes& constantes);

    bool recusa(QuadroGerador& quadro) override;
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void prepara(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
    void conclui(QuadroGerador& quadro) override;

    /// A chave do achado da linha sem conta do tribunal; vazia por padrão.
    virtual QString chaveSemConta(LinhaGerador& l);

private:
    const Constantes m_constantes;
    // Da execução em curso: a lista do tribunal, quando existe.
    /// Os códigos da lista do tribunal; sem a lista (ausente ou ilegível) a verificação fica desligada.
    std::optional<QSet<QString>> m_lista;
};
