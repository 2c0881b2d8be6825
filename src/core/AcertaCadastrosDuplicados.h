#pragma once

#include <QString>

/// Inicia o programa de reparo de fornecedores duplicados "Norvik.exe" da pasta do programa, sem
/// esperar por ele. Arquivo ausente ou início que falhou: avisa o usuário.
void AcertaCadastrosDuplicados();

namespace msgreparo {
inline const QString kArquivo = QStringLiteral("Norvik.exe");
inline const QString kAusente = QStringLiteral(
    "O arquivo Necessário para Execução do Programa não foi Localizado\" !\r\rArquivo: \"Norvik.exe\"\r"
    "Faça o download do arquivo na página de atualizações do fornecedor do sistema.");
inline const QString kFalha =
    QStringLiteral("Houve Algum Problema Com o \"Acerta Cadastros Duplicados\" !\r\r"
                   "               Favor Verificar !!!               ");
} // namespace msgreparo
