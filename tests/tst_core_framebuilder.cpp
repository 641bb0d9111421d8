/*
 * Drives FrameBuilder::buildFrame over a large table of build codes, items, sub-indices and
 * values, on the console and on expander units A and B, and compares each built payload with
 * expected bytes. Each row's Setup function seeds the store tables first. An empty expected
 * payload means the build must return nothing and leave both the sequence counter and
 * expanderSelect where they were. Further tests cover the unit wrapper, EQ resets through
 * EqDefaults::reset, the push-all and effect-mode bodies, the working block copied from the
 * selected unit, the debug trace lines, and two threads sharing the sequence counter without loss
 * or overlap.
 */
#include "buildcodes.h"
#include "eqdefaults.h"
#include "storefixture.h"

#include <QThread>
#include <QtTest>

using Setup = void (*)();
// Registers the plain function-pointer type, so a data row can carry a setup routine as a column.
Q_DECLARE_METATYPE(Setup)

namespace {
// Every payloads row starts the counter here, so a regular frame carries 0x21, which is row's
// default seq.
constexpr int StartSequence = 0x20;

// Payload bytes of a built frame (between the length and the sum).
QByteArray payloadOf(const QByteArray &frame)
{
    // Removes the header, sequence and length bytes in front and the sum byte at the end; for
    // example, a 12-byte notice frame yields its 2 payload bytes.
    return frame.mid(Frame::PayloadOffset, frame.size() - Frame::Overhead);
}

// Setup for rows that read the tables exactly as the fixture's reset leaves them.
void nothing() {}

// Unit A's tables are unitTables[0] and unit B's are unitTables[1], matching the wrapper bytes 01
// and 02 that the rows expect.
UnitByteBlock &blockA() { return unitTables[0].block; }
UnitByteBlock &blockB() { return unitTables[1].block; }
}  // namespace

class TestFrameBuilder : public QObject {
    Q_OBJECT

    static void row(const char *name, int model, Setup setup, int unit, int code, int channel, int sub, int value,
                    const char *payloadHex, int seq = StartSequence + 1)
    {
        // Appends one row in the column order declared in payloads_data. The seq default fits
        // every row except notices, which pass 0.
        QTest::newRow(name) << model << setup << unit << code << channel << sub << value
                            << QByteArray::fromHex(payloadHex) << seq;
    }

private slots:
    // Resets the store before each test function; payloads resets again with its row's model.
    void init() { StoreFixture::reset(); }

    // (store setup, side built for, code, channel, sub, value) -> payload; an
    // empty payload means the call names no message and must return nothing.
    // The window shows another side meanwhile: the build must not care.
    void payloads_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("sub");
        QTest::addColumn<int>("value");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("seq");
        // Short names for the model variants; payloads passes the row's model to
        // StoreFixture::reset.
        const int K32 = Store::K32, K24 = Store::K24, K20 = Store::K20;

        // ---- console parameter codes -------------------------------------
        Setup mute5 = +[] {
            // The console and unit A hold different mute values for input 5, so the sent byte
            // shows which table was read: 0x7F for the console, 0x11 for unit A.
            channelTable[5][ChannelWord::Mute] = 127;
            unitTables[0].channel[5][ChannelWord::Mute] = 0x11;
        };
        row("mute input", K32, mute5, 0, 1, 5, -1, -1, "02057f");
        // Sent as unit 1, the payload gains the e2 01 wrapper and reads unitTables[0], not
        // channelTable.
        row("mute input, unit A reads unit A", K32, mute5, 1, 1, 5, -1, -1, "e201020511");
        // The item bytes in these payloads show the table indexing: fxReturnTable[1] answers to
        // item 36 (0x24) and dcaTable[0] to item 55 (0x37).
        row("mute fx return", K32, +[] { fxReturnTable[1][FxWord::Mute] = 127; }, 0, 1, 36, -1, -1, "02247f");
        row("mute DCA", K32, +[] { dcaTable[0].mute() = 127; }, 0, 1, 55, -1, -1, "02377f");
        // An item with no record for the code builds nothing, so the payload column is empty.
        row("mute player item", K32, nothing, 0, 1, 52, -1, -1, "");
        row("pfl fx", K32, +[] { fxReturnTable[1][FxWord::Pfl] = 127; }, 0, 2, 36, -1, -1, "03247f");
        row("pfl DCA has none", K32, nothing, 0, 2, 55, -1, -1, "");
        // outputTable[0] answers to item 39 (0x27) and dcaTable[7] to item 62 (0x3e).
        row("fader aux", K32, +[] { outputTable[0][OutputWord::Fader] = 190; }, 0, 3, 39, -1, -1, "0127be");
        row("fader DCA", K32, +[] { dcaTable[7].fader() = 200; }, 0, 3, 62, -1, -1, "013ec8");

        Setup band = +[] {
            // A band goes out as band index, gain, Q and a two-byte big-endian frequency: band 2
            // gives 02 7d 0e 03e8 for 125, 14 and 1000.
            channelTable[3][ChannelWord::EqGain + 2] = 125;
            channelTable[3][ChannelWord::EqQ + 2] = 14;
            channelTable[3][ChannelWord::EqFreq + 2] = 1000;
            outputTable[12][OutputWord::EqGain + 30] = 130;
            outputTable[12][OutputWord::EqQ + 30] = 10;
            outputTable[12][OutputWord::EqFreq + 30] = 20000;
        };
        row("eq band input", K32, band, 0, 4, 3, 2, -1, "0903027d0e03e8");
        // Inputs accept bands 0 to 4, so 5 and -1 build nothing, while the MAIN output at item 51
        // accepts bands up to 30.
        row("eq band input band 5", K32, band, 0, 4, 3, 5, -1, "");
        row("eq band input band -1", K32, band, 0, 4, 3, -1, -1, "");
        row("eq band MAIN band 30", K32, band, 0, 4, 51, 30, -1, "09331e820a4e20");
        row("eq band MAIN band 31", K32, band, 0, 4, 51, 31, -1, "");
        row("eq band feedback band 6", K32, nothing, 0, 4, 53, 6, -1, "");
        row("eq on MAIN", K32, +[] { outputTable[12][OutputWord::EqOn] = 127; }, 0, 5, 51, -1, -1, "08337f");
        // Code 6 sends four consecutive words starting at GateThreshold, one byte each, which here
        // come out as 0a to 0d.
        row("gate", K32, +[] {
            for (int i = 0; i < 4; ++i)
                channelTable[0][ChannelWord::GateThreshold + i] = 10 + i;
        }, 0, 6, 0, -1, -1, "0d000a0b0c0d");
        row("gate on fx has none", K32, nothing, 0, 7, 35, -1, -1, "");
        row("gate on", K32, +[] { channelTable[2][ChannelWord::GateOn] = 127; }, 0, 7, 2, -1, -1, "0c027f");
        // The limiter's six words are listed in a fixed order and appear in that order as 01 to 06
        // in the payload.
        row("limiter aux", K32, +[] {
            const int w[] = {OutputWord::LimThreshold, OutputWord::LimRatio, OutputWord::LimAttack,
                             OutputWord::LimRelease, OutputWord::LimOutGain, OutputWord::LimKnee};
            for (int i = 0; i < 6; ++i)
                outputTable[1][w[i]] = i + 1;
        }, 0, 8, 40, -1, -1, "0b28010203040506");
        row("limiter on", K32, +[] { outputTable[1][OutputWord::LimOn] = 127; }, 0, 9, 40, -1, -1, "0a287f");
        row("comp on", K32, +[] { channelTable[1][ChannelWord::CompOn] = 127; }, 0, 9, 1, -1, -1, "0a017f");
        // Frequencies go out as two big-endian bytes, so 20000 becomes 4e 20.
        row("high cut 20000 Hz", K32, +[] { channelTable[0][ChannelWord::HighCutFreq] = 20000; }, 0, 10, 0, -1, -1,
            "05004e20");
        row("low cut fx", K32, +[] { fxReturnTable[0][FxWord::LowCutFreq] = 300; }, 0, 11, 35, -1, -1, "0423012c");
        row("high cut type output", K32, +[] { outputTable[2][OutputWord::HighCutType] = 4; }, 0, 12, 41, -1, -1,
            "072904");
        row("low cut type fx", K32, +[] { fxReturnTable[3][FxWord::LowCutType] = 2; }, 0, 14, 38, -1, -1, "062602");
        // Codes 13 and 15 name no message and build nothing.
        row("unknown code 13", K32, nothing, 0, 13, 0, -1, -1, "");
        row("unknown code 15", K32, nothing, 0, 15, 0, -1, -1, "");
        row("gain", K32, +[] { channelTable[34][ChannelWord::Gain] = 63; }, 0, 16, 34, -1, -1, "19223f");

        Setup delays = +[] {
            // Sub 0 reads DelayLeft and sub 1 reads DelayRight of MAIN; generationFlag decides how
            // many value bytes follow.
            channelTable[5][ChannelWord::Delay] = 90;
            outputTable[12][OutputWord::DelayLeft] = 0x0102;
            outputTable[12][OutputWord::DelayRight] = 300;
            unitTables[0].output[0][OutputWord::DelayRight] = 300;
        };
        row("delay input", K32, delays, 0, 18, 5, 0, -1, "0e05005a");
        // Generation 0 sends only the low byte of 300 (0x12C, so 2c), generation 1 sends both
        // bytes 01 2c, and generation 2 builds nothing.
        row("delay MAIN right, generation 0", K32, delays, 0, 18, 51, 1, -1, "0e33012c");
        row("delay MAIN right, generation 1", K32, +[] {
            outputTable[12][OutputWord::DelayRight] = 300;
            generationFlag = 1;
        }, 0, 18, 51, 1, -1, "0e3301012c");
        row("delay MAIN left, generation 1", K32, +[] {
            outputTable[12][OutputWord::DelayLeft] = 0x0102;
            generationFlag = 1;
        }, 0, 18, 51, 0, -1, "0e33000102");
        row("delay output, generation 2", K32, +[] { generationFlag = 2; }, 0, 18, 51, 1, -1, "");
        row("delay fx has none", K32, delays, 0, 18, 35, 0, -1, "");
        // The unit output row sends the single byte 2c even with generationFlag set to 1.
        row("delay unit output, one byte", K32, +[] {
            unitTables[0].output[0][OutputWord::DelayRight] = 300;
            generationFlag = 1;
        }, 1, 18, 21, 1, -1, "e2010e15012c");
        row("delay unit fx has none", K32, nothing, 1, 18, 17, 0, -1, "");

        row("phase output", K32, +[] { outputTable[0][OutputWord::Phase] = 127; }, 0, 19, 39, -1, -1, "18277f");
        row("pad mono", K32, +[] { channelTable[3][ChannelWord::Pad] = 127; }, 0, 20, 3, -1, -1, "3a037f");
        row("pad stereo has none", K32, nothing, 0, 20, 33, -1, -1, "");
        row("pan input", K32, +[] { channelTable[33][ChannelWord::Pan] = 100; }, 0, 21, 33, -1, -1, "102164");
        row("pan MAIN", K32, +[] { outputTable[12][OutputWord::Pan] = 150; }, 0, 21, 51, -1, -1, "103396");
        row("pan AUX is empty", K32, nothing, 0, 21, 39, -1, -1, "");
        row("phantom digital", K32, +[] { channelTable[32][ChannelWord::Phantom] = 127; }, 0, 22, 32, -1, -1,
            "16207f");
        row("phantom stereo has none", K32, nothing, 0, 22, 33, -1, -1, "");
        row("band 5 shape fx", K32, +[] { fxReturnTable[0][FxWord::Band5Shape] = 127; }, 0, 23, 35, -1, -1,
            "0f23017f");
        row("band 1 shape input", K32, +[] { channelTable[0][ChannelWord::Band1Shape] = 127; }, 0, 24, 0, -1, -1,
            "0f00007f");
        row("to left fx main send", K32, +[] { fxReturnTable[0][FxWord::MainSend] = 127; }, 0, 25, 35, 0, -1,
            "1223007f");
        row("to left feedback main", K32, +[] { feedbackTable[0][FeedbackWord::MainOut] = 127; }, 0, 25, 53, 0, -1,
            "1235007f");
        row("to left MAIN has none", K32, nothing, 0, 25, 51, 0, -1, "");
        row("to right aux", K32, +[] { outputTable[0][OutputWord::ToRight] = 127; }, 0, 26, 39, 1, -1, "1227017f");
        // A sub of 256 does not fit the payload's one byte, so the build declines.
        row("to right, sub not a byte", K32, nothing, 0, 26, 39, 256, -1, "");
        // Sends are numbered from 0: sub 11 is send 12, and sub 12 is past the last send.
        row("aux send 12", K32, +[] { channelTable[0][ChannelWord::AuxSend + 11] = 200; }, 0, 27, 0, 11, -1,
            "14000bc8");
        row("aux send 13 does not exist", K32, nothing, 0, 27, 0, 12, -1, "");
        row("feedback bus 13", K32, +[] { feedbackTable[1][FeedbackWord::BusOut + 12] = 127; }, 0, 27, 54, 12, -1,
            "14360c7f");
        row("aux pre/post fx", K32, +[] { fxReturnTable[0][FxWord::AuxPrePost + 3] = 127; }, 0, 28, 35, 3, -1,
            "1523037f");
        row("out switch input 8", K32, +[] { channelTable[1][ChannelWord::OutSwitch + 7] = 127; }, 0, 29, 1, 7, -1,
            "1301077f");
        row("out switch 9 does not exist", K32, nothing, 0, 29, 1, 8, -1, "");
        row("fx send 4", K32, +[] { channelTable[1][ChannelWord::FxSend + 3] = 99; }, 0, 30, 1, 3, -1, "11010363");
        row("fx send 5 does not exist", K32, nothing, 0, 30, 1, 4, -1, "");
        row("freq shift aux", K32, +[] { outputTable[11][OutputWord::FreqShift] = 3; }, 0, 31, 50, -1, -1, "173203");
        row("freq shift MAIN has none", K32, nothing, 0, 31, 51, -1, -1, "");
        // Code 32 ignores channel, sub and value and sends the same two bytes, with no wrapper
        // even from unit A.
        row("code 32", K32, nothing, 0, 32, 7, 7, 7, "2500");
        row("code 32 in unit mode, no wrapper", K32, nothing, 1, 32, 7, 7, 7, "2500");
        row("unknown code 33", K32, nothing, 0, 33, 0, 0, 0, "");
        // Foot-switch pairs follow the effect-return item: 36 reads footSwitch12 and 38 reads
        // footSwitch34 on K32, and item 20 reads footSwitch12 on K20.
        row("foot switch 1-2", K32, +[] { footSwitch12 = 2; }, 0, 34, 36, -1, -1, "222402");
        row("foot switch 3-4", K32, +[] { footSwitch34 = 3; }, 0, 34, 38, -1, -1, "222603");
        row("foot switch K20 second return", K20, +[] { footSwitch12 = 3; }, 0, 34, 20, -1, -1, "221403");
        row("foot switch, not an effect", K32, nothing, 0, 34, 5, -1, -1, "");
        row("preset", K32, +[] { fxReturnTable[0].byte(FxByte::Preset) = 7; }, 0, 35, 35, -1, -1, "1f2307");
        row("block type", K32, +[] { fxReturnTable[0].byte(FxByte::BlockType + 3) = 2; }, 0, 36, 35, 3, -1,
            "1e230302");
        row("block type 6 does not exist", K32, nothing, 0, 36, 35, 5, -1, "");
        // Code 37 copies channel, sub and value straight into the payload, and a value of 256 no
        // longer fits a byte.
        row("code 37", K32, nothing, 0, 37, 5, 3, 0x40, "2005000340");
        row("code 37 value not a byte", K32, nothing, 0, 37, 5, 3, 256, "");
        row("code 38 unit A", K32, nothing, 1, 38, 5, 3, -1, "e201240503");
        row("code 39", K32, nothing, 0, 39, 5, 3, 4, "232f0304");
        row("code 39 channel past a byte", K32, nothing, 0, 39, 214, 3, 4, "");
        Setup fxParams = +[] {
            fxReturnTable[0].byte(FxByte::DelayReverb + 1) = 0x55;
            fxReturnTable[0].byte(FxByte::Wah + 4) = 0x44;
            fxReturnTable[0].byte(FxByte::Distortion) = 127;
        };
        // The payload carries block, offset and byte. Sub 3 with value 0 reads DelayReverb + 1 and
        // sends 01 55; sub 0 with value 3 reads Wah + 4 and sends 04 44; value 4 runs past the wah
        // block.
        row("fx parameter delay/reverb 0", K32, fxParams, 0, 40, 35, 3, 0, "2023030155");
        row("fx parameter wah last", K32, fxParams, 0, 40, 35, 0, 3, "2023000444");
        row("fx parameter past the wah block", K32, fxParams, 0, 40, 35, 0, 4, "");
        row("fx parameter block 5", K32, fxParams, 0, 40, 35, 5, 0, "");
        // Code 44 needs no table: it sends ff, the item byte and 00.
        row("code 44", K32, nothing, 0, 44, 5, -1, -1, "ff0500");
        // Sub picks the input record (07), item 54 becomes 01, and the sent byte comes from
        // channel 7's FeedbackInsert + 1.
        row("feedback insert", K32, +[] { channelTable[7][ChannelWord::FeedbackInsert + 1] = 127; }, 0, 45, 54, 7,
            -1, "2707017f");
        row("feedback insert, sub not mono", K32, nothing, 0, 45, 54, 32, -1, "");
        // Subs 0 to 5 pick a band switch, sub 6 picks the AUTO switch, and sub 7 is past the list.
        row("feedback band switch", K32, +[] { feedbackTable[0][FeedbackWord::BandOn + 5] = 127; }, 0, 46, 53, 5,
            -1, "2835057f");
        row("feedback AUTO switch", K32, +[] { feedbackTable[0][FeedbackWord::AutoOn] = 127; }, 0, 46, 53, 6, -1,
            "2835067f");
        row("feedback switch 8", K32, nothing, 0, 46, 53, 7, -1, "");
        Setup unitFb = +[] {
            unitTables[1].feedback[0][FeedbackWord::BandGain + 1] = 60;
            unitTables[1].feedback[0][FeedbackWord::BandQ + 1] = 3;
            unitTables[1].feedback[0][FeedbackWord::BandFreq + 1] = 8429;
        };
        // From the console, code 47 on item 19 reads unit B's feedback record (8429 is 0x20ed);
        // sent from unit A, the same bytes gain the e2 01 wrapper.
        row("code 47 unit B rows", K32, unitFb, 0, 47, 19, 1, -1, "2913013c0320ed");
        row("code 47 unit B rows in unit A mode", K32, unitFb, 1, 47, 19, 1, -1, "e2012913013c0320ed");
        row("code 47 band 7", K32, unitFb, 0, 47, 19, 6, -1, "");
        // The payload names the DCA as item 55 plus its index (0x39 for dcaTable[2]), followed by
        // the member item and its byte.
        row("dca member", K32, +[] { dcaTable[2].member(10) = 127; }, 0, 52, 2, 10, -1, "2a390a7f");
        row("dca member MAIN", K32, +[] { dcaTable[7].member(51) = 127; }, 0, 52, 7, 51, -1, "2a3e337f");
        // On K24, member 41 lies past MAIN and builds nothing; the same goes for DCA index 8.
        row("dca member past MAIN", K24, nothing, 0, 52, 0, 41, -1, "");
        row("dca 9", K32, nothing, 0, 52, 8, 0, -1, "");
        // The clear sends the DCA item followed by 0x64; item 54 is not a DCA, so it builds
        // nothing.
        row("dca clear", K32, nothing, 0, 53, 55, -1, -1, "2a3764");
        row("dca clear, not a DCA", K32, nothing, 0, 53, 54, -1, -1, "");
        row("fx block on", K32, fxParams, 0, 51, 35, 1, -1, "1d23017f");
        // User preset 27 goes out as 1b, and 41 is outside the accepted range.
        row("store user preset", K32, nothing, 0, 64, 35, 27, -1, "21231b");
        row("store preset 41", K32, nothing, 0, 64, 35, 41, -1, "");
        row("store preset unit A, no wrapper", K32, nothing, 1, 64, 17, 5, -1, "211105");

        // K24: item 46 is DCA 5 and feedback unit 1; the code's classes decide.
        Setup k24Shared = +[] {
            dcaTable[4].mute() = 127;
            dcaTable[4].fader() = 0x50;
            feedbackTable[0][FeedbackWord::BandGain] = 100;
            feedbackTable[0][FeedbackWord::BandQ] = 30;
            feedbackTable[0][FeedbackWord::BandFreq] = 2000;
            feedbackTable[0][FeedbackWord::BandOn + 2] = 127;
        };
        row("K24 46 mute is DCA 5", K24, k24Shared, 0, 1, 46, -1, -1, "022e7f");
        row("K24 46 fader is DCA 5", K24, k24Shared, 0, 3, 46, -1, -1, "012e50");
        row("K24 46 band is feedback 1", K24, k24Shared, 0, 4, 46, 0, -1, "092e00641e07d0");
        row("K24 46 code 46 is feedback 1", K24, k24Shared, 0, 46, 46, 2, -1, "282e027f");
        // Item 47 is the second feedback unit, whose table stays at reset, so its switch byte is
        // 00; item 45 is no feedback unit at all.
        row("K24 47 code 46 is feedback 2", K24, nothing, 0, 46, 47, 2, -1, "282f0200");
        row("K24 45 code 46 is no feedback unit", K24, k24Shared, 0, 46, 45, 2, -1, "");

        // ---- expander-unit variants -----------------------------------------
        Setup unitInput = +[] {
            // Unit A's input 3 differs from console input 3 in ToLeft and Pad, so each unit row
            // shows which table its code reads.
            ChannelRecord &r = unitTables[0].channel[3];
            r[ChannelWord::HighCutType] = 2;
            r[ChannelWord::LowCutType] = 4;
            const int w[] = {ChannelWord::CompThreshold, ChannelWord::CompRatio, ChannelWord::CompAttack,
                             ChannelWord::CompRelease, ChannelWord::CompOutGain, ChannelWord::CompKnee};
            for (int i = 0; i < 6; ++i)
                r[w[i]] = 0x30 + i;
            r[ChannelWord::ToLeft] = 127;
            channelTable[3][ChannelWord::ToLeft] = 0;
            r[ChannelWord::Pan] = 120;
            r[ChannelWord::AuxPrePost + 11] = 127;
            channelTable[3][ChannelWord::Pad] = 127;
        };
        row("unit high cut type", K32, unitInput, 1, 12, 3, -1, -1, "e201070302");
        row("unit low cut type", K32, unitInput, 1, 14, 3, -1, -1, "e201060304");
        row("unit compressor", K32, unitInput, 1, 8, 3, -1, -1, "e2010b03303132333435");
        // ToLeft comes from the unit record (7f, with the console set to 0), while pad reads the
        // console record.
        row("unit to left reads the unit record", K32, unitInput, 1, 25, 3, 0, -1, "e2011203007f");
        row("unit to left on an output", K32, unitInput, 1, 25, 21, 0, -1, "");
        // Unit value 2 reads unitTables[1], so input 16 is index 15 there and goes out as item 0f.
        row("unit pan input 16", K32, +[] { unitTables[1].channel[15][ChannelWord::Pan] = 7; }, 2, 21, 15, -1, -1,
            "e202100f07");
        row("unit pan digital has none", K32, nothing, 1, 21, 16, -1, -1, "");
        row("unit pre/post", K32, unitInput, 1, 28, 3, 11, -1, "e20115030b7f");
        row("unit pre/post digital has none", K32, nothing, 1, 28, 16, 0, -1, "");
        row("unit pad reads the console", K32, unitInput, 1, 20, 3, -1, -1, "e2013a037f");
        row("unit phase on an input has none", K32, nothing, 1, 19, 3, -1, -1, "");
        row("unit phase output", K24, +[] { unitTables[0].output[7][OutputWord::Phase] = 127; }, 1, 19, 26, -1, -1,
            "e201181a7f");
        row("unit mute on a feedback item", K32, nothing, 1, 1, 19, -1, -1, "");
        row("unit mute output", K32, +[] { unitTables[1].output[7][OutputWord::Mute] = 127; }, 2, 1, 28, -1, -1,
            "e202021c7f");
        row("unit mute item 29", K32, nothing, 2, 1, 29, -1, -1, "");
        Setup unitBands = +[] {
            // Unit B's outputs 0 and 2 hold different band values, so the rows show how each model
            // maps unit items to outputs.
            UnitTables &b = unitTables[1];
            b.feedback[0][FeedbackWord::BandGain] = 1;
            b.feedback[0][FeedbackWord::BandQ] = 2;
            b.feedback[0][FeedbackWord::BandFreq] = 3;
            b.output[0][OutputWord::EqGain + 10] = 4;
            b.output[0][OutputWord::EqQ + 10] = 5;
            b.output[0][OutputWord::EqFreq + 10] = 6;
            b.output[2][OutputWord::EqGain] = 7;
        };
        // On K24, items 19, 20 and 21 read output[0], output[1] and output[2], while on K32 item
        // 21 reads output[0]; band 11 is index 10, and index 11 is past the end.
        row("K24 unit 19 band 11 is output 1", K24, unitBands, 2, 4, 19, 10, -1, "e20209130a04050006");
        row("K24 unit 19 band 1 is output 1, not the feedback row", K24, unitBands, 2, 4, 19, 0, -1,
            "e2020913000000" "0000");
        row("K24 unit 20 band 7 is output 2", K24, unitBands, 2, 4, 20, 6, -1, "e2020914060000" "0000");
        row("K24 unit 21 band is output 3", K24, unitBands, 2, 4, 21, 0, -1, "e2020915000700" "0000");
        row("K32 unit 21 band 11", K32, unitBands, 2, 4, 21, 10, -1, "e20209150a04050006");
        row("K32 unit output band 12", K32, unitBands, 2, 4, 21, 11, -1, "");
        row("unit feedback out switch", K32, +[] { unitTables[0].feedback[1][FeedbackWord::OutSwitch + 7] = 127; },
            1, 29, 20, 7, -1, "e2011314077f");
        row("unit fx out switch", K32, +[] { unitTables[0].fxReturn[0][FxWord::OutSwitch + 2] = 250; }, 1, 29, 17,
            2, -1, "e201131102fa");
        row("unit fx send", K32, +[] { unitTables[0].channel[0][ChannelWord::FxSend + 1] = 9; }, 1, 30, 0, 1, -1,
            "e20111000109");
        row("unit fx block on", K32, +[] { unitTables[0].fxReturn[1].byte(FxByte::Mod) = 127; }, 1, 51, 18, 4, -1,
            "e2011d12047f");
        row("unit fx on a console item number", K32, nothing, 1, 35, 35, -1, -1, "");

        // ---- unit-block codes ---------------------------------------------
        Setup blocks = +[] {
            // Each block field is set on one unit only, so a row shows whether the build read
            // block A, block B or the block named by the select.
            blockA().monitor(4) = 127;
            blockB().monitor(0) = 0x42;
            blockA().routeRight(28) = 127;
            blockA().sendRows4(3, 28) = 9;
            blockA().auxLevel(11, 0) = 200;
            blockA().auxSwitch(0, 5) = 127;
            blockB().effSend(3, 15) = 250;
            blockA().pan(16) = 100;
            blockA().bridgePfl(51) = 127;
            blockB().peerPfl(3) = 127;
            blockA().bridgeFxSend(1, 31) = 77;
            blockB().bridgeOutSend(5, 12) = 0x44;
            blockA().peerOutSend(5, 12) = 0x33;
            workingBlock.monitor(0) = 0x99;  // overwritten by every build
        };
        // The console reads through expanderSelect, which is 0 after the reset here, so monitor 4
        // comes from block A.
        row("monitor, console via select A", K32, blocks, 0, 54, 4, -1, -1, "32047f");
        row("monitor unit B", K32, blocks, 2, 54, 0, -1, -1, "e2023200" "42");
        // An expanderSelect of 2 names no unit, so the console build declines and the select stays
        // at 2.
        row("monitor, select names no unit", K32, +[] { expanderSelect = 2; }, 0, 54, 4, -1, -1, "");
        row("monitor item 29", K32, blocks, 1, 54, 29, -1, -1, "");
        row("route right", K32, blocks, 1, 55, 28, 1, -1, "e201331c017f");
        row("route side 2", K32, blocks, 1, 55, 28, 2, -1, "");
        row("send row 4", K32, blocks, 1, 56, 28, 3, -1, "e201341c0309");
        row("send row 5", K32, blocks, 1, 56, 28, 4, -1, "");
        row("aux level 12", K32, blocks, 1, 57, 0, 11, -1, "e20135000bc8");
        row("aux switch", K32, blocks, 1, 58, 5, 0, -1, "e2013605007f");
        row("aux switch row 13", K32, blocks, 1, 58, 5, 12, -1, "");
        row("eff send unit B", K32, blocks, 2, 59, 15, 3, -1, "e202370f03fa");
        row("eff send input 17", K32, blocks, 2, 59, 16, 3, -1, "");
        row("pan digital", K32, blocks, 1, 60, 16, -1, -1, "e201381064");
        row("pan item 17", K32, blocks, 1, 60, 17, -1, -1, "");
        // On the console, bridge PFL reads bridgePfl and writes 00 before the value; from unit B
        // it reads peerPfl and writes 01.
        row("bridge pfl console MAIN", K32, blocks, 0, 61, 51, -1, -1, "3e33007f");
        row("bridge pfl past MAIN", K24, blocks, 0, 61, 41, -1, -1, "");
        row("bridge pfl peer, unit B", K32, blocks, 2, 61, 3, -1, -1, "e2023e03017f");
        row("bridge pfl peer input 17", K32, blocks, 2, 61, 16, -1, -1, "");
        // The payload is item 1f, effect 01, 00 and then the byte 77 (0x4d); effect index 2 is out
        // of range.
        row("bridge fx console", K32, blocks, 0, 62, 31, 1, -1, "3d1f01004d");
        row("bridge fx K24 non-mono", K24, blocks, 0, 62, 24, 1, -1, "");
        row("bridge fx effect 3", K32, blocks, 0, 62, 31, 2, -1, "");
        Setup bridgeOut = +[] {
            // With select 1, the console reads block B's bridgeOutSend (0x44) and writes 01, while
            // unit A reads its own peerOutSend (0x33) and writes 00.
            blockB().bridgeOutSend(5, 12) = 0x44;
            blockA().peerOutSend(5, 12) = 0x33;
            expanderSelect = 1;
        };
        row("bridge out console, select B", K32, bridgeOut, 0, 63, 12, 5, -1, "3c0c050144");
        row("bridge out unit A", K32, bridgeOut, 1, 63, 12, 5, -1, "e2013c0c050033");
        row("bridge out row 9", K32, bridgeOut, 0, 63, 12, 8, -1, "");

        // ---- system selector ----------------------------------------------
        row("model query", K32, nothing, 0, -1, 247, 255, -1, "fff7");
        // These rows pick the system message by the selector in channel, with sub and value as its
        // arguments.
        row("connect", K32, nothing, 0, -1, 240, 127, -1, "f07f");
        row("disconnect", K32, nothing, 0, -1, 240, 0, -1, "f000");
        row("disconnect from unit A, no wrapper", K32, nothing, 1, -1, 240, 0, -1, "f000");
        // The state, unit-state, effect-data and general requests are plain
        // from the console and wrapped when a unit names itself as sender.
        row("full state", K32, nothing, 0, -1, 242, 255, 0, "fff200");
        row("full state, from unit A", K32, nothing, 1, -1, 242, 255, 0, "e201fff200");
        row("full state, from unit B", K32, nothing, 2, -1, 242, 255, 0, "e202fff200");
        // The unit state request appends activeUnit, and with no active unit set the build
        // declines.
        row("unit state C0", K32, +[] { activeUnit = 2; }, 0, -1, 242, 255, 0xC0, "fff2c002");
        row("unit state C0, from unit A", K32, +[] { activeUnit = 1; }, 1, -1, 242, 255, 0xC0, "e201fff2c001");
        row("unit state C0, no active unit", K32, nothing, 0, -1, 242, 255, 0xC0, "");
        row("fx data request A0", K32, nothing, 0, -1, 242, 36, 0xA0, "fff2a02400");
        row("fx data request A0, from unit B", K32, nothing, 2, -1, 242, 36, 0xA0, "e202fff2a02400");
        row("242 other value", K32, nothing, 0, -1, 242, 255, 5, "");
        row("request FF", K32, nothing, 0, -1, 255, 1, 2, "ffff010200");
        row("request FF, from unit B", K32, nothing, 2, -1, 255, 1, 2, "e202ffff010200");
        // Identity, heartbeat and the unit request never take a wrapper.
        row("identity query, from unit A", K32, nothing, 1, -1, 247, 255, -1, "fff7");
        row("heartbeat, from unit B", K32, nothing, 2, 49, 250, -1, -1, "fa");
        // Selector 226 with sub 1 or 2 and value 242 builds a state request wrapped for that unit,
        // and even unit B sending for itself gets only one wrapper.
        row("unit A state request", K32, nothing, 0, -1, 226, 1, 242, "e201fff200");
        row("unit B state request, from unit B, one wrapper", K32, nothing, 2, -1, 226, 2, 242, "e202fff200");
        row("unit state request unit 3", K32, nothing, 0, -1, 226, 3, 242, "");
        row("selector 100", K32, nothing, 0, -1, 100, 0, 0, "");
        row("selector sub not a byte", K32, nothing, 0, -1, 247, 256, -1, "");

        // ---- special and bulk codes ----------------------------------------
        row("transfer complete", K32, nothing, 1, 0, 245, 127, -1, "f57f", 0);
        row("meters off", K32, nothing, 0, 0, 245, 0, -1, "f500", 0);
        row("notice not a byte", K32, nothing, 0, 0, 245, -1, -1, "");
        // The analyser code ignores channel, sub and value and sends only rtaFlag.
        row("rta", K32, +[] { rtaFlag = 127; }, 1, 17, -5, -5, -5, "f97f");
        row("copy console", K32, +[] {
            // The console copy sends the selected item and the whole target list, while a unit
            // copy sends the selected item and sub as a single target.
            copyTargetList = QByteArray::fromHex("030405");
            selectedItem = 2;
        }, 0, 41, 246, -1, -1, "f602030405");
        row("copy unit A", K32, +[] { selectedItem = 2; }, 1, 41, 246, 7, -1, "e201f60207");
        row("copy unit target 29", K32, +[] { selectedItem = 2; }, 1, 41, 246, 29, -1, "");
        row("copy, no targets", K32, +[] { selectedItem = 2; }, 0, 41, 246, -1, -1, "");
        row("copy, target past MAIN", K24, +[] {
            copyTargetList = QByteArray::fromHex("0329");
            selectedItem = 2;
        }, 0, 41, 246, -1, -1, "");
        row("copy, source past MAIN", K32, +[] {
            copyTargetList = QByteArray::fromHex("03");
            selectedItem = 60;
        }, 0, 41, 246, -1, -1, "");
        // Scene numbers 1 and 100 are accepted, while 0 and 101 build nothing.
        row("scene store", K32, nothing, 0, 42, 243, 100, -1, "f30064");
        row("scene recall", K32, nothing, 1, 43, 243, 1, -1, "f30101");
        row("scene 101", K32, nothing, 0, 42, 243, 101, -1, "");
        row("scene 0", K32, nothing, 0, 43, 243, 0, -1, "");
        // The reset sends the selected item alone; sub does not appear in the payload.
        row("eq reset", K32, +[] { selectedItem = 7; }, 0, 48, 253, 3, -1, "fd07");
        // The reset names a console item: a unit is told by its band frames.
        row("eq reset, from unit B", K32, +[] { selectedItem = 7; }, 2, 48, 253, 3, -1, "");
        row("eq reset, no item", K32, +[] { selectedItem = -1; }, 0, 48, 253, 3, -1, "");
        row("heartbeat", K32, nothing, 1, 49, 250, -1, -1, "fa");
        row("fx data", K32, +[] {
            selectedItem = 36;
            FxDataBlock = QByteArray::fromHex("0102");
        }, 0, 65, 242, -1, -1, "f2a02400ff0102");
        // Player codes 67 to 70 send fe with 00 to 03, and the mode code adds playerMode.
        row("player previous", K32, nothing, 0, 67, -1, -1, -1, "fe00");
        row("player next", K32, nothing, 0, 68, -1, -1, -1, "fe01");
        row("player play", K32, nothing, 0, 69, -1, -1, -1, "fe02");
        row("player record", K32, nothing, 1, 70, -1, -1, -1, "fe03");
        row("player mode", K32, +[] { playerMode = 2; }, 0, 71, -1, -1, -1, "fe0402");
        row("unknown code 72", K32, nothing, 0, 72, 0, 0, 0, "");
        row("unknown code 224", K32, nothing, 0, 224, 0, 0, 0, "");
        Setup slice = +[] { BatchSlice = QByteArray::fromHex("aabb"); };
        // Sub is the slice count and value the 1-based index, followed by BatchSlice; an index of
        // 0 or above the count, a slice over 200 bytes, or an empty slice builds nothing.
        row("batch", K32, slice, 1, 225, 0, 2, 1, "e10201aabb");
        row("batch index past count", K32, slice, 0, 225, 0, 2, 3, "");
        row("batch index 0", K32, slice, 0, 225, 0, 2, 0, "");
        row("batch slice too long", K32, +[] { BatchSlice = QByteArray(201, 1); }, 0, 225, 0, 2, 1, "");
        row("batch slice empty", K32, nothing, 0, 225, 0, 2, 1, "");
        Setup autoMix = +[] {
            ChannelRecord &r = channelTable[3];
            r[ChannelWord::AutoMixAssign] = 160;
            r[ChannelWord::AutoMixGroup] = 1;
            r[ChannelWord::AutoMixPosition] = 2;
            autoMixSlots[6] = 3;
            autoMixOn = 127;
        };
        // Slot 5 is empty, so 0x64 is sent; slot 6 holds 3, so 03 is sent; slot 32 is past the
        // slot list, and item 35 has no channel record.
        row("automix assign to empty slot", K32, autoMix, 0, 248, 3, 160, 5, "f8a0010264");
        row("automix assign to held slot", K32, autoMix, 0, 248, 3, 160, 6, "f8a0010203");
        row("automix assign, no slot", K32, autoMix, 1, 248, 3, 160, -1, "f8a0010203");
        row("automix assign, slot 32", K32, autoMix, 0, 248, 3, 160, 32, "");
        row("automix assign, no record", K32, autoMix, 0, 248, 35, 160, 5, "");
        row("automix switch", K32, autoMix, 0, 248, -1, 161, -1, "f8a17f");
        // The clear repeats 0x64 once per member, 8 times for K20's group and 12 times for K24's.
        row("automix clear X K20", K20, nothing, 0, 248, 1, -1, -1, "f2f8016464646464646464");
        row("automix clear Y K24", K24, nothing, 0, 248, 2, 0, -1, "f2f802646464646464646464646464");
        row("automix other", K32, nothing, 0, 248, 3, 0, -1, "");
        row("stereo link", K32, +[] { channelTable[4][ChannelWord::LinkPartner] = 5; }, 0, 251, 4, -1, -1,
            "fb0405");
        row("stereo link, not an input", K32, nothing, 0, 251, 35, -1, -1, "");
        row("link mode", K32, +[] { linkMode = 1; }, 0, 252, -1, -1, -1, "fc01");
        // Link types 1 and 0 send 02 and 01 after f7 0c, and type 2 builds nothing.
        row("model answer network", K32, nothing, 0, 255, 1, -1, -1, "f70c02");
        row("model answer serial", K32, nothing, 0, 255, 0, -1, -1, "f70c01");
        row("model answer link type 2", K32, nothing, 0, 255, 2, -1, -1, "");
        // Side 3 is not a sender, so even the heartbeat builds nothing.
        row("side 3 addresses nothing", K32, nothing, 3, 49, 250, -1, -1, "");
    }

    void payloads()
    {
        QFETCH(int, model);
        QFETCH(Setup, setup);
        QFETCH(int, unit);
        QFETCH(int, code);
        QFETCH(int, channel);
        QFETCH(int, sub);
        QFETCH(int, value);
        QFETCH(QByteArray, payload);
        QFETCH(int, seq);

        // Resets again with this row's model before its setup seeds the tables.
        StoreFixture::reset(model);
        setup();
        // Sender 0 gets mode 1, sender 1 gets mode 2, and sender 2 gets mode 0, so in each row the
        // window shows a side other than the sender.
        unitMode = (unit + 1) % 3;
        // Saved so that an empty build can be shown to leave the select untouched.
        const int selectBefore = expanderSelect;
        FrameAssembly::setSequence(StartSequence);

        const BuiltFrame f = FrameBuilder::buildFrame(sideOf(unit), code, channel, sub, value);
        // An empty expected payload means the frame, its check and this thread's last check must
        // all be empty.
        if (payload.isEmpty()) {
            QVERIFY2(f.frame.isEmpty(), f.frame.toHex().constData());
            QVERIFY(f.check.isEmpty());
            QVERIFY(FrameBuilder::buildAckCheck().isEmpty());
            // Nothing that a later frame would notice has moved.
            QCOMPARE(FrameAssembly::currentSequence(), StartSequence);
            QCOMPARE(expanderSelect, selectBefore);
            return;
        }
        QCOMPARE(payloadOf(f.frame).toHex(), payload.toHex());
        // Comparing with frameFor covers header, sequence, length and sum around the payload.
        QCOMPARE(f.frame.toHex(), FrameAssembly::frameFor(seq, payload).toHex());
        QCOMPARE(f.check, FrameAssembly::ackCheckFor(seq));
        QCOMPARE(FrameBuilder::buildAckCheck(), f.check);
        QCOMPARE(FrameBuilder::buildAckCheck(f.frame), f.check);
        QCOMPARE(FrameAssembly::currentSequence(), StartSequence + 1);  // a notice consumes a value too
        // A unit build leaves expanderSelect on that unit: 0 for unit A and 1 for unit B.
        if (unit == 1 || unit == 2)
            QCOMPARE(expanderSelect, unit - 1);
    }

    // One message built by the console and by each unit: the wrapper is there
    // exactly when a unit sends and the message takes it, and the rest of the
    // bytes do not depend on the sender.
    void wrapperFollowsTheSender_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("sub");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("wraps");
        using namespace BuildCode;
        QTest::newRow("state request") << int(System) << 242 << 255 << 0 << true;
        QTest::newRow("unit state request") << int(System) << 242 << 255 << 0xC0 << true;
        QTest::newRow("effect data request") << int(System) << 242 << 36 << 0xA0 << true;
        QTest::newRow("general request") << int(System) << 255 << 1 << 2 << true;
        QTest::newRow("identity query") << int(System) << 247 << 255 << -1 << false;
        QTest::newRow("connect") << int(System) << 240 << 127 << -1 << false;
        QTest::newRow("unit request") << int(System) << 226 << 1 << 242 << false;
        QTest::newRow("notice") << int(Notice) << 245 << 127 << -1 << false;
        QTest::newRow("heartbeat") << int(OneByte) << 250 << -1 << -1 << false;
        QTest::newRow("analyser") << int(Rta) << 0 << 0 << -1 << false;
        QTest::newRow("scene store") << int(SceneStore) << 243 << 5 << -1 << false;
        QTest::newRow("scene recall") << int(SceneRecall) << 243 << 5 << -1 << false;
        QTest::newRow("push all") << int(PushAll) << 242 << -1 << -1 << false;
        QTest::newRow("effect data") << int(FxData) << 0 << -1 << -1 << false;
        QTest::newRow("effect mode") << int(FxMode) << 242 << -1 << -1 << false;
        QTest::newRow("player play") << int(PlayerPlay) << 0 << -1 << -1 << false;
        QTest::newRow("player mode") << int(PlayerMode) << 0 << -1 << -1 << false;
        QTest::newRow("auto-mixer switch") << int(AutoMix) << 0 << 161 << -1 << false;
        QTest::newRow("stereo link") << int(StereoLink) << 4 << -1 << -1 << false;
        QTest::newRow("link mode") << int(LinkMode) << 0 << -1 << -1 << false;
        QTest::newRow("model answer") << int(ModelAnswer) << 1 << -1 << -1 << false;
        QTest::newRow("batch slice") << int(Batch) << 0 << 2 << 1 << false;
    }
    void wrapperFollowsTheSender()
    {
        QFETCH(int, code);
        QFETCH(int, channel);
        QFETCH(int, sub);
        QFETCH(int, value);
        QFETCH(bool, wraps);
        // These globals give every listed code something to build on the console, so an empty
        // console payload fails the row instead of hiding a difference.
        activeUnit = 2;
        selectedItem = fx1Item;
        BatchSlice = QByteArray(10, char(0x5A));
        const QByteArray console = payloadOf(FrameBuilder::buildFrame(Side::Console, code, channel, sub, value).frame);
        QVERIFY(!console.isEmpty());
        for (int unit : {1, 2}) {
            unitMode = 3 - unit;  // the window shows the other unit's pages
            const QByteArray sent =
                payloadOf(FrameBuilder::buildFrame(sideOf(unit), code, channel, sub, value).frame);
            // The wrapper is the byte e2 followed by the sending unit's number.
            const QByteArray wrapper = wraps ? QByteArray::fromHex("e2") + char(unit) : QByteArray();
            QCOMPARE(sent.toHex(), (wrapper + console).toHex());
        }
    }

    // A reset on one side: the item's record holds the built-in EQ after it
    // and the side is told in messages it takes. The console by its own reset
    // message, always; a unit, whose wrapper carries no reset, by one band
    // frame (gain, Q, frequency) for each band the defaults changed, wrapped
    // for it, so that nothing reaches the console's item of the same number.
    // The disturbed bands change their gain, Q and frequency in turn.
    void eqResetTellsTheSide_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("item");
        QTest::addColumn<QVector<int>>("disturbed");
        QTest::addColumn<QStringList>("payloads");
        using Bands = QVector<int>;
        const int K32 = Store::K32, K24 = Store::K24, K20 = Store::K20;
        // A console reset sends fd and the item whether or not any band moved; on K20, AUX1 is
        // item 21 (0x15).
        QTest::newRow("console CH3") << K32 << 0 << 2 << Bands{1} << QStringList{"fd02"};
        QTest::newRow("console CH3, defaults already") << K32 << 0 << 2 << Bands{} << QStringList{"fd02"};
        QTest::newRow("console AUX1, K20") << K20 << 0 << 21 << Bands{14} << QStringList{"fd15"};
        // Each disturbed band yields one frame with the band index, default gain, Q and two-byte
        // frequency, wrapped for the unit.
        QTest::newRow("unit A CH3") << K32 << 1 << 2 << Bands{0, 3}
                                    << QStringList{"e20109020078060032", "e201090203780607d0"};
        QTest::newRow("unit B CH3, K20") << K20 << 2 << 2 << Bands{4} << QStringList{"e20209020478061d54"};
        QTest::newRow("unit A digital, K20") << K20 << 1 << 16 << Bands{2}
                                             << QStringList{"e20109100278060200"};
        QTest::newRow("unit B FX2, K24") << K24 << 2 << 18 << Bands{1, 2}
                                         << QStringList{"e2020912017806009b", "e20209120278060200"};
        QTest::newRow("unit B OUT1") << K32 << 2 << 21 << Bands{0, 10}
                                     << QStringList{"e202091500780a0022", "e20209150a780a1e7d"};
        QTest::newRow("unit A OUT8, K20") << K20 << 1 << 28 << Bands{5} << QStringList{"e201091c05780a01e5"};
        // With no band moved there is nothing to tell, and item 19 has no EQ record, so neither
        // row sends a frame.
        QTest::newRow("unit A CH3, defaults already") << K32 << 1 << 2 << Bands{} << QStringList{};
        QTest::newRow("unit A item 19: no EQ") << K32 << 1 << 19 << Bands{} << QStringList{};
    }
    void eqResetTellsTheSide()
    {
        QFETCH(int, model);
        QFETCH(int, side);
        QFETCH(int, item);
        QFETCH(QVector<int>, disturbed);
        QFETCH(QStringList, payloads);
        StoreFixture::reset(model);
        selectedItem = item;
        unitMode = (side + 1) % 3;  // the window shows another side
        StoreDefaults::loadConsoleDefaults();
        StoreDefaults::loadUnitDefaults();
        // The item's EQ starts at the built-in curve, the disturbed bands apart.
        int *gains = nullptr, *freqs = nullptr, *qs = nullptr;
        int bands = 0;
        // Finds the item's record as an input, then an effect return, then an output; unit outputs
        // have 11 bands and console outputs have 15.
        if (ChannelRecord *c = side ? Store::unitChannel(side, item) : Store::channel(item)) {
            gains = &(*c)[ChannelWord::EqGain], freqs = &(*c)[ChannelWord::EqFreq], qs = &(*c)[ChannelWord::EqQ];
            bands = 5;
        } else if (FxReturnRecord *f = side ? Store::unitFxReturn(side, item) : Store::fxReturn(item)) {
            gains = &(*f)[FxWord::EqGain], freqs = &(*f)[FxWord::EqFreq], qs = &(*f)[FxWord::EqQ];
            bands = 5;
        } else if (OutputRecord *o = side ? Store::unitOutput(side, item) : Store::output(item)) {
            gains = &(*o)[OutputWord::EqGain], freqs = &(*o)[OutputWord::EqFreq], qs = &(*o)[OutputWord::EqQ];
            bands = side ? 11 : 15;
        }
        if (bands)
            StoreDefaults::loadDefaultEq(gains, freqs, qs, bands);
        // Entry i moves field i % 3, so Bands{0, 3} raises band 0's gain and band 3's Q by 7.
        for (int i = 0; i < disturbed.size(); ++i) {
            int *field[3] = {gains, qs, freqs};
            field[i % 3][disturbed[i]] += 7;
        }
        // Sized for a console output's 15 bands, the largest count used here.
        int defaultGains[15], defaultFreqs[15], defaultQs[15];
        StoreDefaults::loadDefaultEq(defaultGains, defaultFreqs, defaultQs, bands);
        // What must not move: the other sides' tables, whole.
        const auto consoleTables = [] {
            return QByteArray(reinterpret_cast<const char *>(channelTable), sizeof channelTable)
                   + QByteArray(reinterpret_cast<const char *>(fxReturnTable), sizeof fxReturnTable)
                   + QByteArray(reinterpret_cast<const char *>(outputTable), sizeof outputTable);
        };
        const QByteArray console = consoleTables();
        // Copies both unit tables; only the ones this side's reset must not touch are compared
        // afterwards.
        const UnitTables units[2] = {unitTables[0], unitTables[1]};

        QStringList sent;
        for (const BuiltFrame &f : EqDefaults::reset(sideOf(side), item)) {
            // Each frame's check must equal the one that buildAckCheck derives from the frame
            // bytes.
            QCOMPARE(f.check, FrameBuilder::buildAckCheck(f.frame));
            sent << QString::fromLatin1(payloadOf(f.frame).toHex());
        }
        QCOMPARE(sent, payloads);
        for (int b = 0; b < bands; ++b) {
            QCOMPARE(gains[b], defaultGains[b]);
            QCOMPARE(freqs[b], defaultFreqs[b]);
            QCOMPARE(qs[b], defaultQs[b]);
        }
        // A unit reset must leave the console tables and the other unit's tables bytewise equal
        // (side 1 spares unitTables[1], side 2 spares unitTables[0]), while a console reset must
        // spare both unit tables.
        if (side) {
            QVERIFY(consoleTables() == console);
            const int other = 2 - side;
            QCOMPARE(std::memcmp(&unitTables[other], &units[other], sizeof(UnitTables)), 0);
        } else {
            QCOMPARE(std::memcmp(&unitTables[0], &units[0], sizeof(UnitTables)), 0);
            QCOMPARE(std::memcmp(&unitTables[1], &units[1], sizeof(UnitTables)), 0);
        }
    }

    void workedFrames()
    {
        // With the counter at 0x10, the query takes 0x11, the notice consumes 0x12 while carrying
        // 00, and the heartbeat takes 0x13, which is also the last byte of its check.
        FrameAssembly::setSequence(0x10);
        QCOMPARE(FrameBuilder::buildFrame(Side::Console, BuildCode::System, 247, 255, -1).frame.toHex(),
                 QByteArray("c56735313130110003fff7f6"));

        const BuiltFrame notice = FrameBuilder::buildFrame(Side::Console, BuildCode::Notice, 245, 127, -1);
        QCOMPARE(notice.frame.toHex(), QByteArray("c56735313130000003f57f74"));
        // The notice consumed 0x12: the next frame carries 0x13.
        const BuiltFrame heartbeat = FrameBuilder::buildFrame(Side::Console, BuildCode::OneByte, 250, -1, -1);
        QCOMPARE(heartbeat.frame.toHex(), QByteArray("c56735313130130002fafa"));
        QCOMPARE(heartbeat.check.toHex(), QByteArray("65824813"));

        // After 250, the next frame wraps to sequence 1.
        FrameAssembly::setSequence(250);
        QCOMPARE(int(uint8_t(FrameBuilder::buildFrame(Side::Console, BuildCode::OneByte, 250, -1, -1).frame[6])), 1);
    }

    void bulkBodies_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("K32") << int(Store::K32);
        QTest::newRow("K24") << int(Store::K24);
        QTest::newRow("K20") << int(Store::K20);
    }
    void bulkBodies()
    {
        QFETCH(int, model);
        StoreFixture::reset(model);
        // Neither message takes the unit wrapper, whoever sends it.
        const QByteArray body = DumpCodec::pushAllData();
        QVERIFY(!body.isEmpty());
        // Built as unit A, yet the payload is only f2 00 followed by the body, with no wrapper.
        const BuiltFrame push = FrameBuilder::buildFrame(Side::UnitA, BuildCode::PushAll, 242, -1, -1);
        QCOMPARE(payloadOf(push.frame), QByteArray::fromHex("f200") + body);
        // The length counts the payload plus the sum: 2 + body + 1.
        const int length = (uint8_t(push.frame[7]) << 8) | uint8_t(push.frame[8]);
        QCOMPARE(length, body.size() + 3);

        // The effect-mode payload is f2 09, the selected item, 00, and then the effect-mode data.
        selectedItem = mainItem;
        const BuiltFrame mode = FrameBuilder::buildFrame(Side::UnitA, BuildCode::FxMode, 242, -1, -1);
        QCOMPARE(payloadOf(mode.frame), QByteArray::fromHex("f209") + char(mainItem) + char(0) +
                                            DumpCodec::fxModeData());
        QCOMPARE(payloadOf(mode.frame).size(), 4 + 131);  // MAIN EQ section
    }

    void workingBlockFollowsTheUnit()
    {
        // Item 3's pan differs between the blocks, so the sent byte shows which block was copied
        // into the working block.
        blockA().pan(3) = 10;
        blockB().pan(3) = 20;
        auto panSent = [](Side side) {
            // right(2)[0] is the last payload byte, just before the sum.
            return int(uint8_t(FrameBuilder::buildFrame(side, BuildCode::UnitPan, 3, -1, -1).frame.right(2)[0]));
        };

        QCOMPARE(panSent(Side::Console), 10);  // expanderSelect 0
        QCOMPARE(panSent(Side::UnitB), 20);
        QCOMPARE(expanderSelect, 1);  // a unit-B build leaves the select on B
        QCOMPARE(panSent(Side::Console), 20);  // the console now copies unit B's block
        workingBlock.pan(3) = 99;              // an edit of the working block is lost
        QCOMPARE(panSent(Side::Console), 20);
        QCOMPARE(workingBlock.pan(3), uint8_t(20));

        // An empty unit build leaves the select where it was.
        QVERIFY(FrameBuilder::buildFrame(Side::UnitA, BuildCode::UnitPan, 40, -1, -1).isEmpty());
        QCOMPARE(expanderSelect, 1);
        QCOMPARE(panSent(Side::UnitA), 10);
        QCOMPARE(expanderSelect, 0);
    }

    void emptyCallsLeaveNoTrace()
    {
        FrameAssembly::setSequence(100);
        const BuiltFrame first = FrameBuilder::buildFrame(Side::Console, BuildCode::Mute, 5, -1, -1);
        // Out-of-range arguments on a spread of codes, none of which may draw a sequence value.
        for (int code : {13, 21, 4, 40, 63, 225, 248})
            QVERIFY(FrameBuilder::buildFrame(Side::Console, code, 300, 300, 300).isEmpty());
        const BuiltFrame next = FrameBuilder::buildFrame(Side::Console, BuildCode::Mute, 5, -1, -1);
        // Sequences 101 and then 102 show that the empty builds between them consumed nothing.
        QCOMPARE(int(uint8_t(first.frame[6])), 101);
        QCOMPARE(int(uint8_t(next.frame[6])), 102);
        // The per-thread check follows the last build: empty after an empty one.
        QCOMPARE(FrameBuilder::buildAckCheck(), next.check);
        QVERIFY(FrameBuilder::buildFrame(Side::Console, BuildCode::Mute, -1, -1, -1).isEmpty());
        QVERIFY(FrameBuilder::buildAckCheck().isEmpty());
    }

    void traceLines_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("sub");
        QTest::addColumn<QString>("expected");  // %1: the frame in hex
        QTest::newRow("rta") << 0 << 17 << -1 << -1 << QStringLiteral("RTA频谱开关：%1");
        QTest::newRow("fx send") << 1 << 30 << 2 << 1 << QStringLiteral("发效果派送： 2 1 1 0");
        QTest::newRow("copy") << 1 << 41 << 246 << 4 << QStringLiteral("测试复制数据 %1 CurrectSlave: 1 0304");
        QTest::newRow("feedback insert") << 0 << 45 << 53 << 3 << QStringLiteral("到反馈的开关39：%1");
        QTest::newRow("push all") << 0 << 50 << 242 << -1 << QStringLiteral("] %1");
        QTest::newRow("fx block on") << 0 << 51 << 35 << 2 << QStringLiteral("效果模式开关：%1");
        QTest::newRow("bridge fx") << 2 << 62 << 3 << 1 << QStringLiteral("主到从效果的滑块： 2 1 1 3");
        QTest::newRow("bridge out") << 0 << 63 << 51 << 7 << QStringLiteral("主到从输出的滑块： 0 0 7 51");
        QTest::newRow("fx mode") << 0 << 66 << 242 << -1 << QStringLiteral("发送的效果模式：%2");
    }
    void traceLines()
    {
        QFETCH(int, unit);
        QFETCH(int, code);
        QFETCH(int, channel);
        QFETCH(int, sub);
        QFETCH(QString, expected);
        copyTargetList = QByteArray::fromHex("0304");
        // Static so that the captureless lambda, which must convert to a QtMessageHandler, can
        // reach the list.
        static QStringList lines;
        lines.clear();
        DebugLog::setEnabled(true);
        QtMessageHandler old = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
            lines << m;
        });
        const BuiltFrame f = FrameBuilder::buildFrame(sideOf(unit), code, channel, sub, -1);
        // Restores the previous handler and turns logging off before any check can return early.
        qInstallMessageHandler(old);
        DebugLog::setEnabled(false);

        QVERIFY(!f.isEmpty());
        QVERIFY(!lines.isEmpty());  // the push-all body writes lines of its own first
        const QString line = lines.last();
        // source and line prefix, the source named by its path in the repository
        QVERIFY2(line.startsWith(QLatin1String("[src/share/")), qPrintable(line));
        // %1 stands for the built frame in hex and %2 for the effect-mode data in hex.
        expected.replace(QLatin1String("%1"), QString::fromLatin1(f.frame.toHex()));
        expected.replace(QLatin1String("%2"), QString::fromLatin1(DumpCodec::fxModeData().toHex()));
        QVERIFY2(line.endsWith(expected), qPrintable(line + QLatin1String(" / ") + expected));
    }

    // The link thread builds batch frames while the GUI thread builds block
    // codes for another unit: every frame carries its own unit's byte and every
    // sequence value goes to exactly one frame.
    void twoThreadsBuildSafely()
    {
        // The GUI thread keeps expanderSelect at 0, so its frames must carry 0xA1, and 0xB2 would
        // mean the build read unit B's block.
        blockA().bridgeOutSend(2, 7) = 0xA1;
        blockB().bridgeOutSend(2, 7) = 0xB2;
        // A full 200-byte slice makes every batch payload 3 + 200 bytes.
        BatchSlice = QByteArray(200, char(0x5A));
        constexpr int PerThread = 4000;

        struct Builder : QThread {
            int select;
            QVector<BuiltFrame> out;
            int checkMismatches = 0;
            void run() override
            {
                for (int i = 0; i < PerThread; ++i) {
                    if (select < 0) {
                        out.append(FrameBuilder::buildFrame(Side::Console, BuildCode::Batch, 0, 2, 1));
                    } else {
                        expanderSelect = select;
                        out.append(FrameBuilder::buildFrame(Side::Console, BuildCode::BridgeOutSend, 7, 2, -1));
                    }
                    // buildAckCheck is per thread, so it must match this thread's last frame
                    // whatever the other thread builds.
                    if (FrameBuilder::buildAckCheck() != out.last().check)
                        ++checkMismatches;
                }
            }
        };
        Builder gui, link;
        gui.select = 0;
        link.select = -1;
        gui.start();
        link.start();
        gui.wait();
        link.wait();

        // Counts how often each sequence byte appears across both threads.
        QVector<int> uses(256, 0);
        for (const Builder *t : {&gui, &link}) {
            QCOMPARE(t->out.size(), PerThread);
            QCOMPARE(t->checkMismatches, 0);
            for (const BuiltFrame &f : t->out) {
                QVERIFY(!f.isEmpty());
                QCOMPARE(f.check, FrameAssembly::checkOf(f.frame));
                ++uses[uint8_t(f.frame[6])];
                if (t == &gui)
                    QCOMPARE(uint8_t(f.frame.right(2)[0]), uint8_t(0xA1));
                else
                    QCOMPARE(payloadOf(f.frame).size(), 3 + 200);
            }
        }
        // 8000 frames over 250 values: each value used 32 times, none skipped.
        QCOMPARE(uses[0], 0);
        for (int s = 1; s <= Frame::MaxSequence; ++s)
            QCOMPARE(uses[s], 2 * PerThread / Frame::MaxSequence);
    }
};

QTEST_GUILESS_MAIN(TestFrameBuilder)
#include "tst_core_framebuilder.moc"
