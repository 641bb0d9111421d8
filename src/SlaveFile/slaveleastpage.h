#pragma once
// Common body of the expander unit's detail pages that are still to come
// (input, digital, effects, output): each shows its item's title and draws the
// item's stored EQ curve on the unit's chart, and offers the operations the
// page container drives. Nothing is edited or sent yet.

#include "eqtypes.h"

#include <QByteArray>
#include <QWidget>

class Chartview;
class QLabel;

class SlaveLeastPage : public QWidget {
    Q_OBJECT
public:
    enum Kind { Input, Digital, Effects, Output };

    int unit() const { return m_unit; }
    // The item shown, -1 before the first accepted load.
    int shownItem() const { return m_item; }
    QString title() const;

    void FocusBand(int band);
    void OnCurveChanged(GEQ_Param param);
    // Redraws the shown item's curve from the store.
    void drawCurve();

signals:
    void CommunicationWrite(QByteArray check, QByteArray frame);
    void interfaceEnabled(bool on);

protected:
    SlaveLeastPage(Kind kind, int unit, Chartview *chart, QWidget *parent);
    // Shows `item` if it is an item of this page's kind; else nothing changes.
    bool showItem(int item);
    void changeEvent(QEvent *event) override;

private:
    bool accepts(int item) const;
    void retitle();

    Kind m_kind;
    int m_unit;
    Chartview *m_chart;
    QLabel *m_title;
    int m_item = -1;
};
