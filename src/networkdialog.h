#pragma once
// The modal dialog in which the user edits the console's network address and
// TCP port; OK checks both, stores them in NetworkTarget and the settings file.

#include <QDialog>

class QAbstractButton;

namespace Ui {
class NetWorkDialog;
}

class NetWorkDialog : public QDialog {
    Q_OBJECT
public:
    explicit NetWorkDialog(QWidget *parent = nullptr);
    ~NetWorkDialog() override;

    // A dotted IPv4 address of four decimal octets 0..255, as getIP gives it.
    static bool isValidAddress(const QString &address);
    // The port as a number 1..65535, or 0 when the text is no such port.
    static int parsePort(const QString &text);

public slots:
    void accept() override;

private slots:
    void on_buttonBox_clicked(QAbstractButton *button);

protected:
    void changeEvent(QEvent *event) override;

private:
    bool storeEdits();

    Ui::NetWorkDialog *ui;
    bool m_stored = false;  // the last OK passed the checks; accept() may close
};
