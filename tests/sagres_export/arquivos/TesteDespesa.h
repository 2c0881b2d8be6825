#pragma once

// Base dos testes dos arquivos da despesa (15 a 20): a base modelo (só estrutura), as tabelas do tribunal
// de exemplo e um cadastro pequeno; cada teste acrescenta os seus empenhos, liquidações e pagamentos e
// roda os geradores no mês de março de 2013.

#include "TesteExportacao.h"

class TesteDespesa : public TesteExportacao
{
protected:
    TesteDespesa() : TesteExportacao({.demonstracao = false, .tabelasTce = true}) {}

    void SetUp() override
    {
        TesteExportacao::SetUp();
        sql({
            "INSERT INTO CADCLI (CGC, MEXER, EST) VALUES ('1', '2013', 'PB')",
            "INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (1, 'PREFEITURA', 20101)",
            "INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (2, 'FUNDO DE SAUDE', 20201)",
            "INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
            "VALUES ('02', '002', '01', '02002', 'GABINETE', 20101)",
            "INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
            "VALUES ('02', '004', '01', '02004', 'FUNDO DE SAUDE', 20201)",
            // 1: Prefeitura; 2: Fundo; 3: extraorçamentária; 4: unidade sem cadastro; 5: restos a pagar.
            "INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, EXTRA) "
            "VALUES (1, 1, '02002', '04', '122', '0001', '2001', 'N')",
            "INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, EXTRA) "
            "VALUES (2, 2, '02004', '10', '301', '0020', '2020', 'N')",
            "INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, EXTRA, BALCO) VALUES (3, 1, '02002', 'S', '2188')",
            "INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, EXTRA) "
            "VALUES (4, 1, '09999', '04', '122', '0001', '2001', 'N')",
            "INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, EXTRA, BALCO) "
            "VALUES (5, 1, '02002', '04', '122', '0001', '2001', 'N', '3211')",
            "INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (1, 'PAPELARIA CARIRI LTDA', "
            "'12.345.678/0001-90')",
            "INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (2, 'CREDOR SEM DOCUMENTO', NULL)",
            "INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (3, 'CREDOR COM BRANCOS', '   ')",
            "INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, VINCODIGO_TCE) VALUES ('001', '001', "
            "'ORD', '00')",
            "INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, VINCODIGO_TCE) VALUES ('002', '002', "
            "'SEM', NULL)",
            "INSERT INTO TABCATEC (CATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, NOME, COD_TCE) "
            "VALUES ('3.3.90.30.16', '3', '3', '90', '30', '16', 'EXPEDIENTE', '3.3.90.30.16')",
            "INSERT INTO DESCON (CONTA, EMPRESA, BALCO_TCE) VALUES ('12345-6', 1, '111111901')",
            "INSERT INTO DESCON (CONTA, EMPRESA, BALCO_TCE) VALUES ('CX', 1, '111110100')",
        });
    }

    /// Um empenho de material de expediente da ficha 1 (Prefeitura), de 10,00 em 5 de março, quando o
    /// teste não diz outra coisa; PKEMP e NEMPG vêm sempre do teste.
    Colunas padroes(const char* tabela) const override
    {
        if (QByteArrayView(tabela) == "DESPES")
            return {{"DATAE", "05.03.2013"},
                    {"VADEM", 10},
                    {"FICHA", 1},
                    {"CODIF", 1},
                    {"CATEC", "3.3.90.30.16"},
                    {"CATEGORIA", "3"},
                    {"GRUPO", "3"},
                    {"MODALIDADE", "90"},
                    {"ELEMENTO", "30"},
                    {"DESDOBRO", "16"},
                    {"TPEM", "OR"},
                    {"LICIT", "CONVITE"},
                    {"PRODU", "X"},
                    {"VINGRUPO", "001"},
                    {"VINCODIGO", "001"}};
        return {};
    }
};
