------------------------------------------------------------------------------------------------------
-- Arquivos 8 a 14 (relacionamentos de conta corrente, receita orçamentária, receita e despesa extra;
-- receita prevista, atualização orçamentária e decretos). Janeiro já tem linhas com o que está em
-- demo_2013.sql; aqui entram os relacionamentos que faltavam e o movimento de fevereiro e março.
-- Todo registro exportado (EXP_TCE = 'S') tem o seu código do Tribunal (COD_TCE).
------------------------------------------------------------------------------------------------------

-- Códigos do Tribunal que as listas trazem: a dedução do FUNDEB sobre o FPM (lista 11) e os restos a
-- pagar (lista 10).
UPDATE RECORC_DEDUCOES SET COD_TCE = '91721010' WHERE FICHA = 3 AND CODRE_REF = '9510.17.21.01.02';
UPDATE DESDIS SET COD_TCE = '20000010' WHERE FICHA = 7;

-- Remuneração de depósitos bancários, prevista na Prefeitura e no Fundo de Saúde com o mesmo código:
-- o relacionamento da receita orçamentária traz o código uma vez só e a receita prevista soma as duas.
INSERT INTO RECTAB (CODRE, NOMRE, CODRE_ORIGEM, VALIDO)
VALUES ('1325.00.00.00', 'REMUNERAÇÃO DE DEPÓSITOS BANCÁRIOS', '1.3.2.5.00.00', 'S');
INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, ORCADA, EXTRA, CONTR_VARIACAO, VINGRUPO, VINCODIGO, COD_TCE, EXP_TCE)
VALUES (7, 1, '1325.00.00.00', 12000.00, 'N', 'N', '001', '001', '13250000', 'S');
INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, ORCADA, EXTRA, CONTR_VARIACAO, VINGRUPO, VINCODIGO, COD_TCE, EXP_TCE)
VALUES (8, 2, '1325.00.00.00', 3000.00, 'N', 'N', '002', '002', '13250000', 'S');

-- INSS retido dos servidores: outra ficha extraorçamentária na mesma conta extra do INSS de terceiros,
-- com o mesmo código do Tribunal (sai uma linha só no relacionamento da receita extra).
INSERT INTO RECTAB (CODRE, NOMRE, CODRE_ORIGEM, VALIDO)
VALUES ('2188.01.02.00', 'INSS RETIDO DOS SERVIDORES', NULL, 'S');
INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, BALCO, FICHA_EXTRA, COD_TCE, EXP_TCE)
VALUES (9, 1, '2188.01.02.00', 'S', '2188', 1, '10000010', 'S');

-- Fevereiro: suplementação da educação (fora do mês de março).
INSERT INTO CADDECRETO (DECRETO, DTLAN, LEI) VALUES (4, '20.02.2013', '1355');
INSERT INTO DESALD (NLANC, DECRETO, FICHA, IE, VALOR, DTLAN) VALUES (10, 4, 3, '1', 4000.00, '20.02.2013');

-- Março, decreto 2 (lei própria): suplementa a atenção básica do Fundo em dois lançamentos, anulando
-- parte da obra da UBS.
INSERT INTO CADDECRETO (DECRETO, DTLAN, LEI) VALUES (2, '12.03.2013', '1362');
INSERT INTO DESALD (NLANC, DECRETO, FICHA, IE, VALOR, DTLAN) VALUES (3, 2, 4, '1', 10000.00, '12.03.2013');
INSERT INTO DESALD (NLANC, DECRETO, FICHA, IE, VALOR, DTLAN) VALUES (4, 2, 4, '1', 5000.00, '12.03.2013');
INSERT INTO DESALD (NLANC, DECRETO, FICHA, IE, VALOR, DTLAN) VALUES (5, 2, 5, '3', -15000.00, '12.03.2013');

-- Março, decreto 3 (sem lei própria: vale a lei orçamentária): transposição do gabinete para a
-- pavimentação, e uma suplementação lançada e estornada no mesmo mês (soma zero, não sai).
INSERT INTO CADDECRETO (DECRETO, DTLAN, LEI) VALUES (3, '25.03.2013', NULL);
INSERT INTO DESALD (NLANC, DECRETO, FICHA, IE, VALOR, DTLAN) VALUES (6, 3, 1, '9', -3000.00, '25.03.2013');
INSERT INTO DESALD (NLANC, DECRETO, FICHA, IE, VALOR, DTLAN) VALUES (7, 3, 7001, '8', 3000.00, '25.03.2013');
INSERT INTO DESALD (NLANC, DECRETO, FICHA, IE, VALOR, DTLAN) VALUES (8, 3, 2, '1', 2500.00, '25.03.2013');
INSERT INTO DESALD (NLANC, DECRETO, FICHA, IE, VALOR, DTLAN) VALUES (9, 3, 2, '1', -2500.00, '26.03.2013');
