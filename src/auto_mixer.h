#pragma once
// The automatic-mixer dialog, modeless child of the main window. Until the
// dialog is built this is an empty dialog with its interface.

#include <QByteArray>
#include <QDialog>

class Auto_Mixer : public QDialog {
    Q_OBJECT
public:
    explicit Auto_Mixer(QWidget *parent = nullptr);

    void RetranslateLabels();

signals:
    void CommunicationWrite(QByteArray check, QByteArray frame);

public slots:
    void setSynchronized(int type, int item, int a, int b, int c, int d, int e);
};
