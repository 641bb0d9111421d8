#pragma once
// The effects page of one effect return, hosted by the console page. It
// shows the return it was given; its effect blocks, sends and return EQ are
// not part of this build. It has the two expander send buttons the container
// hides.

#include "eqtypes.h"

#include <QByteArray>
#include <QWidget>

class Chartview;
class QToolButton;

class EFF_View : public QWidget {
    Q_OBJECT
public:
    explicit EFF_View(Chartview *chart, QWidget *parent = nullptr);
    ~EFF_View() override;

    void LoadChannel(int item);
    void FocusBand(int) {}
    void OnCurveChanged(GEQ_Param) {}
    void ResizeCurve() {}
    void RefreshCurve() {}
    void ExpanderAbsent() {}
    void ExpanderPresent() {}

    int shownItem() const { return m_shownItem; }
    int paramInitCount() const { return m_paramInits; }

signals:
    void CommunicationWrite(QByteArray check, QByteArray frame);

public slots:
    void onParamInit();
    void setSynchronized(int type, int item, int a = 0, int b = 0, int c = 0, int d = 0, int e = 0);

private:
    Chartview *m_chart;
    QToolButton *toolButton_ExpandA;
    QToolButton *toolButton_ExpandB;
    int m_shownItem = -1;
    int m_paramInits = 0;
};
