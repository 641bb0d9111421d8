#pragma once
// The application object, and the guard that keeps one running instance per
// user: a later start hands its last argument to the running instance over a
// local socket named after the organisation and application, and ends.

#include <QApplication>

class QLocalServer;

class QSingleApplication : public QApplication {
    Q_OBJECT
public:
    QSingleApplication(int &argc, char **argv);

    // True when another instance answered; this process should end at once.
    bool isRunning() const;
    // "lumora" followed by "Vantrel".
    QString serverName() const;

signals:
    // Once for every later start that reached this instance.
    void activateWindow();

private slots:
    void newLocalConnection();

private:
    bool notifyRunningInstance(const QString &message, int timeoutMs);

    QLocalServer *m_localServer = nullptr;
    bool m_isRunning = false;
};
