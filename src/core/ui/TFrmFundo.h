#pragma once

#include <QDialog>
#include <QPointer>

class QTimer;

/// Fundo translúcido cinza-escuro sobre a área de trabalho, um por nível de janelas modais (cinco).
/// Mostrado de forma modal, espera o seu temporizador e então mostra a janela `X` de forma modal sobre
/// ele; o resultado de `X` (2 quando ela não pôde ser mostrada) é o resultado do fundo.
class TFrmFundo : public QDialog
{
    Q_OBJECT
public:
    /// nivel: 1 a 5. Os três primeiros esperam 100 ms e religam o temporizador ao serem mostrados; os dois
    /// últimos esperam 50 ms e o religam ao serem ativados.
    explicit TFrmFundo(int nivel = 1);
    ~TFrmFundo() override;

    int nivel() const { return m_nivel; }

    /// A janela mostrada sobre o fundo (não pertence a ele; nula quando apagada antes de aparecer).
    QPointer<QDialog> X;
    QTimer* Timer1;

public slots:
    void reject() override; // Esc não fecha o fundo

protected:
    void showEvent(QShowEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private slots:
    void Timer1Timer();

private:
    void religaTemporizador();

    int m_nivel;
    bool m_disparou = false;
};

class TFrmFundo2 : public TFrmFundo
{
    Q_OBJECT
public:
    TFrmFundo2() : TFrmFundo(2) {}
};

class TFrmFundo3 : public TFrmFundo
{
    Q_OBJECT
public:
    TFrmFundo3() : TFrmFundo(3) {}
};

class TFrmFundo4 : public TFrmFundo
{
    Q_OBJECT
public:
    TFrmFundo4() : TFrmFundo(4) {}
};

class TFrmFundo5 : public TFrmFundo
{
    Q_OBJECT
public:
    TFrmFundo5() : TFrmFundo(5) {}
};

/// A instância viva de cada nível, ou nulo quando o nível está livre.
extern TFrmFundo* FrmFundo;
extern TFrmFundo* FrmFundo2;
extern TFrmFundo* FrmFundo3;
extern TFrmFundo* FrmFundo4;
extern TFrmFundo* FrmFundo5;
