#pragma once
// How an expander unit's page container drives its four detail pages (input,
// digital, effects, output): one small interface over the operations the
// container needs, adapted once per page kind to the names that kind offers,
// and the set of page factories a container is built with. The unit's own
// container class picks its unit's page classes; tests may give other pages.

#include "containerpage.h"

#include <QWidget>

#include <functional>
#include <memory>

class Chartview;

// The chart operations: ResizeCurve or RefreshCutLabels after a resize;
// every page kind takes an EQ reset through the page machinery it is built on.
class SlaveDetailPage : public ContainerPage {
public:
    // Shows `item` (LoadChannel, ShowDigital, LoadItem or ShowOutput).
    virtual void show(int item) = 0;
};

namespace SlavePageHooks {

// What every page kind offers under the same names.
template <class Page>
class Hook : public SlaveDetailPage {
public:
    explicit Hook(Page *page) : m_page(page) {}
    QWidget *widget() const override { return m_page; }
    void focusBand(int band) override { m_page->FocusBand(band); }
    void onCurveChanged(GEQ_Param param) override { m_page->OnCurveChanged(param); }
    void eqReset(int item) override { m_page->EqReset(item); }

protected:
    Page *m_page;
};

// The input and effects pages (the input-page machinery) resize the chart
// themselves.
template <class Page>
class Input final : public Hook<Page> {
public:
    using Hook<Page>::Hook;
    void show(int item) override { this->m_page->LoadChannel(item); }
    void resizeCurve() override { this->m_page->ResizeCurve(); }
    void expanderPresent() override { this->m_page->ExpanderPresent(); }
    void expanderAbsent() override { this->m_page->ExpanderAbsent(); }
};

template <class Page>
class Effects final : public Hook<Page> {
public:
    using Hook<Page>::Hook;
    void show(int item) override { this->m_page->LoadItem(item); }
    void resizeCurve() override { this->m_page->ResizeCurve(); }
};

// The digital and output pages redraw the cut labels after a resize.
template <class Page>
class CutLabelsHook : public Hook<Page> {
public:
    using Hook<Page>::Hook;
    void resizeCurve() override { this->m_page->RefreshCutLabels(); }
};

template <class Page>
class Digital final : public CutLabelsHook<Page> {
public:
    using CutLabelsHook<Page>::CutLabelsHook;
    void show(int item) override { this->m_page->ShowDigital(item); }
};

template <class Page>
class Output final : public CutLabelsHook<Page> {
public:
    using CutLabelsHook<Page>::CutLabelsHook;
    void show(int item) override { this->m_page->ShowOutput(item); }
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
        set.input = factory<SlavePageHooks::Input, InputPage>();
        set.digital = factory<SlavePageHooks::Digital, DigitalPage>();
        set.effects = factory<SlavePageHooks::Effects, EffectsPage>();
        set.output = factory<SlavePageHooks::Output, OutputPage>();
        return set;
    }

    // Makes the page and its hook.
    template <template <class> class HookKind, class Page>
    static Factory factory()
    {
        return [](Chartview *c, QWidget *p) -> std::unique_ptr<SlaveDetailPage> {
            return std::make_unique<HookKind<Page>>(new Page(c, p));
        };
    }
};
