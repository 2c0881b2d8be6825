#pragma once

#include <QString>

/// Caminhos no formato Windows (como os do tolv.ini) levados ao sistema de arquivos local.
namespace caminho {

/// "\" vira "/"; cada componente que não existe com a caixa dada é procurado sem distinção de caixa.
QString local(const QString& caminhoWindows);

/// O caminho como aparece numa mensagem: o local, com o separador desta máquina (nunca "\" e "/" juntos).
QString paraMensagem(const QString& caminhoWindows);

/// Verdadeiro quando o arquivo existe (depois da conversão).
bool arquivoExiste(const QString& caminhoWindows);

/// O arquivo que um caminho local nomeia de fato: quando o último componente é um link simbólico, o
/// destino final da cadeia de links (mesmo que ainda não exista); senão o próprio caminho. Quem troca um
/// arquivo pelo rename grava no destino do link: o link continua link.
QString alvoFinal(const QString& caminhoLocal);

/// Junta pasta e nome com o separador do Windows, sem duplicá-lo.
QString junta(const QString& pasta, const QString& nome);

} // namespace caminho
