// Default EQ curves and the starting state written for each model and unit.
#include "storefixture.h"

#include <QtTest>
#include <cstring>

namespace {
// After a memset with kJunkByte, each 32-bit word holds four 0x5A bytes and reads back as kJunk. A
// word the loaders never wrote can therefore be told apart from one set to 0 or 127.
constexpr int32_t kJunk = 0x5A5A5A5A;
constexpr uint8_t kJunkByte = 0x5A;

const QVector<int> kFreq5{50, 155, 512, 2000, 7508};
const QVector<int> kFreq11{34, 57, 96, 166, 281, 485, 918, 1582, 2810, 4805, 7805};
const QVector<int> kFreq15{40, 63, 100, 160, 250, 400, 620, 1000, 1600, 2500, 4000, 6300, 10000, 14000, 16000};
const QVector<int> kFreq31{20,   25,   32,   40,   50,   63,   80,   100,  125,   160,   200,
                           250,  316,  400,  500,  629,  800,  1001, 1250, 1600,  2000,  2500,
                           3152, 4000, 5000, 6300, 8000, 10000, 12500, 16000, 20000};
const QVector<int> kFeedbackFreq{50, 155, 512, 2000, 7508, 8429};

// Fills every table the default loaders write, so each assertion of kJunk below proves that a word
// was left untouched.
void fillJunk()
{
    std::memset(channelTable, kJunkByte, sizeof channelTable);
    std::memset(fxReturnTable, kJunkByte, sizeof fxReturnTable);
    std::memset(outputTable, kJunkByte, sizeof outputTable);
    std::memset(feedbackTable, kJunkByte, sizeof feedbackTable);
    std::memset(unitTables, kJunkByte, sizeof unitTables);
}

// Copies n consecutive 32-bit words starting at w, so a run of record words can be compared with
// one QCOMPARE.
QVector<int> words(const int32_t *w, int n) { return QVector<int>(w, w + n); }

// gain 120 and the given Q on every band, the given frequencies.
template <class Rec>
bool hasCurve(const Rec &r, int gainWord, int qWord, int freqWord, const QVector<int> &freqs, int q)
{
    // The band count comes from freqs, so words after the last band are not checked here.
    const int n = freqs.size();
    return words(&r.w[gainWord], n) == QVector<int>(n, 120) && words(&r.w[qWord], n) == QVector<int>(n, q)
           && words(&r.w[freqWord], n) == freqs;
}
}  // namespace

class TestStoreDefaults : public QObject {
    Q_OBJECT
private slots:
    void init() { StoreFixture::reset(); }

    void defaultCurves_data()
    {
        QTest::addColumn<int>("bands");
        QTest::addColumn<QVector<int>>("freqs");
        QTest::addColumn<int>("q");
        QTest::newRow("5") << 5 << kFreq5 << 6;
        QTest::newRow("11") << 11 << kFreq11 << 10;
        QTest::newRow("15") << 15 << kFreq15 << 10;
        QTest::newRow("31") << 31 << kFreq31 << 10;
    }
    void defaultCurves()
    {
        QFETCH(int, bands);
        QFETCH(QVector<int>, freqs);
        QFETCH(int, q);
        // Buffers of 40 words with the -7 sentinel leave room past the largest curve of 31 bands,
        // so any write beyond the band count shows up.
        QVector<int> g(40, -7), f(40, -7), qs(40, -7);
        AllData::loadDefaultEq(g.data(), f.data(), qs.data(), bands);
        QCOMPARE(g.mid(0, bands), QVector<int>(bands, 120));
        QCOMPARE(qs.mid(0, bands), QVector<int>(bands, q));
        QCOMPARE(f.mid(0, bands), freqs);
        // nothing past the curve is touched
        QCOMPARE(g.mid(bands), QVector<int>(40 - bands, -7));
        QCOMPARE(f.mid(bands), QVector<int>(40 - bands, -7));
        QCOMPARE(qs.mid(bands), QVector<int>(40 - bands, -7));
        // The stored text takes 8 characters per band; for 5 bands that is the 40-character string
        // checked in storedCurveText.
        QCOMPARE(AllData::defaultEqText(bands).size(), 8 * bands);
    }

    void storedCurveText()
    {
        QCOMPARE(AllData::defaultEqText(5), QByteArray("787878787806060606060032009b020007d01d54"));
        // A band count with no stored curve yields an empty text.
        QVERIFY(AllData::defaultEqText(7).isEmpty());
    }

    void otherBandCountsWriteNothing()
    {
        // Only 5, 11, 15 and 31 bands have curves. These counts include zero, a negative value and
        // the neighbours of the supported counts, and none of them may write anything.
        for (int bands : {0, 1, 4, 6, 7, 16, 30, 32, -1}) {
            QVector<int> g(40, -7), f(40, -7), qs(40, -7);
            AllData::loadDefaultEq(g.data(), f.data(), qs.data(), bands);
            QCOMPARE(g, QVector<int>(40, -7));
            QCOMPARE(f, QVector<int>(40, -7));
            QCOMPARE(qs, QVector<int>(40, -7));
        }
    }

    void mainCurveKeepsTheConsoleFrequencies()
    {
        int g[31], f[31], q[31];
        AllData::loadDefaultEq(g, f, q, 31);
        // Spot-checks bands whose stored frequencies are not round figures (629, 1001, 316, 3152),
        // so a table rewritten with rounded values fails.
        QCOMPARE(f[15], 629);
        QCOMPARE(f[17], 1001);
        QCOMPARE(f[12], 316);
        QCOMPARE(f[22], 3152);
    }

    void consoleDefaults_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("K32") << int(Store::K32);
        QTest::newRow("K24") << int(Store::K24);
        QTest::newRow("K20") << int(Store::K20);
    }
    void consoleDefaults()
    {
        QFETCH(int, model);
        // The reset with the model must come before fillJunk, so the junk fill is not overwritten
        // and only loadConsoleDefaults can replace it.
        StoreFixture::reset(model);
        fillJunk();
        AllData::loadConsoleDefaults();

        for (int item = 0; item < StoreSize::Channels; ++item) {
            const ChannelRecord &c = channelTable[item];
            // Channel rows past stereo2Item belong to no input of this model; for K20, stereo2 is
            // 18, so rows 19 onward must still hold junk.
            if (item > stereo2Item) {  // rows the model does not use are left alone
                QCOMPARE(c[ChannelWord::Mute], kJunk);
                continue;
            }
            for (int w : std::initializer_list<int>{ChannelWord::Mute, ChannelWord::Pfl, ChannelWord::Band1Shape, ChannelWord::Band5Shape})
                QCOMPARE(c[w], 127);
            for (int w : std::initializer_list<int>{ChannelWord::Pad, ChannelWord::Fader, ChannelWord::EqOn, ChannelWord::CompOn,
                          ChannelWord::Phase, ChannelWord::AuxPrePost, ChannelWord::AuxPrePost + 1})
                QCOMPARE(c[w], 0);
            // Channels get exactly 7 aux sends zeroed, so the eighth word stays junk.
            QCOMPARE(words(&c.w[ChannelWord::AuxSend], 7), QVector<int>(7, 0));
            QCOMPARE(c[ChannelWord::AuxSend + 7], kJunk);
            QCOMPARE(c[ChannelWord::LowCutFreq], 20);
            QCOMPARE(c[ChannelWord::HighCutFreq], 20000);
            QCOMPARE(c[ChannelWord::LowCutType], 1);
            QCOMPARE(c[ChannelWord::HighCutType], 1);
            QVERIFY(hasCurve(c, ChannelWord::EqGain, ChannelWord::EqQ, ChannelWord::EqFreq, kFreq5, 6));
            QCOMPARE(c[ChannelWord::Pan], 100);
            QCOMPARE(c[ChannelWord::LinkPartner], 100);
            QCOMPARE(c[ChannelWord::Phantom], kJunk);  // not part of the defaults
        }

        // Every FX return row is written whatever the model, unlike the channel and output tables;
        // six aux sends and six pre/post words are zeroed.
        for (const FxReturnRecord &f : fxReturnTable) {
            for (int w : std::initializer_list<int>{FxWord::Mute, FxWord::Pfl, FxWord::Band1Shape, FxWord::Band5Shape})
                QCOMPARE(f[w], 127);
            QCOMPARE(f[FxWord::Fader], 0);
            QCOMPARE(f[FxWord::EqOn], 0);
            QCOMPARE(f[FxWord::MainSend], 0);
            QCOMPARE(words(&f.w[FxWord::AuxSend], 6), QVector<int>(6, 0));
            QCOMPARE(words(&f.w[FxWord::AuxPrePost], 6), QVector<int>(6, 0));
            QCOMPARE(f[FxWord::AuxSend + 6], kJunk);
            QCOMPARE(f[FxWord::LowCutFreq], 20);
            QCOMPARE(f[FxWord::HighCutFreq], 20000);
            QVERIFY(hasCurve(f, FxWord::EqGain, FxWord::EqQ, FxWord::EqFreq, kFreq5, 6));
        }

        // Output rows count from the first aux item. For K32, main is 51 and the first aux is 39,
        // so rows 0 to 11 are auxes, row 12 is main and higher rows stay junk.
        const int mainRow = mainItem - Store::firstAuxItem();
        for (int row = 0; row < StoreSize::Outputs; ++row) {
            const OutputRecord &o = outputTable[row];
            if (row > mainRow) {
                QCOMPARE(o[OutputWord::Mute], kJunk);
                continue;
            }
            QCOMPARE(o[OutputWord::Mute], 127);
            QCOMPARE(o[OutputWord::Pfl], 127);
            for (int w : std::initializer_list<int>{OutputWord::Fader, OutputWord::EqOn, OutputWord::Phase, OutputWord::LimOn})
                QCOMPARE(o[w], 0);
            QCOMPARE(o[OutputWord::Pan], 100);
            QCOMPARE(o[OutputWord::LowCutFreq], 20);
            QCOMPARE(o[OutputWord::HighCutType], 1);
            // Aux rows get their routing to left and right cleared and a 15-band curve; the main
            // row keeps ToLeft as junk and gets the 31-band curve.
            if (row < mainRow) {
                QCOMPARE(o[OutputWord::ToLeft], 0);
                QCOMPARE(o[OutputWord::ToRight], 0);
                QVERIFY(hasCurve(o, OutputWord::EqGain, OutputWord::EqQ, OutputWord::EqFreq, kFreq15, 10));
            } else {
                QCOMPARE(o[OutputWord::ToLeft], kJunk);
                QVERIFY(hasCurve(o, OutputWord::EqGain, OutputWord::EqQ, OutputWord::EqFreq, kFreq31, 10));
            }
        }

        // Feedback records get 6 bands with Q 3, using the 5-band channel frequencies plus 8429; 9
        // bus outputs are zeroed while the tenth and MainOut stay junk.
        for (const FeedbackRecord &r : feedbackTable) {
            QCOMPARE(words(&r.w[FeedbackWord::BandOn], 6), QVector<int>(6, 0));
            QCOMPARE(r[FeedbackWord::AutoOn], 0);
            QCOMPARE(words(&r.w[FeedbackWord::BandGain], 6), QVector<int>(6, 120));
            QCOMPARE(words(&r.w[FeedbackWord::BandQ], 6), QVector<int>(6, 3));
            QCOMPARE(words(&r.w[FeedbackWord::BandFreq], 6), kFeedbackFreq);
            QCOMPARE(words(&r.w[FeedbackWord::BusOut], 9), QVector<int>(9, 0));
            QCOMPARE(r[FeedbackWord::BusOut + 9], kJunk);
            QCOMPARE(words(&r.w[FeedbackWord::SliderMode], 6), QVector<int>(6, 0));
            QCOMPARE(r[FeedbackWord::MainOut], kJunk);
        }

        // In the unit byte blocks, only some rows are cleared; auxLevel row 5, auxSwitch row 0 and
        // pan keep the junk byte, so these rows are shown as untouched.
        for (UnitTables &u : unitTables) {
            UnitByteBlock &b = u.block;
            for (int i = 0; i < 16; ++i)
                QCOMPARE(int(b.effSend(3, i)), 0);
            for (int i = 0; i < UnitBlock::UnitItems; ++i) {
                QCOMPARE(int(b.auxLevel(4, i)), 0);
                QCOMPARE(int(b.auxLevel(5, i)), int(kJunkByte));
                QCOMPARE(int(b.sendRows4(3, i)), 0);
                QCOMPARE(int(b.monitor(i)), 0);
                QCOMPARE(int(b.routeLeft(i)), 0);
                QCOMPARE(int(b.routeRight(i)), 0);
                QCOMPARE(int(b.auxSwitch(0, i)), int(kJunkByte));
            }
            for (int i = 0; i < 32; ++i)
                QCOMPARE(int(b.bridgeFxSend(1, i)), 0);
            for (int i = 0; i < UnitBlock::BridgeItems; ++i) {
                QCOMPARE(int(b.bridgeOutSend(7, i)), 0);
                QCOMPARE(int(b.bridgePfl(i)), 0);
            }
            QCOMPARE(int(b.pan(0)), int(kJunkByte));
        }
    }

    // Reuses the model rows of consoleDefaults, so unit defaults are checked under each model.
    void unitDefaults_data() { consoleDefaults_data(); }
    void unitDefaults()
    {
        QFETCH(int, model);
        StoreFixture::reset(model);
        fillJunk();
        AllData::loadUnitDefaults();
        // Units are addressed as 1 and 2 through Store::unit, matching the 1-based unit numbers of
        // the Store accessors.
        for (int unit = 1; unit <= 2; ++unit) {
            UnitTables &u = *Store::unit(unit);
            for (const ChannelRecord &c : u.channel) {
                for (int w : std::initializer_list<int>{ChannelWord::Mute, ChannelWord::Pfl, ChannelWord::Band1Shape, ChannelWord::Band5Shape})
                    QCOMPARE(c[w], 127);
                for (int w : std::initializer_list<int>{ChannelWord::Fader, ChannelWord::EqOn, ChannelWord::CompOn, ChannelWord::Phase,
                              ChannelWord::AuxPrePost, ChannelWord::AuxPrePost + 1, ChannelWord::ToLeft,
                              ChannelWord::ToRight, ChannelWord::FeedbackInsert, ChannelWord::FeedbackInsert + 1})
                    QCOMPARE(c[w], 0);
                // Unit channels differ from console channels: 6 aux sends instead of 7, EQ Q 3
                // instead of 6, and Pad and LinkPartner left alone.
                QCOMPARE(words(&c.w[ChannelWord::AuxSend], 6), QVector<int>(6, 0));
                QCOMPARE(c[ChannelWord::AuxSend + 6], kJunk);
                QCOMPARE(c[ChannelWord::LowCutFreq], 20);
                QCOMPARE(c[ChannelWord::HighCutFreq], 20000);
                QVERIFY(hasCurve(c, ChannelWord::EqGain, ChannelWord::EqQ, ChannelWord::EqFreq, kFreq5, 3));
                QCOMPARE(c[ChannelWord::Pan], 100);
                QCOMPARE(c[ChannelWord::Pad], kJunk);
                QCOMPARE(c[ChannelWord::LinkPartner], kJunk);
            }
            for (const FxReturnRecord &f : u.fxReturn) {
                QCOMPARE(f[FxWord::Mute], 127);
                QCOMPARE(f[FxWord::MainSend], 0);
                QVERIFY(hasCurve(f, FxWord::EqGain, FxWord::EqQ, FxWord::EqFreq, kFreq5, 3));
            }
            for (int row = 0; row < StoreSize::UnitOutputs; ++row) {
                const OutputRecord &o = u.output[row];
                QCOMPARE(o[OutputWord::Mute], 127);
                QCOMPARE(o[OutputWord::Pfl], 127);
                QCOMPARE(o[OutputWord::Fader], 0);
                QCOMPARE(o[OutputWord::LimOn], 0);
                QCOMPARE(o[OutputWord::Pan], 100);
                QCOMPARE(o[OutputWord::LowCutType], 1);
                // Only rows 0 to 8 get ToLeft cleared. Every unit output gets the 11-band curve,
                // so the word after the eleventh gain stays junk.
                QCOMPARE(o[OutputWord::ToLeft], row <= 8 ? 0 : kJunk);
                QVERIFY(hasCurve(o, OutputWord::EqGain, OutputWord::EqQ, OutputWord::EqFreq, kFreq11, 10));
                QCOMPARE(o[OutputWord::EqGain + 11], kJunk);
            }
            for (const FeedbackRecord &r : u.feedback) {
                // Unit feedback records clear 7 BandOn words, one more than on the console, and 14
                // output switches.
                QCOMPARE(words(&r.w[FeedbackWord::BandOn], 7), QVector<int>(7, 0));
                QCOMPARE(words(&r.w[FeedbackWord::BandGain], 6), QVector<int>(6, 120));
                QCOMPARE(words(&r.w[FeedbackWord::BandQ], 6), QVector<int>(6, 3));
                QCOMPARE(words(&r.w[FeedbackWord::BandFreq], 6), kFeedbackFreq);
                QCOMPARE(words(&r.w[FeedbackWord::OutSwitch], 14), QVector<int>(14, 0));
                QCOMPARE(r[FeedbackWord::OutSwitch + 14], kJunk);
            }
        }
        // the console's tables are not touched
        QCOMPARE(channelTable[0][ChannelWord::Mute], kJunk);
        // This check shows that the unit loader never writes the console tables.
        QCOMPARE(outputTable[0][OutputWord::Mute], kJunk);
    }
};

QTEST_GUILESS_MAIN(TestStoreDefaults)
#include "tst_core_storedefaults.moc"
