#include "load_save.h"

#include "alldata.h"
#include "buildcodes.h"
#include "debuglog.h"
#include "dumplayouts.h"
#include "store.h"
#define LOADSAVE_FORM_HEADER "ui_load_save.h"
#include LOADSAVE_FORM_HEADER
#include "questionguard.h"
#include "uiservices.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalMapper>

namespace {

// The button of the scene recalled last: orange text (and disabled).
const char kRecalledSheet[] = "QPushButton{color:rgb(255,127,39)}";
const char kSceneFolder[] = "data";
const char kSceneSuffix[] = "dr";

QString label(const char *source) { return QCoreApplication::translate("QLabel", source); }

}  // namespace

Load_Save::Load_Save(QWidget *parent) : QDialog(parent), ui(new Ui_Load_Save)
{
    // Before the children: changing the flags later restyles every one of them.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->setupUi(this);

    m_mapper = new QSignalMapper(this);
    for (int id = 0; id <= FileButtonId; ++id) {
        QAbstractButton *button = modeButton(id);
        m_mapper->setMapping(button, id);
        connect(button, SIGNAL(clicked()), m_mapper, SLOT(map()));
    }
    connect(m_mapper, &QSignalMapper::mappedInt, this, &Load_Save::Mode);
}

Load_Save::~Load_Save() { delete ui; }

QAbstractButton *Load_Save::modeButton(int id) const
{
    if (id == FileButtonId)
        return ui->Mode_PC;
    return ui->mode(id + 1);
}

void Load_Save::setMode(int mode)
{
    m_mode = mode;
    // Shown again it would not refresh: the buttons must not act in the new
    // mode under the old title.
    if (isVisible())
        refreshModeTexts();
}

void Load_Save::RetranslateLabels()
{
    for (int id = 0; id < SceneCount; ++id)
        modeButton(id)->setText(label("模式\n%1").arg(id + 1));
}

void Load_Save::showEvent(QShowEvent *event)
{
    refreshHighlight();
    refreshModeTexts();
    QDialog::showEvent(event);
}

void Load_Save::refreshHighlight()
{
    // 0 (nothing reported yet) or a stray value leaves the buttons alone.
    if (lastRecalledScene < 1 || lastRecalledScene > SceneCount)
        return;
    if (QAbstractButton *previous = modeButton(m_highlighted - 1)) {
        previous->setStyleSheet(QString());
        previous->setEnabled(true);
    }
    m_highlighted = lastRecalledScene;
    QAbstractButton *marked = modeButton(m_highlighted - 1);
    marked->setStyleSheet(QLatin1String(kRecalledSheet));
    marked->setEnabled(false);
}

void Load_Save::refreshModeTexts()
{
    if (m_mode == RecallMode) {
        setWindowTitle(label("调用"));
        ui->Mode_PC->setText(label("从电脑导入"));
    } else if (m_mode == StoreMode) {
        setWindowTitle(label("保存"));
        ui->Mode_PC->setText(label("导出到电脑"));
    }
}

void Load_Save::Mode(int id)
{
    if (id >= 0 && id <= FileButtonId) {
        if (m_mode == RecallMode)
            recall(id);
        else if (m_mode == StoreMode)
            store(id);
    }
    close();
}

// ---- Sending ------------------------------------------------------------------

bool Load_Save::sendAcknowledged(int code, int channel, int sub)
{
    const BuiltFrame built = AllData::buildFrame(Side::Console, code, channel, sub, -1);
    if (built.isEmpty())
        return false;
    emit CommunicationWrite(built.check, built.frame);
    return true;
}

void Load_Save::sendNotice(int sub)
{
    const BuiltFrame built = AllData::buildFrame(Side::Console, BuildCode::Notice, MsgByte::Notice, sub, -1);
    if (!built.isEmpty())
        emit IoWrite(built.frame);
}

void Load_Save::refuseOffline()
{
    UiServices::instance()->information(this, ModelTitle, label("请在联机状态使用!"));
}

// ---- Recall mode ----------------------------------------------------------------

void Load_Save::recall(int id)
{
    // A frame without a link is dropped: a push would leave a confirmation
    // pending for a console that never got the state.
    if (!m_connected) {
        refuseOffline();
        return;
    }
    // The console's meter reports pause while a scene or a state travels.
    sendNotice(MsgByte::MetersOff);
    if (id < SceneCount)
        recallScene(id + 1);
    else
        importFile();
}

void Load_Save::recallScene(int slot)
{
    // The overlay stays up: the main window lowers it after the download the
    // console asks for.
    emit setLabel(label("正在载入数据，请稍等。"));
    lastRecalledScene = slot;
    sendAcknowledged(BuildCode::SceneRecall, MsgByte::Scene, slot);
}

void Load_Save::importFile()
{
    emit setLabel(label("正在初始化数据，请稍等。"));
    // The file dialog runs an event loop: the connection it was opened on
    // may be gone when it closes.
    const QuestionGuard guard(nullptr, 0);
    const QString path = UiServices::instance()->getOpenFileName(this, label("打开数据"), QLatin1String(kSceneFolder),
                                                                 tr("(*.dr)"));
    if (!m_connected || !guard.linkHolds()) {
        // The failure reset has put the window right already: nothing is
        // stored, no push is left waiting for a later connection.
        emit hideMainWinLabel();
        if (path.isEmpty())
            return;
        if (m_connected)  // connected again meanwhile: the file was chosen for another connection
            UiServices::instance()->information(this, ModelTitle, label("连接已改变，请重新操作!"));
        else
            refuseOffline();
        return;
    }
    if (path.isEmpty()) {
        emit hideMainWinLabel();
        sendNotice(MsgByte::TransferComplete);  // the meters would stay off until the next download
        return;
    }

    // Read-only and size-checked before anything is kept: a refused file
    // changes nothing here, not even the image waiting for the console.
    QByteArray image;
    const bool accepted = AllData::readSceneImage(path, &image);
    VLOG(QStringLiteral("读取到的数据") + QString::number(accepted ? image.size() : QFileInfo(path).size()));
    bool pushed = false;
    if (accepted) {
        SceneImageBuffer = image;
        for (int item = 0; item < Store::monoCount(); ++item)
            channelTable[item][ChannelWord::LinkPartner] = DumpLayout::NotLinked;
        PcCallFlag = 1;
        AllData::applySceneImage(SceneImageBuffer);
        pushed = sendAcknowledged(BuildCode::PushAll, MsgByte::Bulk, -1);
        if (!pushed)
            PcCallFlag = 0;  // nothing went out, so nothing is to be confirmed
    }
    emit hideMainWinLabel();
    if (pushed)
        return;
    sendNotice(MsgByte::TransferComplete);
    UiServices::instance()->information(this, ModelTitle, label("数据错误，请核对数据!"));
}

// ---- Store mode ---------------------------------------------------------------

void Load_Save::store(int id)
{
    if (id < SceneCount)
        storeScene(id + 1);
    else
        exportFile();
}

void Load_Save::storeScene(int slot)
{
    if (!m_connected) {
        refuseOffline();
        return;
    }
    if (sendAcknowledged(BuildCode::SceneStore, MsgByte::Scene, slot))
        UiServices::instance()->about(nullptr, ModelTitle, label("保存模式完成！"));
}

QString Load_Save::exportTarget(const QString &chosen)
{
    if (!QFileInfo(chosen).suffix().isEmpty())
        return chosen;  // the file dialog asked about replacing it already
    const QString path = chosen + QLatin1Char('.') + QLatin1String(kSceneSuffix);
    if (!QFileInfo::exists(path))
        return path;
    const QMessageBox::StandardButton answer = UiServices::instance()->question(
        this, ModelTitle, label("%1 已存在，是否替换？").arg(QFileInfo(path).fileName()),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    return answer == QMessageBox::Yes ? path : QString();
}

void Load_Save::exportFile()
{
    const QString chosen = UiServices::instance()->getSaveFileName(this, label("保存数据"),
                                                                   QLatin1String(kSceneFolder), tr("(*.dr)"));
    if (chosen.isEmpty())
        return;
    const QString path = exportTarget(chosen);
    if (path.isEmpty())
        return;
    VLOG(QStringLiteral("file size ") + QString::number(QFileInfo(path).size()));
    qint64 written = 0;
    const bool saved = AllData::writeSceneFile(path, &written);
    VLOG(QString::number(QFileInfo(path).size()) + QLatin1Char(' ') + QString::number(written));
    if (saved && written == AllData::sceneImageSize())
        UiServices::instance()->about(nullptr, ModelTitle, label("数据保存完成!"));
    else
        UiServices::instance()->information(this, ModelTitle, label("数据保存中，出现未知错误!"));
}

// ---- Dragging -------------------------------------------------------------------

void Load_Save::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    m_dragOffset = event->globalPos() - pos();
    event->accept();
}

void Load_Save::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging || event->buttons() == Qt::NoButton)
        return;
    move(event->globalPos() - m_dragOffset);
    event->accept();
}

void Load_Save::mouseReleaseEvent(QMouseEvent *)
{
    m_dragging = false;
}
