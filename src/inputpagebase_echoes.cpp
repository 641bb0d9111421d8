// Input page echoes: the console changed a value, the shell has stored it;
// the page makes the affected widgets agree with the store again. Every
// value is read from the page's own shown item; nothing is ever sent here.
#include "inputpagebase.h"

#include "alldata.h"
#include "chartview.h"
#include "debuglog.h"
#include "dslider.h"

#include <QAbstractButton>

namespace {
constexpr int UnitOutSwitches = 8;  // a unit input's sends to the unit's OUT1-8

// The switch row of a page that shows `word`, or nullptr.
const InputPageBase::SwitchSpec *specOfWord(const InputPageBase::Profile &profile, int word)
{
    for (const InputPageBase::SwitchSpec &s : profile.switches)
        if (s.place == InputPageBase::SendValue::None && s.word == word)
            return &s;
    return nullptr;
}
}  // namespace

// The gate answers two separate questions: whether the echo is passed on through the synchronized
// signal, and whether this page reacts to it now. Relaying happens first, so an echo the page may
// not react to can still be relayed; if the profile sets relaysEveryEcho, every echo is relayed.
// The four trailing ints are ignored.
void InputPageBase::setSynchronized(int type, int item, int sub, int, int, int, int)
{
    const PageParts::ReportGate::Reach reach = m_reports.reach(this, loadedItem(), acceptsItem(item));
    if (m_profile.relaysEveryEcho || reach.relay)
        emit synchronized(type, item, sub);
    if (!reach.now)
        return;

    // The first row whose type matches and whose sub is -1 (any) or equal wins. With rows
    // {EqBand,-1} then {EqBand,2}, an echo with sub 2 takes the first row.
    const EchoRow *row = nullptr;
    for (const EchoRow &r : m_profile.echoes) {
        if (r.type == type && (r.sub < 0 || r.sub == sub)) {
            row = &r;
            break;
        }
    }

    // m_ready stays false while the widgets are set from the store, so those widget moves send
    // nothing. It is set back to true even when no row matched or the guard rejected the echo.
    m_ready = false;
    if (row) {
        bool applies = true;
        // Exact reacts only to the shown item. Partner also reacts to an item whose LinkPartner
        // word names the shown item, so an edit on the linked partner redraws this page. Any other
        // guard always applies.
        if (row->guard == EchoGuard::Exact) {
            applies = item == m_shownItem;
        } else if (row->guard == EchoGuard::Partner) {
            const ChannelRecord *echoed = Store::channel(item);
            applies = item == m_shownItem
                      || (echoed && echoed->get(ChannelWord::LinkPartner) == m_shownItem);
        }
        if (applies)
            applyEcho(row->action, item, sub);
    }
    m_ready = true;
}

// Redraws the curve only when the gate lets the page react now and the reset is for the shown
// item. Nothing is relayed from here.
void InputPageBase::EqReset(int item)
{
    if (m_reports.reach(this, loadedItem(), acceptsItem(item)).now && item == m_shownItem)
        RefreshCurve();
}

// The item argument is unused: every case reads the shown record and redraws only the widgets of
// that one value.
void InputPageBase::applyEcho(int action, int, int sub)
{
    // Redraws the plain switch that shows word w, using its id. A word that no plain switch row
    // shows redraws nothing.
    auto refreshWord = [this](int w) {
        if (const SwitchSpec *s = specOfWord(m_profile, w))
            RefreshItem(s->id);
    };

    switch (action) {
    case EchoLowCutFreq:
        showLowCutFreq(true);
        break;
    case EchoHighCutFreq:
        showHighCutFreq(true);
        break;
    case EchoLowCutType:
        showCutTypes(true, false);
        break;
    case EchoHighCutType:
        showCutTypes(false, true);
        break;
    case EchoEqOn:
        showEqSwitch();
        break;
    case EchoEqBand: {
        // The band comes from the console: only the five bands of the page.
        if (sub < 0 || sub > 4)
            break;
        // The band is selected first so that setSelectedBandValues writes to the band the console
        // changed. Gain is stored as an index and converted to dB; Q is stored in tenths (7 shows
        // 0.7).
        if (Chartview::selectedBand() != sub)
            chart->setSelectedBand(sub);
        const RecordWords &W = m_profile.words;
        const float db = AllData::gainIndexToDb(word(W.eqGain + sub));
        const float hz = float(word(W.eqFreq + sub));
        const float q = float(word(W.eqQ + sub)) / 10.0f;
        showBandGain(sub, db);
        showBandFreq(sub, hz);
        showBandQ(sub, q);
        chart->setSelectedBandValues(db, hz, q);
        break;
    }
    case EchoCompOn:
        if (c.compSwitch)
            AllData::setSwitchStyle(word(ChannelWord::CompOn), c.compSwitch);
        break;
    case EchoCompParams:
        showCompressor();
        break;
    case EchoGateOn:
        if (c.gateSwitch)
            AllData::setSwitchStyle(word(ChannelWord::GateOn), c.gateSwitch);
        break;
    case EchoGateParams:
        showGate();
        break;
    case EchoDelay:
        showEditValue(EditDelay);
        break;
    case EchoBandShape:
        VLOG(QStringLiteral("高低架测试：") + QString::number(sub));
        // Sub 0 redraws the band 1 shape switch and sub 1 the band 5 switch; any other sub is
        // ignored.
        if (sub == 0 || sub == 1)
            refreshWord(sub == 0 ? m_profile.words.band1Shape : m_profile.words.band5Shape);
        break;
    case EchoPan:
        showEditValue(EditPan);
        break;
    case EchoPanFromSub:
        // The slider clamps an out-of-range value; the read-out shows the store.
        showEditValue(EditPan);
        if (c.editSlider[EditPan])
            c.editSlider[EditPan]->setValue(sub);
        break;
    case EchoFxSends:
        showFxSends();
        break;
    case EchoRoute:
        // Sub 0 redraws the left route switch and sub 1 the right; other subs are ignored.
        if (sub == 0 || sub == 1)
            refreshWord(sub == 0 ? ChannelWord::ToLeft : ChannelWord::ToRight);
        break;
    case EchoAuxLevels:
        showAuxLevels();
        break;
    case EchoAuxPrePost:
        // Bounded by auxRowCount, so a page with fewer aux rows ignores echoes for rows it does
        // not show.
        if (sub >= 0 && sub < auxRowCount())
            refreshWord(m_profile.words.auxPrePost + sub);
        break;
    case EchoPhantom:
        refreshWord(ChannelWord::Phantom);
        break;
    case EchoFreqShift:
        showEditValue(EditFreqShift);
        break;
    case EchoPhase:
        refreshWord(ChannelWord::Phase);
        break;
    case EchoGain:
        showEditValue(EditGain);
        break;
    case EchoPad:
        refreshWord(ChannelWord::Pad);
        break;
    case EchoCurve:
        RefreshCurve();
        break;
    case EchoLink:
        refreshWord(ChannelWord::LinkPartner);
        break;
    case EchoOutSwitch:
        // Only subs 0 to 7 map to ChannelWord::OutSwitch+0 to +7; sub 8 or a negative sub redraws
        // nothing.
        if (sub >= 0 && sub < UnitOutSwitches)
            refreshWord(ChannelWord::OutSwitch + sub);
        break;
    default:
        break;
    }
}
