// Sweeps every build code over out-of-range channels, subs and values with a
// store full of hostile values. Run under AddressSanitizer this shows that no
// code path reads or writes outside a table; in any build it checks that every
// result is either a well-formed frame or an empty one that changed nothing.
#include "buildcodes.h"
#include "storefixture.h"

#include <QtTest>
#include <cstring>
#include <random>
#include <vector>

namespace {

// A deterministic store of values no page would write: negative and huge
// words, random bytes, globals outside their ranges.
void fillHostile(uint32_t seed, int variant)
{
    // The generator is seeded from the row, so each row rebuilds the same store on every run and
    // any fault it reports can be reproduced.
    std::mt19937 rng(seed);
    // Each byte gets the low eight bits of one draw, so a table ends up holding any mix of
    // negative, huge and in-range words.
    auto fillBytes = [&rng](void *p, size_t n) {
        auto *b = static_cast<uint8_t *>(p);
        for (size_t i = 0; i < n; ++i)
            b[i] = static_cast<uint8_t>(rng());
    };
    fillBytes(channelTable, sizeof channelTable);
    fillBytes(fxReturnTable, sizeof fxReturnTable);
    fillBytes(outputTable, sizeof outputTable);
    fillBytes(dcaTable, sizeof dcaTable);
    fillBytes(feedbackTable, sizeof feedbackTable);
    fillBytes(unitTables, sizeof unitTables);
    fillBytes(&workingBlock, sizeof workingBlock);
    // Each slot takes one draw for the one-in-three test and, when that fails, a second draw whose
    // cast to int can be any value, negative ones included.
    for (int &s : autoMixSlots)
        s = static_cast<int>(rng() % 3 == 0 ? 100 : rng());
    // The variant picks one of five selections by remainder, so variant 3 selects 300 and variant
    // 5 wraps back to -7.
    const int selected[] = {-7, 0, 35, 300, 51};
    selectedItem = selected[variant % 5];
    activeUnit = variant % 2 ? 9 : 2;
    generationFlag = variant % 3 == 0 ? -1 : 1;
    linkMode = -3;
    playerMode = 999;
    rtaFlag = 0x1234;
    autoMixOn = -1;
    footSwitch12 = 1000;
    footSwitch34 = -1000;
    // The list and both byte arrays change length with the variant, so rows differ in how many
    // bytes a builder could read from them.
    copyTargetList = QByteArray::fromHex(variant % 2 ? "00ff33" : "0102");
    BatchSlice = QByteArray(variant % 2 ? 300 : 200, char(0x5A));
    FxDataBlock = QByteArray(variant % 2 ? 7000 : 20, char(0x11));
}

// Everything the builder may read but must never write.
QByteArray storeSnapshot()
{
    // Raw bytes of every table and global are joined in one fixed order, so any byte written
    // anywhere in them makes two snapshots unequal; workingBlock and expanderSelect are not part
    // of it.
    QByteArray s;
    auto add = [&s](const void *p, size_t n) { s.append(static_cast<const char *>(p), int(n)); };
    add(channelTable, sizeof channelTable);
    add(fxReturnTable, sizeof fxReturnTable);
    add(outputTable, sizeof outputTable);
    add(dcaTable, sizeof dcaTable);
    add(feedbackTable, sizeof feedbackTable);
    add(autoMixSlots, sizeof autoMixSlots);
    add(autoMixOccupied, sizeof autoMixOccupied);
    add(unitTables, sizeof unitTables);
    // The globals are copied into a local array so their values at this moment are what gets
    // appended.
    const int globals[] = {selectedItem, activeUnit, generationFlag, linkMode, playerMode, rtaFlag, autoMixOn,
                           footSwitch12, footSwitch34, unitMode, modelIndex, mainItem, lastMonoItem};
    add(globals, sizeof globals);
    // The byte arrays come last, so a change in their size also changes the snapshot.
    s += copyTargetList + BatchSlice + FxDataBlock;
    return s;
}

// The codes of the message vocabulary; every other number names no message.
bool isBuildCode(int code)
{
    // Numbers that fail this test still get swept, but only with each argument as the channel and
    // zero sub and value.
    return (code >= BuildCode::System && code <= BuildCode::HighCutType) || code == BuildCode::LowCutType ||
           (code >= BuildCode::Gain && code <= BuildCode::Code32) ||
           (code >= BuildCode::FootSwitch && code <= BuildCode::PlayerMode) || code == BuildCode::Batch ||
           code == BuildCode::AutoMix || code == BuildCode::StereoLink || code == BuildCode::LinkMode ||
           code == BuildCode::ModelAnswer;
}

// The counter wraps to 1, never to 0, because 0 is the sequence a Notice frame carries; with s at
// MaxSequence the result is 1.
int nextSequence(int s) { return s + 1 > Frame::MaxSequence ? 1 : s + 1; }

// Counts both outcomes and keeps only the first fault, so a failing row names the exact code,
// arguments and side that broke.
struct Checker {
    int unit = 0;  // the side every call builds for
    long built = 0;
    long empty = 0;
    QString firstFault;

    void fault(int code, int ch, int sub, int value, const char *what)
    {
        if (firstFault.isEmpty())
            firstFault = QStringLiteral("code %1 channel %2 sub %3 value %4 side %5: %6")
                             .arg(code).arg(ch).arg(sub).arg(value).arg(unit).arg(QLatin1String(what));
    }

    // Takes the counter and expanderSelect before building so each outcome can be checked against
    // what it changed.
    void call(int code, int ch, int sub, int value)
    {
        const int seqBefore = FrameAssembly::currentSequence();
        const int selectBefore = expanderSelect;
        const BuiltFrame f = FrameBuilder::buildFrame(sideOf(unit), code, ch, sub, value);
        // An empty frame must carry no check and must leave both the counter and expanderSelect as
        // they were.
        if (f.frame.isEmpty()) {
            ++empty;
            if (!f.check.isEmpty())
                fault(code, ch, sub, value, "empty frame with a check");
            if (FrameAssembly::currentSequence() != seqBefore)
                fault(code, ch, sub, value, "empty result advanced the counter");
            if (expanderSelect != selectBefore)
                fault(code, ch, sub, value, "empty result changed expanderSelect");
            return;
        }
        ++built;
        const QByteArray &fr = f.frame;
        // The remaining checks index the frame, so a frame shorter than the overhead stops here
        // before any of them reads past its end.
        if (fr.size() < Frame::Overhead || std::memcmp(fr.constData(), Frame::Header, Frame::HeaderSize) != 0)
            return fault(code, ch, sub, value, "bad header");
        // The length is two bytes, high byte first, and counts every byte from PayloadOffset to
        // the end; bytes 0x01 0x2C give 300.
        const int length = (uint8_t(fr[Frame::LengthOffset]) << 8) | uint8_t(fr[Frame::LengthOffset + 1]);
        if (length != fr.size() - Frame::PayloadOffset || length > Frame::MaxLength)
            return fault(code, ch, sub, value, "bad length");
        // The last byte must be the checksum of the length-1 bytes before it, so a stale or
        // shifted sum fails here.
        if (uint8_t(fr[fr.size() - 1]) != FrameAssembly::checksum(fr.constData() + Frame::PayloadOffset, length - 1))
            return fault(code, ch, sub, value, "bad sum");
        const int seq = uint8_t(fr[Frame::SequenceOffset]);
        // A Notice frame must carry sequence 0, yet the next line still requires the counter to
        // have advanced, as for every other built frame.
        const int expected = code == BuildCode::Notice ? 0 : nextSequence(seqBefore);
        if (seq != expected || FrameAssembly::currentSequence() != nextSequence(seqBefore))
            return fault(code, ch, sub, value, "wrong sequence");
        // The returned check must be the acknowledgement for this frame's own sequence byte.
        if (f.check != FrameAssembly::ackCheckFor(seq))
            return fault(code, ch, sub, value, "check of another frame");
        // A build for unit 1 must leave the select at 0 and one for unit 2 at 1; side 0 is not
        // checked here.
        if ((unit == 1 || unit == 2) && expanderSelect != unit - 1)
            return fault(code, ch, sub, value, "unit build left the wrong select");
    }
};

// Arguments around every boundary a code has, and far beyond.
std::vector<int> sweep()
{
    // The range -5 to 300 plus six extremes gives 312 arguments, among them both 32-bit limits.
    std::vector<int> v;
    for (int i = -5; i <= 300; ++i)
        v.push_back(i);
    for (int i : {-100000, 1000, 65535, 65536, INT32_MIN, INT32_MAX})
        v.push_back(i);
    return v;
}

}  // namespace

class TestFrameBuilderSweep : public QObject {
    Q_OBJECT
private slots:
    void everyCodeEveryArgument_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("select");
        for (int model : {0, 1, 2}) {
            const char *names[] = {"K32", "K24", "K20"};
            for (int unit : {0, 1, 2})
                for (int select : unit ? std::vector<int>{0} : std::vector<int>{1, 5}) {
                    const QByteArray name = QByteArray(names[model]) + " side " + QByteArray::number(unit) +
                                            " select " + QByteArray::number(select);
                    QTest::newRow(name.constData()) << model << unit << select;
                }
        }
    }

    void everyCodeEveryArgument()
    {
        QFETCH(int, model);
        QFETCH(int, unit);
        QFETCH(int, select);
        StoreFixture::reset(model);
        // Model 1, side 2, select 0 gives seed 131 + 34 = 165 and variant 3.
        fillHostile(uint32_t(model * 131 + unit * 17 + select), model + unit + select);
        // Side 0 shows side 1's pages, side 1 shows side 2's and side 2 shows side 0's.
        unitMode = (unit + 1) % 3;  // the pages shown are not the side built for
        expanderSelect = select;
        const QByteArray before = storeSnapshot();

        const std::vector<int> args = sweep();
        const int channels[] = {0, 16, 19, 21, 28, 35, 46, 51, 53, 62, 242};
        const int subs[] = {-1, 0, 3, 160, 161, 255};
        Checker check;
        check.unit = unit;
        // Starting two below First and ending two above Last also tries the numbers just outside
        // the vocabulary.
        for (int code = BuildCode::First - 2; code <= BuildCode::Last + 2; ++code) {
            if (!isBuildCode(code)) {
                for (int a : args)
                    check.call(code, a, 0, 0);
                continue;
            }
            // Three sweeps per code: the argument as channel against each sub, then as sub against
            // each channel, then as value against a few fixed channels and subs.
            for (int a : args)
                for (int s : subs)
                    check.call(code, a, s, -1);
            for (int a : args)
                for (int ch : channels)
                    check.call(code, ch, a, -1);
            for (int a : args)
                for (int ch : {3, 35, 242})
                    for (int s : {0, 2, 160})
                        check.call(code, ch, s, a);
            // The sweep itself may switch the select; start each code from the row's.
            if (unit == 0)
                expanderSelect = select;
        }
        QVERIFY2(check.firstFault.isEmpty(), qPrintable(check.firstFault));
        // Both counts must be positive, so a row where every call came back empty, or none did,
        // fails.
        QVERIFY(check.built > 0);
        QVERIFY(check.empty > 0);
        QCOMPARE(storeSnapshot() == before, true);  // the builder wrote nothing in the store
    }

    // A side that is neither the console nor a unit addresses nothing.
    void noUnitNoFrame()
    {
        // Setting the counter to 9 first lets the test show that no call for these sides advanced
        // it.
        for (int unit : {-1, 3, 256}) {
            FrameAssembly::setSequence(9);
            for (int code = BuildCode::First; code <= BuildCode::Last; ++code)
                QVERIFY(FrameBuilder::buildFrame(sideOf(unit), code, 0, 0, 0).isEmpty());
            QCOMPARE(FrameAssembly::currentSequence(), 9);
        }
    }
};

QTEST_GUILESS_MAIN(TestFrameBuilderSweep)
#include "tst_core_framebuilder_sweep.moc"
