-- Base contábil do exercício (TOLV<ano>.FDB): tabelas do sistema de contabilidade que o módulo lê,
-- e as poucas colunas que ele grava (códigos do Tribunal e datas de referência).
-- Só existem aqui as tabelas e colunas que o módulo usa, mais algumas colunas de apoio que as visões e
-- procedimentos precisam para calcular os seus resultados.
--
-- Convenções:
--   EMPRESA (entidade) é sempre INTEGER: os filtros por entidade comparam a coluna com o código sem aspas.
--   Datas comparadas com o primeiro e o último dia do mês são DATE (um TIMESTAMP com hora no último dia
--   ficaria de fora).
--   Códigos que aparecem em SELECT DISTINCT, UNION ou GROUP BY são VARCHAR, nunca BLOB.
--   Chaves primárias se chamam PK_<TABELA>; não há chaves estrangeiras (o sistema de contabilidade
--   admite, por exemplo, vínculos sem grupo cadastrado).

------------------------------------------------------------------------------------------------------
-- Entidade e organização
------------------------------------------------------------------------------------------------------

-- Registro da entidade: uma única linha; o programa lê sempre a primeira.
CREATE TABLE CADCLI (
    CGC               VARCHAR(18) NOT NULL,
    CLNT1             VARCHAR(35),
    CLNT2             VARCHAR(70),
    CLNT3             VARCHAR(30),
    CID               VARCHAR(30),
    ENDERE            VARCHAR(30),
    MEXER             VARCHAR(4),
    CADAUT            VARCHAR(1),
    EMPREQ            VARCHAR(1),
    PRE               VARCHAR(30),
    PREN              VARCHAR(30),
    DFI               VARCHAR(30),
    DFIN              VARCHAR(30),
    TES               VARCHAR(30),
    TESN              VARCHAR(30),
    CON               VARCHAR(30),
    CONN              VARCHAR(30),
    ODE               VARCHAR(30),
    ODEN              VARCHAR(30),
    ALM               VARCHAR(30),
    ALMN              VARCHAR(30),
    SEC               VARCHAR(30),
    SECN              VARCHAR(30),
    PES               VARCHAR(30),
    PESN              VARCHAR(30),
    LAN               VARCHAR(30),
    LANN              VARCHAR(30),
    TIMB              VARCHAR(1),
    VIEM              SMALLINT,
    TIPIMP            VARCHAR(2),
    TAFO              SMALLINT,
    MFIO              SMALLINT,
    MVM               DOUBLE PRECISION,
    SEN               VARCHAR(3),
    DTMOE             TIMESTAMP,
    CORZER            VARCHAR(1),
    NOVVEL            SMALLINT,
    AUTORIZN          VARCHAR(30),
    AUTORIZC          VARCHAR(30),
    CONTABN           VARCHAR(30),
    CONTABC           VARCHAR(30),
    DEPEDU            DOUBLE PRECISION,
    VALIDO            VARCHAR(10),
    PRINTEMP          VARCHAR(1),
    RECMAT            VARCHAR(1),
    FORNEC            VARCHAR(1),
    PROC              VARCHAR(1),
    ALTANTER          VARCHAR(1),
    EST               VARCHAR(2),
    ESTADO            VARCHAR(15),
    CHAVE             VARCHAR(30),
    ALMOXARIFE        VARCHAR(1),
    ORCAMENTO         VARCHAR(10),
    EMPPADRAO         VARCHAR(30),
    SUBPADRAO         VARCHAR(30),
    SEN0              CHAR(1),
    ALMOLIC           CHAR(1),
    ALMOEMP           CHAR(1),
    SEN2              CHAR(1),
    RESTO             CHAR(1),
    RODAPE            VARCHAR(160),
    ULTEMPGERLICIT    INTEGER,
    CPFPRE            VARCHAR(25),
    CPFCON            VARCHAR(25),
    BLOQUEIO          DATE,
    RESERVA           VARCHAR(1),
    CONTROLE_RESERVA  VARCHAR(1),
    DOTACAO_RESERVA   VARCHAR(1),
    ALMOLICBLOQ       CHAR(1),
    ALMOFICEMP        VARCHAR(1),
    ALMODESDOBRO      VARCHAR(1),
    EMPRESA           INTEGER,
    BAIXA             VARCHAR(1),
    ESTOQUE_SETOR     VARCHAR(1),
    ANULAREPNUM       VARCHAR(1),
    -- bloqueio da base para manutenção: 'S' = bloqueada por BLOQNOME, com a mensagem BLOQMSG
    BLOQBANCO         CHAR(1),
    BLOQNOME          VARCHAR(30),
    BLOQMSG           VARCHAR(200),
    -- formato do número de empenho: 'P' (ou nulo) sem alteração, 'D' ou 'M'
    FORMATO_EMP       CHAR(1),
    CONSTRAINT PK_CADCLI PRIMARY KEY (CGC)
);

-- Entidades da contabilidade (prefeitura, fundos, câmara...). CODAUDESP = unidade gestora no Tribunal.
CREATE TABLE TABEMPRESA (
    EMPRESA    INTEGER NOT NULL,
    NOME       VARCHAR(80),
    CODAUDESP  INTEGER,
    TIPO       SMALLINT,
    CONSTRAINT PK_TABEMPRESA PRIMARY KEY (EMPRESA)
);

CREATE TABLE TABPODER (
    PODER  VARCHAR(2) NOT NULL,
    NOME   VARCHAR(60),
    CONSTRAINT PK_TABPODER PRIMARY KEY (PODER)
);

CREATE TABLE TABORGAO (
    PODER  VARCHAR(2) NOT NULL,
    ORGAO  VARCHAR(3) NOT NULL,
    NOME   VARCHAR(60),
    CONSTRAINT PK_TABORGAO PRIMARY KEY (PODER, ORGAO)
);

-- Unidades orçamentárias. CODLO é o código usado nas fichas e nos empenhos (único quando preenchido);
-- CODAUDESP e CODTCE (natureza jurídica: o primeiro caractere é o código) são gravados pelo módulo.
CREATE TABLE TABUNIDADE (
    PODER       VARCHAR(2) NOT NULL,
    ORGAO       VARCHAR(3) NOT NULL,
    UNIDADE     VARCHAR(2) NOT NULL,
    CODLO       VARCHAR(8),
    NOME        VARCHAR(60),
    CODAUDESP   INTEGER,
    CODTCE      VARCHAR(20),
    DT_INSERIR  DATE,
    CONSTRAINT PK_TABUNIDADE PRIMARY KEY (PODER, ORGAO, UNIDADE)
);
CREATE UNIQUE INDEX UNQ_TABUNIDADE_CODLO ON TABUNIDADE (CODLO);

------------------------------------------------------------------------------------------------------
-- Planejamento e orçamento
------------------------------------------------------------------------------------------------------

-- Leis do PPA e da LDO (MODULO 'PPA' / 'LDO'; TIPO_LANC 'NV' = lei nova). Só pode haver uma LDO 'NV'.
CREATE TABLE PPA_CADASTRO (
    MODULO     VARCHAR(3),
    TIPO_LANC  VARCHAR(2),
    LEI        VARCHAR(20),
    DTAPROV    DATE
);

CREATE TABLE PPATABPROGRAMAS (
    PROGRAMA   VARCHAR(4) NOT NULL,
    OBJETIVOS  VARCHAR(2000),
    CONSTRAINT PK_PPATABPROGRAMAS PRIMARY KEY (PROGRAMA)
);

CREATE TABLE TABPROGRAMA (
    PROGRAMA    VARCHAR(4) NOT NULL,
    NOME        VARCHAR(100),
    DT_INSERIR  DATE,
    CONSTRAINT PK_TABPROGRAMA PRIMARY KEY (PROGRAMA)
);

-- Projetos e atividades: TIPO '1' projeto, '2' atividade, '3'/'4' operações especiais.
CREATE TABLE TABPROJATIV (
    PROJATIV    VARCHAR(4) NOT NULL,
    NOME        VARCHAR(100),
    TIPO        CHAR(1),
    DT_INSERIR  DATE,
    CONSTRAINT PK_TABPROJATIV PRIMARY KEY (PROJATIV)
);

CREATE TABLE TABACAO (
    PROJATIV  VARCHAR(4) NOT NULL,
    ACAO      VARCHAR(4) NOT NULL,
    NOME      VARCHAR(100),
    CONSTRAINT PK_TABACAO PRIMARY KEY (PROJATIV, ACAO)
);

-- Categorias econômicas da despesa. CATEC pontuado ('3.3.90.30.01'); COD_TCE gravado pelo módulo.
CREATE TABLE TABCATEC (
    CATEC       VARCHAR(12) NOT NULL,
    CATEGORIA   VARCHAR(1),
    GRUPO       VARCHAR(1),
    MODALIDADE  VARCHAR(2),
    ELEMENTO    VARCHAR(2) NOT NULL,
    DESDOBRO    VARCHAR(2) NOT NULL,
    NOME        VARCHAR(60) NOT NULL,
    COD_TCE     VARCHAR(14),
    CONSTRAINT PK_TABCATEC PRIMARY KEY (CATEC)
);

-- Vínculos (fontes de recursos da contabilidade): grupo e código de três caracteres.
CREATE TABLE VINGRUPO (
    VINGRUPO      VARCHAR(3) NOT NULL,
    VINGRUPONOME  VARCHAR(60),
    CONSTRAINT PK_VINGRUPO PRIMARY KEY (VINGRUPO)
);

CREATE TABLE VINCODIGO (
    VINGRUPO       VARCHAR(3) NOT NULL,
    VINCODIGO      VARCHAR(3) NOT NULL,
    VINCODIGONOME  VARCHAR(40),
    VINCODIGO_TCE  VARCHAR(4),
    CONSTRAINT PK_VINCODIGO PRIMARY KEY (VINGRUPO, VINCODIGO)
);

-- Fonte de recursos em três níveis (indicador de uso, grupo, código).
CREATE TABLE FONINDUSO (
    FONINDUSO  VARCHAR(1) NOT NULL,
    DESCR      VARCHAR(80),
    CONSTRAINT PK_FONINDUSO PRIMARY KEY (FONINDUSO)
);

CREATE TABLE FONGRUPO (
    FONGRUPO  VARCHAR(1) NOT NULL,
    DESCR     VARCHAR(80),
    CONSTRAINT PK_FONGRUPO PRIMARY KEY (FONGRUPO)
);

CREATE TABLE FONCODIGO (
    FONCODIGO  VARCHAR(2) NOT NULL,
    DESCR      VARCHAR(80),
    CONSTRAINT PK_FONCODIGO PRIMARY KEY (FONCODIGO)
);

-- Orçamento por unidade e ação (só a ligação unidade/ação é usada).
CREATE TABLE DESORC (
    CODLO     VARCHAR(8),
    PROJATIV  VARCHAR(4)
);

-- Fichas de despesa: dotações orçamentárias (EXTRA = 'N') e contas extraorçamentárias de despesa
-- (EXTRA = 'S', ligadas a EXTRA pela FICHA_EXTRA). BALCO é a conta do razão da contabilidade
-- ('3211...' = restos a pagar, '3237...'); COD_TCE, EXP_TCE e DT_INSERIR são gravados pelo módulo.
-- BALCO_TCE guardava o código do Tribunal em versões antigas (copiado para COD_TCE uma única vez).
CREATE TABLE DESDIS (
    FICHA        INTEGER NOT NULL,
    EMPRESA      INTEGER,
    PODER        VARCHAR(2),
    ORGAO        VARCHAR(3),
    UNIDADE      VARCHAR(2),
    CODLO        VARCHAR(8),
    FUNCAO       VARCHAR(2),
    SUBFUNCAO    VARCHAR(3),
    PROGRAMA     VARCHAR(4),
    PROJATIV     VARCHAR(4),
    ACAO         VARCHAR(4),
    CFPRO        VARCHAR(20),
    CATEC        VARCHAR(12),
    CATEGORIA    VARCHAR(1),
    GRUPO        VARCHAR(1),
    MODALIDADE   VARCHAR(2),
    ELEMENTO     VARCHAR(2),
    DESDOBRO     VARCHAR(2),
    FONINDUSO    VARCHAR(1),
    FONGRUPO     VARCHAR(1),
    FONCODIGO    VARCHAR(2),
    VINGRUPO     VARCHAR(3),
    VINCODIGO    VARCHAR(3),
    DOTAC        NUMERIC(15,2),
    CREDITO      VARCHAR(2),
    ESPECIAL     CHAR(1),
    EXTRA        CHAR(1),
    BALCO        VARCHAR(20),
    RPROC        CHAR(1),
    FICHA_EXTRA  INTEGER,
    COD_TCE      VARCHAR(21),
    BALCO_TCE    VARCHAR(21),
    EXP_TCE      CHAR(1),
    DT_INSERIR   DATE,
    CONSTRAINT PK_DESDIS PRIMARY KEY (FICHA)
);

-- Decretos de crédito adicional e seus lançamentos (IE: '1'..'9', tipo da alteração).
CREATE TABLE CADDECRETO (
    DECRETO  INTEGER NOT NULL,
    DTLAN    DATE,
    LEI      VARCHAR(20),
    CONSTRAINT PK_CADDECRETO PRIMARY KEY (DECRETO)
);

CREATE TABLE DESALD (
    NLANC    INTEGER NOT NULL,
    DECRETO  INTEGER,
    FICHA    INTEGER,
    IE       CHAR(1),
    VALOR    NUMERIC(15,2),
    DTLAN    DATE,
    CONSTRAINT PK_DESALD PRIMARY KEY (NLANC)
);

-- Parâmetros do orçamento: uma única linha (lei orçamentária).
CREATE TABLE PARAMORC (
    LEI  VARCHAR(20)
);

------------------------------------------------------------------------------------------------------
-- Receita
------------------------------------------------------------------------------------------------------

-- Códigos de receita pontuados ('1112.02.00.00').
CREATE TABLE RECTAB (
    CODRE         VARCHAR(13) NOT NULL,
    NOMRE         VARCHAR(80),
    CODRE_ORIGEM  VARCHAR(20),
    VALIDO        CHAR(1),
    CONSTRAINT PK_RECTAB PRIMARY KEY (CODRE)
);

-- Fichas de receita: orçamentárias (EXTRA = 'N', previsão inicial em ORCADA) e extraorçamentárias
-- (EXTRA = 'S', ligadas a EXTRA pela FICHA_EXTRA). COD_TCE e EXP_TCE são gravados pelo módulo.
CREATE TABLE RECDIS (
    FICHA           INTEGER NOT NULL,
    EMPRESA         INTEGER,
    CODRE           VARCHAR(13),
    ORCADA          NUMERIC(15,2),
    EXTRA           CHAR(1),
    BALCO           VARCHAR(20),
    FICHA_EXTRA     INTEGER,
    CONTR_VARIACAO  CHAR(1),
    VINGRUPO        VARCHAR(3),
    VINCODIGO       VARCHAR(3),
    COD_TCE         VARCHAR(21),
    BALCO_TCE       VARCHAR(21),
    EXP_TCE         CHAR(1),
    CONSTRAINT PK_RECDIS PRIMARY KEY (FICHA)
);

-- Deduções da receita (CODRE_REF começa por '9510'); só COD_TCE é gravado pelo módulo.
CREATE TABLE RECORC_DEDUCOES (
    FICHA      INTEGER NOT NULL,
    CODRE_REF  VARCHAR(25) NOT NULL,
    CODRE      VARCHAR(13),
    VALOR      NUMERIC(15,2),
    COD_TCE    VARCHAR(25),
    CONSTRAINT PK_RECORC_DEDUCOES PRIMARY KEY (FICHA, CODRE_REF)
);

-- Lançamentos de receita. PKEMP/NUMSUB preenchidos nas retenções de um pagamento de empenho;
-- FICHADEDUZ preenchido nas deduções. CONTA/DTCONCILIA: conta bancária do ingresso e data em que o
-- banco o registrou (conciliação).
CREATE TABLE RECEIT (
    FICHA       INTEGER,
    DTLAN       DATE,
    VAREC       NUMERIC(15,2),
    PKEMP       INTEGER,
    NUMSUB      INTEGER,
    FICHADEDUZ  INTEGER,
    CONTA       VARCHAR(12),
    DTCONCILIA  DATE
);

-- Contas extraorçamentárias por entidade. NOME, BALCO e SALDOINICIAL alimentam o razão extraorçamentário.
CREATE TABLE EXTRA (
    EXTRA         INTEGER NOT NULL,
    EMPRESA       INTEGER NOT NULL,
    NOME          VARCHAR(80),
    BALCO         VARCHAR(20),
    BALCO_TCE     VARCHAR(21),
    SALDOINICIAL  NUMERIC(15,2),
    CONSTRAINT PK_EXTRA PRIMARY KEY (EXTRA, EMPRESA)
);

------------------------------------------------------------------------------------------------------
-- Despesa
------------------------------------------------------------------------------------------------------

-- Credores. INSMF = CPF/CNPJ com pontuação.
CREATE TABLE DESFOR (
    CODIF     INTEGER NOT NULL,
    NOME      VARCHAR(80),
    NOM_FANT  VARCHAR(50),
    INSMF     VARCHAR(18),
    CEPCI     VARCHAR(30),
    CONSTRAINT PK_DESFOR PRIMARY KEY (CODIF)
);

-- Empenhos. Uma linha filha (PKEMPA = empenho de origem) é uma anulação (VADEM < 0) ou um reforço
-- (REFORCO = 'S'). Os campos *_ANT descrevem o empenho de restos a pagar no exercício de origem.
CREATE TABLE DESPES (
    PKEMP       INTEGER NOT NULL,
    PKEMPA      INTEGER,
    NEMPG       VARCHAR(10),
    DATAE       DATE,
    VADEM       NUMERIC(15,2),
    FICHA       INTEGER,
    CODIF       INTEGER,
    CATEC       VARCHAR(12),
    CATEGORIA   VARCHAR(1),
    GRUPO       VARCHAR(1),
    MODALIDADE  VARCHAR(2),
    ELEMENTO    VARCHAR(2),
    DESDOBRO    VARCHAR(2),
    TPEM        VARCHAR(2),
    LICIT       VARCHAR(60),
    PROCLIC     VARCHAR(20),
    PRODU       VARCHAR(1000),
    DOCUM       VARCHAR(20),
    DTLIQ       DATE,
    VINGRUPO    VARCHAR(3),
    VINCODIGO   VARCHAR(3),
    CODOBRA     INTEGER,
    CONTRATO    VARCHAR(10),
    REFORCO     CHAR(1),
    CODLO_ANT   VARCHAR(8),
    CATEC_ANT   VARCHAR(12),
    CFPRO_ANT   VARCHAR(20),
    CONSTRAINT PK_DESPES PRIMARY KEY (PKEMP)
);

-- Liquidações (subempenhos) de um empenho.
CREATE TABLE DESSUB (
    PKEMP   INTEGER NOT NULL,
    NUMSUB  INTEGER NOT NULL,
    DATAE   DATE,
    VADEM   NUMERIC(15,2),
    DOC     VARCHAR(20),
    CONSTRAINT PK_DESSUB PRIMARY KEY (PKEMP, NUMSUB)
);

-- Notas fiscais de uma liquidação (pode haver várias).
CREATE TABLE NOTA (
    PKEMP   INTEGER,
    NUMSUB  INTEGER,
    NOTA    VARCHAR(20),
    SERIE   VARCHAR(12),
    DTLAN   DATE
);

-- Ordens de pagamento. COMP = 'S': pagamento de empenhos, rateado em RATEIO_PAGAMENTO;
-- COMP = 'N': pagamento direto de uma ficha (extraorçamentária) no valor VAPAG.
-- Não pode ter coluna ID (a verificação de pagamentos sem rateio usa ID sem qualificar).
CREATE TABLE ORDPAG (
    ORDPG       INTEGER NOT NULL,
    EMPRESA     INTEGER,
    COMP        CHAR(1),
    DTPAG       DATE,
    FICHA       INTEGER,
    VAPAG       NUMERIC(15,2),
    CONTA       VARCHAR(12),
    CHEQN       VARCHAR(15),
    DTCONCILIA  DATE,
    CONSTRAINT PK_ORDPAG PRIMARY KEY (ORDPG)
);

-- Rateio de cada pagamento pelos empenhos e liquidações. CHEQN = 'DESCONTO' marca a parte retida.
-- DTCONCILIA: data em que o banco debitou o pagamento.
CREATE TABLE RATEIO_PAGAMENTO (
    ID          INTEGER NOT NULL,
    ORDPG       INTEGER,
    ITEM        INTEGER,
    EMPRESA     INTEGER,
    PKEMP       INTEGER,
    NEMPG       VARCHAR(10),
    NUMSUB      INTEGER,
    DTLAN       DATE,
    VALOR       NUMERIC(15,2),
    DESCO       NUMERIC(15,2),
    ANULA       CHAR(1),
    CONTA       VARCHAR(12),
    CHEQN       VARCHAR(15),
    DTCONCILIA  DATE,
    CONSTRAINT PK_RATEIO_PAGAMENTO PRIMARY KEY (ID)
);

------------------------------------------------------------------------------------------------------
-- Tesouraria e contabilidade
------------------------------------------------------------------------------------------------------

-- Contas bancárias e caixa (BALCO '3111...' = caixa). Não pode ter coluna GRUPO (a conciliação
-- bancária filtra o GRUPO do procedimento sem qualificar).
CREATE TABLE DESCON (
    CONTA         VARCHAR(12) NOT NULL,
    EMPRESA       INTEGER,
    BANCO         VARCHAR(3),
    AGENCIA       VARCHAR(6),
    RECUR         VARCHAR(16),
    BALCO         VARCHAR(6),
    BALCO_TCE     VARCHAR(25),
    CONTAC        VARCHAR(25),
    CLASSPI       VARCHAR(10),
    FONCODIGO     SMALLINT,
    VINGRUPO      VARCHAR(3),
    VINCODIGO     VARCHAR(3),
    SALDOINICIAL  NUMERIC(15,2),
    DTLAN         DATE,
    DATA_ENCERRA  DATE,
    DT_INSERIR    DATE,
    CONSTRAINT PK_DESCON PRIMARY KEY (CONTA)
);

-- Plano de contas do Tribunal (PCASP). FUNCAO é texto longo.
CREATE TABLE CONPLA_TCE (
    BALCO                    VARCHAR(25) NOT NULL,
    TITCO                    VARCHAR(80),
    D_C                      CHAR(1),
    ESCRITURACAO             CHAR(1),
    TIPO                     CHAR(1),
    FUNCAO                   BLOB SUB_TYPE TEXT,
    GRUPO                    CHAR(1),
    IDENTIFICADOR_SUP_FINAN  CHAR(1),
    CONSTRAINT PK_CONPLA_TCE PRIMARY KEY (BALCO)
);

-- Plano de contas da contabilidade, por entidade.
CREATE TABLE CONPLA_TOLV (
    EMPRESA     INTEGER NOT NULL,
    BALCO       VARCHAR(20) NOT NULL,
    TITCO       VARCHAR(80),
    DT_INSERIR  DATE,
    CONSTRAINT PK_CONPLA_TOLV PRIMARY KEY (EMPRESA, BALCO)
);

-- Diário contábil no formato do Tribunal. SEQ_SAGRES (número do lançamento enviado) é gravado pelo módulo.
CREATE TABLE CONDIA_TCE (
    SEQUENCIA   INTEGER NOT NULL,
    UG          INTEGER,
    DATAE       TIMESTAMP,
    IE          INTEGER,
    EVENTO      VARCHAR(10),
    CHAVE       VARCHAR(20),
    BALCO       VARCHAR(25),
    DISCRI      VARCHAR(500),
    CREDI       NUMERIC(15,2),
    DEBIT       NUMERIC(15,2),
    SEQ_SAGRES  INTEGER,
    CONSTRAINT PK_CONDIA_TCE PRIMARY KEY (SEQUENCIA)
);

-- Transferências financeiras entre entidades (VALOR negativo = devolução).
CREATE TABLE TRANSFENTIDADE (
    ENTIDADEORIGEM   INTEGER,
    ENTIDADEDESTINO  INTEGER,
    CONTAORIGEM      VARCHAR(12),
    CONTADESTINO     VARCHAR(12),
    VALOR            NUMERIC(15,2),
    DTLAN            DATE
);

------------------------------------------------------------------------------------------------------
-- Obras, licitações e contratos
------------------------------------------------------------------------------------------------------

CREATE TABLE CADOBRA (
    SEQUENCIAL    INTEGER NOT NULL,
    EMPRESA       INTEGER,
    NUMERO        VARCHAR(10),
    ANO           SMALLINT,
    DATA          DATE,
    INCORPORAVEL  VARCHAR(30),
    LOCALIZACAO   VARCHAR(150),
    DESCRICAO     VARCHAR(255),
    TIPO          VARCHAR(30),
    CATEGORIA     VARCHAR(30),
    FONTE         VARCHAR(30),
    VALOR         NUMERIC(15,2),
    ESTIMATIVA    INTEGER,
    DATAINI       DATE,
    DATACON       DATE,
    DATAREC       DATE,
    SITUACAO      VARCHAR(30),
    CONSTRAINT PK_CADOBRA PRIMARY KEY (SEQUENCIAL)
);

CREATE TABLE CADLIC (
    NUMLIC   INTEGER NOT NULL,
    PROCLIC  VARCHAR(15),
    LICIT    VARCHAR(60),
    DATAE    DATE,
    DTHOM    DATE,
    VALOR    NUMERIC(15,2),
    DISCR    VARCHAR(500),
    CONSTRAINT PK_CADLIC PRIMARY KEY (NUMLIC)
);

-- Participantes de uma licitação da contabilidade.
CREATE TABLE PROLIC (
    NUMLIC  INTEGER NOT NULL,
    CODIF   INTEGER NOT NULL,
    CONSTRAINT PK_PROLIC PRIMARY KEY (NUMLIC, CODIF)
);

-- Itens cotados por credor.
CREATE TABLE CADPRO (
    NUMLIC  INTEGER NOT NULL,
    CODIF   INTEGER NOT NULL,
    ITEM    INTEGER NOT NULL,
    VAUN1   NUMERIC(15,4),
    CONSTRAINT PK_CADPRO PRIMARY KEY (NUMLIC, CODIF, ITEM)
);

CREATE TABLE CONTRATOS (
    CODIGO  VARCHAR(10) NOT NULL,
    CODIF   INTEGER,
    NPROLI  INTEGER,
    DTASSI  DATE,
    VIGENI  DATE,
    VALCON  NUMERIC(15,2),
    OBJETO  VARCHAR(500),
    CONSTRAINT PK_CONTRATOS PRIMARY KEY (CODIGO)
);

CREATE TABLE CONTRATOSADITAMENTO (
    CONTRATO          VARCHAR(10) NOT NULL,
    TERMO             INTEGER NOT NULL,
    DTLAN             DATE,
    DATAENCERRAMENTO  DATE,
    DESCRICAO         VARCHAR(500),
    VALOR             NUMERIC(15,2),
    CONSTRAINT PK_CONTRATOSADITAMENTO PRIMARY KEY (CONTRATO, TERMO)
);

------------------------------------------------------------------------------------------------------
-- Patrimônio
------------------------------------------------------------------------------------------------------

-- Destinos (órgãos) do patrimônio, com a entidade.
CREATE TABLE PT_CADPATD (
    CODIGO_DES   INTEGER NOT NULL,
    NOME_DES     VARCHAR(60),
    EMPRESA_DES  INTEGER,
    CONSTRAINT PK_PT_CADPATD PRIMARY KEY (CODIGO_DES)
);

-- Setores, dentro de um destino.
CREATE TABLE PT_CADPATS (
    CODIGO_SET      INTEGER NOT NULL,
    NOME_SET        VARCHAR(60),
    CODIGO_DES_SET  INTEGER,
    CONSTRAINT PK_PT_CADPATS PRIMARY KEY (CODIGO_SET)
);

-- Bens (BALCO_PAT '3312...' = imóveis).
CREATE TABLE PT_CADPAT (
    CODIGO_PAT          INTEGER NOT NULL,
    BALCO_PAT           VARCHAR(20),
    DISCR_PAT           VARCHAR(200),
    CHAPA_PAT           VARCHAR(20),
    CODIGO_SET_ATU_PAT  INTEGER,
    CONSTRAINT PK_PT_CADPAT PRIMARY KEY (CODIGO_PAT)
);

-- Movimentos dos bens: TIPO_MOV 'A' aquisição, 'B' baixa (outros tipos alteram o valor).
CREATE TABLE PT_MOVBEM (
    CODIGO_MOV      INTEGER NOT NULL,
    CODIGO_PAT_MOV  INTEGER,
    DATA_MOV        DATE,
    TIPO_MOV        CHAR(1),
    VALOR_MOV       NUMERIC(15,2),
    CONSTRAINT PK_PT_MOVBEM PRIMARY KEY (CODIGO_MOV)
);
