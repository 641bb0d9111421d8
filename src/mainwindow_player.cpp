// The console player's remote control in the status bar: five picture buttons
// and the labels that show its time, file count and song.
#include "mainwindow.h"

#include "alldata.h"
#include "buildcodes.h"
#include "store.h"

#include <QLabel>
#include <QToolButton>

namespace {
// Pairs a status-bar player button id with the build code its click sends.
struct PlayerKey {
    int id;
    int code;
};
// Button ids and build codes are not in the same order.
const PlayerKey kPlayerKeys[] = {
    {0, BuildCode::PlayerPrevious}, {1, BuildCode::PlayerPlay}, {2, BuildCode::PlayerNext},
    {3, BuildCode::PlayerMode},     {4, BuildCode::PlayerRecord},
};

// wide selects a width of 26px, otherwise 20px. picture is used at rest and when pressed, hover on
// mouse-over. For example, ("play.png", "play_hover.png", false) gives width:20px and border-image
// :/new/prefix1/image/play.png.
QString playerStyle(const char *picture, const char *hover, bool wide)
{
    const QString base = QStringLiteral(":/new/prefix1/image/");
    return QStringLiteral("QToolButton{height:20px;width:%1px;border:0px;background-color: rgba(0, 160, 230,0);"
                          "border-image: url(%2%3);}QToolButton:hover{border-image: url(%2%4);}"
                          "QToolButton:pressed{border-image: url(%2%3);}")
        .arg(wide ? 26 : 20)
        .arg(base, QLatin1String(picture), QLatin1String(hover));
}
}  // namespace

void MainWindow::setPlayerLook(QToolButton *button, const char *picture, const char *hover, bool wide)
{
    button->setStyleSheet(playerStyle(picture, hover, wide));
}

void MainWindow::MP3_ButtonSlot(int num)
{
    // code stays -1 for an id missing from kPlayerKeys, and such a click is dropped.
    int code = -1;
    for (const PlayerKey &k : kPlayerKeys)
        if (k.id == num)
            code = k.code;
    if (code < 0)
        return;
    // The mode button (id 3) cycles playerMode 1→2→3→1 before sending. A stored value outside
    // 1..3, such as 0, restarts at 1.
    if (num == 3) {
        int mode = playerMode + 1;
        if (mode > 3 || mode < 1)
            mode = 1;
        playerMode = mode;
        Mp3PlayMode(playerMode);
    }
    // Sent whatever the connection state: without a device the link drops it.
    const BuiltFrame built = AllData::buildFrame(Side::Console, code, playerControlItem, -1, -1);
    // An empty frame from buildFrame is not emitted.
    if (!built.frame.isEmpty())
        emit CommunicationWrite(built.check, built.frame);
}

void MainWindow::Mp3PlayMode(int mode)
{
    // Modes 1..3 each set a tooltip and a wide picture. Any other value leaves the mode button as
    // it was.
    switch (mode) {
    case 1:
        modeButton->setToolTip(tr("顺序播放"));
        setPlayerLook(modeButton, "cycle.png", "cycle_hover.png", true);
        break;
    case 2:
        modeButton->setToolTip(tr("单曲循环"));
        setPlayerLook(modeButton, "repeat.png", "repeat_hover.png", true);
        break;
    case 3:
        modeButton->setToolTip(tr("随机播放"));
        setPlayerLook(modeButton, "shuffling.png", "shuffling_hover.png", true);
        break;
    default:
        break;
    }
}

void MainWindow::Mp3ShowMode(bool show)
{
    // All nine player widgets are shown or hidden together.
    for (QWidget *w : {static_cast<QWidget *>(prevButton), static_cast<QWidget *>(playButton),
                       static_cast<QWidget *>(nextButton), static_cast<QWidget *>(modeButton),
                       static_cast<QWidget *>(recordButton), static_cast<QWidget *>(timeLabel),
                       static_cast<QWidget *>(fileCountLabel), static_cast<QWidget *>(playerInfoLabel),
                       static_cast<QWidget *>(songLabel)})
        w->setVisible(show);
}

void MainWindow::Mp3CurrentStatus(int status)
{
    // Statuses outside 1..4 change nothing. Status 1 puts the pause look on the play button, and
    // status 3 puts the stop look on the record button. For status 2 or 4, both buttons show play
    // and record.
    if (status < 1 || status > 4)
        return;
    if (status == 1) {
        playButton->setToolTip(tr("暂停"));
        setPlayerLook(playButton, "pause.png", "pause_hover.png");
    } else {
        playButton->setToolTip(tr("播放"));
        setPlayerLook(playButton, "play.png", "play_hover.png");
    }
    if (status == 3) {
        recordButton->setToolTip(tr("暂停"));
        setPlayerLook(recordButton, "record_stop.png", "record_stop_hover.png");
    } else {
        recordButton->setToolTip(tr("录音"));
        setPlayerLook(recordButton, "record.png", "record_hover.png");
    }
}
