#pragma once
// The DCA group dialog, modeless child of the main window. Until the dialog is
// built this is an empty dialog with its interface.

#include <QByteArray>
#include <QDialog>

class DCA : public QDialog {
    Q_OBJECT
public:
    explicit DCA(QWidget *parent = nullptr);

    // Reloads the dialog for the group named by selectedItem.
    void refreshView();
    // True between the show event and the close event.
    bool isShown() const { return m_shown; }
    void RetranslateLabels();

signals:
    void Synchronized_sign(int type, int item, int a, int b, int c, int d, int e);
    void CommunicationWrite(QByteArray check, QByteArray frame);

public slots:
    void setSynchronized(int type, int item, int a, int b, int c, int d, int e);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool m_shown = false;
};
