#pragma once

#include <QObject>

class QSocketNotifier;

/// SIGTERM e SIGINT (kill, Ctrl+C) entregues ao laço de eventos: o tratador do sinal só escreve num
/// par de soquetes, e o sinal Qt `pedido` sai na linha principal. Enquanto existe, o cliente do
/// Firebird não desliga as conexões ao receber esses sinais; o programa decide como terminar.
class SinaisEncerramento : public QObject
{
    Q_OBJECT
public:
    explicit SinaisEncerramento(QObject* parent = nullptr);
    ~SinaisEncerramento() override;
    SinaisEncerramento(const SinaisEncerramento&) = delete;
    SinaisEncerramento& operator=(const SinaisEncerramento&) = delete;

signals:
    /// Um pedido de encerramento chegou (pode chegar mais de um para o mesmo sinal).
    void pedido();

private:
    void le();

    QSocketNotifier* m_notificador = nullptr;
};
