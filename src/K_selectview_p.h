#pragma once
// Private helpers shared by the overview page's source files.

#include "K_selectview.h"

#include "alldata.h"
#include "buildcodes.h"
#include "dslider.h"
#include "selectsheets.h"
#include "vumeter2.h"

// A C++ form, not uic output: included through a macro so that AUTOUIC does
// not go looking for a designer file.
#define SELECTVIEW_FORM_HEADER "ui_selectview.h"
#include SELECTVIEW_FORM_HEADER

#include <QLabel>
#include <QToolButton>

namespace SelectView {

constexpr int NotLinked = 100;
constexpr int MainBus = Ui_K_SelectView::MainBus;
// Ids of the stereo and digital pair and of the MAIN pan: digital 0, ST1 1, ST2 2, MAIN 3.
constexpr int PairCount = 3;
constexpr int MainPanId = 3;

// Setting a sheet re-polishes the widget even when the text is the same;
// a refresh sets hundreds of unchanged looks, so only changes are applied.
inline void setSheet(QWidget *w, const QString &sheet)
{
    if (w && w->styleSheet() != sheet)
        w->setStyleSheet(sheet);
}
inline void setSheet(QWidget *w, const char *sheet) { setSheet(w, QLatin1String(sheet)); }

inline int monoCount() { return Store::monoCount(); }
inline int auxCount() { return Store::auxCount(); }
inline int fxCount() { return Store::fxCount(); }
inline bool isModelMono(int item) { return Store::isMonoItem(item); }
// Digital, ST1 and ST2 by pair id 0..2, and back.
inline int pairItem(int id) { return id == 0 ? digitalItem : id == 1 ? stereo1Item : id == 2 ? stereo2Item : -1; }
inline int pairId(int item) { return item == digitalItem ? 0 : item == stereo1Item ? 1 : item == stereo2Item ? 2 : -1; }
// Bus 0..11 of an AUX item, 12 for MAIN, -1 otherwise; and back.
inline int busOf(int item)
{
    if (Store::isAuxItem(item))
        return item - Store::firstAuxItem();
    return item == mainItem ? MainBus : -1;
}
inline int busItem(int bus)
{
    if (bus == MainBus)
        return mainItem;
    return bus >= 0 && bus < auxCount() ? Store::firstAuxItem() + bus : -1;
}

}  // namespace SelectView
