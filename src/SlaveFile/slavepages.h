#pragma once
// How an expander unit's page container drives its four detail pages (input,
// digital, effects, output): one small interface over the operations the
// container needs, adapted once per page kind to the names that kind offers,
// and the set of page factories a container is built with. The unit's own
// container class picks its unit's page classes; tests may give other pages.

#include "eqtypes.h"

#include <QWidget>

#include <functional>
#include <memory>

class Chartview;

class SlaveDetailPage {
public:
    virtual ~SlaveDetailPage() = default;
    virtual QWidget *widget() const = 0;
    // Shows `item` (LoadChannel, ShowDigital, LoadItem or ShowOutput).
    virtual void show(int item) = 0;
    virtual void focusBand(int band) = 0;
    virtual void onCurveChanged(GEQ_Param param) = 0;
    // After a chart resize (ResizeCurve or RefreshCutLabels).
    virtual void resizeCurve() = 0;
    // Redraws the shown item's curve from the store (RefreshCurve or ReloadEqCurve).
    virtual void refreshCurve() = 0;
    virtual void expanderPresent() {}
    virtual void expanderAbsent() {}
};

namespace SlavePageHooks {

template <class Page>
class Input final : public SlaveDetailPage {
public:
    explicit Input(Page *page) : m_page(page) {}
    QWidget *widget() const override { return m_page; }
    void show(int item) override { m_page->LoadChannel(item); }
    void focusBand(int band) override { m_page->FocusBand(band); }
    void onCurveChanged(GEQ_Param param) override { m_page->OnCurveChanged(param); }
    void resizeCurve() override { m_page->ResizeCurve(); }
    void refreshCurve() override { m_page->RefreshCurve(); }
    void expanderPresent() override { m_page->ExpanderPresent(); }
    void expanderAbsent() override { m_page->ExpanderAbsent(); }

private:
    Page *m_page;
};

template <class Page>
class Digital final : public SlaveDetailPage {
public:
    explicit Digital(Page *page) : m_page(page) {}
    QWidget *widget() const override { return m_page; }
    void show(int item) override { m_page->ShowDigital(item); }
    void focusBand(int band) override { m_page->FocusBand(band); }
    void onCurveChanged(GEQ_Param param) override { m_page->OnCurveChanged(param); }
    void resizeCurve() override { m_page->RefreshCutLabels(); }
    void refreshCurve() override { m_page->ReloadEqCurve(); }

private:
    Page *m_page;
};

template <class Page>
class Effects final : public SlaveDetailPage {
public:
    explicit Effects(Page *page) : m_page(page) {}
    QWidget *widget() const override { return m_page; }
    void show(int item) override { m_page->LoadItem(item); }
    void focusBand(int band) override { m_page->FocusBand(band); }
    void onCurveChanged(GEQ_Param param) override { m_page->OnCurveChanged(param); }
    void resizeCurve() override { m_page->ResizeCurve(); }
    void refreshCurve() override { m_page->RefreshCurve(); }

private:
    Page *m_page;
};

template <class Page>
class Output final : public SlaveDetailPage {
public:
    explicit Output(Page *page) : m_page(page) {}
    QWidget *widget() const override { return m_page; }
    void show(int item) override { m_page->ShowOutput(item); }
    void focusBand(int band) override { m_page->FocusBand(band); }
    void onCurveChanged(GEQ_Param param) override { m_page->OnCurveChanged(param); }
    void resizeCurve() override { m_page->RefreshCutLabels(); }
    void refreshCurve() override { m_page->ReloadEqCurve(); }

private:
    Page *m_page;
};

}  // namespace SlavePageHooks

// The four page factories of a container: each makes its page on the unit's
// chart, as a child of the page area.
struct SlavePageSet {
    using Factory = std::function<std::unique_ptr<SlaveDetailPage>(Chartview *chart, QWidget *parent)>;
    Factory input, digital, effects, output;

    template <class InputPage, class DigitalPage, class EffectsPage, class OutputPage>
    static SlavePageSet of()
    {
        SlavePageSet set;
        set.input = [](Chartview *c, QWidget *p) -> std::unique_ptr<SlaveDetailPage> {
            return std::make_unique<SlavePageHooks::Input<InputPage>>(new InputPage(c, p));
        };
        set.digital = [](Chartview *c, QWidget *p) -> std::unique_ptr<SlaveDetailPage> {
            return std::make_unique<SlavePageHooks::Digital<DigitalPage>>(new DigitalPage(c, p));
        };
        set.effects = [](Chartview *c, QWidget *p) -> std::unique_ptr<SlaveDetailPage> {
            return std::make_unique<SlavePageHooks::Effects<EffectsPage>>(new EffectsPage(c, p));
        };
        set.output = [](Chartview *c, QWidget *p) -> std::unique_ptr<SlaveDetailPage> {
            return std::make_unique<SlavePageHooks::Output<OutputPage>>(new OutputPage(c, p));
        };
        return set;
    }
};
