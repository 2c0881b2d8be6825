------------------------------------------------------------------------------------------------------
-- Arquivos 39 a 46 (licitações, participantes, propostas, contratos, aditivos, fornecedores,
-- ordenadores e código de agrupamento da folha). Janeiro já tem linhas com o que está em
-- demo_2013.sql (as licitações das duas origens, os contratos 0001 e 0002, o aditivo do 0001 e os
-- ordenadores da prestação de janeiro); aqui entra o movimento de maio. Nenhum empenho novo: os
-- fornecedores novos chegam ao arquivo de fornecedores só como participantes de licitação do
-- cadastro do módulo, e nenhum ordenador novo é de janeiro (o arquivo de empenhos lê os do mês).
------------------------------------------------------------------------------------------------------

-- Fornecedores sem empenho. 3901 tem CNPJ formatado; 3902 só os algarismos do CPF (11 caracteres);
-- 3903 não tem nome e também só os algarismos; 3904 tem o CNPJ guardado sem pontuação, diferente do
-- documento com que participa da licitação de maio (não é achado por ele).
INSERT INTO DESFOR (CODIF, NOME, NOM_FANT, INSMF, CEPCI)
VALUES (3901, 'COMERCIAL DE ALIMENTOS DO CARIRI LTDA', 'ALIMENTOS CARIRI', '56.789.012/0001-34', 'SÃO JOÃO DO CARIRI');
INSERT INTO DESFOR (CODIF, NOME, NOM_FANT, INSMF, CEPCI)
VALUES (3902, 'ANTÔNIA MARIA DE SOUZA', NULL, '98765432100', 'SERRA BRANCA');
INSERT INTO DESFOR (CODIF, NOME, NOM_FANT, INSMF, CEPCI)
VALUES (3903, NULL, NULL, '11122233344', 'CABACEIRAS');
INSERT INTO DESFOR (CODIF, NOME, NOM_FANT, INSMF, CEPCI)
VALUES (3904, 'MERCADINHO SÃO JOSÉ LTDA', 'MERCADINHO SÃO JOSÉ', '67890123000145', 'SÃO JOÃO DO CARIRI');

------------------------------------------------------------------------------------------------------
-- Licitações do cadastro do módulo (LICITACAO = "1")
------------------------------------------------------------------------------------------------------

-- Maio: a inexigibilidade do Fundo de Saúde homologada no primeiro dia, sem participantes nem
-- propostas cadastrados, e a concorrência da Prefeitura homologada no último dia.
INSERT INTO VEZOV_LICIT (EMPRESA, NUMERO, MODALIDADE, TIPO, DATAHOMO, VALOR, PROPOSTA, DESCRICAO)
VALUES (2, '00013/2013', '8 - Inexigível', '3 - Alienação', '01.05.2013', 4500.00, 0,
        'Alienação de veículo inservível');
INSERT INTO VEZOV_LICIT (EMPRESA, NUMERO, MODALIDADE, TIPO, DATAHOMO, VALOR, PROPOSTA, DESCRICAO)
VALUES (1, '00012/2013', '1 - Concorrência', '2 - Compras e Serviços', '31.05.2013', 120000.50, 5,
        'Aquisição de gêneros alimentícios - merenda escolar/2013');
-- Abril: fora de maio, com um participante e a sua proposta.
INSERT INTO VEZOV_LICIT (EMPRESA, NUMERO, MODALIDADE, TIPO, DATAHOMO, VALOR, PROPOSTA, DESCRICAO)
VALUES (1, '00011/2013', '3 - Convite', '1 - Obras e Serviços  de Engen', '30.04.2013', 30000.00, 1,
        'Reforma do mercado público');

INSERT INTO VEZOV_PARTICIPANTES (EMPRESA, NUMERO, MODALIDADE, DOCUMENTO, NOME)
VALUES (1, '00012/2013', '1 - Concorrência', '12.345.678/0001-90', 'PAPELARIA CARIRI LTDA');
INSERT INTO VEZOV_PARTICIPANTES (EMPRESA, NUMERO, MODALIDADE, DOCUMENTO, NOME)
VALUES (1, '00012/2013', '1 - Concorrência', '56.789.012/0001-34', 'COMERCIAL DE ALIMENTOS DO CARIRI LTDA');
INSERT INTO VEZOV_PARTICIPANTES (EMPRESA, NUMERO, MODALIDADE, DOCUMENTO, NOME)
VALUES (1, '00012/2013', '1 - Concorrência', '98765432100', 'ANTÔNIA MARIA DE SOUZA');
INSERT INTO VEZOV_PARTICIPANTES (EMPRESA, NUMERO, MODALIDADE, DOCUMENTO, NOME)
VALUES (1, '00012/2013', '1 - Concorrência', '67.890.123/0001-45', 'MERCADINHO SÃO JOSÉ LTDA');
INSERT INTO VEZOV_PARTICIPANTES (EMPRESA, NUMERO, MODALIDADE, DOCUMENTO, NOME)
VALUES (1, '00012/2013', '1 - Concorrência', '11122233344', NULL);
INSERT INTO VEZOV_PARTICIPANTES (EMPRESA, NUMERO, MODALIDADE, DOCUMENTO, NOME)
VALUES (1, '00011/2013', '3 - Convite', '45.678.901/0001-23', 'TRANSPORTES CARIRIZEIRO LTDA');

-- A proposta de 98765432100 foi incluída pela janela das propostas sem valor.
INSERT INTO VEZOV_PROPOSTA (EMPRESA, NUMERO, MODALIDADE, DOCUMENTO, VALOR, SITUACAO)
VALUES (1, '00012/2013', '1 - Concorrência', '12.345.678/0001-90', 118500.00, '2');
INSERT INTO VEZOV_PROPOSTA (EMPRESA, NUMERO, MODALIDADE, DOCUMENTO, VALOR, SITUACAO)
VALUES (1, '00012/2013', '1 - Concorrência', '56.789.012/0001-34', 115000.50, '1');
INSERT INTO VEZOV_PROPOSTA (EMPRESA, NUMERO, MODALIDADE, DOCUMENTO, VALOR, SITUACAO)
VALUES (1, '00012/2013', '1 - Concorrência', '98765432100', NULL, '0');
INSERT INTO VEZOV_PROPOSTA (EMPRESA, NUMERO, MODALIDADE, DOCUMENTO, VALOR, SITUACAO)
VALUES (1, '00011/2013', '3 - Convite', '45.678.901/0001-23', 29800.00, '1');

------------------------------------------------------------------------------------------------------
-- Licitações da contabilidade (LICITACAO diferente de "1"): o mês é o de DATAE
------------------------------------------------------------------------------------------------------

-- Os números de processo mostram a regra do ano, na ordem em que a base devolve as linhas (a do
-- cadastro): sem barra antes de qualquer ano guardado, com barra e ano de dois algarismos, sem barra
-- (vale o último ano guardado), com ano começado por 9, com ano de quatro algarismos, sem número, com a
-- barra e sem ano (guarda 9999, que passa aos participantes da primeira licitação, a 3).
INSERT INTO CADLIC (NUMLIC, PROCLIC, LICIT, DATAE, DTHOM, VALOR, DISCR)
VALUES (3907, '3', 'CONCURSO', '31.05.2013', '31.05.2013', 1000.00, 'Concurso de fotografia');
INSERT INTO CADLIC (NUMLIC, PROCLIC, LICIT, DATAE, DTHOM, VALOR, DISCR)
VALUES (3901, '12/13', 'CONCORRENCIA PUBLICA - Obras e Serviços de Engenharia', '06.05.2013', '20.05.2013',
        98000.50, 'Pavimentação da Rua do Comércio - 2a etapa');
INSERT INTO CADLIC (NUMLIC, PROCLIC, LICIT, DATAE, DTHOM, VALOR, DISCR)
VALUES (3902, '7', 'OBRAS', '07.05.2013', '21.05.2013', 15000.00, 'Reforma da praça da matriz');
INSERT INTO CADLIC (NUMLIC, PROCLIC, LICIT, DATAE, DTHOM, VALOR, DISCR)
VALUES (3903, '00012/98', 'Pregão eletrônico', '08.05.2013', '22.05.2013', 3200.75, 'Material de limpeza');
INSERT INTO CADLIC (NUMLIC, PROCLIC, LICIT, DATAE, DTHOM, VALOR, DISCR)
VALUES (3904, '00015/2013', 'CONVITE', '09.05.2013', NULL, 7000.00, 'Serviços gráficos');
INSERT INTO CADLIC (NUMLIC, PROCLIC, LICIT, DATAE, DTHOM, VALOR, DISCR)
VALUES (3905, NULL, NULL, '10.05.2013', '24.05.2013', NULL, NULL);
INSERT INTO CADLIC (NUMLIC, PROCLIC, LICIT, DATAE, DTHOM, VALOR, DISCR)
VALUES (3906, '00016/', 'LEILAO', '13.05.2013', '27.05.2013', 2500.00, 'Leilão de sucatas');
-- Abril: fora de maio.
INSERT INTO CADLIC (NUMLIC, PROCLIC, LICIT, DATAE, DTHOM, VALOR, DISCR)
VALUES (3908, '00009/2013', 'CONVITE', '30.04.2013', '30.04.2013', 9000.00, 'Fora do mês');

-- Participantes, na ordem das licitações: 3999 não está em DESFOR.
INSERT INTO PROLIC (NUMLIC, CODIF) VALUES (3907, 2);
INSERT INTO PROLIC (NUMLIC, CODIF) VALUES (3901, 3);
INSERT INTO PROLIC (NUMLIC, CODIF) VALUES (3901, 3901);
INSERT INTO PROLIC (NUMLIC, CODIF) VALUES (3901, 3999);
INSERT INTO PROLIC (NUMLIC, CODIF) VALUES (3902, 1);
INSERT INTO PROLIC (NUMLIC, CODIF) VALUES (3908, 4);

-- Itens cotados: dois itens de 3 e de 3901 na 3901 (um sem valor), um de 1 na 3902, um do credor
-- que não está em DESFOR (não sai) e um da licitação de abril.
INSERT INTO CADPRO (NUMLIC, CODIF, ITEM, VAUN1) VALUES (3901, 3, 1, 50000.0000);
INSERT INTO CADPRO (NUMLIC, CODIF, ITEM, VAUN1) VALUES (3901, 3, 2, 48000.5000);
INSERT INTO CADPRO (NUMLIC, CODIF, ITEM, VAUN1) VALUES (3901, 3901, 1, NULL);
INSERT INTO CADPRO (NUMLIC, CODIF, ITEM, VAUN1) VALUES (3901, 3901, 2, 99500.2500);
INSERT INTO CADPRO (NUMLIC, CODIF, ITEM, VAUN1) VALUES (3901, 3999, 1, 1.0000);
INSERT INTO CADPRO (NUMLIC, CODIF, ITEM, VAUN1) VALUES (3902, 1, 1, 15000.0000);
INSERT INTO CADPRO (NUMLIC, CODIF, ITEM, VAUN1) VALUES (3908, 4, 1, 9000.0000);

------------------------------------------------------------------------------------------------------
-- Contratos e aditivos de maio
------------------------------------------------------------------------------------------------------

-- 12: da concorrência 12/13; 12345: código de cinco caracteres, sem licitação, sem vigência e sem
-- valor; 20: da licitação 7 (sem barra); 21: credor fora de DESFOR (não sai); 22: assinado em junho.
INSERT INTO CONTRATOS (CODIGO, CODIF, NPROLI, DTASSI, VIGENI, VALCON, OBJETO)
VALUES ('12', 3901, 3901, '22.05.2013', '31.12.2013', 98000.50,
        'Execução das obras de pavimentação em paralelepípedos da Rua do Comércio, 2a etapa, com drenagem '
        || 'superficial, meio-fio e sarjeta, conforme o projeto básico, o memorial descritivo e a planilha '
        || 'orçamentária da concorrência 12/13.');
INSERT INTO CONTRATOS (CODIGO, CODIF, NPROLI, DTASSI, VIGENI, VALCON, OBJETO)
VALUES ('12345', 1, NULL, '23.05.2013', NULL, NULL, 'Fornecimento de material de expediente');
INSERT INTO CONTRATOS (CODIGO, CODIF, NPROLI, DTASSI, VIGENI, VALCON, OBJETO)
VALUES ('20', 2, 3902, '24.05.2013', '24.11.2013', 15000.00, 'Reforma da praça da matriz');
INSERT INTO CONTRATOS (CODIGO, CODIF, NPROLI, DTASSI, VIGENI, VALCON, OBJETO)
VALUES ('21', 3999, NULL, '25.05.2013', '25.11.2013', 500.00, 'Credor sem cadastro');
INSERT INTO CONTRATOS (CODIGO, CODIF, NPROLI, DTASSI, VIGENI, VALCON, OBJETO)
VALUES ('22', 2, NULL, '01.06.2013', '01.12.2013', 700.00, 'Assinado em junho');

-- Aditivos: 3 do contrato 12; 1 do 12345 sem encerramento e sem valor; 1 de um contrato que não
-- existe (não sai); 2 do 12 lançado em junho.
INSERT INTO CONTRATOSADITAMENTO (CONTRATO, TERMO, DTLAN, DATAENCERRAMENTO, DESCRICAO, VALOR)
VALUES ('12', 3, '27.05.2013', '30.06.2014', 'Prorrogação do prazo - 180 dias', 24500.00);
INSERT INTO CONTRATOSADITAMENTO (CONTRATO, TERMO, DTLAN, DATAENCERRAMENTO, DESCRICAO, VALOR)
VALUES ('12345', 1, '28.05.2013', NULL, 'Acréscimo de itens', NULL);
INSERT INTO CONTRATOSADITAMENTO (CONTRATO, TERMO, DTLAN, DATAENCERRAMENTO, DESCRICAO, VALOR)
VALUES ('999', 1, '28.05.2013', '31.12.2013', 'Contrato inexistente', 100.00);
INSERT INTO CONTRATOSADITAMENTO (CONTRATO, TERMO, DTLAN, DATAENCERRAMENTO, DESCRICAO, VALOR)
VALUES ('12', 2, '03.06.2013', '30.06.2014', 'Lançado em junho', 50.00);

------------------------------------------------------------------------------------------------------
-- Ordenadores de despesa enviados em maio
------------------------------------------------------------------------------------------------------

-- 22233344455 em duas unidades com o mesmo nome (uma linha); 33344455566 com duas grafias do nome
-- (duas linhas); um enviado em abril e um nunca enviado (não saem).
INSERT INTO VORER_ORDENADOR (CODIGO, NOME, UNIDADE, DTPRESTACAO) VALUES ('22233344455', 'FRANCISCO DAS CHAGAS LIMA', '02002', '03.05.2013');
INSERT INTO VORER_ORDENADOR (CODIGO, NOME, UNIDADE, DTPRESTACAO) VALUES ('22233344455', 'FRANCISCO DAS CHAGAS LIMA', '02003', '31.05.2013');
INSERT INTO VORER_ORDENADOR (CODIGO, NOME, UNIDADE, DTPRESTACAO) VALUES ('33344455566', 'JOSEFA ALVES', '02004', '01.05.2013');
INSERT INTO VORER_ORDENADOR (CODIGO, NOME, UNIDADE, DTPRESTACAO) VALUES ('33344455566', 'JOSEFA ALVES DA CONCEIÇÃO', '02070', '15.05.2013');
INSERT INTO VORER_ORDENADOR (CODIGO, NOME, UNIDADE, DTPRESTACAO) VALUES ('44455566677', 'ENVIADO EM ABRIL', '02002', '30.04.2013');
INSERT INTO VORER_ORDENADOR (CODIGO, NOME, UNIDADE, DTPRESTACAO) VALUES ('55566677788', 'NUNCA ENVIADO', '02003', NULL);
