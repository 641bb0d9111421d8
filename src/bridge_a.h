#pragma once
// Send of the selected console item to an expander unit's outputs. This is
// the interface the input pages rely on (frames out, echoes in, re-labelling
// and the section title); the dialog's own controls are still to come.

#include <QDialog>
#include <QString>

class QLabel;

class ExpanderSendDialog : public QDialog {
    Q_OBJECT
public:
    // unit: 1 unit A, 2 unit B.
    ExpanderSendDialog(int unit, QWidget *parent);

    int unit() const { return m_unit; }
    QString sendTitle() const;

    void RetranslateLabels();
    void setSendTitle(const QString &title);

signals:
    void CommunicationWrite(QByteArray check, QByteArray frame);

public slots:
    // Acts only on its own parameter ids (60 output send, 61 effect sends,
    // 62 monitor); every other echo changes nothing.
    void setSynchronized(int type, int item, int sub);

private:
    int m_unit;
    QLabel *m_title;
};

class Bridge_A : public ExpanderSendDialog {
    Q_OBJECT
public:
    explicit Bridge_A(QWidget *parent = nullptr) : ExpanderSendDialog(1, parent) {}
};

// The output bus pages' send dialog: the block follows the unit the opener
// chose, the title stays "Bridge".
class Bridge : public ExpanderSendDialog {
    Q_OBJECT
public:
    explicit Bridge(QWidget *parent = nullptr) : ExpanderSendDialog(1, parent)
    {
        setWindowTitle(QStringLiteral("Bridge"));
    }
};
