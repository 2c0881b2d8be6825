------------------------------------------------------------------------------------------------------
-- Decretos de crédito adicional de junho e setembro, para o anexo VIII (emissão dos decretos). Fora
-- de janeiro e março, os meses dos arquivos esperados da atualização orçamentária e dos decretos.
------------------------------------------------------------------------------------------------------

-- Dotação aberta em junho por crédito especial (sem dotação inicial) para a ampliação das escolas.
INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO, CFPRO,
                    CATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, FONINDUSO, FONGRUPO, FONCODIGO,
                    VINGRUPO, VINCODIGO, DOTAC, CREDITO, ESPECIAL, EXTRA, EXP_TCE, DT_INSERIR)
VALUES (7002, 1, '02', '003', '01', '02003', '12', '361', '0010', '1010', '0001', '12.361.0010.1010',
        '4.4.90.51.00', '4', '4', '90', '51', '00', '0', '1', '19', '002', '001', 0.00, 'ES', 'S', 'N', 'N',
        '10.06.2013');

-- Junho, decreto 10: crédito especial para a dotação nova, coberto em parte pela anulação de material
-- de consumo do gabinete e em parte pelo excesso de arrecadação.
INSERT INTO CADDECRETO (DECRETO, DTLAN, LEI) VALUES (10, '10.06.2013', '1401');
INSERT INTO DESALD (NLANC, DECRETO, FICHA, IE, VALOR, DTLAN) VALUES (101, 10, 7002, '1', 20000.00, '10.06.2013');
INSERT INTO DESALD (NLANC, DECRETO, FICHA, IE, VALOR, DTLAN) VALUES (102, 10, 7002, '2', 15000.00, '10.06.2013');
INSERT INTO DESALD (NLANC, DECRETO, FICHA, IE, VALOR, DTLAN) VALUES (103, 10, 1, '3', -20000.00, '10.06.2013');

-- Setembro, decreto 11: suplementa a atenção básica do Fundo de Saúde anulando parte da obra da UBS,
-- e a manutenção do ensino com o superávit do exercício anterior.
INSERT INTO CADDECRETO (DECRETO, DTLAN, LEI) VALUES (11, '16.09.2013', '1420');
INSERT INTO DESALD (NLANC, DECRETO, FICHA, IE, VALOR, DTLAN) VALUES (111, 11, 4, '1', 8000.00, '16.09.2013');
INSERT INTO DESALD (NLANC, DECRETO, FICHA, IE, VALOR, DTLAN) VALUES (112, 11, 3, '4', 1250.50, '16.09.2013');
INSERT INTO DESALD (NLANC, DECRETO, FICHA, IE, VALOR, DTLAN) VALUES (113, 11, 5, '3', -8000.00, '16.09.2013');
