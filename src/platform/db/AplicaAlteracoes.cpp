/*
 * Turns a dataset's pending changes into parameterized INSERT, UPDATE and DELETE statements
 * against one table. colunasGravaveis decides which dataset fields are written and under which
 * column names. aplicaAlteracoes runs one statement per change, collects refusals instead of
 * stopping, and marks each accepted change on the dataset. gravaAlteracoes wraps all of this in
 * its own transaction, then commits or rolls back according to SeRecusar, and confirms or clears
 * those marks so the dataset matches what the database kept.
 */
#include "platform/db/AplicaAlteracoes.h"

#include "platform/db/ErroBanco.h"
#include "platform/db/Transacao.h"

namespace db {

namespace {

// Produces a delimited identifier by doubling inner quotes: a"b becomes "a""b". Quoting also keeps
// the name's exact case.
QString identificador(const QString& nome)
{
    QString r = nome;
    r.replace(u'"', QStringLiteral("\"\""));
    return u'"' + r + u'"';
}

struct Coluna
{
    int campo;
    QString nome; // na tabela
};

// Colunas que a gravação pode escrever: as pedidas, ou as da própria tabela; calculadas nunca.
std::vector<Coluna> colunasGravaveis(const Dataset& ds, const GravacaoTabela& g)
{
    std::vector<Coluna> r;
    const auto& campos = ds.campos();
    for (std::size_t i = 0; i < campos.size(); ++i) {
        const int c = static_cast<int>(i);
        if (ds.calculado(c))
            continue;
        const Campo& campo = campos[i];
        // With an explicit field list, the origin column name is used only when the field comes
        // from this table. Example: field CLI_NOME with origin CLIENTES.NOME, written to table
        // "clientes", goes to column NOME; a field from another table keeps its dataset name.
        const bool daTabela = campo.tabelaOrigem.compare(g.tabela, Qt::CaseInsensitive) == 0;
        if (!g.campos.isEmpty()) {
            if (g.campos.contains(campo.nome, Qt::CaseInsensitive))
                r.push_back({c, daTabela && !campo.campoOrigem.isEmpty() ? campo.campoOrigem : campo.nome});
        } else if (daTabela) {
            r.push_back({c, campo.campoOrigem.isEmpty() ? campo.nome : campo.campoOrigem});
        }
    }
    return r;
}

// Applies the same naming rule to key fields, which colunasGravaveis does not filter, so a key
// field still gets a column name even when it is not writable.
QString nomeNaTabela(const Dataset& ds, int c, const GravacaoTabela& g)
{
    const Campo& campo = ds.campos()[static_cast<std::size_t>(c)];
    if (campo.tabelaOrigem.compare(g.tabela, Qt::CaseInsensitive) == 0 && !campo.campoOrigem.isEmpty())
        return campo.campoOrigem;
    return campo.nome;
}

void condicao(QStringList& partes, std::vector<Valor>& parametros, const QString& coluna, const Valor& original)
{
    // A null original must be tested with IS NULL, because "= ?" against null never matches and
    // the row would be refused.
    if (original.nulo()) {
        partes << identificador(coluna) + QStringLiteral(" IS NULL");
    } else {
        partes << identificador(coluna) + QStringLiteral(" = ?");
        parametros.push_back(original);
    }
}

// Cada alteração pendente num comando; as aceitas ficam marcadas no dataset até o fim da transação.
std::vector<Recusa> aplicaAlteracoes(Conexao& conexao, Dataset& dataset, const GravacaoTabela& g)
{
    // Without a key, the WHERE clause would be empty and an UPDATE or DELETE would hit every row.
    if (g.chave.isEmpty())
        throw ErroDataset("a gravação da tabela " + g.tabela.toStdString() + " não tem chave");
    const std::vector<Coluna> colunas = colunasGravaveis(dataset, g);
    std::vector<int> chave;
    for (const QString& nome : g.chave)
        chave.push_back(dataset.exigeCampo(nome));

    std::vector<Recusa> recusas;
    for (const Alteracao& a : dataset.alteracoes()) {
        QString sql;
        std::vector<Valor> parametros;
        const bool exigeRegistro = a.tipo != TipoAlteracao::Insercao;
        if (a.tipo == TipoAlteracao::Insercao) {
            QStringList nomes, marcas;
            for (const Coluna& c : colunas) {
                const Valor& v = a.valores[static_cast<std::size_t>(c.campo)];
                // Null values are left out so that column defaults apply; if every value is null,
                // DEFAULT VALUES is used.
                if (v.nulo())
                    continue;
                nomes << identificador(c.nome);
                marcas << QStringLiteral("?");
                parametros.push_back(v);
            }
            sql = nomes.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(identificador(g.tabela))
                                  : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                        .arg(identificador(g.tabela), nomes.join(QStringLiteral(", ")),
                                             marcas.join(QStringLiteral(", ")));
        } else {
            QStringList onde;
            std::vector<Valor> parametrosOnde;
            // The key is matched by its original values, so a change to the key itself still finds
            // the row.
            for (int c : chave)
                condicao(onde, parametrosOnde, nomeNaTabela(dataset, c, g), a.originais[static_cast<std::size_t>(c)]);
            if (a.tipo == TipoAlteracao::Modificacao) {
                QStringList sets;
                for (const Coluna& c : colunas) {
                    const auto i = static_cast<std::size_t>(c.campo);
                    if (a.valores[i] == a.originais[i])
                        continue;
                    sets << identificador(c.nome) + QStringLiteral(" = ?");
                    parametros.push_back(a.valores[i]);
                    // Key fields are skipped here because the WHERE clause already holds them.
                    if (g.ondeAlterados && !g.chave.contains(dataset.campos()[i].nome, Qt::CaseInsensitive))
                        condicao(onde, parametrosOnde, c.nome, a.originais[i]);
                }
                if (sets.isEmpty()) { // só mudaram campos que não se gravam
                    // A change that touches no writable column is marked as applied without
                    // running a statement, so the later confirm removes it like an accepted one.
                    dataset.marcaAplicada(a.id);
                    continue;
                }
                sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                          .arg(identificador(g.tabela), sets.join(QStringLiteral(", ")),
                               onde.join(QStringLiteral(" AND ")));
            } else {
                sql = QStringLiteral("DELETE FROM %1 WHERE %2")
                          .arg(identificador(g.tabela), onde.join(QStringLiteral(" AND ")));
            }
            // SET values come before WHERE values, matching the order of the "?" placeholders in
            // the statement text.
            parametros.insert(parametros.end(), parametrosOnde.begin(), parametrosOnde.end());
        }

        QString recusa;
        try {
            const qint64 linhas = conexao.executa(sql, parametros);
            // Zero rows on an UPDATE or DELETE means no row still matches the originals. An INSERT
            // is not checked this way.
            if (exigeRegistro && linhas == 0)
                recusa = kRegistroAlteradoOuExcluido;
        } catch (const ErroBanco& e) {
            recusa = textoDoErro(e);
        }
        if (recusa.isEmpty()) {
            dataset.marcaAplicada(a.id);
            continue;
        }
        recusas.push_back({a, recusa});
    }
    return recusas;
}

} // namespace

std::vector<Recusa> gravaAlteracoes(Conexao& conexao, Dataset& dataset, const GravacaoTabela& gravacao,
                                    SeRecusar regra)
{
    // The record being edited is posted first, so its edit is part of the pending changes.
    if (dataset.editando())
        dataset.posta();
    Transacao tr(conexao); // lança se a conexão já tem transação: a gravação nunca entra na de outro
    std::vector<Recusa> recusas;
    try {
        if (dataset.pendentes() > 0)
            recusas = aplicaAlteracoes(conexao, dataset, gravacao);
        if (!recusas.empty() && regra == SeRecusar::DesfazTudo) {
            tr.rollback();
            // Clears the marks from aplicaAlteracoes, so every change stays pending as if nothing
            // ran.
            dataset.desmarcaAplicadas();
            return recusas;
        }
        tr.commit();
    } catch (...) {
        // The Transacao destructor rolls back when the exception leaves this scope.
        dataset.desmarcaAplicadas(); // o rollback vem com o fim do escopo
        throw;
    }
    // Accepted changes leave the change log only after the commit has succeeded.
    dataset.confirmaAplicadas();
    if (regra == SeRecusar::DescartaRecusadas) {
        for (const Recusa& r : recusas)
            dataset.desfazAlteracao(r.alteracao.id);
    }
    return recusas;
}

} // namespace db
