// Effect-preset files, for every model and any selected item.
//
// Input: a model byte, the selected item (below 0x80: an effect return of the
// model; else any item from -8 up), a flags byte (bit 0: give the preset its
// size and markers; bit 1: go through a file and readFxPresetFile), then the
// preset bytes.
//
// Invariants:
// - a preset is valid exactly when it has 91 bytes and every marker;
// - a preset is applied exactly when it is valid and the selected item is an
//   effect return; a refused one changes nothing, and a refused file reports
//   the data-error message;
// - an applied preset builds back to the same 91 bytes, keeps its effect data
//   in FxDataBlock, and changes only the preset's fields of that one effect
//   return (its preset number, fader, mute and sends stay).
#include "fuzzcommon.h"

#include "scenecodec.h"

#include <QTemporaryDir>
#include <cstring>

namespace {

QString presetPath()
{
    static QTemporaryDir dir;
    return dir.path() + QStringLiteral("/preset.fx");
}

// Byte positions of an FxReturnRecord that a preset carries.
QVector<bool> carriedBytes()
{
    QVector<bool> m(FxReturnRecord::byteSize, false);
    auto word = [&m](int w) {
        for (int k = 0; k < 4; ++k)
            m[w * 4 + k] = true;
    };
    for (int w : {int(FxWord::EqOn), int(FxWord::LowCutFreq), int(FxWord::HighCutFreq), int(FxWord::LowCutType),
                  int(FxWord::HighCutType), int(FxWord::Band1Shape), int(FxWord::Band5Shape)})
        word(w);
    for (int b = 0; b < 5; ++b) {
        word(FxWord::EqGain + b);
        word(FxWord::EqQ + b);
        word(FxWord::EqFreq + b);
    }
    for (int k = 0; k < 5; ++k)
        m[FxByte::BlockType + k] = true;
    for (int b = 0; b < 5; ++b)
        for (int k = 0; k < FxByte::blockByteCount[b]; ++k)
            m[FxByte::blockOnByte[b] + k] = true;
    return m;
}

void plantMarkers(QByteArray &p)
{
    p = p.leftJustified(SceneCodec::FxPresetSize, '\0', true);
    std::memcpy(p.data() + SceneCodec::FxSectionOffset, "\xF0\xF1\xF2\x04\x01", 5);
    std::memcpy(p.data() + SceneCodec::FxSectionEnd, "\xF2\xF1\xF0", 3);
    std::memcpy(p.data() + SceneCodec::EqSectionOffset, "\xF0\xF1\xF2\x01\x05", 5);
    std::memcpy(p.data() + SceneCodec::EqSectionEnd, "\xF2\xF1\xF0", 3);
}

bool hasMarkers(const QByteArray &p)
{
    return p.size() == SceneCodec::FxPresetSize && p.mid(0, 5) == "\xF0\xF1\xF2\x04\x01" && p.mid(51, 3) == "\xF2\xF1\xF0"
           && p.mid(54, 5) == "\xF0\xF1\xF2\x01\x05" && p.mid(88, 3) == "\xF2\xF1\xF0";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::initProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QVector<bool> carried = carriedBytes();
    Fuzz::Head in(data, size);
    const int model = in.byte() % 3;
    const int s = in.byte();
    const int flags = in.byte();
    Fuzz::resetStore(model);
    selectedItem = s < 0x80 ? fx1Item + s % Store::fxCount() : s - 0x80 - 8;
    FxDataBlock = QByteArrayLiteral("kept");
    FxPresetData = QByteArrayLiteral("kept");

    QByteArray preset = in.rest();
    if (flags & 1)
        plantMarkers(preset);
    const bool valid = SceneCodec::isValidFxPreset(preset);
    FUZZ_CHECK(valid == hasMarkers(preset), "isValidFxPreset says %d for %d bytes", valid, int(preset.size()));

    FxReturnRecord *target = Store::fxReturn(selectedItem);
    const int row = target ? int(target - fxReturnTable) : -1;
    const Fuzz::Snapshot before = Fuzz::Snapshot::take();
    const FxReturnRecord old = target ? *target : FxReturnRecord{};

    bool applied;
    if (flags & 2) {
        const QString path = presetPath();
        FUZZ_CHECK(SceneCodec::writeWholeFile(path, preset), "cannot write the preset file");
        QString error;
        applied = SceneCodec::readFxPresetFile(path, &error);
        if (!applied)
            FUZZ_CHECK(error == QString::fromUtf8(SceneCodec::DataErrorText), "refused preset file without the data error");
        else
            FUZZ_CHECK(FxPresetData == preset, "accepted preset file not kept");
    } else {
        applied = SceneCodec::applyFxPreset(preset);
    }
    FUZZ_CHECK(applied == (valid && target), "preset (valid %d, item %d) %s", valid, selectedItem,
               applied ? "applied" : "refused");
    if (!applied) {
        FUZZ_CHECK(Fuzz::Snapshot::take() == before, "a refused preset changed the store");
        return 0;
    }
    FUZZ_CHECK(FxDataBlock == preset.mid(SceneCodec::FxDataOffset, SceneCodec::FxDataSize), "FxDataBlock not the effect data");

    // Only the preset's fields of the one effect return changed.
    for (int b = 0; b < FxReturnRecord::byteSize; ++b)
        if (!carried[b])
            FUZZ_CHECK(target->byte(b) == old.byte(b), "preset changed byte %d of effect return %d", b, row);
    FxReturnRecord restored = *target;
    *target = old;
    const Fuzz::Snapshot rest = Fuzz::Snapshot::take();
    *target = restored;
    FUZZ_CHECK(rest.tables == before.tables && rest.globals == before.globals, "preset changed another record");

    const QByteArray rebuilt = SceneCodec::buildFxPreset();
    FUZZ_CHECK(rebuilt == preset, "preset rebuilt differently (first difference at %d)",
               Fuzz::firstDifference(rebuilt, preset));
    return 0;
}
