#include "platform/ui/Aplicacao.h"

#include "platform/app/Mensagem.h"
#include "platform/db/Concorrencia.h"
#include "platform/db/ErroBanco.h"
#include "platform/ui/TecladoAplicacao.h"

#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <exception>
#include <iterator>
#include <optional>

namespace {

// Feito na hora: um QLocale construído antes de main() já consultaria a língua da máquina.
QLocale portuguesBrasil()
{
    return {QLocale::Portuguese, QLocale::Brazil};
}

// O Qt lê a língua da máquina das variáveis de ambiente uma vez, na primeira consulta ao locale "do
// sistema", e a guarda; a lista de arquivos dos diálogos escreve as datas nele, e não no padrão. Ele é
// consultado aqui com o português do Brasil nas variáveis, que voltam ao que eram antes de a aplicação
// existir: a biblioteca C e os programas que o sistema inicia seguem com a língua da máquina.
int& localeDoSistemaEmPortugues(int& argc)
{
    const char* const variaveis[] = {"LC_ALL", "LANGUAGE"};
    std::optional<QByteArray> antes[std::size(variaveis)];
    for (std::size_t i = 0; i < std::size(variaveis); ++i) {
        if (qEnvironmentVariableIsSet(variaveis[i]))
            antes[i] = qgetenv(variaveis[i]);
    }
    qputenv("LC_ALL", "pt_BR.UTF-8");
    qputenv("LANGUAGE", "pt_BR");
    (void)QLocale::system().name();
    for (std::size_t i = 0; i < std::size(variaveis); ++i) {
        if (antes[i])
            qputenv(variaveis[i], *antes[i]);
        else
            qunsetenv(variaveis[i]);
    }
    return argc;
}

// Os textos do Qt 6 que a tradução instalada ainda não tem: o tipo "Folder" da lista de arquivos dos
// diálogos mudou de contexto no Qt 6 e ficava em inglês. Consultado antes da tradução do Qt; o que não
// é seu passa adiante.
class ComplementoTraducao : public QTranslator
{
public:
    using QTranslator::QTranslator;

    QString translate(const char* contexto, const char* texto, const char* /*desambiguacao*/,
                      int /*n*/) const override
    {
        static const QHash<QByteArray, QString> tipos = {
            {"Drive", QStringLiteral("Unidade")},     {"Folder", QStringLiteral("Pasta")},
            {"File Folder", QStringLiteral("Pasta")}, {"Shortcut", QStringLiteral("Atalho")},
            {"Alias", QStringLiteral("Atalho")},      {"Unknown", QStringLiteral("Desconhecido")},
        };
        if (qstrcmp(contexto, "QAbstractFileIconProvider") != 0)
            return {};
        return tipos.value(QByteArray(texto));
    }
    bool isEmpty() const override { return false; }
};

} // namespace

bool Aplicacao::notify(QObject* receptor, QEvent* evento)
{
    QString texto;
    try {
        return QApplication::notify(receptor, evento);
    } catch (const db::ErroBanco& e) {
        texto =
            QStringLiteral("Não foi possível concluir a operação: a base de dados recusou o comando.\r\r") +
            db::textoDoErro(e);
    } catch (const std::exception& e) {
        texto = QStringLiteral("Não foi possível concluir a operação.\r\r") + QString::fromStdString(e.what());
    } catch (...) {
        texto = QStringLiteral("Erro desconhecido.");
    }
    mensagem::mostra(applicationName(), texto, mensagem::Icone::Erro);
    return false;
}

Aplicacao::Aplicacao(int& argc, char** argv) : QApplication(localeDoSistemaEmPortugues(argc), argv)
{
    // Os textos que o Qt formata sem um locale dado (diálogos, campos de data) em português; os arquivos
    // do tribunal não dependem dele (a formatação regional é fixa no código).
    QLocale::setDefault(portuguesBrasil());
    instalaTraducaoQt(this);
    TecladoAplicacao::instala();
}

bool instalaTraducaoQt(QCoreApplication* app)
{
    // Os diálogos do próprio Qt (arquivo, impressão, entrada de texto) em português do Brasil.
    auto* traducao = new QTranslator(app);
    if (!traducao->load(portuguesBrasil(), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traducao;
        return false;
    }
    // A última instalada é consultada primeiro: o complemento vem depois da tradução.
    return QCoreApplication::installTranslator(traducao) &&
           QCoreApplication::installTranslator(new ComplementoTraducao(app));
}
