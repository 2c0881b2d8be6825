------------------------------------------------------------------------------------------------------
-- Relacionamento das tabelas: fichas de receita e de despesa para as abas da janela, com códigos do
-- tribunal relacionados, faltando, inválidos e com pontos. Todas ficam fora da exportação (EXP_TCE 'N');
-- as fichas de despesa extraorçamentária caem no mesmo grupo da ficha 6 no arquivo de dotações.
------------------------------------------------------------------------------------------------------

INSERT INTO RECTAB (CODRE, NOMRE, CODRE_ORIGEM, VALIDO)
VALUES ('1112.08.00.00', 'IMPOSTO SOBRE TRANSMISSÃO INTER VIVOS', '1.1.1.2.08.00', 'S');
INSERT INTO RECTAB (CODRE, NOMRE, CODRE_ORIGEM, VALIDO)
VALUES ('1121.00.00.00', 'TAXAS PELO EXERCÍCIO DO PODER DE POLÍCIA', '1.1.2.1.00.00', 'S');
-- A receita 1325.00.00.00 vem de demo_2013_receitas.sql.
INSERT INTO RECTAB (CODRE, NOMRE, CODRE_ORIGEM, VALIDO)
VALUES ('3237.01.00.00', 'DEPÓSITOS DE DIVERSAS ORIGENS', NULL, 'S');

-- Orçamentárias: sem código (a abertura da aba o corrige para 11120800), vazia (a classificação
-- automática a preenche) e com código fora da lista, esta do Fundo de Saúde.
INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, CONTR_VARIACAO, VINGRUPO, VINCODIGO, COD_TCE, EXP_TCE)
VALUES (9101, 1, '1112.08.00.00', 'N', 'S', '001', '001', NULL, 'N');
INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, CONTR_VARIACAO, VINGRUPO, VINCODIGO, COD_TCE, EXP_TCE)
VALUES (9102, 1, '1121.00.00.00', 'N', 'S', '001', '001', '', 'N');
INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, CONTR_VARIACAO, VINGRUPO, VINCODIGO, COD_TCE, EXP_TCE)
VALUES (9103, 2, '1325.00.00.00', 'N', 'S', '002', '002', '13259999', 'N');

-- Extraorçamentárias de receita: conta 3237 sem ficha EXTRA (451120100), conta própria do tribunal,
-- código com pontos, entidade 2, e uma sem ficha EXTRA que a aba não lista (mas a contagem conta).
INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, BALCO, FICHA_EXTRA, BALCO_TCE, COD_TCE, EXP_TCE)
VALUES (9001, 1, '3237.01.00.00', 'S', '3237', NULL, NULL, NULL, 'N');
INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, BALCO, FICHA_EXTRA, BALCO_TCE, COD_TCE, EXP_TCE)
VALUES (9002, 1, '2188.01.01.00', 'S', '2188', 1, '218810199', '1000009', 'N');
INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, BALCO, FICHA_EXTRA, BALCO_TCE, COD_TCE, EXP_TCE)
VALUES (9003, 2, '3237.01.00.00', 'S', '3237', NULL, NULL, '10.000.016', 'N');
INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, BALCO, FICHA_EXTRA, BALCO_TCE, COD_TCE, EXP_TCE)
VALUES (9004, 1, '2188.01.01.00', 'S', '2188', 99, NULL, NULL, 'N');

-- Extraorçamentárias de despesa: 3237 (351120100), restos a pagar processados e não processados
-- (532200000, 531200000), um sem RPROC que a aba não lista, e uma da entidade 2.
INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CODLO, EXTRA, BALCO, RPROC, FICHA_EXTRA, COD_TCE, EXP_TCE)
VALUES (9201, 1, '02', '002', '01', '02002', 'S', '3237', NULL, NULL, NULL, 'N');
INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CODLO, EXTRA, BALCO, RPROC, FICHA_EXTRA, COD_TCE, EXP_TCE)
VALUES (9202, 1, '02', '002', '01', '02002', 'S', '3211', 'N', NULL, '20000010', 'N');
INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CODLO, EXTRA, BALCO, RPROC, FICHA_EXTRA, COD_TCE, EXP_TCE)
VALUES (9203, 1, '02', '002', '01', '02002', 'S', '3211', NULL, NULL, NULL, 'N');
INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CODLO, EXTRA, BALCO, RPROC, FICHA_EXTRA, COD_TCE, EXP_TCE)
VALUES (9205, 2, '02', '002', '01', '02002', 'S', '3237', NULL, NULL, '20000018', 'N');
