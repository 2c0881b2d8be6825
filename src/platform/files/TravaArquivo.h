#pragma once

#include <QString>

/// flock no descritor, de novo quando um sinal o interrompe: 0, ou -1 com o errno da falha.
int travaDescritor(int descritor, int modo);

/// Trava exclusiva num arquivo de trava (criado quando falta), mantida enquanto o objeto existe: quem relê,
/// muda e troca um arquivo a toma antes da releitura e a solta depois do rename. A trava fica num arquivo
/// à parte, que não é trocado: uma no próprio arquivo se perderia no rename.
class TravaExclusiva
{
public:
    explicit TravaExclusiva(const QString& arquivoDeTrava);
    ~TravaExclusiva();
    TravaExclusiva(const TravaExclusiva&) = delete;
    TravaExclusiva& operator=(const TravaExclusiva&) = delete;

    /// O errno da falha ao abrir ou travar; 0 com a trava tomada.
    int erro() const { return m_erro; }

private:
    int m_fd;
    int m_erro = 0;
};
