#pragma once

#include <QByteArray>
#include <QString>

/// flock no descritor, de novo quando um sinal o interrompe: 0, ou -1 com o errno da falha.
int travaDescritor(int descritor, int modo);

/// O nome ainda aponta para o arquivo aberto no descritor (quem trava pelo nome confere depois de travar:
/// outro pode ter apagado ou trocado o arquivo enquanto isso).
bool arquivoNoNome(int descritor, const QByteArray& caminho);

/// Troca o limite da espera de TravaExclusiva (em milissegundos) e devolve o anterior. Só os testes o
/// trocam, para não esperar os segundos do programa.
int defineEsperaTravaArquivo(int milissegundos);

/// Trava exclusiva num arquivo de trava (criado quando falta), mantida enquanto o objeto existe: quem relê,
/// muda e troca um arquivo a toma antes da releitura e a solta depois do rename. A trava fica num arquivo
/// à parte, que não é trocado: uma no próprio arquivo se perderia no rename.
///
/// Vários usuários gravam na mesma pasta: o arquivo de trava é aberto só para leitura (o flock não pede
/// mais que isso) e nasce com as permissões do arquivo que protege, nunca só para quem o criou. A espera
/// pelo outro programa tem o mesmo limite da espera pelas travas da base (db::kEsperaTravaSegundos).
class TravaExclusiva
{
public:
    /// `permissoes`: as do arquivo de trava quando ele for criado aqui.
    TravaExclusiva(const QString& arquivoDeTrava, unsigned permissoes);
    ~TravaExclusiva();
    TravaExclusiva(const TravaExclusiva&) = delete;
    TravaExclusiva& operator=(const TravaExclusiva&) = delete;

    /// O errno da falha ao abrir ou travar; ETIMEDOUT quando outro programa não soltou a trava no limite;
    /// 0 com a trava tomada.
    int erro() const { return m_erro; }

private:
    int m_fd = -1;
    int m_erro = 0;
};
