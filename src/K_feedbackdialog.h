#pragma once
// The feedback-suppressor dialog for one suppressor item, modeless child of the
// main window. Until the dialog is built this is an empty dialog with its interface.

#include <QByteArray>
#include <QDialog>

class K_FeedBackDialog : public QDialog {
    Q_OBJECT
public:
    explicit K_FeedBackDialog(int unitItem, QWidget *parent = nullptr);

    int unitItem() const { return m_unitItem; }
    void RetranslateLabels();

signals:
    void CommunicationWrite(QByteArray check, QByteArray frame);

public slots:
    void setSynchronized(int type, int item, int a, int b, int c, int d, int e);

private:
    int m_unitItem;
};
