#pragma once

#include "platform/dataset/Dataset.h"
#include "sagres_export/GeradorArquivo.h"

#include <optional>

/// Arquivo 11 (RelacionamentoDespesaExtra.txt): a conta do tribunal de cada ficha extraorçamentária de
/// despesa exportada com o código do tribunal relacionado, os mesmos em todo mês. Com uma ficha exportada
/// sem código do tribunal, o arquivo é recusado.
class RelacionamentoDespesaExtra : public GeradorArquivo
{
public:
    RelacionamentoDespesaExtra();

protected:
    bool recusa(QuadroGerador& quadro) override;
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void prepara(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
    void conclui(QuadroGerador& quadro) override;

private:
    // Da execução em curso: a lista 10, quando existe.
    std::optional<Dataset> m_lista; ///< sem a lista (ausente ou ilegível) a verificação fica desligada
};
