// Meter frames: F2 F5, the console's levels, then the tail with the expander
// units' presence and meters and the player's status. One vumeterChange() per frame.

#include "replydispatcher.h"
#include "replytargets.h"

#include "alldata.h"
#include "debuglog.h"
#include "store.h"

#include <QCoreApplication>

using namespace ReplyTargets;

namespace {
namespace CW = ChannelWord;
namespace FW = FxWord;
namespace OW = OutputWord;

// The size of one present unit's meter block, checked before storeUnitMeters reads it.
constexpr int UnitMeterBytes = 30;


// Reads the payload from the front; every read is preceded by a length check.
struct Cursor {
    // Holds a reference to the payload, so the payload must outlive the cursor.
    const QByteArray &d;
    int pos = 0;
    int left() const { return d.size() - pos; }
    int next() { return static_cast<uint8_t>(d.at(pos++)); }
    int next16()
    {
        const int v = u16(d, pos);
        pos += 2;
        return v;
    }
};

// Counts the console part in the order parseMeterData reads it. First come the left levels of
// inputs, effect returns and outputs plus an LED byte. Then come the right levels of the stereo
// inputs, effect returns and stereo outputs plus a second LED byte.
int consolePartSize()
{
    const int inputs = stereo2Item + 1;
    const int outputs = mainItem - Store::firstAuxItem() + 1;
    const int stereoOutputs = mainItem - firstStereoOutputItem + 1;
    return inputs + Store::fxCount() + outputs + 1 + (stereo2Item - digitalItem + 1) + Store::fxCount() +
           stereoOutputs + 1;
}

// 17 input, 2 effect and 8 output left levels, then the right levels of the
// digital input and the two effect returns.
void storeUnitMeters(UnitTables &t, Cursor &c)
{
    // Reads UnitChannels left levels, UnitFxReturns left levels and 8 output left levels, then one
    // input right level and UnitFxReturns right levels. The caller's UnitMeterBytes check keeps
    // these reads inside the frame.
    for (int i = 0; i < StoreSize::UnitChannels; ++i)
        t.channel[i][CW::MeterLeft] = c.next();
    for (int i = 0; i < StoreSize::UnitFxReturns; ++i)
        t.fxReturn[i][FW::MeterLeft] = c.next();
    for (int i = 0; i < 8; ++i)
        t.output[i][OW::MeterLeft] = c.next();
    // Of a unit's inputs, only the digital input carries a right level.
    t.channel[unitDigitalItem - unitInputItem][CW::MeterRight] = c.next();
    for (int i = 0; i < StoreSize::UnitFxReturns; ++i)
        t.fxReturn[i][FW::MeterRight] = c.next();
}
}  // namespace

void ReplyDispatcher::parseMeterData(const QByteArray &data)
{
    // A frame shorter than the console part is dropped whole: no levels change and vumeterChange
    // is not emitted.
    if (data.size() < consolePartSize()) {
        VLOG(QStringLiteral("meter frame of %1 bytes ignored").arg(data.size()));
        return;
    }
    Cursor c{data};
    for (int i = 0; i <= stereo2Item; ++i)
        channelTable[i][CW::MeterLeft] = c.next();
    for (int i = 0; i < Store::fxCount(); ++i)
        fxReturnTable[i][FW::MeterLeft] = c.next();
    for (int i = Store::firstAuxItem(); i <= mainItem; ++i)
        Store::output(i)->w[OW::MeterLeft] = c.next();
    const int ledLeft = c.next();
    // The LED level goes to the select view's progress meter or to the main view's LED; other
    // pages ignore it.
    if (shownPage == ShownPage::SelectView)
        emit setProgressMeterL(ledLeft);
    else if (shownPage == ShownPage::MainView)
        emit SetLeftLedLevel(ledLeft);

    for (int i = digitalItem; i <= stereo2Item; ++i)
        channelTable[i][CW::MeterRight] = c.next();
    for (int i = 0; i < Store::fxCount(); ++i)
        fxReturnTable[i][FW::MeterRight] = c.next();
    for (int i = firstStereoOutputItem; i <= mainItem; ++i)
        Store::output(i)->w[OW::MeterRight] = c.next();
    const int ledRight = c.next();
    if (shownPage == ShownPage::SelectView)
        emit setProgressMeterR(ledRight);
    else if (shownPage == ShownPage::MainView)
        emit SetRightLedLevel(ledRight);

    // The remaining bytes form the tail. When the frame is exactly the console part, the tail is
    // empty and parsing stops at its first check.
    parseSlaveMeterData(data.mid(c.pos));
    // Emitted once per accepted frame, even if the tail was short or absent.
    emit vumeterChange();
}

void ReplyDispatcher::parseSlaveMeterData(const QByteArray &tail)
{
    Cursor c{tail};
    // Unit A comes first, then unit B. Each is a present byte followed by 30 meter bytes when
    // present, and a short tail stops all later parsing, including the player's.
    for (int unit = 1; unit <= 2; ++unit) {
        if (c.left() < 1)
            return;
        const int present = c.next();
        (unit == 1 ? unitPresentA : unitPresentB) = present;
        if (present) {
            emit mainViewExpanderPresent();
            emit unitExpanderPresent(unit);
            emit unitLabelVisible(unit, true);
            if (c.left() < UnitMeterBytes)
                return;  // the rest of this frame cannot be placed
            storeUnitMeters(unitTables[unit - 1], c);
        } else {
            emit unitLabelVisible(unit, false);
            // The loss is handled once: setUnitNotLoaded(true) keeps later absent frames out of
            // this branch until the unit is marked loaded again.
            if (!unitNotLoaded(unit)) {
                const bool shown = unit == 1 ? (shownPage == ShownPage::UnitAMain || shownPage == ShownPage::UnitASelect)
                                             : (shownPage == ShownPage::UnitBMain || shownPage == ShownPage::UnitBSelect);
                if (shown)
                    emit returnToMaster();
                emit mainViewExpanderAbsent();
                setUnitNotLoaded(unit, true);
                emit unitLost(unit);
            }
        }
    }

    if (c.left() < 1)
        return;
    const int player = c.next();
    // Show-mode changes are emitted only when the presence byte changes.
    if (player != playerPresent) {
        playerPresent = player;
        emit Mp3ShowMode(player != 0);
    }
    if (player == 0)
        return;

    // status, total files, current file, time, and the total time except while recording
    if (c.left() < 1)
        return;
    // The status is peeked without advancing so that the fixed part's length can be checked first.
    // That part is 9 bytes, or 7 while recording (status 3), which has no total time.
    const int status = static_cast<uint8_t>(tail.at(c.pos));
    const int fixed = 1 + 2 + 2 + 2 + (status == 3 ? 0 : 2);
    if (c.left() < fixed) {
        VLOG(QStringLiteral("player status of %1 bytes ignored").arg(c.left()));
        return;
    }
    c.next();
    if (status != lastPlayerStatusValue) {
        lastPlayerStatusValue = status;
        emit Mp3CurrentStatus(status);
    }
    const int totalFiles = c.next16();
    const int currentFile = c.next16();
    const int time = c.next16();
    emit playerFileCountText(totalFiles != 0 ? QCoreApplication::translate("QLabel", "文件数:") + QString::number(currentFile) + QLatin1Char('/') +
                                                   QString::number(totalFiles) + QLatin1Char(' ')
                                             : QCoreApplication::translate("QLabel", "文件数:--"));
    // Status 4 hides both labels and stops before the total time and the song name are read.
    if (status == 4) {
        emit playerLabelsShown(false, false);
        return;
    }
    if (status == 3) {
        emit playerLabelsShown(true, false);
        emit playerTimeText(QCoreApplication::translate("QLabel", "录音时间:") + AllData::timeText(time) + QLatin1Char(' '));
    } else {
        const int total = c.next16();
        emit playerLabelsShown(true, true);
        emit playerTimeText(total != 0 ? QCoreApplication::translate("QLabel", "播放时间:") + AllData::timeText(time) + QLatin1Char('/') +
                                             AllData::timeText(total) + QLatin1Char(' ')
                                       : QCoreApplication::translate("QLabel", "播放时间:--"));
    }

    // Song name: a signed length byte, then that many UTF-8 bytes. A negative
    // length or one that runs past the frame leaves the song text as it was.
    if (c.left() < 1)
        return;
    // The length byte is signed, so 0x85 reads as -123 and is refused. Any length that runs past
    // the frame end is refused too.
    const int n = static_cast<int8_t>(c.next());
    if (n < 0 || n > c.left()) {
        VLOG(QStringLiteral("song name length %1 refused").arg(n));
        return;
    }
    emit playerSongText(QCoreApplication::translate("QLabel", "歌曲:") + QString::fromUtf8(tail.mid(c.pos, n)) + QLatin1Char(' '));
}
