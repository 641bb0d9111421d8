#pragma once
// How the console page drives its six detail pages: one small interface over
// the operations the container needs, implemented once for any page class
// that has them.

#include "eqtypes.h"

#include <QWidget>

class DetailPageHooks {
public:
    virtual ~DetailPageHooks() = default;
    virtual QWidget *widget() const = 0;
    virtual void loadChannel(int item) = 0;
    virtual void focusBand(int band) = 0;
    virtual void onCurveChanged(GEQ_Param param) = 0;
    virtual void resizeCurve() = 0;
    virtual void refreshCurve() = 0;
    virtual void expanderAbsent() = 0;
    virtual void expanderPresent() = 0;
};

template <class Page>
class PageHooks final : public DetailPageHooks {
public:
    explicit PageHooks(Page *page) : m_page(page) {}
    QWidget *widget() const override { return m_page; }
    void loadChannel(int item) override { m_page->LoadChannel(item); }
    void focusBand(int band) override { m_page->FocusBand(band); }
    void onCurveChanged(GEQ_Param param) override { m_page->OnCurveChanged(param); }
    void resizeCurve() override { m_page->ResizeCurve(); }
    void refreshCurve() override { m_page->RefreshCurve(); }
    void expanderAbsent() override { m_page->ExpanderAbsent(); }
    void expanderPresent() override { m_page->ExpanderPresent(); }
    Page *page() const { return m_page; }

private:
    Page *m_page;
};
