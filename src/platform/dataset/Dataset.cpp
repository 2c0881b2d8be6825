#include "dataset/Dataset.h"

namespace {
const Valor kNulo;

bool textoIgual(const QString& campo, const QString& procurado, const OpcoesLocaliza& o)
{
    const auto caixa = o.semCaixa ? Qt::CaseInsensitive : Qt::CaseSensitive;
    return o.parcial ? campo.startsWith(procurado, caixa) : campo.compare(procurado, caixa) == 0;
}
} // namespace

void Dataset::defineCampos(std::vector<Campo> campos)
{
    m_campos = std::move(campos);
    limpa();
}

int Dataset::indiceCampo(const QString& nome) const
{
    for (std::size_t i = 0; i < m_campos.size(); ++i) {
        if (m_campos[i].nome.compare(nome, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

int Dataset::exigeCampo(const QString& nome) const
{
    const int i = indiceCampo(nome);
    if (i < 0)
        throw ErroDataset(("Field '" + nome + "' not found").toStdString());
    return i;
}

void Dataset::adicionaLinha(std::vector<Valor> valores)
{
    valores.resize(m_campos.size());
    m_linhas.push_back(std::move(valores));
    if (m_linhas.size() == 1)
        primeiro();
}

void Dataset::limpa()
{
    m_linhas.clear();
    m_atual = 0;
    m_fim = true;
    m_inicio = true;
}

const Valor& Dataset::valor(int linha, int coluna) const
{
    if (linha < 0 || linha >= quantidade() || coluna < 0 || coluna >= static_cast<int>(m_campos.size()))
        throw ErroDataset("registro ou campo fora da faixa");
    return m_linhas[static_cast<std::size_t>(linha)][static_cast<std::size_t>(coluna)];
}

void Dataset::primeiro()
{
    m_atual = 0;
    m_inicio = true;
    m_fim = m_linhas.empty();
}

void Dataset::ultimo()
{
    m_atual = m_linhas.empty() ? 0 : quantidade() - 1;
    m_fim = m_linhas.empty();
    m_inicio = m_linhas.empty();
}

void Dataset::proximo()
{
    m_inicio = false;
    if (m_atual + 1 < quantidade())
        ++m_atual;
    else
        m_fim = true;
}

void Dataset::anterior()
{
    m_fim = false;
    if (m_atual > 0)
        --m_atual;
    else
        m_inicio = true;
}

void Dataset::vaiPara(int registro)
{
    if (registro < 1 || registro > quantidade())
        throw ErroDataset("registro fora da faixa");
    m_atual = registro - 1;
    m_inicio = false;
    m_fim = false;
}

const Valor& Dataset::campo(const QString& nome) const
{
    const int i = exigeCampo(nome);
    if (m_linhas.empty())
        return kNulo;
    return m_linhas[static_cast<std::size_t>(m_atual)][static_cast<std::size_t>(i)];
}

bool Dataset::localiza(const QStringList& nomes, const std::vector<Valor>& valores, OpcoesLocaliza opcoes)
{
    std::vector<int> indices;
    for (const QString& n : nomes)
        indices.push_back(exigeCampo(n));
    for (std::size_t linha = 0; linha < m_linhas.size(); ++linha) {
        bool igual = true;
        for (std::size_t k = 0; k < indices.size() && igual; ++k) {
            const Valor& v = m_linhas[linha][static_cast<std::size_t>(indices[k])];
            const Valor procurado = k < valores.size() ? valores[k] : Valor();
            if (v.nulo() || procurado.nulo())
                igual = v.nulo() && procurado.nulo();
            else if (std::holds_alternative<QString>(v.dado()) || std::holds_alternative<QString>(procurado.dado()))
                igual = textoIgual(v.texto(), procurado.texto(), opcoes);
            else if (std::holds_alternative<QDate>(v.dado()) || std::holds_alternative<QDate>(procurado.dado()))
                igual = v.data() == procurado.data();
            else if (std::holds_alternative<double>(v.dado()) || std::holds_alternative<double>(procurado.dado()))
                igual = v.real() == procurado.real();
            else
                igual = v.decimal() == procurado.decimal();
        }
        if (igual) {
            m_atual = static_cast<int>(linha);
            m_inicio = false;
            m_fim = false;
            return true;
        }
    }
    return false;
}
