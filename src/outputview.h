#pragma once
// Output bus pages hosted by the console page: OutputView for the AUX buses
// and MainOutputView (mainoutputview.h) for MAIN. BusPage carries what the
// container drives on both; the bus kind is its parameter. The pages show the
// bus they were given and keep their expander button; their band editing is
// not part of this build.

#include "eqtypes.h"

#include <QByteArray>
#include <QWidget>

class Chartview;
class QToolButton;
class Ui_MainOutputView;
class Ui_OutputView;

class BusPage : public QWidget {
    Q_OBJECT
public:
    ~BusPage() override;

    void LoadChannel(int item);
    void FocusBand(int band);
    void OnCurveChanged(GEQ_Param param);
    void ResizeCurve();
    void RefreshCurve();
    void ExpanderAbsent();
    void ExpanderPresent() {}

    int shownItem() const { return m_shownItem; }
    int bandCount() const { return m_bands; }
    // Whether `item` is a bus of this page's kind.
    virtual bool acceptsItem(int item) const = 0;

signals:
    void CommunicationWrite(QByteArray check, QByteArray frame);

public slots:
    void setSynchronized(int type, int item, int a = 0, int b = 0, int c = 0, int d = 0, int e = 0);

protected:
    BusPage(Chartview *chart, int bands, const char *name, QWidget *parent);
    // The form's expander button, once the page has built its form.
    void setExpandButton(QToolButton *button) { m_expand = button; }

private:
    Chartview *m_chart;
    QToolButton *m_expand = nullptr;
    int m_bands;
    int m_shownItem = -1;
};

class OutputView : public BusPage {
    Q_OBJECT
public:
    explicit OutputView(Chartview *chart, QWidget *parent = nullptr);
    ~OutputView() override;
    bool acceptsItem(int item) const override;
    Ui_OutputView *form() const { return ui; }

signals:
    void interfaceEnabled(bool on);

private:
    Ui_OutputView *ui;
};
