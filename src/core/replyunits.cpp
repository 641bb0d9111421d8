// Messages of the expander units: E2 u <wrapped message> (an echo of one unit
// item, the unit's fader block or its dump) and the console-carried dump F2 E2 u.
// Every such message ends the unit-data request: the reply time-out stops, the
// transfer-complete notice goes out and the window is released, also when the
// wrapped message is malformed. What a unit reports is announced with
// unitSynchronized for that unit's pages only, never with the console's
// Synchronized_sign: a unit's item numbers are console item numbers too.

#include "replydispatcher.h"
#include "replytargets.h"

#include "alldata.h"
#include "debuglog.h"
#include "store.h"

using namespace ReplyTargets;

namespace {
namespace CW = ChannelWord;
namespace FW = FxWord;
namespace OW = OutputWord;
namespace FBW = FeedbackWord;

constexpr int ChannelBands = 5;
constexpr int FxSends = 4;
constexpr int AuxSends = 12;
constexpr int OutSwitches = 8;
constexpr int AuxRows = 12;
constexpr int EffSendRows = 4;

void refuse(const QByteArray &q, const char *why)
{
    VLOG(QStringLiteral("unit message ignored (%1): ").arg(QLatin1String(why)) + hex(q));
}
void shortMessage(const QByteArray &q)
{
    VLOG(QStringLiteral("unit message too short: ") + hex(q));
}
// A dump too short for the model's layout is not applied; the unit then still
// counts as not loaded, so entering it asks for its data again. (K20 has no unit
// layout: its dump is accepted unread, as before.)
bool dumpApplied(const QByteArray &dump)
{
    const int need = AllData::expanderDumpSize();
    if (need > 0 && dump.size() < need) {
        VLOG(QStringLiteral("unit dump of %1 bytes not applied").arg(dump.size()));
        return false;
    }
    return true;
}
bool isUnitInput16(int item) { return item >= unitInputItem && item < unitDigitalItem; }
}  // namespace

void ReplyDispatcher::unitMessage(const QByteArray &p)
{
    if (!connectedFlag)
        return;  // the reply time-out keeps running
    emit stopDetectionTimer();
    sendTransferComplete();
    const int unit = u8(p, 1);
    if (unit == 1 || unit == 2) {
        const QByteArray q = p.mid(2);
        if (!q.isEmpty() && static_cast<uint8_t>(q.at(0)) == 0xF2) {
            if (q.size() >= 2 && u8(q, 1) == 0x00) {
                const QByteArray dump = q.mid(2);
                AllData::decodeExpanderDump(dump, static_cast<qint8>(unit));
                if (dumpApplied(dump))
                    unitDumpLoaded(unit);
            } else if (q.size() >= 2 && u8(q, 1) == 0x01) {
                unitFaderBlock(unit, q);
            }
        } else if (!q.isEmpty()) {
            unitEcho(unit, q);
        }
    }
    // Released in every case, even when the wrapped message was malformed, so a
    // damaged reply cannot leave the window disabled under the busy overlay.
    emit hideLabel();
    emit interfaceEnabled(true);
}

void ReplyDispatcher::unitDumpLoaded(int unit)
{
    const ShownPage mainPage = unit == 1 ? ShownPage::UnitAMain : ShownPage::UnitBMain;
    const ShownPage overview = unit == 1 ? ShownPage::UnitASelect : ShownPage::UnitBSelect;
    if (shownPage == mainPage)
        emit enterInterface(selectedItem);
    else if (shownPage == overview)
        emit unitSelectViewRefreshAll(unit);
    setUnitNotLoaded(unit, false);
}

// F2 E2 u dump, carried by the console itself.
void ReplyDispatcher::consoleUnitDump(const QByteArray &p)
{
    emit stopDetectionTimer();
    sendTransferComplete();
    if (p.size() >= 3) {
        const int unit = u8(p, 2);
        const QByteArray dump = p.mid(3);
        AllData::decodeExpanderDump(dump, static_cast<qint8>(unit));
        if ((unit == 1 || unit == 2) && dumpApplied(dump))
            unitDumpLoaded(unit);
    }
    emit hideLabel();
    emit interfaceEnabled(true);
}

// F2 01: unit A's block has one unused byte before the faders, unit B's none.
void ReplyDispatcher::unitFaderBlock(int unit, const QByteArray &q)
{
    const int first = unit == 1 ? 3 : 2;
    if (q.size() < first + unitLastOutputItem + 1) {
        shortMessage(q);
        return;
    }
    for (int i = 0; i <= unitLastOutputItem; ++i) {
        const int v = u8(q, first + i);
        if (ChannelRecord *c = Store::unitChannel(unit, i))
            (*c)[CW::Fader] = v;
        else if (FxReturnRecord *f = Store::unitFxReturn(unit, i))
            (*f)[FW::Fader] = v;
        else if (OutputRecord *o = Store::unitOutput(unit, i))
            (*o)[OW::Fader] = v;
    }
    unitSync(unit, 1, unitLastOutputItem);
}

void ReplyDispatcher::unitEcho(int unit, const QByteArray &q)
{
    const int code = u8(q, 0);
    if (code == 9 && unit == 1)
        VLOG(QStringLiteral("收从机A的EQ1：") + hex(q));
    if (code == 20 && unit == 2)
        VLOG(QStringLiteral("收从机派送辅助：") + hex(q));

    if (const FieldRow *row = unitFieldRow(code)) {
        if (q.size() < (row->wide ? 4 : 3))
            return shortMessage(q);
        const int item = u8(q, 1);
        const int v = row->wide ? u16(q, 2) : u8(q, 2);
        applyFieldRow(*row, unit, item, v);
        unitSync(unit, code, item, v);
        return;
    }
    UnitTables &t = *Store::unit(unit);
    UnitByteBlock &blk = t.block;
    switch (code) {
    case 9: {  // item, band, gain, Q, Hz high, Hz low
        if (q.size() < 7)
            return shortMessage(q);
        const int item = u8(q, 1), band = u8(q, 2), gain = u8(q, 3), qv = u8(q, 4), hz = u16(q, 5);
        int32_t *w = nullptr;
        int gw = 0, qw = 0, fw = 0, bands = 0;
        if (ChannelRecord *c = Store::unitChannel(unit, item)) {
            w = c->w, gw = CW::EqGain, qw = CW::EqQ, fw = CW::EqFreq, bands = ChannelBands;
        } else if (FxReturnRecord *f = Store::unitFxReturn(unit, item)) {
            w = f->w, gw = FW::EqGain, qw = FW::EqQ, fw = FW::EqFreq, bands = ChannelBands;
        } else if (OutputRecord *o = Store::unitOutput(unit, item)) {
            w = o->w, gw = OW::EqGain, qw = OW::EqQ, fw = OW::EqFreq, bands = OW::MaxBands;
        }
        if (w) {
            if (band >= bands)
                return refuse(q, "band");
            w[gw + band] = gain;
            w[qw + band] = qv;
            w[fw + band] = hz;
        }
        unitSync(unit, 9, item, band, gain, qv, u8(q, 5), u8(q, 6));
        return;
    }
    case 11:
    case 13: {
        const int count = code == 11 ? 6 : 4;
        if (q.size() < 2 + count)
            return shortMessage(q);
        const int item = u8(q, 1);
        if (ChannelRecord *c = Store::unitChannel(unit, item)) {
            for (int i = 0; i < count; ++i)
                (*c)[code == 11 ? compWords[i] : gateWords[i]] = u8(q, 2 + i);
        } else if (code == 11) {
            if (OutputRecord *o = Store::unitOutput(unit, item))
                for (int i = 0; i < count; ++i)
                    (*o)[limWords[i]] = u8(q, 2 + i);
        }
        unitSync(unit, code, item, u8(q, 2), u8(q, 3), u8(q, 4), u8(q, 5));
        return;
    }
    case 21:
        return;  // AUX pre/post: the units have none
    case 50: {
        if (q.size() < 3)
            return shortMessage(q);
        const int item = u8(q, 1), v = u8(q, 2);
        if (!isUnitColumn(item))
            return refuse(q, "monitor item");
        blk.monitor(item) = static_cast<uint8_t>(v);
        unitSync(unit, 50, item, v);
        return;
    }
    case 56: {
        if (q.size() < 3)
            return shortMessage(q);
        const int item = u8(q, 1), v = u8(q, 2);
        VLOG(QStringLiteral("收派送声像：") + QString::number(item));
        if (isUnitInput16(item))
            blk.pan(item) = static_cast<uint8_t>(v);
        unitSync(unit, 56, item, v);
        return;
    }
    case 60:
    case 61:
    case 62: {
        if (q.size() < (code == 62 ? 4 : 5))
            return shortMessage(q);
        const int item = u8(q, 1);
        const int k = code == 62 ? 0 : u8(q, 2);
        const int unitByte = u8(q, code == 62 ? 2 : 3);
        const int v = u8(q, code == 62 ? 3 : 4);
        if (code == 60)
            VLOG(QStringLiteral("派送主到从输出1：") + QString::number(unitMode) + QLatin1Char(' ') +
                 QString::number(unitByte));
        if ((code == 60 && k >= OutSwitches) || (code == 61 && k >= FxSends))
            return refuse(q, "bridge");
        const int target = unitByte == 0 ? 1 : unitByte == 1 ? 2 : 0;
        if (ChannelRecord *c = target ? Store::unitChannel(target, item) : nullptr)
            (*c)[code == 60 ? CW::OutSwitch + k : code == 61 ? CW::FxSend + k : CW::BridgePfl] = v;
        // A bridge report concerns the unit whose record it wrote: that unit's
        // send dialog shows it.
        const int shownBy = target ? target : unit;
        if (code == 62)
            unitSync(shownBy, 62, item, v);
        else
            unitSync(shownBy, code, item, k, v);
        return;
    }
    default:
        break;
    }

    // The rest: item, k, v.
    switch (code) {
    case 14: case 15: case 17: case 18: case 19: case 20:
    case 51: case 52: case 53: case 54: case 55:
        break;
    default:
        return;  // not a unit code: ignored
    }
    if (q.size() < 4)
        return shortMessage(q);
    const int item = u8(q, 1);
    int k = u8(q, 2);
    const int v = u8(q, 3);
    const bool twoSides = k == 0 || k == 1;
    const uint8_t b = static_cast<uint8_t>(v);
    ChannelRecord *c = Store::unitChannel(unit, item);
    FxReturnRecord *f = c ? nullptr : Store::unitFxReturn(unit, item);

    switch (code) {
    case 14:  // delay, one byte
        if (c) {
            (*c)[CW::Delay] = v;
        } else if (OutputRecord *o = Store::unitOutput(unit, item)) {
            if (!twoSides)
                return refuse(q, "side");
            (*o)[k == 0 ? OW::DelayLeft : OW::DelayRight] = v;
        }
        break;
    case 15:
        if (c || f) {
            if (!twoSides)
                return refuse(q, "side");
            if (c)
                (*c)[k == 0 ? CW::Band1Shape : CW::Band5Shape] = v;
            else
                (*f)[k == 0 ? FW::Band1Shape : FW::Band5Shape] = v;
        }
        break;
    case 17:
        if (c) {
            if (k >= FxSends)
                return refuse(q, "send");
            (*c)[CW::FxSend + k] = v;
        }
        break;
    case 18:
        if (f) {
            (*f)[FW::MainSend] = v;
        } else if (c || Store::unitOutput(unit, item)) {
            if (!twoSides)
                return refuse(q, "side");
            (k == 0 ? blk.routeLeft(item) : blk.routeRight(item)) = b;
        }
        break;
    case 19:
        if (c || f) {
            if (k >= OutSwitches)
                return refuse(q, "switch");
            if (c)
                (*c)[CW::OutSwitch + k] = v;
            else
                (*f)[FW::OutSwitch + k] = v;
        } else if (FeedbackRecord *fb = Store::unitFeedback(unit, item)) {
            if (k >= OutSwitches)
                return refuse(q, "switch");
            (*fb)[FBW::OutSwitch + k] = v;
        }
        break;
    case 20:
        if (unit != 2)
            return;  // unit A reports no AUX send levels this way
        if (c || f) {
            if (k >= AuxSends)
                return refuse(q, "send");
            if (c)
                (*c)[CW::AuxSend + k] = v;
            else
                (*f)[FW::AuxSend + k] = v;
        }
        break;
    case 51:
        if (isUnitInput16(item) || f || Store::unitOutput(unit, item)) {
            if (!twoSides)
                return refuse(q, "side");
            (k == 0 ? blk.routeLeft(item) : blk.routeRight(item)) = b;
        }
        break;
    case 52:
        if (modelIndex == Store::K20 && k == 3)
            k = 2;
        if (isUnitColumn(item)) {
            if (k >= AuxRows)
                return refuse(q, "row");
            blk.auxLevel(k, item) = b;
        }
        unitSync(unit, 53, item, k, v);
        return;
    case 53:
    case 54:
        if (!isUnitColumn(item) || k >= AuxRows)
            return refuse(q, "row");
        (code == 53 ? blk.auxLevel(k, item) : blk.auxSwitch(k, item)) = b;
        break;
    case 55:
        if (isUnitInput16(item)) {
            if (k >= EffSendRows)
                return refuse(q, "row");
            blk.effSend(k, item) = b;
        }
        break;
    default:
        return;
    }
    unitSync(unit, code, item, k, v);
    return;
}
