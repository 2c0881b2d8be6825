------------------------------------------------------------------------------------------------------
-- Mapeamentos de categorias e unidades: duas categorias com o mesmo elemento e desdobro (39/05), uma
-- usada por um empenho (CATEC) e outra só como categoria do exercício anterior (CATEC_ANT), e a Câmara
-- (01001), que só um empenho de 2012 ainda a pagar em 1º de janeiro alcança. A ficha desses empenhos é
-- extraorçamentária, de uma entidade que não existe, sem unidade e fora da exportação, e os empenhos não
-- têm credor: nenhum arquivo nem anexo os leva.
------------------------------------------------------------------------------------------------------

INSERT INTO TABCATEC (CATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, NOME, COD_TCE)
VALUES ('3.3.90.39.05', '3', '3', '90', '39', '05', 'SERVIÇOS TÉCNICOS PROFISSIONAIS', NULL);
INSERT INTO TABCATEC (CATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, NOME, COD_TCE)
VALUES ('3.3.91.39.05', '3', '3', '91', '39', '05', 'SERVIÇOS TÉCNICOS PROFISSIONAIS - INTRA', '3.3.91.39.05');

INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, EXTRA, BALCO, RPROC, FICHA_EXTRA, COD_TCE, EXP_TCE)
VALUES (9301, 98, NULL, 'S', '3211', NULL, NULL, NULL, 'N');

-- 9301: resto a pagar da Câmara (categoria do exercício anterior 3.3.91.39.05); 9302: empenho de valor
-- zero na categoria 3.3.90.39.05.
INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, DATAE, VADEM, FICHA, CODIF, CATEC, ELEMENTO, DESDOBRO, REFORCO,
                    CODLO_ANT, CATEC_ANT)
VALUES (9301, NULL, '009301', '20.12.2012', 1200.00, 9301, NULL, NULL, '39', '05', 'N', '01001', '3.3.91.39.05');
INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, DATAE, VADEM, FICHA, CODIF, CATEC, ELEMENTO, DESDOBRO, REFORCO)
VALUES (9302, NULL, '009302', '20.12.2012', 0.00, 9301, NULL, '3.3.90.39.05', '39', '05', 'N');
