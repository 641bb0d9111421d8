#pragma once
// Copies the selected item's settings to other items. The input page needs
// only this much of it: a modal dialog whose frames leave through the page.

#include <QDialog>

class Copyview : public QDialog {
    Q_OBJECT
public:
    explicit Copyview(QWidget *parent = nullptr);

signals:
    void CommunicationWrite(QByteArray check, QByteArray frame);
};
