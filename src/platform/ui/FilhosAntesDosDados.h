#pragma once

class QObject;

/// Uma janela que guarda como membros os dados que as suas grades e controles leem (consultas,
/// datasets, a lógica da janela) declara este guarda como o seu último membro, depois dos dados. Sem
/// ele, os filhos só sairiam no destrutor de QObject, depois dos membros: uma janela apagada ainda na
/// tela (o fim de um laço modal pelo tradutor de erros, seguido do delete do menu) deixaria a grade e o
/// seu cabeçalho lendo dados já liberados. Destruído antes dos outros membros, o guarda apaga os filhos
/// da janela enquanto os dados ainda existem.
class FilhosAntesDosDados
{
public:
    explicit FilhosAntesDosDados(QObject* janela) : m_janela(janela) {}
    ~FilhosAntesDosDados();
    FilhosAntesDosDados(const FilhosAntesDosDados&) = delete;
    FilhosAntesDosDados& operator=(const FilhosAntesDosDados&) = delete;

private:
    QObject* m_janela;
};
