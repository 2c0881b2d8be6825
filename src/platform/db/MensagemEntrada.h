#pragma once

// Uso interno da camada de banco: a mensagem de entrada de um comando preparado.

#include "platform/base/Valor.h"
#include "platform/db/FbInterno.h"

#include <map>
#include <vector>

namespace db::fb {

/// Monta, a cada execução de um comando preparado, a mensagem com os valores dos parâmetros. O tipo de
/// cada parâmetro segue o valor (inteiro, decimal com a sua escala, data, texto...); o banco converte
/// para o tipo do comando. Os metadados da mensagem se guardam por forma (os tipos e, nos textos, o
/// tamanho arredondado para uma potência de dois): execuções seguidas com valores da mesma forma repetem
/// os metadados e o buffer em vez de montá-los de novo.
class MensagemEntrada
{
public:
    /// `original`: os metadados de entrada do comando preparado (não passam a ser deste objeto).
    MensagemEntrada(Status& st, Firebird::IMessageMetadata* original);
    ~MensagemEntrada();
    MensagemEntrada(const MensagemEntrada&) = delete;
    MensagemEntrada& operator=(const MensagemEntrada&) = delete;

    /// Monta a mensagem com os valores, em ordem (os que faltam vão nulos); um texto para um parâmetro
    /// BLOB é gravado como blob na transação. Lança ErroBanco com valores demais. Os metadados e os dados
    /// valem até a próxima montagem.
    void monta(Status& st, Firebird::IAttachment* att, Firebird::ITransaction* tr,
               const std::vector<Valor>& valores);
    Firebird::IMessageMetadata* metadados() const { return m_atual->meta; }
    unsigned char* dados() { return m_dados.data(); }

private:
    struct Mensagem
    {
        Firebird::IMessageMetadata* meta = nullptr;
        unsigned tamanho = 0;
        std::vector<unsigned> posicoes, nulos; // por parâmetro
    };
    Mensagem& mensagem(Status& st, const std::vector<quint64>& forma);

    Firebird::IMessageMetadata* m_original;
    std::vector<unsigned> m_tiposOriginais;
    std::map<std::vector<quint64>, Mensagem> m_mensagens;
    Mensagem* m_atual = nullptr;
    std::vector<quint64> m_forma; // de cada parâmetro: tipo, tamanho, escala e conjunto de caracteres
    std::vector<QByteArray> m_textos;
    std::vector<unsigned char> m_dados;
};

} // namespace db::fb
