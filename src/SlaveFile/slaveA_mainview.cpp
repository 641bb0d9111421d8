/*
 * Builds unit A's page container. unitPages lists unit A's input, digital, effects and output page
 * types, and both constructors hand a page set to the base as unit 1.
 */
#include "slaveA_mainview.h"

#include "slaveA_InputView.h"
#include "slaveA_digitalview.h"
#include "slaveA_eff_view.h"
#include "slaveA_outputview.h"

SlavePageSet SlaveAmainview::unitPages()
{
    return SlavePageSet::of<SlaveAInputView, SlaveADigitalView, SlaveAEFF_View, SlaveAOutputView>();
}

SlaveAmainview::SlaveAmainview(QWidget *parent) : SlaveAmainview(unitPages(), parent) {}

SlaveAmainview::SlaveAmainview(const SlavePageSet &pages, QWidget *parent) : SlaveMainViewBase(1, pages, parent)
{
    setObjectName(QStringLiteral("SlaveAmainview"));
}
