#pragma once
// How the console page drives its six detail pages: one small interface over
// the operations the container needs, implemented once for any page class
// that has them.

#include "containerpage.h"

#include <QWidget>

class DetailPageHooks : public ContainerPage {
public:
    virtual void loadChannel(int item) = 0;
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
    void eqReset(int item) override { m_page->EqReset(item); }
    void expanderAbsent() override { m_page->ExpanderAbsent(); }
    void expanderPresent() override { m_page->ExpanderPresent(); }
    Page *page() const { return m_page; }

private:
    Page *m_page;
};
