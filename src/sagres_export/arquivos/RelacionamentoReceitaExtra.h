#pragma once

#include "platform/dataset/Dataset.h"
#include "sagres_export/GeradorArquivo.h"

#include <QString>

#include <optional>

/// Arquivo 10 (RelacionamentoReceitaExtra.txt): a conta do tribunal de cada ficha extraorçamentária de
/// receita exportada com o código do tribunal relacionado, os mesmos em todo mês. Com uma ficha exportada
/// sem código do tribunal, o arquivo é recusado.
class RelacionamentoReceitaExtra : public GeradorArquivo
{
public:
    RelacionamentoReceitaExtra();

protected:
    bool recusa(QuadroGerador& quadro) override;
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void prepara(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
    void conclui(QuadroGerador& quadro) override;

private:
    // Da execução em curso: a lista 09 (quando existe) e a chave do achado da conta, buscada uma vez.
    std::optional<Dataset> m_lista; ///< sem a lista (ausente ou ilegível) a verificação fica desligada
    std::optional<QString> m_fichaSemConta;
};
