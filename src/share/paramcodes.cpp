// Parameter codes: the table-driven ones and those with a layout of their own.
#include "debuglog.h"
#include "framebuilder_p.h"

namespace FrameBuild {
namespace {

// Tells whether an item belongs to a class. None, and any value the switch does not list, give
// false. BelowStereo1 covers items 0 to stereo1Item-1. UnitInput16 covers only the first 16 unit
// input items.
bool classHolds(ItemClass cls, int item)
{
    switch (cls) {
    case ItemClass::None: return false;
    case ItemClass::Input: return Store::isInputItem(item);
    case ItemClass::Mono: return Store::isMonoItem(item);
    case ItemClass::BelowStereo1: return item >= 0 && item < stereo1Item;
    case ItemClass::Fx: return Store::isFxItem(item);
    case ItemClass::Output: return Store::isOutputItem(item);
    case ItemClass::Aux: return Store::isAuxItem(item);
    case ItemClass::Main: return item == mainItem;
    case ItemClass::Feedback: return Store::isFeedbackItem(item);
    case ItemClass::Dca: return Store::dcaIndex(item) >= 0;
    case ItemClass::UnitInput: return Store::isUnitInputItem(item);
    case ItemClass::UnitInput16: return item >= unitInputItem && item < unitInputItem + 16;
    case ItemClass::UnitFx: return Store::isUnitFxItem(item);
    case ItemClass::UnitFeedback: return Store::isUnitFeedbackItem(item);
    case ItemClass::UnitOutput: return Store::isUnitOutputItem(item);
    }
    return false;
}

// The words and bytes of one record, with their sizes, so every read is checked.
struct RecordView {
    // Stays null when the record does not exist. A view with neither words nor bytes is invalid.
    const int32_t *words = nullptr;
    int wordCount = 0;
    const uint8_t *bytes = nullptr;
    int byteCount = 0;

    bool valid() const { return words || bytes; }
    // Word fields read words and Byte fields read bytes, each with its own bound. Any other kind,
    // such as Unused, returns false. On failure out is left unchanged. A DCA view has no words, so
    // a Word read on it fails.
    bool read(FieldRead::Kind kind, int pos, int &out) const
    {
        if (kind == FieldRead::Word && words && pos >= 0 && pos < wordCount) {
            out = words[pos];
            return true;
        }
        if (kind == FieldRead::Byte && bytes && pos >= 0 && pos < byteCount) {
            out = bytes[pos];
            return true;
        }
        return false;
    }
};

// A null record gives an empty view. count defaults to the record's full size but can be cut
// shorter.
template <typename R>
RecordView wordsOf(const R *r, int count = R::size)
{
    RecordView v;
    if (r) {
        v.words = r->w;
        v.wordCount = count;
    }
    return v;
}

// An effect return exposes both its words and its effect byte area, so one spec can read either
// kind.
RecordView fxView(const FxReturnRecord *r)
{
    RecordView v = wordsOf(r);
    if (r) {
        v.bytes = r->bytes();
        v.byteCount = FxReturnRecord::byteSize;
    }
    return v;
}

// unit is used only by the unit classes. Unit feedback rows expose just FeedbackWord::UnitCount
// (40) words, so a field at MainOut (44) fails for a unit even though console rows have it.
RecordView recordOf(ItemClass cls, int item, int unit)
{
    switch (cls) {
    case ItemClass::Input:
    case ItemClass::Mono:
    case ItemClass::BelowStereo1: return wordsOf(Store::channel(item));
    case ItemClass::Fx: return fxView(Store::fxReturn(item));
    case ItemClass::Output:
    case ItemClass::Aux:
    case ItemClass::Main: return wordsOf(Store::output(item));
    case ItemClass::Feedback: return wordsOf(Store::feedback(item));
    case ItemClass::Dca: {
        RecordView v;
        if (DcaRecord *d = Store::dca(item)) {
            v.bytes = d->b;
            v.byteCount = DcaByte::Count;
        }
        return v;
    }
    case ItemClass::UnitInput:
    case ItemClass::UnitInput16: return wordsOf(Store::unitChannel(unit, item));
    case ItemClass::UnitFx: return fxView(Store::unitFxReturn(unit, item));
    case ItemClass::UnitFeedback: return wordsOf(Store::unitFeedback(unit, item), FeedbackWord::UnitCount);
    case ItemClass::UnitOutput: return wordsOf(Store::unitOutput(unit, item));
    case ItemClass::None: break;
    }
    return RecordView();
}

// Payload layout: paramId, channel, the optional lead byte, the sub byte when the spec is SendSub,
// then one byte per field (two, high byte first, for width 2). The sources list ends at the first
// None and each field list ends at the first Unused. Example: a bySub field at pos 11 with sub 2
// reads pos 13, and sub must be below src.subCount. A failed field read fails the whole build
// instead of trying the next class.
Payload fromSpec(const ParamCodeSpec &spec, const Context &c)
{
    for (const ClassSource &src : spec.sources) {
        if (src.cls == ItemClass::None)
            break;
        if (!classHolds(src.cls, c.channel))
            continue;
        // The first class that holds the item decides; a bad sub does not fall through.
        const RecordView rec = recordOf(src.cls, c.channel, c.unit);
        // A class holds the item but its record is missing; fail rather than try a later class.
        if (!rec.valid())
            return fail();
        QByteArray b;
        put(b, spec.paramId);
        put(b, c.channel);
        if (spec.lead >= 0)
            put(b, spec.lead);
        if (spec.sub == ParamCodeSpec::SendSub) {
            if (!fitsByte(c.sub))
                return fail();
            put(b, c.sub);
        }
        for (const FieldRead &f : src.fields) {
            if (f.kind == FieldRead::Unused)
                break;
            int pos = f.pos;
            if (f.bySub) {
                if (c.sub < 0 || c.sub >= src.subCount)
                    return fail();
                pos += c.sub;
            }
            int v = 0;
            if (!rec.read(f.kind, pos, v))
                return fail();
            if (f.width == 2)
                put16(b, v);
            else
                put(b, v);
        }
        return ok(b);
    }
    return fail();
}

// A unit build uses the unit spec when one exists. A console build always uses the console spec.
Payload tableCode(const Context &c)
{
    const ParamCodeSpec *spec = c.unit ? BuildCodes::unitSpec(c.code) : nullptr;
    if (!spec)
        spec = BuildCodes::consoleSpec(c.code);  // codes without a unit variant read the console's tables
    return spec ? fromSpec(*spec, c) : fail();
}

// The first two bytes of every own-layout payload: message id, then the item or index byte.
QByteArray head(int paramId, int channel)
{
    QByteArray b;
    put(b, paramId);
    put(b, channel);
    return b;
}

// The effect return addressed by a code of the effect page, console or unit.
const FxReturnRecord *effectReturn(const Context &c)
{
    // Unit 1 or 2 is passed through as the unit number; 0 selects the console's table.
    return c.unit ? Store::unitFxReturn(c.unit, c.channel) : Store::fxReturn(c.channel);
}

// Five effect blocks, indexed in the order of FxByte::blockOnByte.
bool isBlock(int sub) { return sub >= 0 && sub < 5; }

// sub picks the delay side for outputs (0 left, any other byte right); for channels it is only
// echoed. A unit build tries the channel record first, then the output record.
Payload delay(const Context &c)
{
    if (!fitsByte(c.sub))
        return fail();
    QByteArray b = head(ParamId::Delay, c.channel);
    put(b, c.sub);
    const int outWord = c.sub == 0 ? OutputWord::DelayLeft : OutputWord::DelayRight;
    if (c.unit) {
        if (const ChannelRecord *ch = Store::unitChannel(c.unit, c.channel))
            put(b, (*ch)[ChannelWord::Delay]);
        else if (const OutputRecord *out = Store::unitOutput(c.unit, c.channel))
            put(b, (*out)[outWord]);  // a unit output always sends one byte
        else
            return fail();
        return ok(b);
    }
    if (const ChannelRecord *ch = Store::channel(c.channel)) {
        put(b, (*ch)[ChannelWord::Delay]);
    } else if (const OutputRecord *out = Store::output(c.channel)) {
        // Console output delay is one byte on generation 0 and two on generation 1; any other
        // generation builds nothing.
        if (generationFlag == 0)
            put(b, (*out)[outWord]);
        else if (generationFlag == 1)
            put16(b, (*out)[outWord]);
        else
            return fail();
    } else {
        return fail();
    }
    return ok(b);
}

// The switch byte depends only on the effect item: items up to fx2Item send footSwitch12, later
// items footSwitch34.
Payload footSwitch(const Context &c)
{
    if (!Store::isFxItem(c.channel))
        return fail();
    QByteArray b = head(ParamId::FootSwitch, c.channel);
    put(b, c.channel <= fx2Item ? footSwitch12 : footSwitch34);
    return ok(b);
}

// Example: sub 0 is wah (on byte 238, 5 bytes), so value may be 0 to 3. Value 2 sends parameter
// number 3 and reads byte 238+1+2 = 241.
Payload fxParam(const Context &c)
{
    const FxReturnRecord *fx = effectReturn(c);
    // Parameter `value` is the byte after the block's on switch, counted from 0.
    if (!fx || !isBlock(c.sub) || c.value < 0 || c.value >= FxByte::blockByteCount[c.sub] - 1)
        return fail();
    QByteArray b = head(ParamId::FxParam, c.channel);
    put(b, c.sub);
    put(b, c.value + 1);
    put(b, fx->byte(FxByte::blockOnByte[c.sub] + 1 + c.value));
    return ok(b);
}

// Sends the block's on byte. For example sub 1 (distortion) reads byte 258.
Payload fxBlockOn(const Context &c)
{
    const FxReturnRecord *fx = effectReturn(c);
    if (!fx || !isBlock(c.sub))
        return fail();
    QByteArray b = head(ParamId::FxBlockOn, c.channel);
    put(b, c.sub);
    put(b, fx->byte(FxByte::blockOnByte[c.sub]));
    return ok(b);
}

// Preset slots 1-20 are the factory presets, 21-40 the user presets.
constexpr int FirstPresetSlot = 1;
// Any slot outside 1 to 40 builds nothing.
constexpr int LastPresetSlot = 40;

// Only checks that the addressed return exists; no effect bytes are read.
Payload fxStorePreset(const Context &c)
{
    if (!effectReturn(c) || c.sub < FirstPresetSlot || c.sub > LastPresetSlot)
        return fail();
    QByteArray b = head(ParamId::FxStorePreset, c.channel);
    put(b, c.sub);
    return ok(b, Payload::NoWrapper);  // the same three bytes in unit mode too
}

Payload feedbackInsert(const Context &c)
{
    // channel names the feedback unit, sub the mono input that feeds it.
    if (!Store::isFeedbackItem(c.channel) || !Store::isMonoItem(c.sub))
        return fail();
    // k counts feedback items from fb1Item and selects the insert word 89+k of the mono input. The
    // header carries the mono input, not the feedback item.
    const int k = c.channel - fb1Item;
    QByteArray b = head(ParamId::FeedbackInsert, c.sub);
    put(b, k);
    put(b, channelTable[c.sub][ChannelWord::FeedbackInsert + k]);
    return ok(b);
}

// channel is a DCA index that dcaItem turns into the item byte. sub must also be at most mainItem
// and below the 52 member bytes.
Payload dcaMember(const Context &c)
{
    // channel is the DCA index 0-7, sub the member item.
    if (c.channel < 0 || c.channel >= StoreSize::Dcas || c.sub < 0 || c.sub > mainItem ||
        c.sub >= DcaByte::MemberCount)
        return fail();
    QByteArray b = head(ParamId::DcaMember, dcaItem[c.channel]);
    put(b, c.sub);
    put(b, dcaTable[c.channel].member(c.sub));
    return ok(b);
}

Payload dcaClear(const Context &c)
{
    // Unlike dcaMember, channel here is the DCA item itself, and the payload ends with DcaCleared
    // instead of a member byte.
    if (Store::dcaIndex(c.channel) < 0)
        return fail();
    QByteArray b = head(ParamId::DcaMember, c.channel);
    put(b, MsgByte::DcaCleared);
    return ok(b);
}

// Codes that take all their values from the arguments.
Payload fxParamDirect(const Context &c)
{
    // No store is read, so every argument must fit one byte on its own.
    if (!fitsByte(c.channel) || !fitsByte(c.sub) || !fitsByte(c.value))
        return fail();
    QByteArray b = head(ParamId::FxParam, c.channel);
    put(b, 0);  // effect block 0
    put(b, c.sub);
    put(b, c.value);
    return ok(b);
}

Payload code38(const Context &c)
{
    if (!fitsByte(c.channel) || !fitsByte(c.sub))
        return fail();
    QByteArray b = head(ParamId::Code38, c.channel);
    put(b, c.sub);
    return ok(b);
}

constexpr int Code39ChannelOffset = 42;

Payload code39(const Context &c)
{
    // Both the raw and the shifted channel must fit, so the channel can be 0 to 213 (255-42).
    if (!fitsByte(c.channel) || !fitsByte(c.channel + Code39ChannelOffset) || !fitsByte(c.sub) || !fitsByte(c.value))
        return fail();
    QByteArray b = head(ParamId::Code39, c.channel + Code39ChannelOffset);
    put(b, c.sub);
    put(b, c.value);
    return ok(b);
}

Payload code44(const Context &c)
{
    if (!fitsByte(c.channel))
        return fail();
    QByteArray b = head(ParamId::System, c.channel);
    put(b, 0);
    return ok(b);
}

// Ignores every argument and is never wrapped: two bytes, id and 0.
Payload code32(const Context &)
{
    QByteArray b;
    put(b, ParamId::Code32);
    put(b, 0);
    return ok(b, Payload::NoWrapper);
}

// Payload after the head: band, gain, Q, then the 16-bit frequency, seven bytes in all. sub must
// be a band 0 to 5.
Payload unitBFeedbackBand(const Context &c)
{
    // Always unit B's feedback rows, whatever unit is in use.
    const FeedbackRecord *fb = Store::unitFeedback(2, c.channel);
    if (!fb || c.sub < 0 || c.sub >= FeedbackWord::Bands)
        return fail();
    QByteArray b = head(ParamId::UnitFeedbackBand, c.channel);
    put(b, c.sub);
    put(b, (*fb)[FeedbackWord::BandGain + c.sub]);
    put(b, (*fb)[FeedbackWord::BandQ + c.sub]);
    put16(b, (*fb)[FeedbackWord::BandFreq + c.sub]);
    return ok(b);
}

// Logs the channel, sub, unit and select of each effect-send build; the frame is not used.
void traceFxSend(const Context &c, const QByteArray &)
{
    VLOG(QStringLiteral("发效果派送： %1 %2 %3 %4").arg(c.channel).arg(c.sub).arg(c.unit).arg(c.select));
}
void traceFeedbackInsert(const Context &, const QByteArray &frame)
{
    VLOG(QStringLiteral("到反馈的开关39：") + hex(frame));
}
void traceFxBlockOn(const Context &, const QByteArray &frame)
{
    VLOG(QStringLiteral("效果模式开关：") + hex(frame));
}

// Filled on first use: the table-driven codes plus the codes above.
struct Table {
    // Room for one entry per code from 0 to Last, plus 16; 14 own-layout codes are added below.
    CodeEntry entries[BuildCode::Last + 1 + 16];
    int count = 0;
    void add(int code, Handler h, Trace t = nullptr) { entries[count++] = CodeEntry{code, h, t}; }
    // Each code with a console or unit spec goes to tableCode first. Dispatch asserts that a code
    // has only one handler, so an own-layout code added after the loop must have no spec.
    Table()
    {
        for (int code = 0; code <= BuildCode::Last; ++code) {
            if (BuildCodes::consoleSpec(code) || BuildCodes::unitSpec(code))
                add(code, tableCode, code == BuildCode::FxSend ? traceFxSend : nullptr);
        }
        add(BuildCode::Delay, delay);
        add(BuildCode::FootSwitch, footSwitch);
        add(BuildCode::FxParam, fxParam);
        add(BuildCode::FxBlockOn, fxBlockOn, traceFxBlockOn);
        add(BuildCode::FxStorePreset, fxStorePreset);
        add(BuildCode::FeedbackInsert, feedbackInsert, traceFeedbackInsert);
        add(BuildCode::DcaMember, dcaMember);
        add(BuildCode::DcaClear, dcaClear);
        add(BuildCode::FxParamDirect, fxParamDirect);
        add(BuildCode::Code38, code38);
        add(BuildCode::Code39, code39);
        add(BuildCode::Code44, code44);
        add(BuildCode::Code32, code32);
        add(BuildCode::UnitBFeedbackBand, unitBFeedbackBand);
    }
};

}  // namespace

// Built once on first call (function-local static), and its entries stay valid for the life of the
// program, as Dispatch needs.
CodeTable parameterCodes()
{
    static const Table table;
    return CodeTable{table.entries, table.count};
}

}  // namespace FrameBuild
