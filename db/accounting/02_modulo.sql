-- Tabelas próprias do módulo, presentes na base de todo exercício.
-- Não há chaves estrangeiras: excluir uma licitação não apaga participantes nem propostas, e o
-- ordenador guarda o código da unidade como texto livre.

-- Ordenadores de despesa por unidade orçamentária (CODIGO = CPF só com dígitos; UNIDADE = TABUNIDADE.CODLO).
-- DTPRESTACAO: data do envio ao Tribunal (nula = nunca enviado).
CREATE TABLE VORER_ORDENADOR (
    CODIGO       VARCHAR(11) NOT NULL,
    NOME         VARCHAR(80),
    UNIDADE      VARCHAR(10) NOT NULL,
    DTPRESTACAO  DATE,
    CONSTRAINT PK_VORER_ORDENADOR PRIMARY KEY (CODIGO, UNIDADE)
);

-- Licitações cadastradas no módulo. NUMERO '00012/2013'; MODALIDADE e TIPO guardam o texto do item
-- escolhido (o primeiro caractere é o código do Tribunal), cortado em 30 caracteres.
CREATE TABLE VEZOV_LICIT (
    EMPRESA     INTEGER NOT NULL,
    NUMERO      VARCHAR(10) NOT NULL,
    MODALIDADE  VARCHAR(30) NOT NULL,
    TIPO        VARCHAR(30),
    DATAHOMO    DATE,
    VALOR       DOUBLE PRECISION,
    PROPOSTA    INTEGER,
    DESCRICAO   VARCHAR(250),
    CONSTRAINT PK_VEZOV_LICIT PRIMARY KEY (EMPRESA, NUMERO, MODALIDADE)
);

-- Participantes de uma licitação (DOCUMENTO = CPF/CNPJ como em DESFOR.INSMF, com pontuação).
CREATE TABLE VEZOV_PARTICIPANTES (
    EMPRESA     INTEGER NOT NULL,
    NUMERO      VARCHAR(10) NOT NULL,
    MODALIDADE  VARCHAR(30) NOT NULL,
    DOCUMENTO   VARCHAR(30) NOT NULL,
    NOME        VARCHAR(80),
    CONSTRAINT PK_VEZOV_PARTICIPANTES PRIMARY KEY (EMPRESA, NUMERO, MODALIDADE, DOCUMENTO)
);

-- Propostas dos participantes. SITUACAO: '0' pesquisada, '1' vencedora, '2' perdedora.
CREATE TABLE VEZOV_PROPOSTA (
    EMPRESA     INTEGER NOT NULL,
    NUMERO      VARCHAR(10) NOT NULL,
    MODALIDADE  VARCHAR(30) NOT NULL,
    DOCUMENTO   VARCHAR(30) NOT NULL,
    VALOR       DOUBLE PRECISION,
    SITUACAO    CHAR(1),
    CONSTRAINT PK_VEZOV_PROPOSTA PRIMARY KEY (EMPRESA, NUMERO, MODALIDADE, DOCUMENTO)
);
