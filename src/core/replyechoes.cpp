// Parameter echoes at top level: the console reports the current value of one
// parameter of one console item. Every row checks its length first and every
// sub-index against the array it addresses; a failed check ignores the echo.

#include "replydispatcher.h"
#include "replytargets.h"

#include "debuglog.h"
#include "store.h"

using namespace ReplyTargets;

namespace {
namespace CW = ChannelWord;
namespace FW = FxWord;
namespace OW = OutputWord;
namespace FBW = FeedbackWord;

// Bounds for an echo's sub-index (band, effect send, AUX send, output switch, feedback insert). A
// sub-index at or above its bound is refused before it offsets a word number.
constexpr int ChannelBands = 5;
constexpr int FxSends = 4;
constexpr int AuxSends = 12;
constexpr int OutSwitches = 8;
constexpr int FeedbackInserts = 2;

// Returns void so a handler can write return refuse(...), which leaves before any record write or
// sync.
void refuse(const QByteArray &p, const char *why)
{
    VLOG(QStringLiteral("echo ignored (%1): ").arg(QLatin1String(why)) + hex(p));
}

// Writes `value` into word `word` of the item's record and of its partner's.
void setWithPartner(ChannelRecord *c, int item, int word, int value, bool partner)
{
    (*c)[word] = value;
    // The partner copy happens only when the caller asks for it and partnerOf finds a different
    // linked input row.
    if (partner)
        if (ChannelRecord *pr = partnerOf(item))
            (*pr)[word] = value;
}
}  // namespace

// Accepts codes 1 to 25 and the listed higher codes. Each of them reaches a handler in handleEcho,
// either through a console field row or through its switch.
bool ReplyDispatcher::isEchoCode(int code) const
{
    if (code >= 1 && code <= 25)
        return true;
    switch (code) {
    case 29: case 32: case 34: case 39: case 40: case 42:
    case 50: case 51: case 52: case 53: case 55: case 58:
    case 60: case 61: case 62:
        return true;
    default:
        return false;
    }
}

void ReplyDispatcher::handleEcho(const QByteArray &p)
{
    const int code = u8(p, 0);
    // Field rows are tried first. A code with a console field row (1-8, 10, 12, 16, 22-25, 58)
    // goes to echoSimple and never reaches the switch below.
    if (consoleFieldRow(code)) {
        echoSimple(p);
        return;
    }
    switch (code) {
    case 9: echoBand(p); break;
    case 11: case 13: echoDynamics(p); break;
    case 14: case 15: case 17: case 18: case 19: case 20: case 21: echoIndexed(p); break;
    case 29: case 32: echoEffect(p); break;
    case 34: case 39: case 40: echoMisc(p); break;
    case 42: echoDca(p); break;
    case 50: case 51: case 52: case 53: case 55: echoUnitRows(p); break;
    case 60: case 61: case 62: echoBridge(p); break;
    default: break;
    }
}

void ReplyDispatcher::echoSimple(const QByteArray &p)
{
    const FieldRow &row = *consoleFieldRow(u8(p, 0));
    // A 16-bit row needs four bytes and the others need three. For example, row 4 with bytes 04 03
    // 01 2C sets item 3's low-cut frequency to 300, and that value is synced even if no record
    // holds item 3.
    if (p.size() < (row.wide ? 4 : 3))
        return refuse(p, "short");
    const int item = u8(p, 1);
    const int v = row.wide ? u16(p, 2) : u8(p, 2);
    applyFieldRow(row, 0, item, v);
    sync(row.id, item, v);
}

// 9: item, band, gain, Q, Hz high, Hz low.
void ReplyDispatcher::echoBand(const QByteArray &p)
{
    if (p.size() < 7)
        return refuse(p, "short");
    const int item = u8(p, 1), band = u8(p, 2), gain = u8(p, 3), q = u8(p, 4);
    const int hz = u16(p, 5);
    // Classes are tried in the order channel, effect return, output, feedback. The first class
    // that holds the item takes the band, checked against that class's own band count, and only
    // the channel copies to its stereo partner.
    if (ChannelRecord *c = channel(0, item, false)) {
        if (band >= ChannelBands)
            return refuse(p, "band");
        setWithPartner(c, item, CW::EqGain + band, gain, true);
        setWithPartner(c, item, CW::EqQ + band, q, true);
        setWithPartner(c, item, CW::EqFreq + band, hz, true);
    } else if (FxReturnRecord *f = fx(0, item)) {
        if (band >= ChannelBands)
            return refuse(p, "band");
        (*f)[FW::EqGain + band] = gain;
        (*f)[FW::EqQ + band] = q;
        (*f)[FW::EqFreq + band] = hz;
    } else if (OutputRecord *o = output(0, item, false)) {
        if (band >= OW::MaxBands)
            return refuse(p, "band");
        (*o)[OW::EqGain + band] = gain;
        (*o)[OW::EqQ + band] = q;
        (*o)[OW::EqFreq + band] = hz;
    } else if (FeedbackRecord *fb = feedback(0, item)) {
        if (band >= FBW::Bands)
            return refuse(p, "band");
        (*fb)[FBW::BandGain + band] = gain;
        (*fb)[FBW::BandQ + band] = q;
        (*fb)[FBW::BandFreq + band] = hz;
    }
    // The frequency is forwarded as its two raw bytes, not as the combined value. The sync is sent
    // even when no class holds the item.
    sync(9, item, band, gain, q, u8(p, 5), u8(p, 6));
}

// 11: compressor / limiter, six values; 13: gate, four values.
void ReplyDispatcher::echoDynamics(const QByteArray &p)
{
    const int code = u8(p, 0);
    // Code 11 carries six values (8 bytes in all) and code 13 carries four (6 bytes).
    const int count = code == 11 ? 6 : 4;
    if (p.size() < 2 + count)
        return refuse(p, "short");
    const int item = u8(p, 1);
    // A gate echo for an item that is not an input stores nothing. On an output, only code 11
    // applies, written as limiter words.
    if (ChannelRecord *c = channel(0, item, false)) {
        for (int i = 0; i < count; ++i)
            setWithPartner(c, item, code == 11 ? compWords[i] : gateWords[i], u8(p, 2 + i), true);
    } else if (code == 11) {
        if (OutputRecord *o = output(0, item, false))
            for (int i = 0; i < count; ++i)
                (*o)[limWords[i]] = u8(p, 2 + i);
    }
    sync(code, item, u8(p, 2), u8(p, 3), u8(p, 4), u8(p, 5));
}

// Rows with layout item, k, v: 14, 15, 17, 18, 19, 20, 21.
void ReplyDispatcher::echoIndexed(const QByteArray &p)
{
    const int code = u8(p, 0);
    if (p.size() < 4)
        return refuse(p, "short");
    const int item = u8(p, 1), k = u8(p, 2);
    int v = u8(p, 3);
    // Each later class is looked up only if the earlier ones missed, so at most one of c, f, o and
    // fb is set.
    ChannelRecord *c = channel(0, item, false);
    FxReturnRecord *f = c ? nullptr : fx(0, item);
    OutputRecord *o = (c || f) ? nullptr : output(0, item, false);
    FeedbackRecord *fb = (c || f || o) ? nullptr : feedback(0, item);
    // A k of 0 or 1 selects left/right or band 1/band 5. Two-sided fields refuse any other k.
    const bool twoSides = k == 0 || k == 1;

    switch (code) {
    case 14:  // delay
        if (c) {
            (*c)[CW::Delay] = v;
        } else if (o) {
            if (!twoSides)
                return refuse(p, "side");
            // With generationFlag 1 an output delay is 16-bit, with a fifth low byte. Bytes 01 2C
            // give 1 × 256 + 44 = 300, and that combined value is also what gets synced.
            if (generationFlag == 1) {
                if (p.size() < 5)
                    return refuse(p, "short");
                v = v * 256 + u8(p, 4);
            }
            (*o)[k == 0 ? OW::DelayLeft : OW::DelayRight] = v;
        }
        break;
    case 15:  // band 1 / band 5 shape
        if (c || f) {
            if (!twoSides)
                return refuse(p, "side");
            if (c)
                setWithPartner(c, item, k == 0 ? CW::Band1Shape : CW::Band5Shape, v, true);
            else
                (*f)[k == 0 ? FW::Band1Shape : FW::Band5Shape] = v;
        }
        break;
    case 17:  // effect send
        if (c) {
            if (k >= FxSends)
                return refuse(p, "send");
            setWithPartner(c, item, CW::FxSend + k, v, true);
        }
        break;
    case 18:  // to L/R
        // Inputs and outputs are split by k. An effect return or feedback item has one main field
        // and takes v whatever k is.
        if (c || o) {
            if (!twoSides)
                return refuse(p, "side");
            if (c)
                (*c)[k == 0 ? CW::ToLeft : CW::ToRight] = v;
            else
                (*o)[k == 0 ? OW::ToLeft : OW::ToRight] = v;
        } else if (f) {
            (*f)[FW::MainSend] = v;
        } else if (fb) {
            (*fb)[FBW::MainOut] = v;
        }
        break;
    case 19:  // expander output switch
        // Here an output uses k as the left/right side and writes the same fields as code 18,
        // while an effect return ignores k.
        if (c) {
            if (k >= OutSwitches)
                return refuse(p, "switch");
            setWithPartner(c, item, CW::OutSwitch + k, v, true);
        } else if (f) {
            (*f)[FW::MainSend] = v;
        } else if (o) {
            if (!twoSides)
                return refuse(p, "side");
            (*o)[k == 0 ? OW::ToLeft : OW::ToRight] = v;
        } else if (fb) {
            if (k >= FBW::BusOutCount)
                return refuse(p, "bus");
            (*fb)[FBW::BusOut + k] = v;
        }
        break;
    case 20:  // AUX send level
        if (c || f) {
            if (k >= AuxSends)
                return refuse(p, "send");
            if (c)
                setWithPartner(c, item, CW::AuxSend + k, v, true);
            else
                (*f)[FW::AuxSend + k] = v;
        } else if (fb) {
            if (k >= FBW::BusOutCount)
                return refuse(p, "bus");
            (*fb)[FBW::BusOut + k] = v;
        }
        break;
    case 21:  // AUX pre/post
        if (c || f) {
            if (k >= AuxSends)
                return refuse(p, "send");
            if (c)
                setWithPartner(c, item, CW::AuxPrePost + k, v, true);
            else
                (*f)[FW::AuxPrePost + k] = v;
        }
        break;
    default:
        return;
    }
    // Reached only through a break, so a refused echo is never synced.
    sync(code, item, k, v);
}

// 29: item, block, v (the block's on byte); 32: item, block, p, v.
void ReplyDispatcher::echoEffect(const QByteArray &p)
{
    const int code = u8(p, 0);
    if (p.size() < (code == 29 ? 4 : 5))
        return refuse(p, "short");
    const int item = u8(p, 1), block = u8(p, 2);
    const int param = code == 29 ? 0 : u8(p, 3);
    const int v = u8(p, code == 29 ? 3 : 4);
    // The block is range-checked before it indexes blockByteCount. Code 29 uses param 0, so it
    // refuses only a block that has no bytes.
    if (block > 4 || param >= FxByte::blockByteCount[block])
        return refuse(p, "block");
    // Items 17 and 18 that are no console effect name unit B's returns: the
    // report is unit B's, for its pages only.
    FxReturnRecord *f = fx(0, item);
    FxReturnRecord *unitB = f ? nullptr : expanderFx(item);
    if (f || unitB)
        (f ? f : unitB)->byte(FxByte::blockOnByte[block] + param) = static_cast<uint8_t>(v);
    // Code 29 syncs its on value followed by 0, and code 32 syncs param followed by v. An item
    // that neither store holds still goes out through sync.
    const int c = code == 29 ? v : param;
    const int d = code == 29 ? 0 : v;
    if (unitB)
        unitSync(2, code, item, block, c, d);
    else
        sync(code, item, block, c, d);
}

// 34 foot switch, 39 feedback insert, 40 feedback band switch.
void ReplyDispatcher::echoMisc(const QByteArray &p)
{
    const int code = u8(p, 0);
    if (p.size() < (code == 34 ? 3 : 4))
        return refuse(p, "short");
    const int item = u8(p, 1);
    if (code == 34) {
        (item <= fx2Item ? footSwitch12 : footSwitch34) = u8(p, 2);
        sync(34, item, 0);
        return;
    }
    const int k = u8(p, 2), v = u8(p, 3);
    if (code == 39) {
        // Only a mono input takes an insert, and k must be 0 or 1. A refused insert echo is not
        // synced.
        ChannelRecord *c = channel(0, item, true);
        if (!c || k >= FeedbackInserts)
            return refuse(p, "insert");
        (*c)[CW::FeedbackInsert + k] = v;
        // Synced to fb1Item with the input item and v; k is not forwarded.
        sync(39, fb1Item, item, v);
        return;
    }
    if (FeedbackRecord *fb = feedback(0, item)) {
        if (k >= FBW::Bands)
            return refuse(p, "band");
        (*fb)[FBW::BandOn + k] = v;
    }
    sync(40, item, k, v);
}

// 42: DCA item, s [, v]; s 100 clears the whole membership.
void ReplyDispatcher::echoDca(const QByteArray &p)
{
    if (p.size() < 3)
        return refuse(p, "short");
    const int item = u8(p, 1), s = u8(p, 2);
    // The DCA is reported as its offset from the first DCA item.
    const int d = item - dcaItem[0];
    DcaRecord *dca = Store::dca(item);
    // The clear form is tested before the four-byte length check, so three bytes are enough. It
    // zeroes members 0 through mainItem, capped by MemberCount.
    if (s == 100) {
        if (dca)
            for (int i = 0; i <= mainItem && i < DcaByte::MemberCount; ++i)
                dca->member(i) = 0;
        sync(42, d, 100);
        return;
    }
    if (p.size() < 4)
        return refuse(p, "short");
    if (s > mainItem || s >= DcaByte::MemberCount)
        return refuse(p, "member");
    const int v = u8(p, 3);
    // A missing DCA record skips the write, but the echo is still synced.
    if (dca)
        dca->member(s) = static_cast<uint8_t>(v);
    sync(42, d, s, v);
}

// 50, 51, 52, 53, 55: values of an expander unit that name no unit; they store nothing.
void ReplyDispatcher::echoUnitRows(const QByteArray &p)
{
    const int code = u8(p, 0);
    if (p.size() < (code == 50 ? 3 : 4))
        return refuse(p, "short");
    const int item = u8(p, 1);
    if (code == 50) {
        sync(50, item, u8(p, 2));
        return;
    }
    int k = u8(p, 2);
    const int v = u8(p, 3);
    switch (code) {
    case 52:
        // On the K20 a k of 3 becomes 2, and this row is synced as code 53.
        if (modelIndex == Store::K20 && k == 3)
            k = 2;
        sync(53, item, k, v);
        break;
    case 53: {
        if (!isUnitColumn(item))
            return refuse(p, "unit item");
        // Each pair of k values maps to one row. The K20 has two pairs starting at row 3; other
        // models have three pairs starting at row 4. For example, k 3 on a non-K20 model is pair 1
        // and is reported as row 5, while k 4 on the K20 is pair 2 and is refused.
        const int pair = k / 2;
        const int firstRow = modelIndex == Store::K20 ? 3 : 4;
        const int pairs = modelIndex == Store::K20 ? 2 : 3;
        if (pair >= pairs)
            return refuse(p, "pair");
        sync(53, item, firstRow + pair, v);
        break;
    }
    default:  // 51, 55
        sync(code, item, k, v);
        break;
    }
}

// 60: item, k, unit, v; 61: item, k, unit, v; 62: item, unit, v. The unit byte
// (0 = A, 1 = B) chooses the block.
void ReplyDispatcher::echoBridge(const QByteArray &p)
{
    const int code = u8(p, 0);
    if (p.size() < (code == 62 ? 4 : 5))
        return refuse(p, "short");
    const int item = u8(p, 1);
    const int k = code == 62 ? 0 : u8(p, 2);
    const int unitByte = u8(p, code == 62 ? 2 : 3);
    const int v = u8(p, code == 62 ? 3 : 4);
    // Unit byte 0 picks unit A and 1 picks unit B; any other value asks Store::unit for 0. When no
    // table comes back, the write is skipped but a valid echo is still synced.
    UnitTables *t = Store::unit(unitByte == 0 ? 1 : unitByte == 1 ? 2 : 0);
    // A console item must lie within MAIN and also within the bridge block's item count.
    const bool consoleItem = item <= mainItem && item < UnitBlock::BridgeItems;
    switch (code) {
    case 60:
        if (k >= OutSwitches || !consoleItem)
            return refuse(p, "bridge");
        if (t)
            t->block.bridgeOutSend(k, item) = static_cast<uint8_t>(v);
        sync(60, item, k);
        break;
    case 61:
        // There are two effect-send slots, and only mono inputs have them.
        if (k >= 2 || !Store::isMonoItem(item))
            return refuse(p, "bridge");
        if (t)
            t->block.bridgeFxSend(k, item) = static_cast<uint8_t>(v);
        sync(61, item, k);
        break;
    default:
        if (!consoleItem)
            return refuse(p, "bridge");
        if (t)
            t->block.bridgePfl(item) = static_cast<uint8_t>(v);
        sync(62, item, v);
        break;
    }
}
