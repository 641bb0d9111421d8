// The two bulk bodies the PC sends: the push-all body (the whole console state,
// code 50) and the effect-mode body (the selected item's filters and EQ, code 66).
#include "dumpcodec.h"
#include "dumplayouts.h"

using namespace DumpLayout;
using DumpIo::Writer;

namespace {

// Middle and last bytes of the model block, indexed by modelIndex; pushAllData returns an empty
// body for any index outside 0..2, so these lookups never run past the three entries.
const int kModelByte[3] = {0x32, 0x24, 0x20};
const int kModelTail[3] = {0x01, 0x01, 0x02};

// Space-separated hex of a body, used only in the diagnostic lines.
QByteArray hexOf(const QByteArray &data) { return data.toHex(' '); }

// Runs one layout against a fresh Writer and returns exactly the bytes it wrote, so each block
// below is described once as a lambda over the stream.
template <class F>
QByteArray collect(F layout)
{
    QByteArray data;
    Writer w(data);
    layout(w);
    return data;
}

// The effect-mode section of one item; empty for items without an EQ section.
void eqSectionOf(Writer &w, int item)
{
    // Tries the record kinds in turn (input channel, effect return, output) and writes the section
    // of the first one the item resolves to. The main item gets the main band layout and every
    // other output the AUX one; an item that resolves to none of them writes nothing.
    if (ChannelRecord *c = Store::channel(item))
        inputEqSection(w, c->w, channelEq);
    else if (FxReturnRecord *f = Store::fxReturn(item))
        inputEqSection(w, f->w, fxEq);
    else if (OutputRecord *o = Store::output(item))
        outputEqSection(w, *o, item == mainItem ? MainBands : AuxBands);
}

}  // namespace

QByteArray DumpCodec::markedBlock(int block, const QByteArray &data)
{
    // Layout: the marker bytes, then the block id cut to its low byte, then the data. For example,
    // block 4 with 10 data bytes takes MarkerSize + 11 bytes; the reserve makes room for all of
    // them in one allocation.
    QByteArray out;
    out.reserve(MarkerSize + 1 + data.size());
    out.append(reinterpret_cast<const char *>(Marker), MarkerSize);
    out.append(static_cast<char>(block & 0xFF));
    out.append(data);
    return out;
}

QByteArray DumpCodec::fxModeData()
{
    QByteArray body;
    // A negative selection or an item past mainItem gives an empty body instead of a lookup.
    if (selectedItem < 0 || selectedItem > mainItem)
        return body;
    Writer w(body);
    eqSectionOf(w, selectedItem);
    return body;
}

QByteArray DumpCodec::pushAllData()
{
    // modelIndex indexes kModelByte and kModelTail, so any other value yields an empty body.
    if (modelIndex < 0 || modelIndex > 2)
        return QByteArray();
    // The counts are taken once, so every block below uses the same per-model numbers.
    const Counts c = counts();
    QByteArray body;
    body.reserve(5000);
    // Each block gets its own marker and id as it is appended, so the body is a run of marked
    // blocks in the order written here.
    auto add = [&body](int block, const QByteArray &data) { body.append(markedBlock(block, data)); };

    add(DumpItem::Model, collect([](Writer &w) {
            w.constant(0x13);
            w.constant(kModelByte[modelIndex]);
            w.constant(kModelTail[modelIndex]);
        }));
    add(DumpItem::Faders, collect([](Writer &w) { perItemWords(w, ChannelWord::Fader, FxWord::Fader, OutputWord::Fader); }));
    // Kept in a variable so the same bytes are both appended and logged.
    const QByteArray mutes =
        collect([](Writer &w) { perItemWords(w, ChannelWord::Mute, FxWord::Mute, OutputWord::Mute); });
    add(DumpItem::Mutes, mutes);
    VLOG(QStringLiteral("模式下调静音数据：") + hexOf(mutes));
    add(DumpItem::Pfl, collect([](Writer &w) { perItemWords(w, ChannelWord::Pfl, FxWord::Pfl, OutputWord::Pfl); }));

    // Filter and EQ go out as three groups, each led by its first and last item: inputs and effect
    // returns, then the AUX outputs, then the main output alone. The parser reads this same
    // two-byte header.
    add(DumpItem::FilterEq, collect([](Writer &w) {
            w.constant(0);
            w.constant(lastFxItem);
            for (int item = 0; item <= lastFxItem; ++item)
                eqSectionOf(w, item);
        }));
    add(DumpItem::FilterEq, collect([](Writer &w) {
            w.constant(Store::firstAuxItem());
            w.constant(lastAuxItem);
            for (int item = Store::firstAuxItem(); item <= lastAuxItem; ++item)
                eqSectionOf(w, item);
        }));
    add(DumpItem::FilterEq, collect([](Writer &w) {
            w.constant(mainItem);
            w.constant(mainItem);
            eqSectionOf(w, mainItem);
        }));

    // The loop runs only when tracing is on, so it costs nothing otherwise.
    if (DebugLog::enabled())
        for (int item = 0; item < c.nIn; ++item)
            VLOG(QStringLiteral("压限器模式下调数据release：") +
                 QString::number(channelTable[item][ChannelWord::CompRelease]));
    const QByteArray dyn = collect([](Writer &w) { dynamics(w); });
    add(DumpItem::Dynamics, dyn);
    VLOG(QStringLiteral("压限器模式下调数据：") + hexOf(dyn));

    add(DumpItem::Gates, collect([](Writer &w) { gates(w); }));
    add(DumpItem::Effects, collect([](Writer &w) { effects(w); }));
    add(DumpItem::Dca, collect([](Writer &w) { dcaGroups(w); }));
    // Frequency shift and phantom cover the mono inputs; gain covers every input.
    add(DumpItem::FreqShift, collect([&c](Writer &w) { perInputWord(w, ChannelWord::FreqShift, c.nMono); }));
    add(DumpItem::Gain, collect([&c](Writer &w) { perInputWord(w, ChannelWord::Gain, c.nIn); }));
    add(DumpItem::Phantom, collect([&c](Writer &w) { perInputWord(w, ChannelWord::Phantom, c.nMono); }));
    // The push body carries all four FX sends of every input up to the digital
    // input, whatever the model's number of effect returns.
    add(DumpItem::FxSends, collect([&c](Writer &w) {
            // Four bytes per input, read from consecutive words starting at ChannelWord::FxSend.
            for (int i = 0; i < c.nDigital; ++i)
                for (int k = 0; k < 4; ++k)
                    w.u8(channelTable[i][ChannelWord::FxSend + k]);
        }));
    const QByteArray sends = collect([](Writer &w) { auxMatrix(w, ChannelWord::AuxSend, FxWord::AuxSend); });
    VLOG(QStringLiteral("调用发送辅助音量:") + hexOf(sends));
    add(DumpItem::AuxSends, sends);
    add(DumpItem::AuxPrePost, collect([](Writer &w) { auxMatrix(w, ChannelWord::AuxPrePost, FxWord::AuxPrePost); }));
    const QByteArray routing = collect([](Writer &w) { mainRouting(w); });
    add(DumpItem::MainRouting, routing);
    VLOG(QStringLiteral("效果") + hexOf(routing));
    add(DumpItem::Pans, collect([](Writer &w) { pans(w); }));
    add(DumpItem::Phase, collect([](Writer &w) { perItemWords(w, ChannelWord::Phase, -1, OutputWord::Phase); }));
    // Delays go out as two groups whose first byte is the selector: 0 for the mono inputs,
    // firstAuxItem for the outputs.
    add(DumpItem::Delays, collect([&c](Writer &w) {
            w.constant(0);
            w.constant(lastMonoItem);
            delayEntries(w, false, c.nMono);
        }));
    // All rows of the output table, whatever the model uses.
    add(DumpItem::Delays, collect([](Writer &w) {
            w.constant(Store::firstAuxItem());
            w.constant(mainItem);
            delayEntries(w, true, StoreSize::Outputs);
        }));
    return body;
}
