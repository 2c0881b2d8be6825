#pragma once

#include <QString>

/// As chaves de [PCEPB] do TCEPBPARAM.INI que a janela de configurações guarda.
struct ParametrosEnte
{
    bool licitacao = false; ///< LICITACAO exatamente "1"
    QString enteTrans;      ///< ENTE_TRANS
    QString receitaExtra;   ///< CAM_REC_EXTRA
    QString despesaExtra;   ///< CAM_DEP_EXTRA
};

/// Leitura e gravação das configurações do módulo em [PCEPB] do TCEPBPARAM.INI da pasta de dados. O
/// arquivo é aberto e solto a cada chamada; chave ou arquivo ausente vale texto vazio. Uma gravação que
/// falha lança std::runtime_error, e cada chave é gravada trocando o arquivo de uma vez.
namespace parametrosmodulo {

ParametrosEnte leEnte();
/// Grava ENTE_TRANS, CAM_REC_EXTRA, CAM_DEP_EXTRA e LICITACAO ("1" ou "0"), nesta ordem.
void gravaEnte(const ParametrosEnte& p);

/// BLOCO_NOTAS: o programa editor que abre os arquivos gerados.
QString leEditor();
/// Grava o texto como está, sem conferir o caminho.
void gravaEditor(const QString& caminho);

} // namespace parametrosmodulo

namespace msgparametros {
inline const QString kTitulo = QStringLiteral("ATENÇÃO");
inline const QString kSalvo = QStringLiteral("Parâmetro Salvo Com Sucesso!");
} // namespace msgparametros
