#pragma once
// The page container of one expander unit (1 = A, 2 = B): shows one unit item
// at a time. Until the container is built this is an empty page with its
// interface; SlaveAmainview and SlaveBmainview fix the unit.

#include <QByteArray>
#include <QWidget>

class SlaveMainViewBase : public QWidget {
    Q_OBJECT
public:
    int unit() const { return m_unit; }

    // Shows unit item `item` and makes it the selected item.
    void SelectItem(int item);
    // Three-segment level bars, 0..127; 128 and more are ignored.
    void SetLeftLedLevel(int value);
    void SetRightLedLevel(int value);
    void ExpanderPresent();

signals:
    void interfaceEnabled(bool on);
    void FxModechange();
    void CommunicationWrite(QByteArray check, QByteArray frame);
    // Asks unit A's or unit B's send dialog to open (relayed between the twins).
    void Open_ExpandA();
    void Open_ExpandB();

public slots:
    void UpdateVumeter();

protected:
    SlaveMainViewBase(int unit, QWidget *parent);

private:
    int m_unit;
};
