/*
 * Derives values for export files 8 to 14 from data already read: the budget-change type, the
 * padded revenue name, a number joined to its year, and the text of the unlinked-records message.
 * No function keeps state.
 */
#include "sagres_export/RegrasArquivos8a14.h"

#include "sagres_export/FuncoesTce.h"

QString TipoAlteracaoOrcamentaria(const QString& IE, const Decimal& DOTAC, const Decimal& VALOR)
{
    const bool comDotacao = !DOTAC.zero();
    // A zero sum counts as not positive. With IE "1" it falls to "11"; with "8" or "9" it matches
    // neither branch and the function returns empty.
    const bool positivo = !VALOR.zero() && !VALOR.negativo();
    if (IE == u"1") {
        if (!positivo)
            return QStringLiteral("11");
        return comDotacao ? QStringLiteral("4") : QStringLiteral("8");
    }
    if (IE == u"2")
        return comDotacao ? QStringLiteral("3") : QStringLiteral("9");
    if (IE == u"3")
        return comDotacao ? QStringLiteral("2") : QStringLiteral("7");
    if (IE == u"4")
        return comDotacao ? QStringLiteral("1") : QStringLiteral("6");
    if (IE == u"5")
        return QStringLiteral("2");
    if (IE == u"8" || IE == u"9") {
        if (positivo)
            return QStringLiteral("13");
        if (VALOR.negativo())
            return QStringLiteral("12");
    }
    return {};
}

QString NomeRelacionamentoReceita(const QString& NOME6)
{
    const QString nome = LimpaTexto(NOME6);
    // Short names get five dashes appended rather than being padded to a width: "ABC" gives
    // "ABC-----", and an empty name gives "-----".
    return nome.size() < 5 ? nome + QStringLiteral("-----") : nome;
}

bool CodigoDeducao(const QString& N6)
{
    return N6.startsWith(u'9');
}

QString NumeroComExercicio(const QString& numero, const QString& ano)
{
    return FormataCodigo(numero, 4) + ano;
}

QString MensagemSemRelacionamento(const QString& assunto)
{
    return QStringLiteral("Existem Registro Sem Relacionamento de ") + assunto +
           QStringLiteral(" \r\rCaso tenha Efetuado o Relacionamento Anteriormente basta acessar o Menu >>\r"
                          "Relacionamento das Tabelas >>\r        Relacionamento ") +
           assunto +
           QStringLiteral("\rentão Será Exibido a Mensagem: \r        Informações Salvas Com Sucesso!\r\r"
                          "Caso não tenha Relacionado Ainda Será Necessário Relacionar...");
}
