// Console echoes on the bus pages: the store already holds the reported
// value; the page passes the echo on to its send dialog and redraws the
// widgets of that one parameter, with the ready flag clear so nothing it
// moves is sent back.
#include "buspage.h"

#include "alldata.h"
#include "buildcodes.h"
#include "chartview.h"

#include <QAbstractSlider>
#include <QLabel>

void BusPage::setSynchronized(int type, int item, int sub, int, int, int, int)
{
    // Only echoes of this page's kind of bus, and never before a bus is loaded.
    const PageParts::ReportGate::Reach reach = m_reports.reach(this, loadedItem(), acceptsItem(item));
    if (reach.relay)
        emit synchronized(type, item, sub);
    if (!reach.now)
        return;
    m_ready = false;
    for (const EchoRow &row : m_profile.echoes) {
        if (row.type != type)
            continue;
        if (row.action == EchoAction::EqBand)
            bandEchoSeen(item);
        if (item - firstItem() == m_busIndex)
            applyEcho(row.action, sub);
        break;
    }
    m_ready = true;
}

void BusPage::applyEcho(EchoAction action, int sub)
{
    switch (action) {
    case EchoAction::LowCutFreq:
        showCutFreq(0, true);
        break;
    case EchoAction::HighCutFreq:
        showCutFreq(1, true);
        break;
    case EchoAction::LowCutType:
        showCutType(0);
        break;
    case EchoAction::HighCutType:
        showCutType(1);
        break;
    case EchoAction::EqOn:
        RefreshButton(100);
        break;
    case EchoAction::EqBand: {
        // The band number comes from the console: one beyond the page's
        // bands has no widgets and no chart band to draw.
        const int band = sub;
        if (!validBand(band))
            break;
        if (Chartview::selectedBand() != band)
            chart->setSelectedBand(band);
        const float db = AllData::gainIndexToDb(word(OutputWord::EqGain + band));
        const float hz = float(word(OutputWord::EqFreq + band));
        const float q = float(word(OutputWord::EqQ + band)) / 10.0f;
        ShowBandGain(band, db);
        ShowBandFreq(band, hz);
        ShowBandQ(band, q);
        chart->setSelectedBandValues(db, hz, q);
        break;
    }
    case EchoAction::DynamicsOn:
        RefreshButton(101);
        break;
    case EchoAction::Dynamics:
        showDynamics();
        break;
    case EchoAction::DelayBoth:
        if (c.editSlider[EditDelayRight])
            c.editSlider[EditDelayRight]->setValue(word(OutputWord::DelayRight));
        if (c.editSlider[EditDelayLeft])
            c.editSlider[EditDelayLeft]->setValue(word(OutputWord::DelayLeft));
        for (Edit e : {EditDelayRight, EditDelayLeft}) {
            const QString text = editText(e, word(e == EditDelayLeft ? OutputWord::DelayLeft : OutputWord::DelayRight));
            if (c.editLabel[e] && !text.isNull())
                c.editLabel[e]->setText(text);
        }
        break;
    case EchoAction::DelayBySub:
        if (sub == 0)
            showEditValue(EditDelayLeft);
        else if (sub == 1)
            showEditValue(EditDelayRight);
        break;
    case EchoAction::Pan:
        // The slider takes the reported value, the read-out the stored one.
        if (c.editSlider[EditPan])
            c.editSlider[EditPan]->setValue(sub);
        if (c.editLabel[EditPan])
            c.editLabel[EditPan]->setText(AllData::panText(word(OutputWord::Pan)));
        break;
    case EchoAction::Route:
        if (sub == 0 || sub == 1)
            RefreshButton(sub);
        break;
    case EchoAction::FreqShift:
        showEditValue(EditFreqShift);
        break;
    case EchoAction::Phase:
        RefreshButton(102);
        break;
    case EchoAction::Curve:
        if (sub == MsgByte::BulkFxMode)
            RefreshCurve();
        break;
    case EchoAction::Pfl:
        showPfl();
        break;
    }
}
