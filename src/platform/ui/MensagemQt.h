#pragma once

/// Instala as caixas de mensagem do Qt no ponto único de mensagens.
namespace mensagem {
void instalaCaixasQt();
}
