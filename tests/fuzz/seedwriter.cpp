// Writes the seed corpora of the fuzz targets into <dir>/<target>/: worked
// frames and streams of the link tests, and the round-trip images the codec
// builds from the store (dumps, unit dumps, scenes, presets) for every model.
// Each seed starts with the leading bytes its target reads (see each target).
// Inputs a fuzzing campaign found worth keeping sit beside these under names
// of their own (the writer only adds and replaces its own files).
//
//   fuzz-seeds tests/fuzz/corpus
#include "fuzzcommon.h"

#include "scenecodec.h"

#include <QDir>
#include <QFile>
#include <cstdio>

namespace {

// Corpus root from argv[1], set in main before any seed function runs; every path write builds
// starts here.
QString root;

// Makes <root>/<target> if needed and writes the file, truncating one of the same name. Exits with
// status 1 if the file cannot be opened or fewer bytes than given are written, so a broken corpus
// fails the run.
void write(const char *target, const QString &name, const QByteArray &bytes)
{
    const QString dir = root + QLatin1Char('/') + QLatin1String(target);
    QDir().mkpath(dir);
    QFile f(dir + QLatin1Char('/') + name);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
        std::exit(1);
    }
}

QByteArray hex(const char *text) { return QByteArray::fromHex(QByteArray(text)); }
// Each int keeps only its low 8 bits; used for the leading bytes a target reads, such as {m, unit,
// 0}.
QByteArray bytes(std::initializer_list<int> list)
{
    QByteArray out;
    for (int b : list)
        out.append(char(b));
    return out;
}
// The frame header alone, for streams whose length or sum fields are built by hand.
QByteArray header() { return QByteArray(reinterpret_cast<const char *>(Frame::Header), Frame::HeaderSize); }
// Any value other than 0 or 1 gives the third name.
const char *modelName(int m) { return m == 0 ? "k32" : m == 1 ? "k24" : "k20"; }

// A store that is not all defaults: links, auto-mixer slots, effect settings.
void varyStore()
{
    // Rows 0 and 1 name each other, so the link is mutual and neither row names itself, which
    // checkLinkPartners requires.
    channelTable[0][ChannelWord::LinkPartner] = 1;
    channelTable[1][ChannelWord::LinkPartner] = 0;
    autoMixSlots[0] = 3;
    autoMixSlots[1] = 4;
    autoMixOn = 1;
    lastRecalledScene = 7;
    playerMode = 2;
    // Effect return k gets preset k + 1 and block-type byte k, so each return differs from the
    // defaults and from the others.
    for (int k = 0; k < Store::fxCount(); ++k) {
        fxReturnTable[k].byte(FxByte::Preset) = uint8_t(k + 1);
        fxReturnTable[k].byte(FxByte::BlockType + 3) = uint8_t(k);
    }
    channelTable[2][ChannelWord::LowCutType] = 3;
    outputTable[0][OutputWord::DelayLeft] = 300;
    dcaTable[0].member(5) = 1;
}

void receiveSeeds()
{
    const QByteArray a = FrameAssembly::frameFor(5, hex("01057f"));
    const QByteArray b = FrameAssembly::frameFor(6, hex("0206"));
    const QByteArray c = FrameAssembly::frameFor(7, hex("f2000102030405"));
    const QByteArray z = FrameAssembly::frameFor(0, hex("f57f"));
    const QByteArray ack9 = FrameAssembly::ackCheckFor(9);
    // raw streams: flags 0, read sizes, the stream
    const QByteArray oneByte = bytes({0, 0, 0, 0, 0});
    const QByteArray mixedReads = bytes({0, 7, 2, 0x80, 30});
    // c.left(8) + c.mid(8) rejoins to the whole of c; the stream holds three complete frames, and
    // how it is cut into reads depends on the leading read-size bytes.
    write("receive", "two-and-a-half", mixedReads + a + b + c.left(8) + c.mid(8));
    write("receive", "ack-between-frames", oneByte + a + ack9 + b);
    write("receive", "sequence-zero", mixedReads + z + a);
    write("receive", "empty-payload", mixedReads + hex("c5673531313004000100"));
    write("receive", "noise-before-header", mixedReads + hex("0011223344c5") + a);
    write("receive", "partial-header", mixedReads + hex("c56735313100") + a);
    write("receive", "length-zero", mixedReads + header() + hex("010000") + a);
    write("receive", "length-too-long", mixedReads + header() + hex("01ffff") + a);
    write("receive", "bad-sum", mixedReads + header() + hex("0100") + char(a.size() + 2) + a + hex("0000"));
    write("receive", "marker-then-byte", oneByte + a + hex("658248") + hex("05"));
    write("receive", "split-ack", oneByte + hex("65824807"));
    write("receive", "false-ack-lead", mixedReads + hex("65826565824803"));
    QByteArray slices;
    // No resetStore has run yet when this runs first in main, so the sequence is set here to keep
    // the batch slices the same on every run.
    FrameAssembly::setSequence(1);
    for (const BuiltFrame &s : FrameAssembly::batchFrames(FrameAssembly::frameFor(0, hex("f201") + QByteArray(450, char(0x33)))))
        slices += s.frame;
    write("receive", "batch-set", bytes({0, 0x7F, 0x80, 13, 1}) + slices);
    write("receive", "batch-out-of-order",
          mixedReads + FrameAssembly::frameFor(1, hex("e1030161")) + FrameAssembly::frameFor(2, hex("e1030363")) +
              FrameAssembly::frameFor(3, hex("e1030262")));
    // structured scripts: flags 1, read sizes, tokens
    write("receive", "script-frames", bytes({1, 3, 0, 0x81, 9, 0, 5, 3, 1, 5, 0x7f, 1, 9, 2, 4, 1, 2, 3, 4}));
    write("receive", "script-batch", bytes({1, 0x7F, 0x80, 5, 0, 3, 0x01, 0xF4, 0xAA, 0, 7, 2, 0xF5, 0x7F}));
}

void dumpSeeds()
{
    for (int m = 0; m < 3; ++m) {
        // Fresh defaults per model; varyStore then alters the store, and the "-links" and "-cut"
        // seeds follow it.
        Fuzz::resetStore(m);
        const QByteArray plain = DumpCodec::buildFullDump();
        write("fulldump", QStringLiteral("%1-defaults").arg(modelName(m)), bytes({m, 0}) + plain);
        varyStore();
        const QByteArray varied = DumpCodec::buildFullDump();
        write("fulldump", QStringLiteral("%1-varied").arg(modelName(m)), bytes({m, 1}) + varied);
        // One item alone, and the dump cut short in the middle of an item.
        write("fulldump", QStringLiteral("%1-links").arg(modelName(m)),
              bytes({m, 0}) + DumpCodec::markedBlock(251, hex("0100ff64")));
        // Integer division: a dump of 3001 bytes keeps its first 1000.
        write("fulldump", QStringLiteral("%1-cut").arg(modelName(m)), bytes({m, 0}) + varied.left(varied.size() / 3));
    }
}

void unitDumpSeeds()
{
    // Only models 0 and 1 get built unit dumps; model 2 is covered by the hand-made seed below.
    for (int m = 0; m < 2; ++m) {
        for (int unit = 1; unit <= 2; ++unit) {
            // Reset per unit so edits made for unit 1 do not reach unit 2's seed.
            Fuzz::resetStore(m);
            // Non-default values, so the dump is not that of a default unit.
            unitTables[unit - 1].block.effSend(0, 0) = 9;
            unitTables[unit - 1].channel[0][ChannelWord::LowCutType] = 2;
            unitTables[unit - 1].fxReturn[0].byte(FxByte::Preset) = 5;
            const QByteArray d = DumpCodec::buildExpanderDump(unit);
            // Flags 0: the target does not pad the dump. The "-short" seed, one byte under the
            // layout, reaches the target's refusal path, where the store must stay unchanged.
            write("unitdump", QStringLiteral("%1-unit%2").arg(modelName(m)).arg(unit), bytes({m, unit, 0}) + d);
            write("unitdump", QStringLiteral("%1-unit%2-short").arg(modelName(m)).arg(unit),
                  bytes({m, unit, 0}) + d.left(d.size() - 1));
        }
    }
    // Flags bit 0 set: the target pads or cuts these 64 bytes to the model's length with the flags
    // byte. Unit 3 is neither 1 nor 2, so its dump is refused whatever the length.
    write("unitdump", "k20-unit1", bytes({2, 1, 1}) + QByteArray(64, char(1)));
    write("unitdump", "k32-unit3", bytes({0, 3, 1}) + QByteArray(64, char(1)));
}

void sceneSeeds()
{
    for (int m = 0; m < 3; ++m) {
        for (int g = 0; g < 2; ++g) {
            // g becomes generationFlag through resetStore, giving one scene seed per model and
            // generation.
            Fuzz::resetStore(m, g);
            varyStore();
            const QByteArray image = SceneCodec::buildSceneImage();
            const QString name = QStringLiteral("%1-gen%2").arg(modelName(m)).arg(g);
            write("scene", name, bytes({m, g, 0}) + image);
            write("scene", name + QStringLiteral("-file"), bytes({m, g, 2}) + image);
            write("scene", name + QStringLiteral("-short"), bytes({m, g, 0}) + image.left(image.size() - 1));
        }
    }
    // Generation byte 0xF0 matches neither of the generations the loop above uses.
    write("scene", "unknown-generation", bytes({0, 0xF0, 1}) + QByteArray(16, char(0)));
}

void presetSeeds()
{
    for (int m = 0; m < 3; ++m) {
        Fuzz::resetStore(m);
        varyStore();
        selectedItem = fx1Item;
        const QByteArray preset = SceneCodec::buildFxPreset();
        write("preset", QStringLiteral("%1-fx1").arg(modelName(m)), bytes({m, 0, 0}) + preset);
        write("preset", QStringLiteral("%1-fx1-file").arg(modelName(m)), bytes({m, 1, 2}) + preset);
        write("preset", QStringLiteral("%1-not-fx").arg(modelName(m)), bytes({m, 0x88, 0}) + preset);
        write("preset", QStringLiteral("%1-cut").arg(modelName(m)), bytes({m, 0, 0}) + preset.left(60));
    }
}

// Dispatch input: model, state flags, shown page, selected item, then records
// of one length byte (0xFF: two more length bytes) and the payload.
QByteArray records(const QVector<QByteArray> &payloads)
{
    QByteArray out;
    for (const QByteArray &p : payloads) {
        // Lengths up to 0xFE take one byte; longer payloads get 0xFF and a big-endian 16-bit
        // length. For example, 300 bytes give FF 01 2C.
        if (p.size() < 0xFF) {
            out.append(char(p.size()));
        } else {
            out.append(char(0xFF)).append(char(p.size() >> 8)).append(char(p.size() & 0xFF));
        }
        out += p;
    }
    return out;
}

void dispatchSeeds()
{
    // Worked payloads of the dispatcher tests, by family.
    const char *echoes[] = {"01000a", "02057f", "0402004e20", "06020300", "0903010578", "0b0105060708090a",
                            "0d02050607", "1001020a", "1102010a", "140203017f", "1a010203", "2a0064", "3a0101"};
    const char *systems[] = {"f60204",     "f602212837ff07", "f62305",     "f8a0010203", "f8a101",  "f9010203",
                             "fb0001",     "fb0064",         "fc01",       "fd05",       "fe0402",  "f7010203",
                             "f1f07f",     "fff7",           "f30000f0f1f20301", "f2f80100", "f2f80200"};
    const char *bulk[] = {"f2010a0b0c", "f209050201", "f2093a00", "f2110102", "f2140102", "f2a0250001", "f2e201",
                          "f2f5000102030405"};
    const char *units[] = {"e201090505780a1d4c", "e2010e160220", "e2010f05027f", "e2011105047f", "e2013c0508007f",
                           "e20214050c7f", "e201f200", "e200f201"};
    for (int m = 0; m < 3; ++m) {
        Fuzz::resetStore(m);
        varyStore();
        QVector<QByteArray> e, s, b, u;
        for (const char *t : echoes)
            e.append(hex(t));
        for (const char *t : systems)
            s.append(hex(t));
        for (const char *t : bulk)
            b.append(hex(t));
        for (const char *t : units)
            u.append(hex(t));
        const QString name = QLatin1String(modelName(m));
        // flags: bit 0 connected, bits 1-2 link type, bits 3-4 units not loaded, bit 5 generation
        write("dispatch", name + QStringLiteral("-echoes"), bytes({m, 0x03, 1, 0}) + records(e));
        write("dispatch", name + QStringLiteral("-system"), bytes({m, 0x03, 2, 5}) + records(s));
        write("dispatch", name + QStringLiteral("-bulk"), bytes({m, 0x05, 1, 0}) + records(b));
        write("dispatch", name + QStringLiteral("-units"), bytes({m, 0x1B, 3, 0}) + records(u));
        write("dispatch", name + QStringLiteral("-disconnected"), bytes({m, 0x00, 0, 0}) + records(e + s));
        write("dispatch", name + QStringLiteral("-fulldump"), bytes({m, 0x23, 1, 0}) + records({hex("f200") + DumpCodec::buildFullDump()}));
        // Unit dumps only where the unit seeds above also build them, models 0 and 1.
        if (m < 2) {
            write("dispatch", name + QStringLiteral("-unitdump"),
                  bytes({m, 0x1B, 4, 0}) + records({hex("e201f200") + DumpCodec::buildExpanderDump(1),
                                                    hex("f2e202") + DumpCodec::buildExpanderDump(2)}));
        }
        // A long message in batch slices over the serial link.
        QVector<QByteArray> slices;
        // Same sequence start as in receiveSeeds, so the slices do not depend on what earlier
        // calls for this model did to the sequence.
        FrameAssembly::setSequence(1);
        for (const BuiltFrame &f : FrameAssembly::batchFrames(FrameAssembly::frameFor(0, hex("f201") + QByteArray(450, char(0x33)))))
            slices.append(f.frame.mid(Frame::PayloadOffset, f.frame.size() - Frame::Overhead));
        write("dispatch", name + QStringLiteral("-batch"), bytes({m, 0x03, 0, 0}) + records(slices));
    }
}

}  // namespace

int main(int argc, char **argv)
{
    // Exactly one argument, the corpus folder; otherwise exit status 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus dir>\n", argv[0]);
        return 2;
    }
    root = QString::fromLocal8Bit(argv[1]);
    DebugLog::setEnabled(false);
    // Each function resets the store itself where it needs one, so the order here does not change
    // another function's seeds, apart from the frame sequence set inside.
    receiveSeeds();
    dumpSeeds();
    unitDumpSeeds();
    sceneSeeds();
    presetSeeds();
    dispatchSeeds();
    return 0;
}
