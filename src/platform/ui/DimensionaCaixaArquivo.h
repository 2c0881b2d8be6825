#pragma once

class QFileDialog;

/// Dá à caixa de arquivos do próprio Qt (a que o programa usa fora de uma área de trabalho com caixas
/// nativas) um tamanho inicial em que os seus textos aparecem inteiros: cada título de coluna da lista
/// ("Tamanho", "Data de modificação") na sua largura e o painel lateral ("Computador") na do seu item
/// mais largo. A caixa só cresce; numa caixa nativa não faz nada. Chamada antes de mostrar a caixa.
void DimensionaCaixaArquivo(QFileDialog& caixa);
