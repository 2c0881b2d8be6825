#pragma once

#include <QString>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

/// Conferência do que o usuário digita nos controles de dados e nas células das grades: o nome do campo
/// que as mensagens mostram, os textos das mensagens, a situação de uma data digitada e a guarda dos
/// textos (forma composta do Unicode; só caracteres que a base e os arquivos do Tribunal guardam).
namespace digitacao {

inline const QString kTitulo = QStringLiteral("Atenção");

/// A data digitada ("dd/mm/aaaa", com ou sem os brancos "_" da máscara).
enum class SituacaoData
{
    Vazia,      ///< nenhum algarismo
    Valida,     ///< dia, mês e ano completos e existentes
    Incompleta, ///< falta algarismo
    Inexistente ///< completa, mas não é um dia do calendário (31/02/2013)
};
SituacaoData situacaoData(const QString& texto);

/// A mensagem de uma data recusada (vazia quando a data é vazia ou válida).
QString mensagemData(const QString& campo, const QString& texto);
QString mensagemInteiro(const QString& campo, const QString& texto);
QString mensagemValor(const QString& campo, const QString& texto);
/// Sinal ou outro caractere que não é algarismo num código.
QString mensagemCodigo(const QString& campo, const QString& texto);
/// Caracteres que o Windows-1252 não representa.
QString mensagemCaractere(const QString& campo, const QString& caracteres);
/// Texto maior que o campo guarda.
QString mensagemTamanho(const QString& campo, int maximo);
/// Sinal de menos num valor que vai sem sinal ao Tribunal.
QString mensagemValorNegativo(const QString& campo);
/// Mais algarismos antes da vírgula do que o campo leva.
QString mensagemAlgarismos(const QString& campo, int maximo);
/// Ponto que não separa milhares num valor ("12.5" digitado com o ponto no lugar da vírgula).
QString mensagemMilhar(const QString& campo, const QString& texto);
/// Mais casas depois da vírgula do que o campo leva.
QString mensagemCasas(const QString& campo, int maximo);
/// Número fora da faixa da coluna (os limites já no texto que o usuário lê).
QString mensagemFaixa(const QString& campo, const QString& texto, const QString& minimo,
                      const QString& maximo);

/// O nome do campo de um controle, como o usuário o vê: a propriedade "rotulo"; o texto do rótulo que
/// tem o controle como parceiro, o da sua linha num formulário ou o que está à sua esquerda (ou logo
/// acima) numa grade de layout; o título do quadro que o contém; a propriedade "campo"; `padrao`.
QString nomeDoCampo(const QWidget* controle, const QString& padrao = QStringLiteral("Campo"));
/// Um rótulo sem "&", sem ":" no fim e sem brancos nas pontas.
QString limpaRotulo(QString texto);

/// Devolve o foco ao controle cujo valor (um número, um valor, uma data) foi recusado, com o texto todo
/// selecionado: o que se digita em seguida toma o lugar do recusado, em vez de se juntar a ele.
void voltaParaCorrigir(QWidget* controle);

/// Mostra a caixa de aviso (título "Atenção") depois do evento em curso e devolve o foco ao controle
/// (com voltaParaCorrigir, quando `selecionaTexto`); avisos repetidos do mesmo controle antes dela viram
/// um só.
void avisaDepois(QWidget* controle, const QString& texto, bool selecionaTexto = false);

/// Os avisos de avisaDepois() que ainda vão aparecer nos controles da janela caem: quem cancela ou sai
/// descarta o que foi digitado e não precisa ouvir que estava errado. Os das outras janelas ficam.
void descartaAvisos(QWidget* janela);

/// A propriedade de um edit ou coluna de valor com os algarismos antes da vírgula que o campo do
/// Tribunal leva (13 num V(16)); com ela o valor também não tem sinal.
inline constexpr char kAlgarismosValor[] = "algarismosValor";

/// Casas decimais de um campo de valor do Tribunal.
inline constexpr int kCasasValorTribunal = 2;
/// A recusa de um valor digitado (o texto, "1.500,25"): o ponto que não separa milhares e, num campo de
/// valor do Tribunal com `algarismos` antes da vírgula (0: sem limite), o que o campo não leva; vazia
/// quando vai.
QString recusaTextoValor(const QString& campo, const QString& texto, int algarismos);

/// Guarda de um valor digitado: só algarismos, pontos, uma vírgula (sem limite, também o sinal na frente).
/// O ponto fora do milhar e, com `algarismos` maior que zero, o valor que o campo do Tribunal não leva
/// (negativo, com algarismos demais antes da vírgula ou mais de duas casas) ficam como texto a corrigir
/// (hasAcceptableInput() falso); quem o leva ao registro o recusa com recusaTextoValor().
void protegeValor(QLineEdit* edit, int algarismos);

/// A propriedade de um memo com o tamanho do campo em caracteres (0 ou ausente: sem limite).
inline constexpr char kTamanhoMaximo[] = "tamanhoMaximo";

/// Guarda do texto digitado: o que entra fica na forma composta (NFC), e uma digitação ou colagem com
/// caractere que o Windows-1252 não representa é recusada (o texto fica como estava) com um aviso que
/// nomeia o campo; num memo, também a que passa do tamanho dado em kTamanhoMaximo. Num edit que já tem
/// validador (só algarismos) nada muda.
void protegeTexto(QLineEdit* edit);
void protegeTexto(QPlainTextEdit* memo);

} // namespace digitacao
