#pragma once

#include "platform/dataset/Dataset.h"

#include <QByteArray>
#include <QString>

#include <stdexcept>

/// Pacotes de dados XML no formato dos datasets cliente (DATAPACKET / METADATA / FIELDS / ROWDATA):
/// as tabelas de parâmetros do tribunal e o log de erros da exportação.
namespace pacotexml {

/// Pacote que não pôde ser lido ou gravado; a mensagem diz o motivo.
class ErroPacoteXml : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// Texto dos bytes: vale a codificação declarada; sem declaração, UTF-8 válido é lido como UTF-8 e o
/// resto como Windows-1252.
QString decodifica(const QByteArray& bytes);

/// Troca os campos e as linhas do dataset pelos do pacote. Do log de alterações entram as linhas novas
/// e as alteradas com os valores novos; as excluídas ficam de fora. Lança ErroPacoteXml quando os bytes
/// não formam um pacote (o dataset fica como estava).
void le(Dataset& destino, const QByteArray& bytes);

/// O pacote do dataset (campos calculados ficam de fora; valores nulos não são escritos), com o
/// cabeçalho simples sem codificação, em Windows-1252; caracteres fora dessa página viram
/// referências numéricas.
QByteArray gera(const Dataset& origem);

/// Lê o arquivo (caminho local). Lança ErroPacoteXml.
void carrega(Dataset& destino, const QString& caminhoLocal);

/// Grava o arquivo (caminho local) trocando-o de uma vez, já no disco (GravacaoSegura). Lança ErroPacoteXml.
void grava(const Dataset& origem, const QString& caminhoLocal);

} // namespace pacotexml
