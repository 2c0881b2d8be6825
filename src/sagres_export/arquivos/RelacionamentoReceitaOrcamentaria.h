#pragma once

#include "platform/dataset/Dataset.h"
#include "platform/db/Comando.h"
#include "sagres_export/GeradorArquivo.h"

#include <QSet>
#include <QString>

#include <optional>

/// Arquivo 9 (RelacionamentoReceitaOrcamentaria.txt): cada código de receita de nível 6 exportado, uma
/// vez, com o nome e o código do tribunal da sua primeira linha; em janeiro também as deduções. Com um
/// registro exportado sem código do tribunal, o arquivo é recusado.
class RelacionamentoReceitaOrcamentaria : public GeradorArquivo
{
public:
    RelacionamentoReceitaOrcamentaria();

protected:
    bool recusa(QuadroGerador& quadro) override;
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void prepara(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
    void conclui(QuadroGerador& quadro) override;

private:
    QString nome(const ContextoExecucao& contexto, const QString& N6);

    // Da execução em curso: os códigos já escritos, a lista 11 (quando existe) e os nomes, lidos uma vez
    // (os das deduções só quando um código de dedução aparece).
    QSet<QString> m_escritos;
    /// Os códigos da lista do tribunal; sem a lista (ausente ou ilegível) a verificação fica desligada.
    std::optional<QSet<QString>> m_lista;
    std::optional<QHash<QString, QString>> m_nomes;
    std::optional<std::vector<std::pair<QString, QString>>> m_nomesDeducao;
};
