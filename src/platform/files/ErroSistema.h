#pragma once

#include <QFileDevice>
#include <QString>

/// A causa de um erro do sistema, em português, para a mensagem que diz o que não se pôde fazer. Os
/// textos do sistema e do Qt (inglês ou a língua da máquina) nunca chegam ao usuário.
namespace errosistema {

/// A causa de um código de erro do sistema (o errno de uma chamada que falhou); um código sem texto
/// próprio dá uma causa genérica com o número.
QString causa(int codigo);

/// A causa da falha de um arquivo do Qt: o errno lido logo depois da chamada que falhou, quando há;
/// senão o tipo do erro do arquivo.
QString causa(QFileDevice::FileError tipo, int codigo);

} // namespace errosistema
