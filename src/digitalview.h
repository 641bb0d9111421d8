#pragma once
// Detail page of the digital input: pan, phase, L/R routing, filters and the
// five-band EQ on the shared chart, compressor and AUX sends. The shared
// input-page machinery does the work from this page's profile: its own
// switch ids, three sections, and every echo relayed to the send dialogs
// before the page decides whether it applies.

#include "inputpagebase.h"

class Ui_DigitalView;

class DigitalView : public InputPageBase {
    Q_OBJECT
public:
    explicit DigitalView(Chartview *chart, QWidget *parent = nullptr);
    ~DigitalView() override;

    Ui_DigitalView *form() const { return ui; }

    static const Profile &pageProfile();

protected:
    void afterStore(Edit edit, int value) override;

private:
    Ui_DigitalView *ui;
};
