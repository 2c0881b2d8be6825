#pragma once

#include <QString>
#include <QStringList>

/// Brancos e caracteres de controle (até o código 32) tirados das pontas, como o Trim da plataforma.
QString Apara(const QString& S);
/// Só as letras de "a" a "z" viram maiúsculas; letras acentuadas ficam como estão.
QString MaiusculasAZ(const QString& S);

/// Condição de pesquisa a partir de termos separados por ";": cada termo vira
/// " (Upper(Campo) like '<termo>')", o primeiro com "%" no fim e os seguintes entre "%", unidos por
/// " AND ". Aspas simples dos termos são dobradas, para a condição continuar uma só condição SQL.
/// `Campo` é um nome de coluna do próprio programa, nunca um texto digitado.
QString FiltroLike(const QString& Campo, const QString& Texto);
/// Os padrões de `FiltroLike`, um por termo, para irem como parâmetros de " (Upper(Campo) like ?)":
/// cada termo terminado por ";" aparado, o último como digitado, em maiúsculas de "a" a "z".
QStringList PadroesFiltroLike(const QString& Texto);

/// Só os algarismos de "0" a "9", na ordem.
QString ApenasNumeros(const QString& S);
/// O texto sem nenhum ".".
QString RemovePontos(const QString& S);
/// Brancos à esquerda até N caracteres; texto maior volta inteiro.
QString EspacosEsquerda(const QString& S, int N);
/// Verdadeiro quando o texto é vazio ou os seus primeiros 255 caracteres são todos brancos.
bool EmBranco(const QString& S);
