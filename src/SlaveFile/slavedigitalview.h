#pragma once
// The expander unit's digital input page (unit item 16): five-band EQ on the
// unit's chart, filters, limiter and the sends to the unit's outputs OUT1-8.
// The shared input-page machinery does the work from this page's profile over
// the unit's channel table; SlaveADigitalView and SlaveBDigitalView fix the
// unit. A report of its item shows at once while the page is in view, as on
// the unit's other pages; out of view the page re-reads the store when shown.

#include "inputpagebase.h"

class Ui_SlaveDigitalView;

class SlaveDigitalViewBase : public InputPageBase {
    Q_OBJECT
    Q_PROPERTY(int unit READ unit CONSTANT)
public:
    ~SlaveDigitalViewBase() override;

    Ui_SlaveDigitalView *form() const { return ui; }
    int unit() const { return profile().unit; }

    // Operations of the unit's page container.
    // Loads the digital item; any other item reloads what the page shows.
    void ShowDigital(int item) { LoadChannel(item); }
    void RefreshCutLabels() { ResizeCurve(); }
    void ReloadEqCurve() { RefreshCurve(); }

    static const Profile &pageProfile(int unit);

protected:
    SlaveDigitalViewBase(int unit, Chartview *chart, QWidget *parent);
    void loadExtras() override;

private slots:
    // The player-source button is hidden and does nothing.
    void on_MP3_USB_clicked() {}

private:
    Ui_SlaveDigitalView *ui;
};
