#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

class QAbstractItemModel;
class QAbstractItemView;
class QHeaderView;

/// Uma regra para as larguras das colunas das grades: cada coluna tem a largura que o seu título e o seu
/// conteúdo pedem e a coluna de texto longo (a que mais pede) fica com o que sobra da grade. Quando não há
/// lugar para tudo, as colunas que mais pedem repartem o espaço, nenhuma mais estreita que o seu título, e
/// o texto de uma célula que não cabe aparece inteiro na sua dica.
///
/// As larguras são medidas de novo a cada recarga do modelo e repartidas a cada mudança de tamanho da grade.
class LarguraColunas : public QObject
{
    Q_OBJECT
public:
    /// Liga a regra à grade (uma tabela ou uma árvore, com o modelo já definido); chamada de novo na mesma
    /// grade (depois de trocar o modelo), liga a regra já existente ao modelo atual.
    static LarguraColunas* aplica(QAbstractItemView* grade);

    /// Mede as colunas e reparte a largura da grade entre elas.
    void ajusta();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    explicit LarguraColunas(QAbstractItemView* grade);
    QHeaderView* cabecalho() const;
    void ligaModelo();
    void pedeAjuste();
    void mede();
    void reparte();
    bool mostraDica(QEvent* evento);

    QAbstractItemView* m_grade;
    QWidget* m_areaVisivel; ///< a área visível da grade, onde o filtro está
    QPointer<QAbstractItemModel> m_modelo;
    std::vector<int> m_titulo;  ///< largura que o título de cada coluna pede (0: coluna escondida)
    std::vector<int> m_precisa; ///< largura que o título e o conteúdo pedem
    bool m_repartindo = false;
    bool m_pedido = false;
};
