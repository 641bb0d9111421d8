/*
 * Converts the console's channel, effect-return and output tables to and from a flat scene image,
 * and packs the selected effect return into a fixed-size preset. A single template walk,
 * walkScene, visits every field in file order, and three operators drive it: MeasureOp counts
 * bytes and records where each section starts, BuildOp appends the values, and ApplyOp writes
 * bytes back into the tables. The layout depends on modelIndex and generationFlag, so both must
 * hold their final values before an image is sized, built or applied. A generation other than 0 or
 * 1 gives size 0 and no image. The file helpers read with a size cap and write through QSaveFile.
 */
#include "scenecodec.h"

#include "debuglog.h"
#include "dumpcodec.h"
#include "store.h"

#include <QFile>
#include <QSaveFile>

#include <cstring>

namespace {

// Sections 0 to 14; walkScene passes kSections only to close section 14.
constexpr int kSections = 15;

// One walk over the image's fields in file order, shared by build, apply and
// the layout measure, so the three can never disagree.
//   Op::section(s)    a section starts (0-based)
//   Op::u8(word)      one byte, the low 8 bits
//   Op::u16(word)     two bytes, high byte first, of the low 16 bits
//   Op::copy(word)    one byte written on build and skipped on apply (the
//                     second mainSend group, S9)
//   Op::fx(byte)      one effect byte
template <class Op>
void walkScene(Op &op)
{
    // gen1 selects the later layout: 16-bit output delays, frequency shift in section 0, and no
    // pad bytes on a K32.
    const bool k20 = modelIndex == Store::K20;
    // Every K20 that connects reports the later generation (an earlier one is
    // refused), so its image always has the later layout: an offline export
    // must stay importable once connected.
    const bool gen1 = generationFlag == 1 || k20;
    // Sections 2 to 4 walk only the first nMono channel records, so mono inputs come first in
    // channelTable.
    const int nIn = Store::lastChannelItem() + 1;
    const int nMono = Store::monoCount();
    const int nFx = Store::fxCount();
    const int nAux = Store::auxCount();
    ChannelRecord *ch = channelTable;
    FxReturnRecord *fx = fxReturnTable;
    OutputRecord *out = outputTable;

    // On generation 0 section 0 holds nothing; MeasureOp records it as {-1, 0}.
    op.section(0);
    if (gen1)
        for (int i = 0; i < nMono; ++i)
            op.u8(ch[i][ChannelWord::FreqShift]);
    op.section(1);
    for (int i = 0; i < nIn; ++i)
        op.u8(ch[i][ChannelWord::Gain]);
    op.section(2);
    // A K32 on the later generation leaves section 2 empty.
    if (!(modelIndex == Store::K32 && gen1))
        for (int i = 0; i < nMono; ++i)
            op.u8(ch[i][ChannelWord::Pad]);
    op.section(3);
    for (int i = 0; i < nMono; ++i)
        op.u8(ch[i][ChannelWord::Phantom]);
    op.section(4);
    // Grouped by effect: all mono inputs for effect 0, then all for effect 1, and so on.
    for (int k = 0; k < nFx; ++k)
        for (int i = 0; i < nMono; ++i)
            op.u8(ch[i][ChannelWord::FxSend + k]);
    op.section(5);
    // Each aux takes nIn input bytes, then nFx effect-return bytes, so aux a begins a*(nIn+nFx)
    // bytes into the section.
    for (int a = 0; a < nAux; ++a) {
        for (int i = 0; i < nIn; ++i)
            op.u8(ch[i][ChannelWord::AuxSend + a]);
        for (int f = 0; f < nFx; ++f)
            op.u8(fx[f][FxWord::AuxSend + a]);
    }
    op.section(6);
    for (int a = 0; a < nAux; ++a) {
        for (int i = 0; i < nIn; ++i)
            op.u8(ch[i][ChannelWord::AuxPrePost + a]);
        for (int f = 0; f < nFx; ++f)
            op.u8(fx[f][FxWord::AuxPrePost + a]);
    }
    op.section(7);
    for (int i = 0; i < nIn; ++i)
        op.u8(ch[i][ChannelWord::ToLeft]);
    for (int f = 0; f < nFx; ++f)
        op.u8(fx[f][FxWord::MainSend]);
    // out[0] to out[nAux-1] are the aux outputs; out[nAux] is the main output used in section 13.
    for (int a = 0; a < nAux; ++a)
        op.u8(out[a][OutputWord::ToLeft]);
    op.section(8);
    for (int i = 0; i < nIn; ++i)
        op.u8(ch[i][ChannelWord::ToRight]);
    // The effect main send is written again here, but only the section 7 byte is applied.
    for (int f = 0; f < nFx; ++f)
        op.copy(fx[f][FxWord::MainSend]);
    for (int a = 0; a < nAux; ++a)
        op.u8(out[a][OutputWord::ToRight]);
    op.section(9);
    for (int i = 0; i < nIn; ++i)
        op.u8(ch[i][ChannelWord::Pan]);

    op.section(10);
    // 45 bytes per input, in this order.
    for (int i = 0; i < nIn; ++i) {
        ChannelRecord &c = ch[i];
        op.u8(c[ChannelWord::Fader]);
        op.u8(c[ChannelWord::Mute]);
        op.u16(c[ChannelWord::LowCutFreq]);
        op.u8(c[ChannelWord::LowCutType]);
        op.u16(c[ChannelWord::HighCutFreq]);
        op.u8(c[ChannelWord::HighCutType]);
        op.u8(c[ChannelWord::EqOn]);
        for (int b = 0; b < 5; ++b)
            op.u8(c[ChannelWord::EqGain + b]);
        for (int b = 0; b < 5; ++b)
            op.u8(c[ChannelWord::EqQ + b]);
        for (int b = 0; b < 5; ++b)
            op.u16(c[ChannelWord::EqFreq + b]);
        op.u8(c[ChannelWord::Band1Shape]);
        op.u8(c[ChannelWord::Band5Shape]);
        op.u8(c[ChannelWord::GateThreshold]);
        op.u8(c[ChannelWord::GateAttack]);
        op.u8(c[ChannelWord::GateHold]);
        op.u8(c[ChannelWord::GateRelease]);
        op.u8(c[ChannelWord::GateOn]);
        op.u8(c[ChannelWord::CompThreshold]);
        op.u8(c[ChannelWord::CompRatio]);
        op.u8(c[ChannelWord::CompAttack]);
        op.u8(c[ChannelWord::CompRelease]);
        op.u8(c[ChannelWord::CompOn]);
        op.u8(c[ChannelWord::CompOutGain]);
        op.u8(c[ChannelWord::CompKnee]);
        op.u8(c[ChannelWord::Delay]);
        op.u8(c[ChannelWord::Phase]);
    }

    op.section(11);
    // 31 bytes per effect return.
    for (int f = 0; f < nFx; ++f) {
        FxReturnRecord &r = fx[f];
        op.u8(r[FxWord::Fader]);
        op.u8(r[FxWord::Mute]);
        op.u16(r[FxWord::LowCutFreq]);
        op.u8(r[FxWord::LowCutType]);
        op.u16(r[FxWord::HighCutFreq]);
        op.u8(r[FxWord::HighCutType]);
        op.u8(r[FxWord::EqOn]);
        for (int b = 0; b < 5; ++b)
            op.u8(r[FxWord::EqGain + b]);
        for (int b = 0; b < 5; ++b)
            op.u8(r[FxWord::EqQ + b]);
        for (int b = 0; b < 5; ++b)
            op.u16(r[FxWord::EqFreq + b]);
        op.u8(r[FxWord::Band1Shape]);
        op.u8(r[FxWord::Band5Shape]);
    }

    // An output block takes 17 + 4*bands bytes plus the delays (2 bytes on generation 0, 4 on
    // generation 1). Example: 15 aux bands on generation 0 give 79 bytes.
    auto outputBlock = [&](OutputRecord &o, int bands) {
        op.u8(o[OutputWord::Fader]);
        op.u8(o[OutputWord::Mute]);
        op.u16(o[OutputWord::LowCutFreq]);
        op.u8(o[OutputWord::LowCutType]);
        op.u16(o[OutputWord::HighCutFreq]);
        op.u8(o[OutputWord::HighCutType]);
        op.u8(o[OutputWord::EqOn]);
        for (int b = 0; b < bands; ++b)
            op.u8(o[OutputWord::EqGain + b]);
        for (int b = 0; b < bands; ++b)
            op.u8(o[OutputWord::EqQ + b]);
        for (int b = 0; b < bands; ++b)
            op.u16(o[OutputWord::EqFreq + b]);
        op.u8(o[OutputWord::LimThreshold]);
        op.u8(o[OutputWord::LimRatio]);
        op.u8(o[OutputWord::LimAttack]);
        op.u8(o[OutputWord::LimRelease]);
        op.u8(o[OutputWord::LimOn]);
        op.u8(o[OutputWord::LimOutGain]);
        op.u8(o[OutputWord::LimKnee]);
        if (gen1) {
            op.u16(o[OutputWord::DelayLeft]);
            op.u16(o[OutputWord::DelayRight]);
        } else {
            op.u8(o[OutputWord::DelayLeft]);
            op.u8(o[OutputWord::DelayRight]);
        }
        op.u8(o[OutputWord::Phase]);
    };
    op.section(12);
    for (int a = 0; a < nAux; ++a)
        outputBlock(out[a], 15);
    op.section(13);
    // The main output carries all 31 bands (143 bytes on generation 0, 145 on generation 1) and
    // one more byte for pan.
    outputBlock(out[nAux], OutputWord::MaxBands);
    op.u8(out[nAux][OutputWord::Pan]);

    op.section(14);
    // 47 bytes per return: the preset byte, 5 block types, then the 41 block bytes.
    for (int f = 0; f < nFx; ++f) {
        FxReturnRecord &r = fx[f];
        op.fx(r.byte(FxByte::Preset));
        for (int k = 0; k < 5; ++k)
            op.fx(r.byte(FxByte::BlockType + k));
        // parameter blocks in block order: wah, distortion, pitch, delay/reverb, mod
        for (int block = 0; block < 5; ++block)
            for (int k = 0; k < FxByte::blockByteCount[block]; ++k)
                op.fx(r.byte(FxByte::blockOnByte[block] + k));
    }
    // Closes section 14 so MeasureOp records it; no section 15 is stored.
    op.section(kSections);
}

// Entering a section stores the previous one as {start offset, size}, with offset -1 when nothing
// was written.
struct MeasureOp {
    QVector<SceneCodec::SceneSection> sections = QVector<SceneCodec::SceneSection>(kSections);
    int pos = 0;
    int current = -1;
    int start = 0;
    void section(int s)
    {
        if (current >= 0)
            sections[current] = {pos > start ? start : -1, pos - start};
        current = s;
        start = pos;
    }
    void u8(int32_t &) { ++pos; }
    void u16(int32_t &) { pos += 2; }
    void copy(int32_t &) { ++pos; }
    void fx(uint8_t &) { ++pos; }
};

struct BuildOp {
    QByteArray out;
    void section(int) {}
    void u8(int32_t &v) { out.append(char(v & 0xFF)); }
    // High byte first, so 300 is written as 0x01 0x2C.
    void u16(int32_t &v)
    {
        out.append(char((v >> 8) & 0xFF));
        out.append(char(v & 0xFF));
    }
    // Writes the value a second time, so the image keeps both main-send groups.
    void copy(int32_t &v) { u8(v); }
    void fx(uint8_t &b) { out.append(char(b)); }
};

// Only run on an image whose size has been checked, so every read is in range.
struct ApplyOp {
    // Advances through the image; the size check done earlier keeps it in range.
    const uint8_t *p;
    void section(int) {}
    void u8(int32_t &v) { v = *p++; }
    void u16(int32_t &v)
    {
        v = p[0] * 256 + p[1];
        p += 2;
    }
    // Skips the duplicate byte so section 7's value stands.
    void copy(int32_t &) { ++p; }
    void fx(uint8_t &b) { b = *p++; }
};

// A null error pointer is allowed and just drops the text.
void setError(QString *error, const char *text)
{
    if (error)
        *error = QString::fromUtf8(text);
}

}  // namespace

// Returns 0 for a generation that has no layout; callers treat 0 as unsupported.
int SceneCodec::sceneImageSize()
{
    if (generationFlag != 0 && generationFlag != 1)
        return 0;
    MeasureOp m;
    walkScene(m);
    return m.pos;
}

QVector<SceneCodec::SceneSection> SceneCodec::sceneLayout()
{
    if (generationFlag != 0 && generationFlag != 1)
        return {};
    MeasureOp m;
    walkScene(m);
    return m.sections;
}

QByteArray SceneCodec::buildSceneImage()
{
    VLOG(QStringLiteral("modelIndex %1").arg(modelIndex));
    if (generationFlag != 0 && generationFlag != 1)
        return {};
    BuildOp b;
    b.out.reserve(4400);
    walkScene(b);
    return b.out;
}

// The size must equal the current layout exactly. An image from another model or generation with a
// different size is rejected before any table is written, so a rejected image changes nothing.
bool SceneCodec::applySceneImage(const QByteArray &image)
{
    VLOG(QStringLiteral("scene image size %1").arg(image.size()));
    const int expected = sceneImageSize();
    if (expected == 0 || image.size() != expected)
        return false;
    ApplyOp a{reinterpret_cast<const uint8_t *>(image.constData())};
    walkScene(a);
    return true;
}

bool SceneCodec::readSceneImage(const QString &path, QByteArray *image, QString *error)
{
    // The read is capped at the expected size, and anything shorter fails the exact-size test.
    const int expected = sceneImageSize();
    QByteArray data;
    if (expected == 0 || !readWholeFile(path, &data, expected) || data.size() != expected) {
        setError(error, DataErrorText);
        return false;
    }
    if (image)
        *image = data;
    return true;
}

bool SceneCodec::readSceneFile(const QString &path, QString *error)
{
    QByteArray image;
    if (!readSceneImage(path, &image, error))
        return false;
    // The raw image is kept in SceneImageBuffer even if applying it then fails.
    SceneImageBuffer = image;
    return applySceneImage(image);
}

bool SceneCodec::writeSceneFile(const QString &path, qint64 *written, QString *error)
{
    if (written)
        *written = 0;
    // An unsupported generation gives an empty image and is reported as a save error; *written
    // stays 0 on every failure.
    const QByteArray image = buildSceneImage();
    qint64 n = 0;
    if (image.isEmpty() || !writeWholeFile(path, image, &n) || n != image.size()) {
        setError(error, SaveErrorText);
        return false;
    }
    if (written)
        *written = n;
    return true;
}

// ---- Effect preset ------------------------------------------------------------

namespace {
// Marker that opens the effect section; the 5 bytes are compared without the terminator.
const char kFxOpen[] = "\xF0\xF1\xF2\x04\x01";
const char kEqOpen[] = "\xF0\xF1\xF2\x01\x05";
// Marker that closes both sections, 3 bytes.
const char kClose[] = "\xF2\xF1\xF0";

bool hasAt(const QByteArray &data, int offset, const char *marker, int size)
{
    // Data too short for the marker gives false before memcmp runs.
    return data.size() >= offset + size && std::memcmp(data.constData() + offset, marker, size) == 0;
}
}  // namespace

bool SceneCodec::isValidFxPreset(const QByteArray &p)
{
    // Checks the exact size and all four markers at their fixed offsets; the contents between them
    // are not checked.
    return p.size() == FxPresetSize && hasAt(p, FxSectionOffset, kFxOpen, 5) && hasAt(p, FxSectionEnd, kClose, 3)
           && hasAt(p, EqSectionOffset, kEqOpen, 5) && hasAt(p, EqSectionEnd, kClose, 3);
}

// Layout: effect marker, 5 block types, 41 block bytes in blockOnByte order, close marker, then EQ
// marker, the effect-mode EQ data and close marker. It returns empty with no selected return or
// when the EQ data has the wrong size.
QByteArray SceneCodec::buildFxPreset()
{
    const FxReturnRecord *r = Store::fxReturn(selectedItem);
    if (!r)
        return {};
    QByteArray p;
    p.reserve(FxPresetSize);
    p.append(kFxOpen, 5);
    for (int k = 0; k < 5; ++k)
        p.append(char(r->byte(FxByte::BlockType + k)));
    for (int block = 0; block < 5; ++block)
        for (int k = 0; k < FxByte::blockByteCount[block]; ++k)
            p.append(char(r->byte(FxByte::blockOnByte[block] + k)));
    p.append(kClose, 3);

    // The filter and EQ block is the one the effect-mode message carries.
    const QByteArray eq = DumpCodec::fxModeData();
    if (eq.size() != EqDataSize)
        return {};
    p.append(kEqOpen, 5);
    p.append(eq);
    p.append(kClose, 3);
    VLOG(QStringLiteral("sum %1").arg(p.size()));
    return p;
}

bool SceneCodec::applyFxPreset(const QByteArray &preset)
{
    FxReturnRecord *r = Store::fxReturn(selectedItem);
    if (!r || !isValidFxPreset(preset))
        return false;
    const uint8_t *d = reinterpret_cast<const uint8_t *>(preset.constData());

    // The raw effect data is kept in FxDataBlock before the bytes are copied, in the same order
    // buildFxPreset wrote them.
    FxDataBlock = preset.mid(FxDataOffset, FxDataSize);
    const uint8_t *e = d + FxDataOffset;
    for (int k = 0; k < 5; ++k)
        r->byte(FxByte::BlockType + k) = *e++;
    for (int block = 0; block < 5; ++block)
        for (int k = 0; k < FxByte::blockByteCount[block]; ++k)
            r->byte(FxByte::blockOnByte[block] + k) = *e++;

    // The EQ part is read as 29 bytes in an order unlike the scene image: EQ on, both cut
    // frequencies, both cut types, both shapes, then gain, Q and 16-bit frequency for each band.
    const uint8_t *q = d + EqDataOffset;
    auto u8 = [&q]() { return int(*q++); };
    auto u16 = [&q]() {
        const int v = q[0] * 256 + q[1];
        q += 2;
        return v;
    };
    FxReturnRecord &f = *r;
    f[FxWord::EqOn] = u8();
    f[FxWord::LowCutFreq] = u16();
    f[FxWord::HighCutFreq] = u16();
    f[FxWord::LowCutType] = u8();
    f[FxWord::HighCutType] = u8();
    f[FxWord::Band1Shape] = u8();
    f[FxWord::Band5Shape] = u8();
    for (int b = 0; b < 5; ++b) {
        f[FxWord::EqGain + b] = u8();
        f[FxWord::EqQ + b] = u8();
        f[FxWord::EqFreq + b] = u16();
    }
    return true;
}

bool SceneCodec::readFxPresetFile(const QString &path, QString *error)
{
    QByteArray data;
    // Read is capped at FxPresetSize; validity then needs the exact size. The selected return is
    // checked before FxPresetData is replaced.
    if (!readWholeFile(path, &data, FxPresetSize) || !isValidFxPreset(data) || !Store::fxReturn(selectedItem)) {
        setError(error, DataErrorText);
        return false;
    }
    FxPresetData = data;
    return applyFxPreset(data);
}

bool SceneCodec::writeFxPresetFile(const QString &path, qint64 *written, QString *error)
{
    return writeFxPreset(path, buildFxPreset(), written, error);
}

bool SceneCodec::writeFxPreset(const QString &path, const QByteArray &preset, qint64 *written, QString *error)
{
    if (written)
        *written = 0;
    qint64 n = 0;
    // A short or empty preset, as buildFxPreset returns on failure, is refused before anything is
    // written.
    if (preset.size() != FxPresetSize || !writeWholeFile(path, preset, &n) || n != preset.size()) {
        setError(error, SaveErrorText);
        return false;
    }
    if (written)
        *written = n;
    return true;
}

// ---- Files ----------------------------------------------------------------------

bool SceneCodec::readWholeFile(const QString &path, QByteArray *data, qint64 maxSize)
{
    QFile file(path);
    // ReadOnly never creates; the size check keeps an oversized file from
    // being read at all.
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return false;
    // file.size() can miss growth, so the read asks for one byte more than the cap; getting it
    // means the file is too large.
    if (file.size() > maxSize)
        return false;
    const QByteArray bytes = file.read(maxSize + 1);
    if (bytes.size() > maxSize)
        return false;
    if (data)
        *data = bytes;
    return true;
}

bool SceneCodec::writeWholeFile(const QString &path, const QByteArray &data, qint64 *written)
{
    if (written)
        *written = 0;
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
    // short write leaves the old file in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const qint64 n = file.write(data);
    if (n != data.size()) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return false;
    if (written)
        *written = n;
    return true;
}

// Returns the heap QFile even if it is missing or could not be opened; the caller takes it and
// must check isOpen().
QFile *SceneCodec::readFile(const QString &name)
{
    auto *file = new QFile(name);
    if (file->exists() && file->open(QIODevice::ReadOnly))
        VLOG(QStringLiteral("file size %1").arg(file->size()));
    return file;
}

QFile *SceneCodec::openOrCreateFile(const QString &name, const QString &initialText)
{
    auto *file = new QFile(name);
    const bool existed = file->exists();
    // ReadWrite creates a missing file. If opening fails the unopened file is still returned.
    if (!file->open(QIODevice::ReadWrite))
        return file;
    if (existed) {
        VLOG(QStringLiteral("file size %1").arg(file->size()));
    } else {
        // Only a newly created file gets the initial text, written as UTF-8. The rewind lets the
        // caller read it from the start.
        file->write(initialText.toUtf8());
        file->seek(0);
    }
    return file;
}
