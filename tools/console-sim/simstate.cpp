/*
 * Keeps the simulated console's state in the project's process-wide Store and moves it to and from
 * the wire. setup resets the store, then lays the model's defaults, a built-in starting state and
 * optionally a scene file on top. The program's edits reach the store through the same
 * ReplyDispatcher the program uses for replies, or through applyOther, applyPushAll,
 * applyEffectData and recallPreset for the kinds handled outside it. The dump, unit dump, effect
 * block and scene methods read the store back out, and scene memories and user presets live in the
 * object itself.
 */
#include "simstate.h"

#include "alldata.h"
#include "buildcodes.h"
#include "dumplayouts.h"
#include "eqdefaults.h"
#include "replydispatcher.h"

#include <QStringList>

namespace consolesim {

namespace {
using namespace DumpLayout;

// Preset numbers run 1..40; only 21..40 are user presets that applyOther can store and
// recallPreset can restore.
constexpr int FirstPreset = 1;
constexpr int LastPreset = 40;
constexpr int FirstUserPreset = 21;
constexpr int EffectDataSize = 46;  // an effect block without its preset byte
constexpr int FxBlocks = 5;
constexpr int FxSendsPerInput = 4;

// Reads byte i as 0..255; callers check the payload size before reading.
int u8(const QByteArray &p, int i) { return static_cast<uint8_t>(p.at(i)); }

// The effect return a message names: the console's, a unit's (unit 1 or 2), or
// for top-level items 17 and 18 that are no console effect return unit B's,
// as the program reads the console's effect reports.
FxReturnRecord *effectReturn(int item, int unit)
{
    // Unit messages go straight to the unit's table; the console lookup and the unit B fallback
    // apply only to other unit values.
    if (unit == 1 || unit == 2)
        return Store::unitFxReturn(unit, item);
    if (FxReturnRecord *f = Store::fxReturn(item))
        return f;
    if (Store::isUnitFxItem(item))
        return Store::unitFxReturn(2, item);
    return nullptr;
}

// Serializes the effect return into its 47-byte block (preset byte plus effect data), using the
// same effectBlock routine with a Writer.
QByteArray effectBlockOf(FxReturnRecord &r)
{
    QByteArray out;
    DumpIo::Writer w(out);
    effectBlock(w, r, ConsolePresetMax);
    return out;
}

void applyEffectBlock(FxReturnRecord &r, const QByteArray &block)
{
    DumpIo::Reader rd(block.constData(), block.size());
    effectBlock(rd, r, ConsolePresetMax);
}
}  // namespace

// userPresets_ has LastPreset + 1 entries so it can be indexed by the preset number itself, and
// entries 0..20 are never written. scenes_ has one entry per slot, indexed by slot - 1.
SimState::SimState() : applier_(std::make_unique<ReplyDispatcher>()), scenes_(SceneSlots), userPresets_(LastPreset + 1)
{
    // The program's own reply handling is what "apply a reported value" means;
    // the simulator uses it on the program's edits, which share the layout.
    applier_->setConnected(true);
    applier_->setLinkType(ReplyDispatcher::LinkNetwork);
}

SimState::~SimState() = default;

bool SimState::setup(const SimOptions &o, QString *error)
{
    // The order matters: the store is cleared and set to the model, and the defaults are loaded.
    // The built-in starting state then overwrites parts of them, and a scene file, if any, is
    // applied last and overrides all of that.
    Store::reset();
    Store::setModel(o.model);
    generationFlag = o.generation;
    StoreDefaults::loadConsoleDefaults();
    StoreDefaults::loadUnitDefaults();
    loadStartingState();
    unitPresentA = o.unitA ? 1 : 0;
    unitPresentB = o.unitB ? 1 : 0;
    // Scene memories and user presets are emptied as well, so a second setup does not keep what an
    // earlier session stored.
    scenes_.fill(QByteArray());
    userPresets_.fill(QByteArray());
    if (!o.sceneFile.isEmpty()) {
        QByteArray image;
        QString why;
        // The error names the image size this model expects and appends the reader's reason only
        // when it gave one.
        if (!SceneCodec::readSceneImage(o.sceneFile, &image, &why) || !SceneCodec::applySceneImage(image)) {
            if (error)
                *error = QStringLiteral("scene file %1 refused (%2 bytes expected for %3, generation %4)%5")
                             .arg(o.sceneFile)
                             .arg(SceneCodec::sceneImageSize())
                             .arg(SimOptions::modelName(o.model))
                             .arg(o.generation)
                             .arg(why.isEmpty() ? QString() : QStringLiteral(": ") + why);
            return false;
        }
    }
    return true;
}

void SimState::loadStartingState()
{
    // Levels from 100 to 190 (0 dB), different for neighbouring items.
    auto level = [](int item) { return 100 + (item * 11) % 91; };
    // Worked levels: item 0 gets 100, item 1 gets 111, and item 9 gets 100 + 99 % 91 = 108. Each
    // item is tried as a channel, then an effect return, then an output, and an item that is none
    // of these is skipped.
    for (int item = 0; item <= mainItem; ++item) {
        if (ChannelRecord *c = Store::channel(item)) {
            (*c)[ChannelWord::Fader] = level(item);
            (*c)[ChannelWord::Mute] = 0;
            (*c)[ChannelWord::Pfl] = 0;
        } else if (FxReturnRecord *f = Store::fxReturn(item)) {
            (*f)[FxWord::Fader] = level(item);
            (*f)[FxWord::Mute] = 0;
            (*f)[FxWord::Pfl] = 0;
        } else if (OutputRecord *out = Store::output(item)) {
            (*out)[OutputWord::Fader] = level(item);
            (*out)[OutputWord::Mute] = 0;
            (*out)[OutputWord::Pfl] = 0;
        }
    }
    for (int d = 0; d < StoreSize::Dcas; ++d)
        dcaTable[d].fader() = static_cast<uint8_t>(level(d + 7));
    for (int unit = 1; unit <= 2; ++unit) {
        UnitTables *t = Store::unit(unit);
        for (int i = 0; i < StoreSize::UnitChannels; ++i) {
            t->channel[i][ChannelWord::Fader] = level(i + unit);
            t->channel[i][ChannelWord::Mute] = 0;
        }
        for (int i = 0; i < StoreSize::UnitFxReturns; ++i)
            t->fxReturn[i][FxWord::Fader] = level(i + 20 + unit);
        for (int i = 0; i < StoreSize::UnitOutputs; ++i) {
            t->output[i][OutputWord::Fader] = level(i + 30 + unit);
            t->output[i][OutputWord::Mute] = 0;
        }
    }
    playerMode = 1;
}

// True for codes 1..25 and the listed codes; every other code, 0 included, gives false.
// isEchoedUnitParam applies the same test with its own range 1..20 and its own list.
bool SimState::isEchoedParam(int code)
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

bool SimState::isEchoedUnitParam(int code)
{
    if (code >= 1 && code <= 20)
        return true;
    switch (code) {
    case 22: case 24: case 25:
    case 50: case 51: case 52: case 53: case 54: case 55: case 56:
    case 60: case 61: case 62:
        return true;
    default:
        return false;
    }
}

// Hands the payload to the program's own ReplyDispatcher, which the constructor set connected and
// on the network link type, so an edit is applied as if the console had reported it.
void SimState::applyReported(const QByteArray &payload) { applier_->dispatch(payload); }

bool SimState::applyOther(const QByteArray &p, int unit)
{
    if (p.isEmpty())
        return false;
    switch (u8(p, 0)) {
    case ParamId::FxBlockType: {  // item, block, type
        if (p.size() < 4)
            return false;
        FxReturnRecord *f = effectReturn(u8(p, 1), unit);
        const int block = u8(p, 2), type = u8(p, 3);
        // Blocks 0..4 are accepted. Only blocks 3 and 4 bound the type; the other blocks store any
        // byte value.
        if (!f || block >= FxBlocks || (block == 3 && type > ReverbTypeMax) || (block == 4 && type > ModTypeMax))
            return false;
        f->byte(FxByte::BlockType + block) = static_cast<uint8_t>(type);
        return true;
    }
    case ParamId::FxStorePreset: {  // item, preset slot 21-40
        if (p.size() < 3)
            return false;
        FxReturnRecord *f = effectReturn(u8(p, 1), unit);
        const int slot = u8(p, 2);
        // Only slots 21..40 can be written. The slot takes the return's current 47-byte block and
        // replaces whatever was stored there before.
        if (!f || slot < FirstUserPreset || slot > LastPreset)
            return false;
        userPresets_[slot] = effectBlockOf(*f);
        return true;
    }
    case ParamId::UnitFeedbackBand: {  // item, band, gain, Q, Hz high, Hz low (always unit B)
        if (p.size() < 7)
            return false;
        // The unit argument plays no part here: the record is always unit B's. The frequency
        // arrives high byte first, so 0x03 0xE8 gives 1000.
        FeedbackRecord *fb = Store::unitFeedback(2, u8(p, 1));
        const int band = u8(p, 2);
        if (!fb || band >= FeedbackWord::Bands)
            return false;
        (*fb)[FeedbackWord::BandGain + band] = u8(p, 3);
        (*fb)[FeedbackWord::BandQ + band] = u8(p, 4);
        (*fb)[FeedbackWord::BandFreq + band] = (u8(p, 5) << 8) | u8(p, 6);
        return true;
    }
    default:
        return false;
    }
}

void SimState::applyPushAll(const QByteArray &body)
{
    QByteArray rest = body;
    // Each pass cuts one item off the front of rest. Items other than effect sends go to the
    // program's item loader, while effect sends are unpacked here instead.
    while (!rest.isEmpty()) {
        const QByteArray item = DumpCodec::cutDumpItem(rest);
        if (item.isEmpty())
            continue;  // an empty item; cutDumpItem has consumed its marker
        if (u8(item, 0) != ParamId::FxSend) {
            DumpCodec::DataItemInit(item);
            continue;
        }
        // Four sends per input up to the digital input, whatever the model.
        int pos = 1;
        // Send k of input i is read from byte 1 + 4*i + k, so input 2, send 3 comes from byte 12.
        // The loop stops at the digital input or the model's last channel, whichever comes first,
        // and sends past the item's end keep their old values.
        for (int i = 0; i <= digitalItem && i <= Store::lastChannelItem(); ++i)
            for (int k = 0; k < FxSendsPerInput; ++k, ++pos)
                if (pos < item.size())
                    channelTable[i][ChannelWord::FxSend + k] = u8(item, pos);
    }
}

bool SimState::applyEffectData(const QByteArray &p)
{
    // F2 A0 item 00 FF <data>
    if (p.size() < 5 + EffectDataSize)
        return false;
    FxReturnRecord *f = effectReturn(u8(p, 2), 0);
    if (!f)
        return false;
    // The payload needs at least 5 + 46 = 51 bytes, and any bytes after that are ignored. The
    // block is rebuilt as the current preset byte plus the 46 data bytes, so the preset number
    // does not change.
    QByteArray block;
    block.append(static_cast<char>(f->byte(FxByte::Preset)));
    block.append(p.mid(5, EffectDataSize));
    applyEffectBlock(*f, block);
    return true;
}

int SimState::recallPreset(int item, int preset, int unit)
{
    FxReturnRecord *f = effectReturn(item, unit);
    if (!f || preset < FirstPreset || preset > LastPreset)
        return -1;
    // Presets 1..20, and user slots that were never stored, change only the preset number. A
    // stored user slot first restores its whole effect block.
    if (!userPresets_[preset].isEmpty())
        applyEffectBlock(*f, userPresets_[preset]);
    f->byte(FxByte::Preset) = static_cast<uint8_t>(preset);
    return item;
}

QString SimState::eqText(int unit, int item)
{
    // Only sides 0..2 are accepted. An item without an EQ record (zero bands) also gives an empty
    // string; two bands print as "gains a,b qs c,d freqs e,f".
    if (unit < 0 || unit > 2)
        return QString();
    const EqDefaults::Arrays eq = EqDefaults::of(sideOf(unit), item);
    if (!eq.bands)
        return QString();
    const auto list = [&eq](const int *words) {
        QStringList out;
        for (int b = 0; b < eq.bands; ++b)
            out << QString::number(words[b]);
        return out.join(QLatin1Char(','));
    };
    return QStringLiteral("gains %1 qs %2 freqs %3").arg(list(eq.gains), list(eq.qs), list(eq.freqs));
}

QByteArray SimState::effectBlockReport(int item)
{
    FxReturnRecord *f = effectReturn(item, 0);
    if (!f)
        return QByteArray();
    // The same F2 A0 prefix as the data edit, but with block number 0 and no FF byte, followed by
    // the 47-byte block.
    QByteArray p = QByteArray::fromHex("f2a0");
    p.append(static_cast<char>(item));
    p.append('\0');  // block number 0: all five blocks
    p.append(effectBlockOf(*f));
    return p;
}

QVector<QByteArray> SimState::dumpMessages(int chunk)
{
    const QByteArray dump = DumpCodec::buildFullDump();
    const QByteArray marker(reinterpret_cast<const char *>(Marker), MarkerSize);
    // Cut at the item markers; parts are whole items, so the program's cutter
    // sees exactly the items it would see in one message.
    QVector<QByteArray> items;
    // Each item runs from its marker to the next marker, and the last item runs to the end of the
    // dump.
    int start = dump.indexOf(marker);
    while (start >= 0) {
        const int next = dump.indexOf(marker, start + MarkerSize);
        items.append(dump.mid(start, next < 0 ? -1 : next - start));
        start = next;
    }
    QVector<QByteArray> parts;
    QByteArray current;
    for (const QByteArray &item : items) {
        // An item opens a new part only when the current part is non-empty and would grow past
        // chunk, so an item larger than chunk still goes out whole. With chunk 1024 and items of
        // 600, 500 and 300 bytes, the parts are 600 and then 800, the 800 going out as the F2 00
        // message.
        if (!current.isEmpty() && current.size() + item.size() > chunk) {
            parts.append(current);
            current.clear();
        }
        current.append(item);
    }
    QVector<QByteArray> out;
    for (const QByteArray &part : parts)
        out.append(QByteArray::fromHex("f30000") + part);
    out.append(QByteArray::fromHex("f200") + current);
    return out;
}

QByteArray SimState::unitDumpMessage(int unit, SimOptions::UnitDumpForm form)
{
    const QByteArray dump = DumpCodec::buildExpanderDump(unit);
    QByteArray p;
    if (form == SimOptions::UnitDumpForm::Wrapped) {
        p.append(static_cast<char>(0xE2));
        p.append(static_cast<char>(unit));
        p.append(static_cast<char>(0xF2));
        p.append('\0');
    } else {
        p.append(static_cast<char>(0xF2));
        p.append(static_cast<char>(0xE2));
        p.append(static_cast<char>(unit));
    }
    return p + dump;
}

bool SimState::storeScene(int slot)
{
    // Slots 1..100 map to index slot - 1; storing fails whenever the scene image size is 0.
    if (slot < 1 || slot > SceneSlots || SceneCodec::sceneImageSize() == 0)
        return false;
    scenes_[slot - 1] = SceneCodec::buildSceneImage();
    return true;
}

bool SimState::recallScene(int slot)
{
    // lastRecalledScene changes only when the image applies.
    if (!sceneStored(slot) || !SceneCodec::applySceneImage(scenes_[slot - 1]))
        return false;
    lastRecalledScene = slot;
    return true;
}

bool SimState::sceneStored(int slot) const { return slot >= 1 && slot <= SceneSlots && !scenes_[slot - 1].isEmpty(); }

}  // namespace consolesim
