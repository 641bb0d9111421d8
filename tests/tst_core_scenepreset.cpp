// Effect preset: byte offsets, encodings, the fixed-offset marker check, the
// target row check, and the preset files.
#include "storefixture.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Raw bytes of the channel, FX return and output tables, the tables a preset apply could change.
QByteArray storeSnapshot()
{
    QByteArray s;
    s.append(reinterpret_cast<const char *>(channelTable), sizeof channelTable);
    s.append(reinterpret_cast<const char *>(fxReturnTable), sizeof fxReturnTable);
    s.append(reinterpret_cast<const char *>(outputTable), sizeof outputTable);
    return s;
}

// Distinct values in every field the preset carries, and in some it does not.
void fillFx(FxReturnRecord &f, int base)
{
    // Each effect byte gets base plus its distance from FxByte::First, so each parameter has its
    // own value and a byte in the wrong place shows up.
    for (int pos = FxByte::First; pos <= FxByte::Last; ++pos)
        f.byte(pos) = uint8_t(base + pos - FxByte::First);
    // The EQ words get distinct values; fader, mute and aux send 3 are set as well, but the preset
    // does not carry them.
    f[FxWord::EqOn] = 127;
    f[FxWord::LowCutFreq] = 20;
    f[FxWord::HighCutFreq] = 20000;
    f[FxWord::LowCutType] = 3;
    f[FxWord::HighCutType] = 4;
    f[FxWord::Band1Shape] = 127;
    f[FxWord::Band5Shape] = 0;
    for (int b = 0; b < 5; ++b) {
        f[FxWord::EqGain + b] = 100 + b;
        f[FxWord::EqQ + b] = 10 + b;
        f[FxWord::EqFreq + b] = 1000 * (b + 1) + 7;
    }
    f[FxWord::Fader] = 190;
    f[FxWord::Mute] = 127;
    f[FxWord::AuxSend + 3] = 55;
}

int u8(const QByteArray &p, int offset) { return uint8_t(p.at(offset)); }
// Reads two bytes high byte first, e.g. 0x4E, 0x20 → 78 × 256 + 32 = 20000.
int u16(const QByteArray &p, int offset) { return u8(p, offset) * 256 + u8(p, offset + 1); }

QString writeBytes(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return QString();
    return path;
}

}  // namespace

class TestScenePreset : public QObject {
    Q_OBJECT

    QByteArray validPreset()
    {
        // Leaves selectedItem on the second effect return, so callers that change nothing else
        // apply or build there.
        selectedItem = fx1Item + 1;
        fillFx(*Store::fxReturn(selectedItem), 1);
        return AllData::buildFxPreset();
    }

private slots:
    void init() { StoreFixture::reset(); }

    void byteOffsets()
    {
        selectedItem = fx2Item;
        FxReturnRecord &f = *Store::fxReturn(fx2Item);
        fillFx(f, 1);
        const QByteArray p = AllData::buildFxPreset();
        // 91 bytes: effect section at 0..53 (5-byte opener, 46 data bytes at 5..50, 3-byte close)
        // and EQ section at 54..90 (5-byte opener, 29 data bytes at 59..87, 3-byte close).
        QCOMPARE(p.size(), 91);
        QCOMPARE(p.left(5), QByteArray("\xF0\xF1\xF2\x04\x01"));
        for (int k = 0; k < 5; ++k)
            QCOMPARE(u8(p, 5 + k), int(f.byte(FxByte::BlockType + k)));
        QCOMPARE(u8(p, 10), int(f.byte(FxByte::Wah)));
        QCOMPARE(u8(p, 15), int(f.byte(FxByte::Distortion)));
        QCOMPARE(u8(p, 23), int(f.byte(FxByte::Distortion + 8)));
        QCOMPARE(u8(p, 24), int(f.byte(FxByte::Pitch)));
        QCOMPARE(u8(p, 30), int(f.byte(FxByte::DelayReverb)));
        QCOMPARE(u8(p, 41), int(f.byte(FxByte::DelayReverb + 11)));
        QCOMPARE(u8(p, 42), int(f.byte(FxByte::Mod)));
        QCOMPARE(u8(p, 50), int(f.byte(FxByte::Mod + 8)));
        QCOMPARE(p.mid(51, 3), QByteArray("\xF2\xF1\xF0"));
        QCOMPARE(p.mid(54, 5), QByteArray("\xF0\xF1\xF2\x01\x05"));
        QCOMPARE(u8(p, 59), 127);
        QCOMPARE(p.mid(60, 2), QByteArray("\x00\x14", 2));  // 20 Hz
        QCOMPARE(p.mid(62, 2), QByteArray("\x4E\x20", 2));  // 20000 Hz
        QCOMPARE(u8(p, 64), 3);
        QCOMPARE(u8(p, 65), 4);
        QCOMPARE(u8(p, 66), 127);
        QCOMPARE(u8(p, 67), 0);
        // Each EQ band takes four bytes from 68: gain, Q, then a two-byte frequency, so band 4's
        // frequency is at 84..85.
        for (int b = 0; b < 5; ++b) {
            QCOMPARE(u8(p, 68 + 4 * b), 100 + b);
            QCOMPARE(u8(p, 69 + 4 * b), 10 + b);
            QCOMPARE(u16(p, 70 + 4 * b), 1000 * (b + 1) + 7);
        }
        QCOMPARE(p.mid(88, 3), QByteArray("\xF2\xF1\xF0"));
        // neither the preset number nor fader, mute and sends are part of the file
        f.byte(FxByte::Preset) = uint8_t(f.byte(FxByte::Preset) + 1);
        f[FxWord::Fader] = 3;
        f[FxWord::Mute] = 0;
        f[FxWord::AuxSend + 3] = 1;
        QCOMPARE(AllData::buildFxPreset(), p);
    }

    void loadOnAnotherReturnCopiesBlocksAndEq()
    {
        const QByteArray p = validPreset();
        FxReturnRecord &src = *Store::fxReturn(fx1Item + 1);
        FxReturnRecord &dst = *Store::fxReturn(lastFxItem);
        dst.byte(FxByte::Preset) = 9;
        dst[FxWord::Fader] = 44;
        dst[FxWord::Mute] = 0;
        dst[FxWord::AuxSend + 3] = 12;
        selectedItem = lastFxItem;
        QVERIFY(AllData::applyFxPreset(p));
        // FxDataBlock receives the 46 effect data bytes, positions 5..50 of the preset.
        QCOMPARE(FxDataBlock, p.mid(5, 46));
        for (int pos = FxByte::First; pos <= FxByte::Last; ++pos) {
            if (pos != FxByte::Preset)
                QCOMPARE(dst.byte(pos), src.byte(pos));
        }
        // Every EQ word from LowCutFreq through Band5Shape is copied from the source return.
        for (int w = FxWord::LowCutFreq; w <= FxWord::Band5Shape; ++w)
            QCOMPARE(dst[w], src[w]);
        // The target keeps its own preset number, fader, mute and sends.
        QCOMPARE(int(dst.byte(FxByte::Preset)), 9);
        QCOMPARE(dst[FxWord::Fader], 44);
        QCOMPARE(dst[FxWord::Mute], 0);
        QCOMPARE(dst[FxWord::AuxSend + 3], 12);
        // Building from the target now gives the same bytes as the source's preset.
        QCOMPARE(AllData::buildFxPreset(), p);
    }

    // Every marker must sit at its fixed offset; a preset that merely contains
    // the markers somewhere is refused.
    void badPresetIsRefused_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("90 bytes") << 0;
        QTest::newRow("92 bytes") << 1;
        QTest::newRow("effect opener") << 2;
        QTest::newRow("effect close") << 3;
        QTest::newRow("EQ opener") << 4;
        QTest::newRow("EQ close") << 5;
        QTest::newRow("opener later in the file") << 6;
        QTest::newRow("no EQ section") << 7;
        QTest::newRow("empty") << 8;
    }
    void badPresetIsRefused()
    {
        QFETCH(int, kind);
        QByteArray p = validPreset();
        switch (kind) {
        // Cases 0 and 1 change the length, cases 2..5 change one byte of an opener or close, case
        // 6 shifts the preset one byte later at 91 bytes, and case 7 keeps the effect section and
        // replaces the EQ section with zeros.
        case 0: p.chop(1); break;
        case 1: p.append('\0'); break;
        case 2: p[4] = char(0x02); break;
        case 3: p[52] = char(0x00); break;
        case 4: p[57] = char(0x04); break;
        case 5: p[90] = char(0xF1); break;
        case 6: p = QByteArray(1, char(0)) + p.left(90); break;
        case 7: p = p.left(54) + QByteArray(37, char(0)); break;
        case 8: p.clear(); break;
        }
        // A known FxDataBlock value and the snapshot show that a refused preset changes neither
        // the tables nor the buffer.
        FxDataBlock = QByteArray("kept");
        const QByteArray before = storeSnapshot();
        // isValidFxPreset and applyFxPreset must agree on every case.
        QVERIFY(!AllData::isValidFxPreset(p));
        QVERIFY(!AllData::applyFxPreset(p));
        QCOMPARE(storeSnapshot(), before);
        QCOMPARE(FxDataBlock, QByteArray("kept"));
    }

    // The target row comes from selectedItem: anything but a console effect
    // return of the current model is refused.
    void targetRowIsChecked_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("item");
        QTest::newRow("input") << int(Store::K32) << 3;
        QTest::newRow("AUX") << int(Store::K32) << 39;
        QTest::newRow("negative") << int(Store::K32) << -1;
        QTest::newRow("far out") << int(Store::K32) << 100000;
        QTest::newRow("K20 beyond its two returns") << int(Store::K20) << 21;
        QTest::newRow("K24 stereo input") << int(Store::K24) << 26;
    }
    void targetRowIsChecked()
    {
        QFETCH(int, model);
        QFETCH(int, item);
        // The model is reset before validPreset, so a valid preset is built on that model's effect
        // return first.
        StoreFixture::reset(model);
        const QByteArray p = validPreset();
        selectedItem = item;
        // Building is refused for the same targets, with an empty result.
        QVERIFY(AllData::buildFxPreset().isEmpty());
        const QByteArray before = storeSnapshot();
        QVERIFY(!AllData::applyFxPreset(p));
        QCOMPARE(storeSnapshot(), before);
        // A refused apply leaves FxDataBlock empty.
        QVERIFY(FxDataBlock.isEmpty());
    }

    void k20LastReturnIsAccepted()
    {
        StoreFixture::reset(Store::K20);
        const QByteArray p = validPreset();
        // On K20, item 20 is the last effect return and maps to fxReturnTable[1], the second of
        // its two returns.
        selectedItem = 20;
        QVERIFY(AllData::applyFxPreset(p));
        QCOMPARE(fxReturnTable[1].byte(FxByte::Wah), Store::fxReturn(20)->byte(FxByte::Wah));
    }

    // ---- Files ---------------------------------------------------------------

    void fileRoundTrip()
    {
        QTemporaryDir dir;
        const QByteArray p = validPreset();
        // A pre-existing 300-byte file must end at exactly 91 bytes after the write.
        const QString path = writeBytes(dir, "preset.fx", QByteArray(300, char(1)));
        qint64 written = 0;
        QVERIFY(AllData::writeFxPresetFile(path, &written));
        QCOMPARE(written, qint64(91));
        QCOMPARE(QFileInfo(path).size(), qint64(91));

        // Reading onto a different return than the one that was written proves the file carries
        // everything needed; FxPresetData keeps the bytes read.
        selectedItem = fx1Item;
        QString error;
        QVERIFY(AllData::readFxPresetFile(path, &error));
        QCOMPARE(FxPresetData, p);
        QCOMPARE(AllData::buildFxPreset(), p);
    }

    void writeWithoutTargetFails()
    {
        QTemporaryDir dir;
        // With selectedItem 0 the write fails, sets written from 5 to 0, and creates no file.
        selectedItem = 0;
        qint64 written = 5;
        QString error;
        QVERIFY(!AllData::writeFxPresetFile(dir.filePath("p.fx"), &written, &error));
        QCOMPARE(written, qint64(0));
        QCOMPARE(error, QString::fromUtf8(AllData::SaveErrorText));
        QVERIFY(!QFile::exists(dir.filePath("p.fx")));
    }

    void badFileIsRefused_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("exists");
        QTest::newRow("missing") << QByteArray() << false;
        // Neither a 92-byte file of 0xF0 bytes nor 91 zero bytes passes the preset check.
        QTest::newRow("92 bytes") << QByteArray(92, char(0xF0)) << true;
        QTest::newRow("91 bytes, no markers") << QByteArray(91, char(0)) << true;
    }
    void badFileIsRefused()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        QTemporaryDir dir;
        // Called only to select and fill an effect return, so the refusal comes from the file and
        // not from the target.
        validPreset();
        FxPresetData = QByteArray("previous");
        const QByteArray before = storeSnapshot();
        const QString path = exists ? writeBytes(dir, "bad.fx", content) : dir.filePath("none.fx");
        QString error;
        QVERIFY(!AllData::readFxPresetFile(path, &error));
        QCOMPARE(error, QString::fromUtf8(AllData::DataErrorText));
        QCOMPARE(storeSnapshot(), before);
        QCOMPARE(FxPresetData, QByteArray("previous"));
        // Reading neither creates a missing file nor removes an existing one.
        QCOMPARE(QFile::exists(path), exists);
    }
};

QTEST_GUILESS_MAIN(TestScenePreset)
#include "tst_core_scenepreset.moc"
