#pragma once
// The scene storage dialog, modeless child of the main window. Until the dialog
// is built this is an empty dialog with its interface.

#include <QByteArray>
#include <QDialog>
#include <QString>

class Load_Save : public QDialog {
    Q_OBJECT
public:
    enum { RecallMode = 100, StoreMode = 200 };

    explicit Load_Save(QWidget *parent = nullptr);

    // 100 recall scenes from the console, 200 store them; kept for the next use.
    void setMode(int mode) { m_mode = mode; }
    int mode() const { return m_mode; }
    void RetranslateLabels();

signals:
    void CommunicationWrite(QByteArray check, QByteArray frame);
    void IoWrite(QByteArray frame);
    void setLabel(QString text);
    void hideMainWinLabel();

public slots:
    void Mode(int slot);

private:
    int m_mode = RecallMode;
};
