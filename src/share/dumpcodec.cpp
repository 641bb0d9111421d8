// The console's full-state dump: cutting it into marked items, writing each item
// into the store, and (for the console simulator and the tests) building it
// back from the store.
#include "dumpcodec.h"
#include "dumplayouts.h"

using namespace DumpLayout;
using DumpIo::Reader;
using DumpIo::Writer;

namespace {

const QByteArray &marker()
{
    // Built from the shared Marker bytes on the first call and then reused, so every search in
    // this file matches the same sequence without building it again.
    static const QByteArray m(reinterpret_cast<const char *>(Marker), MarkerSize);
    return m;
}

// Entry and exit lines of the item parser carry no source prefix.
void trace(const char *text, int id = -1)
{
    // Returns before any formatting when tracing is off.
    if (!DebugLog::enabled())
        return;
    if (id >= 0)
        qCDebug(DebugLog::trace) << text << id;
    else
        qCDebug(DebugLog::trace) << text;
}

// A fixed-layout item is applied only when all of its bytes are present, so a
// cut-short item never leaves half of a table written.
template <class F>
bool applyFixed(Reader &r, int id, F layout)
{
    const int need = sizeOf(layout);
    // Only too few bytes refuses the item; bytes beyond what the layout needs are left unread.
    if (r.remaining() < need) {
        VLOG(QStringLiteral("dump item %1 ignored: %2 bytes, layout needs %3").arg(id).arg(r.remaining()).arg(need));
        return false;
    }
    layout(r);
    return true;
}

// Item 4: the group starts at its first-item byte and never runs past the table
// it started in; the group is applied only when all of its blocks are present.
bool applyFilterEq(Reader &r)
{
    // peek returns -1 past the end, so a negative last means the two header bytes are not both
    // present and the item is refused.
    const int first = r.peek(0);
    const int last = r.peek(1);
    if (last < 0)
        return false;
    r.skip(EqHeader);
    // The main group is one block whatever its last byte says.
    if (first == mainItem) {
        if (!r.has(MainEqSize))
            return false;
        outputEqSection(r, *Store::output(mainItem), MainBands);
        return true;
    }
    // A group must start on an input, effect-return or AUX row and must not end before it starts;
    // anything else is refused without writing.
    if (first > mainItem || last < first)
        return false;
    const bool inputs = first <= lastFxItem;
    if (!inputs && !Store::isAuxItem(first))
        return false;
    // end clips the group to the table it started in. A header of 0..mainItem writes only
    // 0..lastFxItem and leaves the later bytes unread. The size check uses the clipped count:
    // first 2 and last 5 need four input sections.
    const int end = std::min(last, inputs ? lastFxItem : lastAuxItem);
    const int size = inputs ? InputEqSize : AuxEqSize;
    if (!r.has((end - first + 1) * size)) {
        VLOG(QStringLiteral("dump item 4 ignored: group %1..%2 cut short").arg(first).arg(last));
        return false;
    }
    for (int item = first; item <= end; ++item) {
        // Each item is routed by record type; in the AUX range the output branch always uses the
        // AUX band layout.
        if (ChannelRecord *c = Store::channel(item))
            inputEqSection(r, c->w, channelEq);
        else if (FxReturnRecord *f = Store::fxReturn(item))
            inputEqSection(r, f->w, fxEq);
        else if (OutputRecord *o = Store::output(item))
            outputEqSection(r, *o, AuxBands);
    }
    return true;
}

// Item 14: selector (a signed byte), one unused byte, then the delays.
bool applyDelays(Reader &r)
{
    if (!r.has(DelayHeader))
        return false;
    // The selector is read as signed, so a byte of 0x80 or above counts as negative and selects
    // the input delays, just as 0 does.
    const int selector = static_cast<int8_t>(r.peek(0));
    r.skip(DelayHeader);
    const Counts c = counts();
    // The number of entries comes from the model's input or output count, not from the header's
    // second byte.
    if (selector <= lastMonoItem)
        delayEntries(r, false, c.nIn);
    else
        delayEntries(r, true, c.nOut);
    return true;
}

// Items 245 and 251: the partner must be another input row; anything else is
// stored as "not linked".
bool applyLinks(Reader &r)
{
    const Counts c = counts();
    // Stops at the last input row or at the end of the bytes, whichever comes first; rows with no
    // byte keep their partner.
    for (int i = 0; i < c.nIn && r.has(1); ++i) {
        const int v = r.peek(0);
        r.skip(1);
        // For example, with 20 inputs, row 3 holding 3 (itself) or 25 is stored as NotLinked,
        // while a value of 7 is kept.
        const bool valid = v == NotLinked || (v < c.nIn && v != i);
        if (!valid)
            VLOG(QStringLiteral("link partner %1 of item %2 not valid: not linked").arg(v).arg(i));
        channelTable[i][ChannelWord::LinkPartner] = valid ? v : NotLinked;
    }
    return true;
}

// Item 248: the switch, then all slots when the count is one the console uses.
bool applyAutoMix(Reader &r)
{
    if (!r.has(1))
        return false;
    // The switch is written even when the slot bytes that follow are refused.
    r.u8(autoMixOn);
    const int n = r.remaining();
    // The slot count is whatever remains after the switch; any count other than 32, 24 or 16
    // leaves every slot as it was.
    if (n != 32 && n != 24 && n != 16) {
        VLOG(QStringLiteral("auto-mixer slots left unchanged: %1 slot bytes").arg(n));
        return true;
    }
    for (int s = 0; s < n; ++s) {
        const int v = r.peek(0);
        r.skip(1);
        // A slot may hold only a mono input or EmptySlot; a byte naming any later row empties that
        // slot.
        const bool valid = v == EmptySlot || v <= lastMonoItem;
        if (!valid)
            VLOG(QStringLiteral("auto-mixer slot %1 holds %2: emptied").arg(s).arg(v));
        autoMixSlots[s] = valid ? v : EmptySlot;
    }
    return true;
}

bool applyItem(int id, Reader &r)
{
    // The counts are taken once for the per-input items. Faders, mutes, PFL, phase, pans and the
    // per-input words are applied straight away, and Reader leaves any field whose bytes are
    // missing. The other fixed layouts go through applyFixed. Unknown ids return false.
    const Counts c = counts();
    switch (id) {
    case DumpItem::Faders:
        perItemWords(r, ChannelWord::Fader, FxWord::Fader, OutputWord::Fader);
        return true;
    case DumpItem::Mutes:
        perItemWords(r, ChannelWord::Mute, FxWord::Mute, OutputWord::Mute);
        return true;
    case DumpItem::Pfl:
        perItemWords(r, ChannelWord::Pfl, FxWord::Pfl, OutputWord::Pfl);
        return true;
    case DumpItem::Phase:
        perItemWords(r, ChannelWord::Phase, -1, OutputWord::Phase);
        return true;
    case DumpItem::FilterEq:
        return applyFilterEq(r);
    case DumpItem::Dynamics:
        return applyFixed(r, id, [](auto &io) { dynamics(io); });
    case DumpItem::Gates:
        return applyFixed(r, id, [](auto &io) { gates(io); });
    case DumpItem::Effects:
        return applyFixed(r, id, [](auto &io) { effects(io); });
    case DumpItem::Dca:
        return applyFixed(r, id, [](auto &io) { dcaGroups(io); });
    case DumpItem::Delays:
        return applyDelays(r);
    case DumpItem::Pans:
        pans(r);
        return true;
    case DumpItem::FxSends:
        return applyFixed(r, id, [](auto &io) { fxSends(io); });
    case DumpItem::MainRouting:
        return applyFixed(r, id, [](auto &io) { mainRouting(io); });
    case DumpItem::AuxSends:
        return applyFixed(r, id, [](auto &io) { auxMatrix(io, ChannelWord::AuxSend, FxWord::AuxSend); });
    case DumpItem::AuxPrePost:
        return applyFixed(r, id, [](auto &io) { auxMatrix(io, ChannelWord::AuxPrePost, FxWord::AuxPrePost); });
    case DumpItem::Phantom:
        perInputWord(r, ChannelWord::Phantom, c.nIn);
        return true;
    case DumpItem::FreqShift:
        perInputWord(r, ChannelWord::FreqShift, c.nIn);
        return true;
    case DumpItem::Gain:
        perInputWord(r, ChannelWord::Gain, c.nIn);
        return true;
    case DumpItem::Globals:
        return applyFixed(r, id, [](auto &io) { globals(io); });
    case DumpItem::Links:
    // Both link ids share one parser and one byte-per-row format.
    case DumpItem::LinksByRow:
        return applyLinks(r);
    case DumpItem::AutoMix:
        return applyAutoMix(r);
    default:
        return false;
    }
}

template <class F>
QByteArray item(int id, F layout)
{
    // Same as a plain layout run, but framed with the marker and id so the pieces can be joined
    // straight into a dump.
    QByteArray data;
    Writer w(data);
    layout(w);
    return DumpCodec::markedBlock(id, data);
}

}  // namespace

QByteArray DumpCodec::cutDumpItem(QByteArray &rest)
{
    // Bytes before the first marker are dropped together with it.
    const int at = rest.indexOf(marker());
    if (at < 0) {
        rest.clear();
        return QByteArray();
    }
    const int start = at + MarkerSize;
    const int next = rest.indexOf(marker(), start);
    const int end = next < 0 ? rest.size() : next;
    // For example, with rest = M x M y (M the marker), this returns x (its id byte included) and
    // leaves M y for the next call.
    QByteArray out = rest.mid(start, end - start);
    rest.remove(0, end);
    return out;
}

void DumpCodec::loadFullDump(const QByteArray &dump)
{
    // Items are viewed in place rather than copied out of the dump.
    const char *p = dump.constData();
    int at = dump.indexOf(marker());
    while (at >= 0) {
        const int start = at + MarkerSize;
        const int next = dump.indexOf(marker(), start);
        const int end = next < 0 ? dump.size() : next;
        // Two markers in a row give an empty item; it is logged and skipped, and the loop goes on.
        if (end > start)
            DataItemInit(QByteArray::fromRawData(p + start, end - start));
        else
            VLOG(QStringLiteral("empty dump item at %1 skipped").arg(at));
        // A negative next ends the loop after the last item.
        at = next;
    }
}

bool DumpCodec::DataItemInit(const QByteArray &itemBytes)
{
    if (itemBytes.isEmpty())
        return false;
    // The id byte is read as unsigned, so ids above 127 stay positive.
    const int id = static_cast<uint8_t>(itemBytes.at(0));
    trace("AllData::DataItemInit", id);
    const QByteArray data = QByteArray::fromRawData(itemBytes.constData() + 1, itemBytes.size() - 1);
    if (id == DumpItem::Effects)
        VLOG(QStringLiteral("效果模式总数据处：") + data.toHex(' '));
    else if (id == DumpItem::FreqShift && DebugLog::enabled())
        qCDebug(DebugLog::trace) << "FreqShift" << data.size() << data.toHex(' ');
    Reader r(data.constData(), data.size());
    // An id with no data after it is refused before dispatch.
    const bool applied = !data.isEmpty() && applyItem(id, r);
    trace("AllData::DataItemInit end");
    return applied;
}

QByteArray DumpCodec::buildFullDump()
{
    const Counts c = counts();
    QByteArray d;
    d.reserve(5000);
    // Each item carries its own id, and the Filter/EQ and Delay groups carry their own headers, so
    // the loader does not depend on this order.
    d += item(DumpItem::Faders, [](auto &w) { perItemWords(w, ChannelWord::Fader, FxWord::Fader, OutputWord::Fader); });
    d += item(DumpItem::Mutes, [](auto &w) { perItemWords(w, ChannelWord::Mute, FxWord::Mute, OutputWord::Mute); });
    d += item(DumpItem::Pfl, [](auto &w) { perItemWords(w, ChannelWord::Pfl, FxWord::Pfl, OutputWord::Pfl); });
    d += item(DumpItem::FilterEq, [](auto &w) {
        w.constant(0);
        w.constant(lastFxItem);
        // The range ends at lastFxItem, so only the channel and effect-return branches can match
        // here.
        for (int i = 0; i <= lastFxItem; ++i) {
            if (ChannelRecord *ch = Store::channel(i))
                inputEqSection(w, ch->w, channelEq);
            else if (FxReturnRecord *f = Store::fxReturn(i))
                inputEqSection(w, f->w, fxEq);
        }
    });
    d += item(DumpItem::FilterEq, [](auto &w) {
        w.constant(Store::firstAuxItem());
        w.constant(lastAuxItem);
        for (int i = Store::firstAuxItem(); i <= lastAuxItem; ++i)
            outputEqSection(w, *Store::output(i), AuxBands);
    });
    d += item(DumpItem::FilterEq, [](auto &w) {
        w.constant(mainItem);
        w.constant(mainItem);
        outputEqSection(w, *Store::output(mainItem), MainBands);
    });
    d += item(DumpItem::Dynamics, [](auto &w) { dynamics(w); });
    d += item(DumpItem::Gates, [](auto &w) { gates(w); });
    d += item(DumpItem::Effects, [](auto &w) { effects(w); });
    d += item(DumpItem::Dca, [](auto &w) { dcaGroups(w); });
    d += item(DumpItem::Delays, [&c](auto &w) {
        // The selector 0 makes applyDelays read input entries, and it reads the model's full input
        // count of them.
        w.constant(0);
        w.constant(lastMonoItem);
        delayEntries(w, false, c.nMono);
    });
    d += item(DumpItem::Delays, [](auto &w) {
        w.constant(Store::firstAuxItem());
        w.constant(mainItem);
        delayEntries(w, true, StoreSize::Outputs);
    });
    d += item(DumpItem::Pans, [](auto &w) { pans(w); });
    d += item(DumpItem::FxSends, [](auto &w) { fxSends(w); });
    d += item(DumpItem::MainRouting, [](auto &w) { mainRouting(w); });
    d += item(DumpItem::AuxSends, [](auto &w) { auxMatrix(w, ChannelWord::AuxSend, FxWord::AuxSend); });
    d += item(DumpItem::AuxPrePost, [](auto &w) { auxMatrix(w, ChannelWord::AuxPrePost, FxWord::AuxPrePost); });
    d += item(DumpItem::Phantom, [&c](auto &w) { perInputWord(w, ChannelWord::Phantom, c.nMono); });
    d += item(DumpItem::FreqShift, [&c](auto &w) { perInputWord(w, ChannelWord::FreqShift, c.nMono); });
    d += item(DumpItem::Phase, [](auto &w) { perItemWords(w, ChannelWord::Phase, -1, OutputWord::Phase); });
    d += item(DumpItem::Gain, [&c](auto &w) { perInputWord(w, ChannelWord::Gain, c.nIn); });
    d += item(DumpItem::Globals, [](auto &w) { globals(w); });
    // One slot per mono input: the X and Y groups together.
    d += item(DumpItem::AutoMix, [&c](auto &w) {
        w.u8(autoMixOn);
        // The slot count is nMono, and applyAutoMix accepts it only when that is 16, 24 or 32.
        for (int s = 0; s < c.nMono; ++s)
            w.u8(autoMixSlots[s]);
    });
    // Written under the by-row id as one byte per input row; applyLinks reads them back in the
    // same way.
    d += item(DumpItem::LinksByRow, [&c](auto &w) { perInputWord(w, ChannelWord::LinkPartner, c.nIn); });
    return d;
}
