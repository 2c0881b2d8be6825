#pragma once

#include <QString>

class QTableView;
class QWidget;

/// Ordena o dataset de uma grade (QTableView sobre um DatasetModel) pela coluna clicada: uma coluna
/// nova fica crescente e cada novo clique na mesma coluna alterna entre crescente e decrescente. Vai ao
/// primeiro registro. Não faz nada quando a grade não mostra um dataset ou a consulta está fechada.
void OrdenaGrid(QTableView* Grade, int Coluna);

/// Modo de consulta (`DesabilitaEdicao`) e de edição (`HabilitaEdicao`) de uma janela, pelo tipo de cada
/// controle dela:
/// - controle ligado a um campo (propriedade dinâmica "campo" não vazia): QLineEdit, QPlainTextEdit e
///   QTextEdit desabilitados e cinza / habilitados; QComboBox somente leitura, cinza e fora do foco, mas
///   habilitado (Tab, Esc e Enter seguem para a janela) / editável; QAbstractSpinBox (data, número)
///   desabilitado, somente leitura e cinza / editável;
/// - QLineEdit, QPlainTextEdit, QTextEdit soltos: desabilitados e cinza / habilitados, sempre esvaziados;
/// - QComboBox solto: desabilitado e cinza / habilitado, menos o de "tag" 99, que fica como está;
/// - QCheckBox e QToolButton: desabilitados / habilitados;
/// - QPushButton (botão com figura): "BTNOK" e "BTNCANCELAR" (nome comparado em maiúsculas)
///   desabilitados / habilitados, os demais ao contrário; um QPushButton com a propriedade dinâmica
///   "botaoSimples" verdadeira segue a mesma regra com os nomes exatos "btnOK" e "btncancelar".
/// Um controle com a propriedade dinâmica "foraDoModo" verdadeira fica como está nos dois modos.
/// Numa janela filha (não uma janela própria), os menus e botões da janela principal são liberados no
/// modo de consulta e bloqueados no de edição.
void DesabilitaEdicao(QWidget* Form);
void HabilitaEdicao(QWidget* Form);

/// Abre o arquivo de ajuda "TOLV9.chm" da pasta do programa no leitor padrão do ambiente, ou avisa que
/// ele não existe. O tópico não chega ao leitor: o ambiente abre o arquivo pelo início.
void AbreAjuda(const QString& Topico);

namespace msgajuda {
inline const QString kTitulo = QStringLiteral("Arquivo de Ajuda");
inline const QString kAusente = QStringLiteral(
    "O Arquivo de Ajuda do TOLV 8.0 (TOLV9.chm), \r\nNão foi Encontrado, Faça uma Atualização do Item "
    "\"Arquivo de Ajuda do TOLV 8.0\".");
} // namespace msgajuda
