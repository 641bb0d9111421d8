#pragma once
// The console's channel overview. Until the overview is built this is an empty
// page with the overview's interface, so the main window can wire and drive it.

#include <QByteArray>
#include <QWidget>

class K_SelectView : public QWidget {
    Q_OBJECT
public:
    explicit K_SelectView(QWidget *parent = nullptr);

    // Sets every strip from the store.
    void RefreshAll();
    void UpdateLinkIndicators();
    // Three-segment bar meters, 0..127; 128 and more are ignored.
    void setProgressMeterL(int value);
    void setProgressMeterR(int value);

signals:
    void enterInterface(int item);
    void CommunicationWrite(QByteArray check, QByteArray frame);
    void Synchronized_sign(int type, int item, int a, int b, int c, int d, int e);

public slots:
    void setSynchronized(int type, int item, int a, int b, int c, int d, int e);
    void UpdateVumeter();
};
