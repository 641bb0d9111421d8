/*
 * Builds unit B's page container: the shared base with unit number 2 and, by default, unit B's
 * input, digital, effects and output pages.
 */
#include "slaveB_mainview.h"

#include "slaveB_InputView.h"
#include "slaveB_digitalview.h"
#include "slaveB_eff_view.h"
#include "slaveB_outputview.h"

SlavePageSet SlaveBmainview::unitPages()
{
    return SlavePageSet::of<SlaveBInputView, SlaveBDigitalView, SlaveBEFF_View, SlaveBOutputView>();
}

SlaveBmainview::SlaveBmainview(QWidget *parent) : SlaveBmainview(unitPages(), parent) {}

SlaveBmainview::SlaveBmainview(const SlavePageSet &pages, QWidget *parent) : SlaveMainViewBase(2, pages, parent)
{
    setObjectName(QStringLiteral("SlaveBmainview"));
}
