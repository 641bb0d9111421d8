// Scene image: build/apply round trips, the section layout of every model and
// generation, the fields the image must leave alone, and the scene files.
#include "storefixture.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A byte snapshot of every table, to prove that a refused image changed nothing.
QByteArray storeSnapshot()
{
    // Appends the raw bytes of all six tables in a fixed order, so a change to any byte of any
    // table changes the snapshot.
    QByteArray s;
    auto add = [&s](const void *p, size_t n) { s.append(static_cast<const char *>(p), int(n)); };
    add(channelTable, sizeof channelTable);
    add(fxReturnTable, sizeof fxReturnTable);
    add(outputTable, sizeof outputTable);
    add(dcaTable, sizeof dcaTable);
    add(feedbackTable, sizeof feedbackTable);
    add(unitTables, sizeof unitTables);
    return s;
}

// Fills every word with a value that fits a byte, and the 16-bit fields (cut
// and EQ frequencies, output delays) with values above 255.
void fillStore(quint32 seed)
{
    // A seeded generator makes each fill repeatable, so the same seed always produces the same
    // store and a failure can be reproduced.
    QRandomGenerator rng(seed);
    // Plain words get 0..255, so each survives a one-byte slot in the image unchanged.
    auto fillWords = [&rng](int32_t *w, int n) {
        for (int i = 0; i < n; ++i)
            w[i] = int32_t(rng.bounded(256));
    };
    for (ChannelRecord &c : channelTable) {
        fillWords(c.w, ChannelRecord::size);
        // The 16-bit fields are overwritten after fillWords with 0..65535, so their high byte is
        // usually non-zero and a field packed into one byte would fail the round trip.
        c[ChannelWord::LowCutFreq] = int32_t(rng.bounded(65536));
        c[ChannelWord::HighCutFreq] = int32_t(rng.bounded(65536));
        for (int b = 0; b < 5; ++b)
            c[ChannelWord::EqFreq + b] = int32_t(rng.bounded(65536));
    }
    for (FxReturnRecord &f : fxReturnTable) {
        fillWords(f.w, FxReturnRecord::size);
        f[FxWord::LowCutFreq] = int32_t(rng.bounded(65536));
        f[FxWord::HighCutFreq] = int32_t(rng.bounded(65536));
        for (int b = 0; b < 5; ++b)
            f[FxWord::EqFreq + b] = int32_t(rng.bounded(65536));
        // The effect parameters between FxByte::First and FxByte::Last are set through byte() as
        // single bytes on top of the word fill.
        for (int pos = FxByte::First; pos <= FxByte::Last; ++pos)
            f.byte(pos) = uint8_t(rng.bounded(256));
    }
    for (OutputRecord &o : outputTable) {
        fillWords(o.w, OutputRecord::size);
        o[OutputWord::LowCutFreq] = int32_t(rng.bounded(65536));
        o[OutputWord::HighCutFreq] = int32_t(rng.bounded(65536));
        for (int b = 0; b < OutputWord::MaxBands; ++b)
            o[OutputWord::EqFreq + b] = int32_t(rng.bounded(65536));
        // Output delays exceed 255 only when generationFlag is 1, so this must be called after
        // useVariant; for K20 with generation 0 the delays stay below 256.
        o[OutputWord::DelayLeft] = int32_t(rng.bounded(generationFlag == 1 ? 65536 : 256));
        o[OutputWord::DelayRight] = int32_t(rng.bounded(generationFlag == 1 ? 65536 : 256));
    }
}

void addVariants()
{
    // Each row gives a model, a generation and the exact image size in bytes; both K20 rows share
    // 2817.
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("generation");
    QTest::addColumn<int>("size");
    QTest::newRow("K32/0") << int(Store::K32) << 0 << 4279;
    QTest::newRow("K32/1") << int(Store::K32) << 1 << 4305;
    QTest::newRow("K24/0") << int(Store::K24) << 0 << 3218;
    QTest::newRow("K24/1") << int(Store::K24) << 1 << 3262;
    QTest::newRow("K20/0") << int(Store::K20) << 0 << 2817;  // K20 has one layout
    QTest::newRow("K20/1") << int(Store::K20) << 1 << 2817;
}

void useVariant(int model, int generation)
{
    // Gives a zeroed store for the model and then sets the generation, which decides the image
    // layout and size.
    StoreFixture::reset(model);
    generationFlag = generation;
}

// Returns an empty string when the file cannot be opened or the write is short, which callers
// check with QVERIFY(!path.isEmpty()).
QString writeBytes(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return QString();
    return path;
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    // A missing or unreadable file yields an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class TestScene : public QObject {
    Q_OBJECT
private slots:
    void init() { StoreFixture::reset(); }

    // ---- Image ---------------------------------------------------------------

    void roundTrip_data() { addVariants(); }
    void roundTrip()
    {
        QFETCH(int, model);
        QFETCH(int, generation);
        QFETCH(int, size);
        useVariant(model, generation);
        // The seed differs for each model and generation, so each row fills the store differently
        // but repeatably.
        fillStore(quint32(model * 2 + generation + 1));
        QCOMPARE(AllData::sceneImageSize(), size);
        const QByteArray image = AllData::buildSceneImage();
        QCOMPARE(image.size(), size);

        // Copies are taken now because useVariant zeroes the tables before the image is applied.
        const ChannelRecord firstInput = channelTable[0];
        const ChannelRecord lastInput = channelTable[Store::lastChannelItem()];
        const OutputRecord main = *Store::output(mainItem);
        const FxReturnRecord lastFx = *Store::fxReturn(lastFxItem);

        // Apply onto a zeroed store and build again: every byte must come back.
        useVariant(model, generation);
        // Applying and building again must reproduce the image byte for byte, which covers every
        // field the image carries.
        QVERIFY(AllData::applySceneImage(image));
        QCOMPARE(AllData::buildSceneImage(), image);

        // Spot checks of fields of each width, including the 16-bit ones.
        QCOMPARE(channelTable[0][ChannelWord::Gain], firstInput[ChannelWord::Gain]);
        // Band 4 of the first input's EQ frequencies is a 16-bit field, checked in addition to
        // one-byte fields such as Gain.
        QCOMPARE(channelTable[0][ChannelWord::EqFreq + 4], firstInput[ChannelWord::EqFreq + 4]);
        QCOMPARE(channelTable[0][ChannelWord::HighCutFreq], firstInput[ChannelWord::HighCutFreq]);
        // The send of the last aux, index auxCount() - 1.
        QCOMPARE(channelTable[0][ChannelWord::AuxSend + Store::auxCount() - 1],
                 firstInput[ChannelWord::AuxSend + Store::auxCount() - 1]);
        const int last = Store::lastChannelItem();
        QCOMPARE(channelTable[last][ChannelWord::Pan], lastInput[ChannelWord::Pan]);
        QCOMPARE(channelTable[last][ChannelWord::Phase], lastInput[ChannelWord::Phase]);
        const OutputRecord &mainNow = *Store::output(mainItem);
        // The main output is read through Store::output(mainItem) before and after, so the spot
        // checks use the same record the image maps.
        QCOMPARE(mainNow[OutputWord::EqFreq + 30], main[OutputWord::EqFreq + 30]);
        QCOMPARE(mainNow[OutputWord::Pan], main[OutputWord::Pan]);
        QCOMPARE(mainNow[OutputWord::DelayRight], main[OutputWord::DelayRight]);
        const FxReturnRecord &fxNow = *Store::fxReturn(lastFxItem);
        QCOMPARE(fxNow.byte(FxByte::Preset), lastFx.byte(FxByte::Preset));
        // Byte 11 of the delay-reverb block of the last effect return, an effect parameter stored
        // through byte().
        QCOMPARE(fxNow.byte(FxByte::DelayReverb + 11), lastFx.byte(FxByte::DelayReverb + 11));
        QCOMPARE(fxNow[FxWord::MainSend], lastFx[FxWord::MainSend]);
    }

    // Offsets and sizes of S1..S15 as the file format fixes them.
    void sectionLayout_data()
    {
        // Each present section starts where the one before it ended, e.g. K32/0: S2 at 0 with 35
        // bytes, so S3 at 35; the last one ends at the image size, 4091 + 188 = 4279.
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("generation");
        // An offset of -1 comes with size 0: K32/0 has no S1, and K32/1 has no S3.
        QTest::addColumn<QVector<int>>("offsets");  // -1: absent
        QTest::addColumn<QVector<int>>("sizes");
        QTest::newRow("K32/0") << int(Store::K32) << 0
                               << QVector<int>{-1, 0, 35, 67, 99, 227, 695, 1163, 1214, 1265, 1300, 2875, 2999, 3947, 4091}
                               << QVector<int>{0, 35, 32, 32, 128, 468, 468, 51, 51, 35, 1575, 124, 948, 144, 188};
        // K32/1 is 26 bytes longer than K32/0: S1 adds 32 and S3 drops 32, S13 grows by 24 (972 vs
        // 948) and S14 by 2, giving 4305.
        QTest::newRow("K32/1") << int(Store::K32) << 1
                               << QVector<int>{0, 32, -1, 67, 99, 227, 695, 1163, 1214, 1265, 1300, 2875, 2999, 3971, 4117}
                               << QVector<int>{32, 35, 0, 32, 128, 468, 468, 51, 51, 35, 1575, 124, 972, 146, 188};
        QTest::newRow("K24/0") << int(Store::K24) << 0
                               << QVector<int>{-1, 0, 27, 51, 75, 171, 450, 729, 769, 809, 836, 2051, 2175, 2886, 3030}
                               << QVector<int>{0, 27, 24, 24, 96, 279, 279, 40, 40, 27, 1215, 124, 711, 144, 188};
        // K24/1 keeps S3 and adds S1's 24 bytes, plus 18 in S13 and 2 in S14, 44 in all: 3218 + 44
        // = 3262.
        QTest::newRow("K24/1") << int(Store::K24) << 1
                               << QVector<int>{0, 24, 51, 75, 99, 195, 474, 753, 793, 833, 860, 2075, 2199, 2928, 3074}
                               << QVector<int>{24, 27, 24, 24, 96, 279, 279, 40, 40, 27, 1215, 124, 729, 146, 188};
        // K20 has the same layout in both generations, and its S13 and S14 sizes equal those of
        // K32/1.
        QTest::newRow("K20/0") << int(Store::K20) << 0
                               << QVector<int>{0, 16, 35, 51, 67, 99, 351, 603, 636, 669, 688, 1543, 1605, 2577, 2723}
                               << QVector<int>{16, 19, 16, 16, 32, 252, 252, 33, 33, 19, 855, 62, 972, 146, 94};
        QTest::newRow("K20/1") << int(Store::K20) << 1
                               << QVector<int>{0, 16, 35, 51, 67, 99, 351, 603, 636, 669, 688, 1543, 1605, 2577, 2723}
                               << QVector<int>{16, 19, 16, 16, 32, 252, 252, 33, 33, 19, 855, 62, 972, 146, 94};
    }
    void sectionLayout()
    {
        QFETCH(int, model);
        QFETCH(int, generation);
        QFETCH(QVector<int>, offsets);
        QFETCH(QVector<int>, sizes);
        useVariant(model, generation);
        const QVector<AllData::SceneSection> layout = AllData::sceneLayout();
        // The layout always has 15 entries, S1 to S15, with absent ones kept in place.
        QCOMPARE(layout.size(), 15);
        for (int s = 0; s < 15; ++s) {
            // On failure the message names the 1-based section with its actual offset and size.
            QVERIFY2(layout[s].offset == offsets[s] && layout[s].size == sizes[s],
                     qPrintable(QStringLiteral("S%1: %2 (%3)").arg(s + 1).arg(layout[s].offset).arg(layout[s].size)));
        }
    }

    // Distinctive values land at the first (or last) byte of their section.
    void sectionAnchors_data() { addVariants(); }
    void sectionAnchors()
    {
        QFETCH(int, model);
        QFETCH(int, generation);
        useVariant(model, generation);
        // nIn is the input count; the FX return, aux and main positions below are all offsets from
        // it.
        const int nIn = Store::lastChannelItem() + 1;
        const int nMono = Store::monoCount();
        const int nFx = Store::fxCount();
        const int nAux = Store::auxCount();
        ChannelRecord &c0 = channelTable[0];
        FxReturnRecord &fx0 = fxReturnTable[0];
        FxReturnRecord &fxLast = fxReturnTable[nFx - 1];
        OutputRecord &aux0 = outputTable[0];
        OutputRecord &auxLast = outputTable[nAux - 1];
        OutputRecord &main = outputTable[nAux];
        // Each field gets a distinct marker from 0x11 to 0x2D, so a byte that lands in the wrong
        // place shows which field it came from.
        c0[ChannelWord::FreqShift] = 0x11;
        c0[ChannelWord::Gain] = 0x12;
        channelTable[nIn - 1][ChannelWord::Gain] = 0x13;
        c0[ChannelWord::Pad] = 0x14;
        c0[ChannelWord::Phantom] = 0x15;
        c0[ChannelWord::FxSend + 1] = 0x16;
        c0[ChannelWord::AuxSend + 1] = 0x17;
        fxLast[FxWord::AuxSend] = 0x18;
        c0[ChannelWord::AuxPrePost + 1] = 0x19;
        c0[ChannelWord::ToLeft] = 0x1A;
        fx0[FxWord::MainSend] = 0x1B;
        aux0[OutputWord::ToLeft] = 0x1C;
        auxLast[OutputWord::ToRight] = 0x1D;
        c0[ChannelWord::Pan] = 0x1E;
        channelTable[1][ChannelWord::Fader] = 0x1F;
        c0[ChannelWord::Phase] = 0x20;
        fx0[FxWord::Fader] = 0x21;
        fx0[FxWord::Band5Shape] = 0x22;
        aux0[OutputWord::Fader] = 0x23;
        aux0[OutputWord::Phase] = 0x24;
        main[OutputWord::Fader] = 0x25;
        main[OutputWord::Pan] = 0x26;
        fx0.byte(FxByte::Preset) = 0x27;
        fx0.byte(FxByte::BlockType) = 0x28;
        fx0.byte(FxByte::Wah) = 0x29;
        fx0.byte(FxByte::Distortion) = 0x2A;
        fx0.byte(FxByte::Pitch) = 0x2B;
        fx0.byte(FxByte::DelayReverb) = 0x2C;
        fx0.byte(FxByte::Mod + FxByte::ModCount - 1) = 0x2D;

        const QByteArray img = AllData::buildSceneImage();
        const QVector<AllData::SceneSection> s = AllData::sceneLayout();
        // at(section, pos) reads the byte at pos within the 1-based section, so at(2, 0) is the
        // first byte of S2.
        auto at = [&](int section, int pos) { return int(uint8_t(img.at(s[section - 1].offset + pos))); };
        // K20 counts as generation 1 here because it has one layout, which shifts the aux phase
        // byte in S13 from 78 to 80.
        const bool gen1 = generation == 1 || model == Store::K20;
        // S1 and S3 are absent in some variants (offset -1); their checks are skipped there, since
        // reading from offset -1 would read the wrong byte.
        if (s[0].offset >= 0)
            QCOMPARE(at(1, 0), 0x11);
        QCOMPARE(at(2, 0), 0x12);
        QCOMPARE(at(2, nIn - 1), 0x13);
        if (s[2].offset >= 0)
            QCOMPARE(at(3, 0), 0x14);
        QCOMPARE(at(4, 0), 0x15);
        QCOMPARE(at(5, nMono), 0x16);
        // In S6, input 0's send to aux 1 is at nIn + nFx and the last FX return's send to aux 0 is
        // at nIn + nFx - 1, so each aux takes nIn inputs followed by nFx returns.
        QCOMPARE(at(6, nIn + nFx), 0x17);
        QCOMPARE(at(6, nIn + nFx - 1), 0x18);
        QCOMPARE(at(7, nIn + nFx), 0x19);
        QCOMPARE(at(8, 0), 0x1A);
        QCOMPARE(at(8, nIn), 0x1B);
        QCOMPARE(at(8, nIn + nFx), 0x1C);
        // FX return 0's main send appears at the same position in both S8 and S9.
        QCOMPARE(at(9, nIn), 0x1B);  // the second mainSend group
        QCOMPARE(at(9, nIn + nFx + nAux - 1), 0x1D);
        QCOMPARE(at(10, 0), 0x1E);
        // S11 holds 45 bytes per input (K32: 35 × 45 = 1575); input 0's phase is at byte 44, and
        // input 1's fader follows at byte 45.
        QCOMPARE(at(11, 45), 0x1F);
        QCOMPARE(at(11, 44), 0x20);
        QCOMPARE(at(12, 0), 0x21);
        QCOMPARE(at(12, 30), 0x22);
        QCOMPARE(at(13, 0), 0x23);
        QCOMPARE(at(13, gen1 ? 80 : 78), 0x24);
        QCOMPARE(at(14, 0), 0x25);
        // The main pan is the last byte of S14, whatever that section's size is in this variant.
        QCOMPARE(at(14, s[13].size - 1), 0x26);
        QCOMPARE(at(15, 0), 0x27);
        QCOMPARE(at(15, 1), 0x28);
        QCOMPARE(at(15, 6), 0x29);
        QCOMPARE(at(15, 11), 0x2A);
        QCOMPARE(at(15, 20), 0x2B);
        QCOMPARE(at(15, 26), 0x2C);
        // The last modulation byte, Mod + ModCount - 1, is at byte 46 of S15.
        QCOMPARE(at(15, 46), 0x2D);
    }

    void auxDelayWidth_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("generation");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("loaded");
        // 300 is 0x012C; generation 0 of K32 stores only the low byte, 0x2C, so the loaded delay
        // is 44. The two-byte layouts store the high byte first and get 300 back.
        QTest::newRow("K32 gen 0: low 8 bits") << int(Store::K32) << 0 << QByteArray("\x2C", 1) << 44;
        QTest::newRow("K32 gen 1: 16-bit") << int(Store::K32) << 1 << QByteArray("\x01\x2C", 2) << 300;
        QTest::newRow("K20 gen 0: 16-bit") << int(Store::K20) << 0 << QByteArray("\x01\x2C", 2) << 300;
    }
    void auxDelayWidth()
    {
        QFETCH(int, model);
        QFETCH(int, generation);
        QFETCH(QByteArray, bytes);
        QFETCH(int, loaded);
        useVariant(model, generation);
        outputTable[0][OutputWord::DelayLeft] = 300;
        const QByteArray img = AllData::buildSceneImage();
        // Aux 0's left delay starts at byte 76 of S13.
        const int delayOffset = AllData::sceneLayout()[12].offset + 76;  // after the limiter
        QCOMPARE(img.mid(delayOffset, bytes.size()), bytes);
        // The field is cleared before applying, so the loaded value can only come from the image.
        outputTable[0][OutputWord::DelayLeft] = 0;
        QVERIFY(AllData::applySceneImage(img));
        QCOMPARE(outputTable[0][OutputWord::DelayLeft], loaded);
    }

    void fieldsOutsideTheImageKeepTheirValues()
    {
        // K32 generation 1 has no S3 section, so the pad bytes are not in the image; the link
        // partner and the DCA, unit and feedback tables are not carried by it either.
        useVariant(Store::K32, 1);
        fillStore(7);
        const QByteArray img = AllData::buildSceneImage();
        for (ChannelRecord &c : channelTable) {
            // Set after the build and before the apply, so a changed value after the apply would
            // mean the image touched the field.
            c[ChannelWord::Pad] = 127;
            c[ChannelWord::LinkPartner] = 3;
        }
        dcaTable[2].fader() = 99;
        unitTables[1].channel[4][ChannelWord::Fader] = 77;
        feedbackTable[1][FeedbackWord::BandGain] = 55;
        QVERIFY(AllData::applySceneImage(img));
        // K32 generation 1 carries no pad bytes
        QCOMPARE(channelTable[0][ChannelWord::Pad], 127);
        QCOMPARE(channelTable[31][ChannelWord::Pad], 127);
        QCOMPARE(channelTable[5][ChannelWord::LinkPartner], 3);
        QCOMPARE(int(dcaTable[2].fader()), 99);
        QCOMPARE(unitTables[1].channel[4][ChannelWord::Fader], 77);
        QCOMPARE(feedbackTable[1][FeedbackWord::BandGain], 55);
    }

    // Both S8 and S9 carry FX return main sends, but only S8 is read on apply; this test proves it
    // in both directions.
    void secondMainSendGroupIsIgnored()
    {
        useVariant(Store::K24, 0);
        fxReturnTable[2][FxWord::MainSend] = 127;
        QByteArray img = AllData::buildSceneImage();
        const QVector<AllData::SceneSection> s = AllData::sceneLayout();
        const int nIn = Store::lastChannelItem() + 1;
        // FX returns start at nIn in these sections, so nIn + 2 is FX return 2's main send.
        img[s[8].offset + nIn + 2] = char(0);  // S9 copy
        // Changed before the apply so the 127 seen afterwards must come from S8 of the image.
        fxReturnTable[2][FxWord::MainSend] = 5;
        QVERIFY(AllData::applySceneImage(img));
        QCOMPARE(fxReturnTable[2][FxWord::MainSend], 127);
        img[s[7].offset + nIn + 2] = char(0);  // S8 decides
        QVERIFY(AllData::applySceneImage(img));
        QCOMPARE(fxReturnTable[2][FxWord::MainSend], 0);
    }

    void wrongSizeImageIsRefused_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("generation");
        QTest::addColumn<int>("size");
        // K32/0 expects 4279 bytes; the other rows are empty, one byte off, or a size that is
        // valid for another variant (4305 is K32/1, 3262 is K24/1).
        QTest::newRow("empty") << int(Store::K32) << 0 << 0;
        QTest::newRow("one short") << int(Store::K32) << 0 << 4278;
        QTest::newRow("one long") << int(Store::K32) << 0 << 4280;
        QTest::newRow("other generation") << int(Store::K32) << 0 << 4305;
        QTest::newRow("other model") << int(Store::K20) << 1 << 3262;
        // 2791 is 26 bytes below K20's 2817; it is refused in both generations.
        QTest::newRow("K20 with 8-bit delays") << int(Store::K20) << 0 << 2791;
        QTest::newRow("K20 with 8-bit delays, gen 1") << int(Store::K20) << 1 << 2791;
    }
    void wrongSizeImageIsRefused()
    {
        QFETCH(int, model);
        QFETCH(int, generation);
        QFETCH(int, size);
        useVariant(model, generation);
        fillStore(3);
        const QByteArray before = storeSnapshot();
        // An image of the wrong size, filled with 0x5A, must be refused before any table is
        // written; the snapshot proves nothing changed.
        QVERIFY(!AllData::applySceneImage(QByteArray(size, char(0x5A))));
        QCOMPARE(storeSnapshot(), before);
    }

    void unknownGenerationBuildsNothing()
    {
        // Generation 2 has no layout: the size is 0, building yields nothing, and apply refuses
        // both the K32/0 size and an empty array, so an empty image never matches a size of 0.
        useVariant(Store::K32, 2);
        QCOMPARE(AllData::sceneImageSize(), 0);
        QVERIFY(AllData::buildSceneImage().isEmpty());
        QVERIFY(!AllData::applySceneImage(QByteArray(4279, char(0))));
        QVERIFY(!AllData::applySceneImage(QByteArray()));
    }

    // ---- Files ---------------------------------------------------------------

    void saveOverLongerFileLeavesNoTail()
    {
        QTemporaryDir dir;
        useVariant(Store::K20, 0);
        fillStore(11);
        // The existing 6000-byte file is longer than the 2817-byte image, so the test also proves
        // the file is cut to the image size.
        const QString path = writeBytes(dir, "scene.dr", QByteArray(6000, char(0x77)));
        QVERIFY(!path.isEmpty());
        qint64 written = -1;
        QString error;
        QVERIFY(AllData::writeSceneFile(path, &written, &error));
        // written reports exactly the K20 image size.
        QCOMPARE(written, qint64(2817));
        QCOMPARE(fileBytes(path), AllData::buildSceneImage());
        QVERIFY(error.isEmpty());
    }

    void failedSaveLeavesOldFile()
    {
        QTemporaryDir dir;
        useVariant(Store::K32, 0);
        // The name is legal but leaves no room for the save's temporary name.
        const QString path = writeBytes(dir, QString(250, QLatin1Char('s')), QByteArray("old scene"));
        QVERIFY(!path.isEmpty());
        qint64 written = -1;
        QString error;
        QVERIFY(!AllData::writeSceneFile(path, &written, &error));
        // A failed save reports 0 written and the fixed SaveErrorText, and the file's old content
        // stays.
        QCOMPARE(written, qint64(0));
        QCOMPARE(error, QString::fromUtf8(AllData::SaveErrorText));
        QCOMPARE(fileBytes(path), QByteArray("old scene"));

        // A path in a missing directory fails, and no file is created on the way.
        QVERIFY(!AllData::writeSceneFile(dir.filePath("missing/dir/scene.dr"), &written, &error));
        QVERIFY(!QFile::exists(dir.filePath("missing/dir/scene.dr")));
    }

    void loadAppliesAndKeepsTheImage()
    {
        QTemporaryDir dir;
        useVariant(Store::K24, 1);
        fillStore(5);
        const QByteArray img = AllData::buildSceneImage();
        const QString path = writeBytes(dir, "a.dr", img);
        // The modification time is kept so the test can show that loading does not write to the
        // file.
        const QDateTime modified = QFileInfo(path).lastModified();
        // Zeroes the store again, so the later build can only match img if the load applied it.
        useVariant(Store::K24, 1);
        QString error;
        QVERIFY(AllData::readSceneFile(path, &error));
        // The loaded image is also kept in SceneImageBuffer.
        QCOMPARE(SceneImageBuffer, img);
        QCOMPARE(AllData::buildSceneImage(), img);
        QCOMPARE(fileBytes(path), img);
        QCOMPARE(QFileInfo(path).lastModified(), modified);
    }

    void badFileIsRefusedAndNothingChanges_data()
    {
        QTest::addColumn<int>("size");  // -1: no file at all, -2: a folder
        QTest::newRow("missing") << -1;
        QTest::newRow("folder") << -2;
        QTest::newRow("empty") << 0;
        // 3262 is the K24/1 size: short and long are one byte off, 3218 is the K24/0 size, and
        // huge is 1 MiB.
        QTest::newRow("short") << 3261;
        QTest::newRow("long") << 3263;
        QTest::newRow("other generation") << 3218;
        QTest::newRow("huge") << (1 << 20);
    }
    void badFileIsRefusedAndNothingChanges()
    {
        QFETCH(int, size);
        QTemporaryDir dir;
        useVariant(Store::K24, 1);
        fillStore(9);
        // SceneImageBuffer gets a known value, which a refused load must leave as it is.
        SceneImageBuffer = QByteArray("pending");
        const QByteArray before = storeSnapshot();
        // qMax turns the negative row codes into empty content; that content is not written for
        // them.
        const QByteArray content(qMax(size, 0), char(0x33));
        QString path = size == -1 ? dir.filePath("none.dr") : writeBytes(dir, "bad.dr", content);
        if (size == -2) {
            path = dir.filePath("folder.dr");
            QVERIFY(QDir(dir.path()).mkdir("folder.dr"));
        }
        QString error;
        QVERIFY(!AllData::readSceneFile(path, &error));
        // Every kind of bad file, missing ones and folders included, reports the same
        // DataErrorText.
        QCOMPARE(error, QString::fromUtf8(AllData::DataErrorText));
        QCOMPARE(storeSnapshot(), before);
        QCOMPARE(SceneImageBuffer, QByteArray("pending"));
        if (size == -1)
            QVERIFY(!QFile::exists(path));  // loading never creates a file
        else if (size == -2)
            QVERIFY(QFileInfo(path).isDir());
        else
            QCOMPARE(fileBytes(path), content);
    }

    void readFileNeverCreates()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("absent.dr");
        // readFile returns a QFile even when opening fails; it is not open then, and the missing
        // file is not created.
        QScopedPointer<QFile> f(AllData::readFile(path));
        QVERIFY(!f->isOpen());
        QVERIFY(!QFile::exists(path));

        const QString existing = writeBytes(dir, "present.dr", QByteArray("abc"));
        QScopedPointer<QFile> g(AllData::readFile(existing));
        QVERIFY(g->isOpen());
        // An existing file is opened for reading only.
        QVERIFY(!g->isWritable());
        QCOMPARE(g->readAll(), QByteArray("abc"));
    }

    void openOrCreateWritesInitialText()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("user.ini");
        {
            // For a new file the initial text is written and the returned file reads it back from
            // the start.
            QScopedPointer<QFile> f(AllData::openOrCreateFile(path, QStringLiteral("[config]\n")));
            QCOMPARE(f->readAll(), QByteArray("[config]\n"));
        }
        // For an existing file the initial text is ignored, so the second call still reads the
        // first text.
        QScopedPointer<QFile> g(AllData::openOrCreateFile(path, QStringLiteral("other")));
        QCOMPARE(g->readAll(), QByteArray("[config]\n"));
    }
};

QTEST_GUILESS_MAIN(TestScene)
#include "tst_core_scene.moc"
