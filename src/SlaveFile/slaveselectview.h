#pragma once
// The channel-strip overview of one expander unit (1 = A, 2 = B). Until the
// overview is built this is an empty page with its interface;
// SlaveAselectview and SlaveBselectview fix the unit.

#include <QByteArray>
#include <QWidget>

class SlaveSelectViewBase : public QWidget {
    Q_OBJECT
public:
    int unit() const { return m_unit; }

    // Sets every strip of the unit's overview from that unit's tables.
    void RefreshAll();
    // Three-segment level bars, 0..127; 128 and more are ignored.
    void SetLevelBarLeft(int value);
    void SetLevelBarRight(int value);

signals:
    void enterInterface(int item);
    void CommunicationWrite(QByteArray check, QByteArray frame);

public slots:
    void UpdateVumeter();

protected:
    SlaveSelectViewBase(int unit, QWidget *parent);

private:
    int m_unit;
};
