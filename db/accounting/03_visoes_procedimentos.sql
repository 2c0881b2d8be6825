-- Visões, procedimentos selecionáveis e gerador da base contábil que o módulo consulta.
-- Os corpos são implementações simples sobre as tabelas de 01_tabelas.sql: entregam as colunas que o
-- módulo lê, com o significado que ele espera de cada uma.

-- Numeração dos lançamentos do diário enviados ao Tribunal (um valor por lançamento).
CREATE GENERATOR GEN_CONPLA_SAGRES_ID;

-- Liquidações: uma linha por liquidação (subempenho) de um empenho.
CREATE VIEW VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) AS
SELECT S.PKEMP, S.NUMSUB, S.DATAE, S.VADEM
FROM DESSUB S;

-- Pagamentos por ficha de despesa: as ordens de pagamento diretas (sem empenho) e a parte de cada
-- pagamento de empenho que coube à ficha do empenho (inclusive a parte retida).
CREATE VIEW VIEWVAPAG (FICHA, VAPAG, DTPAG) AS
SELECT O.FICHA, O.VAPAG, O.DTPAG
FROM ORDPAG O
WHERE O.COMP = 'N' AND O.FICHA IS NOT NULL
UNION ALL
SELECT E.FICHA, P.VALOR, P.DTLAN
FROM RATEIO_PAGAMENTO P
INNER JOIN DESPES E ON E.PKEMP = P.PKEMP;

SET TERM ^ ;

-- Receita por ficha no período: uma linha por ficha de receita com o código de nível 6 (os dez primeiros
-- caracteres do código da receita mais '.00'; vazio para códigos curtos), a previsão inicial e o valor
-- arrecadado entre as duas datas (sem as deduções, que têm FICHADEDUZ).
CREATE PROCEDURE RECEITA_NIVEL (DT_INICIAL DATE, DT_FINAL DATE)
RETURNS (
    FICHA           INTEGER,
    N6              VARCHAR(13),
    ORCADA_INICIAL  NUMERIC(15,2),
    MES             NUMERIC(15,2))
AS
BEGIN
    FOR SELECT R.FICHA,
               CASE WHEN CHAR_LENGTH(COALESCE(R.CODRE, '')) >= 10
                    THEN SUBSTRING(R.CODRE FROM 1 FOR 10) || '.00'
                    ELSE '' END,
               COALESCE(R.ORCADA, 0),
               COALESCE((SELECT SUM(E.VAREC) FROM RECEIT E
                         WHERE E.FICHA = R.FICHA AND E.FICHADEDUZ IS NULL
                           AND E.DTLAN BETWEEN :DT_INICIAL AND :DT_FINAL), 0)
        FROM RECDIS R
        ORDER BY R.FICHA
        INTO :FICHA, :N6, :ORCADA_INICIAL, :MES
    DO
        SUSPEND;
END^

-- Movimento de uma conta bancária ou caixa: cada pagamento, ordem de pagamento direta, ingresso de
-- receita e transferência entre entidades que passou pela conta. CREDI = entrada, DEBIT = saída;
-- DTCONTABILIZADO = data do lançamento na contabilidade, DTCONCILIA = data em que o banco o registrou
-- (nula enquanto não registrado). Entram os movimentos lançados ou conciliados até o fim do período;
-- o início do período não limita nada, porque as pendências de meses anteriores continuam valendo.
CREATE PROCEDURE PROCEDURE_ORDCAIBANCO (CONTA VARCHAR(12), DT_INICIAL DATE, DT_FINAL DATE)
RETURNS (
    CREDI            NUMERIC(15,2),
    DEBIT            NUMERIC(15,2),
    DTCONCILIA       DATE,
    DTCONTABILIZADO  DATE,
    CHEQN            VARCHAR(15),
    HISTORICO        VARCHAR(150))
AS
BEGIN
    FOR SELECT M.CREDI, M.DEBIT, M.DTCONCILIA, M.DTCONTABILIZADO, M.CHEQN, M.HISTORICO
        FROM (
            SELECT CAST(0 AS NUMERIC(15,2)) AS CREDI, P.VALOR AS DEBIT,
                   P.DTCONCILIA, P.DTLAN AS DTCONTABILIZADO, P.CHEQN,
                   CAST('PAGAMENTO DO EMPENHO ' || COALESCE(P.NEMPG, '') AS VARCHAR(150)) AS HISTORICO
            FROM RATEIO_PAGAMENTO P
            WHERE P.CONTA = :CONTA AND COALESCE(P.CHEQN, '') <> 'DESCONTO'
            UNION ALL
            SELECT CAST(0 AS NUMERIC(15,2)), O.VAPAG, O.DTCONCILIA, O.DTPAG, O.CHEQN,
                   CAST('ORDEM DE PAGAMENTO ' || O.ORDPG AS VARCHAR(150))
            FROM ORDPAG O
            WHERE O.CONTA = :CONTA AND O.COMP = 'N'
            UNION ALL
            SELECT E.VAREC, CAST(0 AS NUMERIC(15,2)), E.DTCONCILIA, E.DTLAN, CAST(NULL AS VARCHAR(15)),
                   CAST('RECEITA DA FICHA ' || E.FICHA AS VARCHAR(150))
            FROM RECEIT E
            WHERE E.CONTA = :CONTA
            UNION ALL
            SELECT CAST(0 AS NUMERIC(15,2)), T.VALOR, T.DTLAN, T.DTLAN, CAST(NULL AS VARCHAR(15)),
                   CAST('TRANSFERÊNCIA CONCEDIDA' AS VARCHAR(150))
            FROM TRANSFENTIDADE T
            WHERE T.CONTAORIGEM = :CONTA
            UNION ALL
            SELECT T.VALOR, CAST(0 AS NUMERIC(15,2)), T.DTLAN, T.DTLAN, CAST(NULL AS VARCHAR(15)),
                   CAST('TRANSFERÊNCIA RECEBIDA' AS VARCHAR(150))
            FROM TRANSFENTIDADE T
            WHERE T.CONTADESTINO = :CONTA
        ) M
        WHERE M.DTCONTABILIZADO <= :DT_FINAL OR M.DTCONCILIA <= :DT_FINAL
        INTO :CREDI, :DEBIT, :DTCONCILIA, :DTCONTABILIZADO, :CHEQN, :HISTORICO
    DO
        SUSPEND;
END^

-- Conciliação bancária na data: para cada conta, uma linha do grupo 0 com o saldo contábil na data
-- (SALDO) e uma linha por pendência:
--   1 saída lançada e ainda não debitada pelo banco (cheque não compensado),
--   2 entrada lançada e ainda não creditada pelo banco,
--   3 entrada registrada pelo banco e ainda não lançada,
--   4 saída registrada pelo banco e ainda não lançada.
-- As pendências trazem o valor em CREDI ou DEBIT (o outro é zero) e SALDO zero.
CREATE PROCEDURE CONCILIA (DT_FINAL DATE)
RETURNS (
    CONTA   VARCHAR(12),
    GRUPO   INTEGER,
    NOME    VARCHAR(150),
    DTLAN   DATE,
    CHEQN   VARCHAR(15),
    CREDI   NUMERIC(15,2),
    DEBIT   NUMERIC(15,2),
    SALDO   NUMERIC(15,2))
AS
DECLARE VARIABLE SALDO_INICIAL NUMERIC(15,2);
DECLARE VARIABLE LANCADO DATE;
DECLARE VARIABLE CONCILIADO DATE;
DECLARE VARIABLE HISTORICO VARCHAR(150);
BEGIN
    FOR SELECT C.CONTA, COALESCE(C.SALDOINICIAL, 0)
        FROM DESCON C
        ORDER BY C.CONTA
        INTO :CONTA, :SALDO_INICIAL
    DO BEGIN
        SELECT :SALDO_INICIAL + COALESCE(SUM(M.CREDI), 0) - COALESCE(SUM(M.DEBIT), 0)
        FROM PROCEDURE_ORDCAIBANCO(:CONTA, :DT_FINAL, :DT_FINAL) M
        WHERE M.DTCONTABILIZADO <= :DT_FINAL
        INTO :SALDO;
        GRUPO = 0;
        NOME = 'SALDO CONTÁBIL';
        DTLAN = DT_FINAL;
        CHEQN = NULL;
        CREDI = 0;
        DEBIT = 0;
        SUSPEND;

        SALDO = 0;
        FOR SELECT M.CREDI, M.DEBIT, M.DTCONTABILIZADO, M.DTCONCILIA, M.CHEQN, M.HISTORICO
            FROM PROCEDURE_ORDCAIBANCO(:CONTA, :DT_FINAL, :DT_FINAL) M
            INTO :CREDI, :DEBIT, :LANCADO, :CONCILIADO, :CHEQN, :HISTORICO
        DO BEGIN
            GRUPO = NULL;
            IF (LANCADO <= DT_FINAL AND (CONCILIADO IS NULL OR CONCILIADO > DT_FINAL)) THEN
            BEGIN
                DTLAN = LANCADO;
                IF (DEBIT <> 0) THEN
                BEGIN
                    GRUPO = 1;
                    NOME = SUBSTRING('SAÍDA NÃO DEBITADA PELO BANCO: ' || HISTORICO FROM 1 FOR 150);
                END
                ELSE
                BEGIN
                    GRUPO = 2;
                    NOME = SUBSTRING('ENTRADA NÃO CREDITADA PELO BANCO: ' || HISTORICO FROM 1 FOR 150);
                END
            END
            ELSE IF (CONCILIADO <= DT_FINAL AND (LANCADO IS NULL OR LANCADO > DT_FINAL)) THEN
            BEGIN
                DTLAN = CONCILIADO;
                IF (CREDI <> 0) THEN
                BEGIN
                    GRUPO = 3;
                    NOME = SUBSTRING('ENTRADA NÃO LANÇADA NA CONTABILIDADE: ' || HISTORICO FROM 1 FOR 150);
                END
                ELSE
                BEGIN
                    GRUPO = 4;
                    NOME = SUBSTRING('SAÍDA NÃO LANÇADA NA CONTABILIDADE: ' || HISTORICO FROM 1 FOR 150);
                END
            END
            IF (GRUPO IS NOT NULL) THEN
                SUSPEND;
        END
    END
END^

-- Empenhos a pagar na data: uma linha por empenho (não por anulação ou reforço) emitido até a data
-- cujo saldo (valor + reforços - anulações - pagamentos, tudo até a data) ainda é positivo.
-- VADEM é o valor empenhado com os reforços; o saldo a pagar fica para quem consulta.
CREATE PROCEDURE CALCULA_APAGAR (DATA DATE)
RETURNS (
    PKEMP  INTEGER,
    NEMPG  VARCHAR(10),
    FICHA  INTEGER,
    VADEM  NUMERIC(15,2))
AS
DECLARE VARIABLE ANULADO NUMERIC(15,2);
DECLARE VARIABLE PAGO NUMERIC(15,2);
BEGIN
    FOR SELECT E.PKEMP, E.NEMPG, E.FICHA,
               E.VADEM + COALESCE((SELECT SUM(R.VADEM) FROM DESPES R
                                   WHERE R.PKEMPA = E.PKEMP AND R.REFORCO = 'S' AND R.DATAE <= :DATA), 0)
        FROM DESPES E
        WHERE E.PKEMPA IS NULL AND E.VADEM > 0 AND E.DATAE <= :DATA
        ORDER BY E.PKEMP
        INTO :PKEMP, :NEMPG, :FICHA, :VADEM
    DO BEGIN
        ANULADO = COALESCE((SELECT -SUM(A.VADEM) FROM DESPES A
                            WHERE A.PKEMPA = :PKEMP AND A.VADEM < 0 AND A.DATAE <= :DATA), 0);
        PAGO = COALESCE((SELECT SUM(P.VALOR) FROM RATEIO_PAGAMENTO P
                         INNER JOIN DESPES Y ON Y.PKEMP = P.PKEMP
                         WHERE (Y.PKEMP = :PKEMP OR Y.PKEMPA = :PKEMP) AND P.DTLAN <= :DATA), 0);
        IF (VADEM - ANULADO - PAGO > 0) THEN
            SUSPEND;
    END
END^

-- Razão das contas extraorçamentárias no período. Para cada conta cujo nome atende ao primeiro padrão
-- (LIKE), uma linha de saldo anterior (SALDO_INICIAL, datada do início do período) e uma linha por
-- lançamento do período cujo histórico atende ao segundo padrão: ingressos (receitas extraorçamentárias,
-- inclusive retenções) em CREDI e pagamentos em DEBIT. SALDO é o efeito da própria linha
-- (SALDO_INICIAL + CREDI - DEBIT), de modo que a soma das linhas dá o saldo final da conta.
CREATE PROCEDURE RAZAO_EXTRA (NOME_CONTA VARCHAR(100), NOME_LANCAMENTO VARCHAR(100), DT_INICIAL DATE, DT_FINAL DATE)
RETURNS (
    EMPRESA        INTEGER,
    EXTRA          INTEGER,
    BALCO          VARCHAR(20),
    TITCO          VARCHAR(80),
    DTLAN          DATE,
    NOME           VARCHAR(200),
    SALDO_INICIAL  NUMERIC(15,2),
    CREDI          NUMERIC(15,2),
    DEBIT          NUMERIC(15,2),
    SALDO          NUMERIC(15,2))
AS
BEGIN
    FOR SELECT X.EMPRESA, X.EXTRA, X.BALCO, X.NOME, COALESCE(X.SALDOINICIAL, 0)
        FROM EXTRA X
        WHERE COALESCE(X.NOME, '') LIKE :NOME_CONTA
        ORDER BY X.EMPRESA, X.EXTRA
        INTO :EMPRESA, :EXTRA, :BALCO, :TITCO, :SALDO_INICIAL
    DO BEGIN
        SALDO_INICIAL = SALDO_INICIAL
            + COALESCE((SELECT SUM(E.VAREC) FROM RECEIT E
                        INNER JOIN RECDIS R ON R.FICHA = E.FICHA
                        WHERE R.EXTRA = 'S' AND R.FICHA_EXTRA = :EXTRA AND R.EMPRESA = :EMPRESA
                          AND E.DTLAN < :DT_INICIAL), 0)
            - COALESCE((SELECT SUM(V.VAPAG) FROM VIEWVAPAG V
                        INNER JOIN DESDIS D ON D.FICHA = V.FICHA
                        WHERE D.EXTRA = 'S' AND D.FICHA_EXTRA = :EXTRA AND D.EMPRESA = :EMPRESA
                          AND V.DTPAG < :DT_INICIAL), 0);
        DTLAN = DT_INICIAL;
        NOME = 'SALDO ANTERIOR';
        CREDI = 0;
        DEBIT = 0;
        SALDO = SALDO_INICIAL;
        IF (NOME LIKE NOME_LANCAMENTO) THEN
            SUSPEND;

        SALDO_INICIAL = 0;
        FOR SELECT M.DTLAN, M.NOME, M.CREDI, M.DEBIT
            FROM (
                SELECT E.DTLAN,
                       CAST(CASE WHEN E.PKEMP IS NOT NULL
                                 THEN 'RETENÇÃO DO EMPENHO ' || COALESCE(P.NEMPG, '')
                                 ELSE 'RECEBIMENTO: ' || COALESCE(T.NOMRE, R.CODRE) END AS VARCHAR(200)) AS NOME,
                       E.VAREC AS CREDI, CAST(0 AS NUMERIC(15,2)) AS DEBIT
                FROM RECEIT E
                INNER JOIN RECDIS R ON R.FICHA = E.FICHA
                LEFT JOIN RECTAB T ON T.CODRE = R.CODRE
                LEFT JOIN DESPES P ON P.PKEMP = E.PKEMP
                WHERE R.EXTRA = 'S' AND R.FICHA_EXTRA = :EXTRA AND R.EMPRESA = :EMPRESA
                UNION ALL
                SELECT V.DTPAG, CAST('PAGAMENTO DA FICHA ' || V.FICHA AS VARCHAR(200)),
                       CAST(0 AS NUMERIC(15,2)), V.VAPAG
                FROM VIEWVAPAG V
                INNER JOIN DESDIS D ON D.FICHA = V.FICHA
                WHERE D.EXTRA = 'S' AND D.FICHA_EXTRA = :EXTRA AND D.EMPRESA = :EMPRESA
            ) M
            WHERE M.DTLAN BETWEEN :DT_INICIAL AND :DT_FINAL AND M.NOME LIKE :NOME_LANCAMENTO
            ORDER BY M.DTLAN
            INTO :DTLAN, :NOME, :CREDI, :DEBIT
        DO BEGIN
            SALDO = CREDI - DEBIT;
            SUSPEND;
        END
    END
END^

SET TERM ; ^
