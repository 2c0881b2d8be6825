------------------------------------------------------------------------------------------------------
-- Arquivos 26 a 32 e 35 a 38 (restos a pagar, conciliação bancária e saldos, obras). Janeiro já tem
-- linhas com o que está em demo_2013.sql (o pagamento do empenho 5, de restos a pagar, e as contas
-- bancárias); aqui entra o movimento de fevereiro e março e as obras até maio, todo na ficha 7 de restos a
-- pagar (DESDIS.BALCO 3211, extraorçamentária), que os arquivos 15 a 20 não leem.
------------------------------------------------------------------------------------------------------

-- Restos a pagar de 2011 da Prefeitura: pavimentação da Rua do Rosário, liquidada em 2011.
INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, DATAE, VADEM, FICHA, CODIF, CATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO,
                    DESDOBRO, TPEM, LICIT, PROCLIC, PRODU, DOCUM, DTLIQ, VINGRUPO, VINCODIGO, CODOBRA, CONTRATO, REFORCO,
                    CODLO_ANT, CATEC_ANT, CFPRO_ANT)
VALUES (1601, NULL, '001234', '14.06.2011', 9000.00, 7, 1, '4.4.90.51.00', '4', '4', '90', '51', '00', 'OR',
        'CONVITE', '00004/2011', 'RESTOS A PAGAR DE 2011: PAVIMENTAÇÃO DA RUA DO ROSÁRIO.', 'NF 977',
        '20.07.2011', '001', '001', NULL, NULL, 'N', '02002', '4.4.90.51.00', '04.122.0001.2001');

-- 05/02: cancelamento de parte dos restos de 2012 (empenho 000450), com histórico longo e quebra de linha.
INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, DATAE, VADEM, FICHA, CODIF, CATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO,
                    DESDOBRO, TPEM, LICIT, PROCLIC, PRODU, DOCUM, DTLIQ, VINGRUPO, VINCODIGO, CODOBRA, CONTRATO, REFORCO,
                    CODLO_ANT, CATEC_ANT, CFPRO_ANT)
VALUES (1602, 5, '000461', '05.02.2013', -2000.00, 7, 3, '4.4.90.51.00', '4', '4', '90', '51', '00', 'GL',
        'TOMADA DE PRECOS', '00007/2012',
        'CANCELAMENTO PARCIAL DOS RESTOS A PAGAR DO EMPENHO 000450/2012 (AMPLIAÇÃO DA ESCOLA MUNICIPAL JOSÉ AMÉRICO),'
        || ASCII_CHAR(13) || ASCII_CHAR(10) || 'POR SERVIÇOS NÃO EXECUTADOS, CONFORME A MEDIÇÃO FINAL.', NULL,
        NULL, '001', '001', 2, NULL, 'N', '02003', '4.4.90.51.00', '12.361.0010.1010');

-- Pagamentos do empenho 001234 pela conta do movimento:
--   ordem 1601 (08/02, cheque 850010, compensado só em 04/03): 4000,00 e a retenção de 460,00 (ISS e
--   IRRF), e em 20/02 o estorno de 80,00 do mesmo cheque;
--   ordem 1602 (14/02): 150,00 pagos pelo caixa, sem cheque;
--   ordem 1603 (lançada em 01/03): 300,00 que o banco debitou já em 27/02, sem cheque.
INSERT INTO ORDPAG (ORDPG, EMPRESA, COMP, DTPAG, FICHA, VAPAG, CONTA, CHEQN, DTCONCILIA)
VALUES (1601, 1, 'S', '08.02.2013', NULL, NULL, '12345-6', '850010', '04.03.2013');
INSERT INTO ORDPAG (ORDPG, EMPRESA, COMP, DTPAG, FICHA, VAPAG, CONTA, CHEQN, DTCONCILIA)
VALUES (1602, 1, 'S', '14.02.2013', NULL, NULL, 'CX', NULL, NULL);
INSERT INTO ORDPAG (ORDPG, EMPRESA, COMP, DTPAG, FICHA, VAPAG, CONTA, CHEQN, DTCONCILIA)
VALUES (1603, 1, 'S', '01.03.2013', NULL, NULL, '12345-6', NULL, '27.02.2013');

INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, ITEM, EMPRESA, PKEMP, NEMPG, NUMSUB, DTLAN, VALOR, DESCO, ANULA, CONTA, CHEQN, DTCONCILIA)
VALUES (1601, 1601, 1, 1, 1601, '001234', 0, '08.02.2013', 4000.00, 0, 'N', '12345-6', '850010', '04.03.2013');
INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, ITEM, EMPRESA, PKEMP, NEMPG, NUMSUB, DTLAN, VALOR, DESCO, ANULA, CONTA, CHEQN, DTCONCILIA)
VALUES (1602, 1601, 2, 1, 1601, '001234', 0, '08.02.2013', 460.00, 0, 'N', '12345-6', 'DESCONTO', NULL);
INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, ITEM, EMPRESA, PKEMP, NEMPG, NUMSUB, DTLAN, VALOR, DESCO, ANULA, CONTA, CHEQN, DTCONCILIA)
VALUES (1603, 1602, 1, 1, 1601, '001234', 0, '14.02.2013', 150.00, 0, 'N', 'CX', NULL, NULL);
INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, ITEM, EMPRESA, PKEMP, NEMPG, NUMSUB, DTLAN, VALOR, DESCO, ANULA, CONTA, CHEQN, DTCONCILIA)
VALUES (1604, 1601, 3, 1, 1601, '001234', 0, '20.02.2013', -80.00, 0, 'S', '12345-6', '850010', '04.03.2013');
INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, ITEM, EMPRESA, PKEMP, NEMPG, NUMSUB, DTLAN, VALOR, DESCO, ANULA, CONTA, CHEQN, DTCONCILIA)
VALUES (1605, 1603, 1, 1, 1601, '001234', 0, '01.03.2013', 300.00, 0, 'N', '12345-6', NULL, '27.02.2013');

-- Retenções do pagamento de 08/02: ISS (ficha 2) e IRRF (ficha 4), sem conta bancária.
INSERT INTO RECEIT (FICHA, DTLAN, VAREC, PKEMP, NUMSUB, FICHADEDUZ, CONTA, DTCONCILIA)
VALUES (2, '08.02.2013', 400.00, 1601, 0, NULL, NULL, NULL);
INSERT INTO RECEIT (FICHA, DTLAN, VAREC, PKEMP, NUMSUB, FICHADEDUZ, CONTA, DTCONCILIA)
VALUES (4, '08.02.2013', 60.00, 1601, 0, NULL, NULL, NULL);

-- Rendimento da conta do movimento creditado pelo banco em 27/02 e lançado só em 01/03.
INSERT INTO RECEIT (FICHA, DTLAN, VAREC, PKEMP, NUMSUB, FICHADEDUZ, CONTA, DTCONCILIA)
VALUES (7, '01.03.2013', 85.30, NULL, NULL, NULL, '12345-6', '27.02.2013');

-- Obra 7/2013 da Prefeitura: iniciada em 10/02 e concluída em 20/05.
INSERT INTO CADOBRA (SEQUENCIAL, EMPRESA, NUMERO, ANO, DATA, INCORPORAVEL, LOCALIZACAO, DESCRICAO, TIPO, CATEGORIA,
                     FONTE, VALOR, ESTIMATIVA, DATAINI, DATACON, DATAREC, SITUACAO)
VALUES (1601, 1, '7', 2013, '01.02.2013', '1 - Sim', 'RUA DO COMÉRCIO - CENTRO',
        'PAVIMENTAÇÃO EM PARALELEPÍPEDOS DA RUA DO COMÉRCIO', '01 - Construção', '2 - Pavimentação',
        '1 - Recursos próprios', 180000.00, 90, '10.02.2013', '20.05.2013', '27.05.2013', '2 - Concluída');
