#pragma once

#include "sagres_export/arquivos/RelacionamentoExtra.h"

#include <QString>

#include <optional>

/// Arquivo 10 (RelacionamentoReceitaExtra.txt): a conta do tribunal de cada ficha extraorçamentária de
/// receita exportada com o código do tribunal relacionado, os mesmos em todo mês. Com uma ficha exportada
/// sem código do tribunal, o arquivo é recusado.
class RelacionamentoReceitaExtra : public RelacionamentoExtra
{
public:
    RelacionamentoReceitaExtra();

protected:
    void prepara(QuadroGerador& quadro) override;
    void conclui(QuadroGerador& quadro) override;
    /// A chave do achado da conta é a primeira ficha sem conta do tribunal, buscada uma vez.
    QString chaveSemConta(LinhaGerador& l) override;

private:
    // Da execução em curso: a chave do achado da conta, buscada uma vez.
    std::optional<QString> m_fichaSemConta;
};
