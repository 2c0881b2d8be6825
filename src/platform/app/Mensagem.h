#pragma once

#include <QString>

#include <functional>

/// Ponto único por onde passam as caixas de mensagem e o encerramento do programa; a interface
/// gráfica instala a caixa real e os testes instalam um gravador.
namespace mensagem {

enum class Icone { Nenhum, Informacao, Aviso, Erro, Pergunta };

enum Botao : int { Ok = 0x1, Cancelar = 0x2, Sim = 0x4, Nao = 0x8 };

/// Mostra a caixa e devolve o botão escolhido. "\r" no texto é quebra de linha.
int mostra(const QString& titulo, const QString& texto, Icone icone, int botoes = Ok);

using Funcao = std::function<int(const QString& titulo, const QString& texto, Icone icone, int botoes)>;
/// Troca a função que mostra as caixas e devolve a anterior.
Funcao instala(Funcao funcao);

/// Encerra o programa com o código dado. A função instalada não pode retornar (sai ou lança).
[[noreturn]] void encerraPrograma(int codigo);
using FuncaoEncerramento = std::function<void(int codigo)>;
FuncaoEncerramento instalaEncerramento(FuncaoEncerramento funcao);

} // namespace mensagem
