#include "copyview.h"

#include "alldata.h"
#include "buildcodes.h"
#include "debuglog.h"
#include "inputstrips.h"
#include "questionguard.h"
#include "uiservices.h"

#define COPYVIEW_FORM_HEADER "ui_copyview.h"
#include COPYVIEW_FORM_HEADER

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSignalMapper>
#include <QStackedWidget>

namespace {
// The copy message carries no channel byte; the builder is handed this one.
constexpr int CopyChannel = 246;

constexpr char TargetOff[] =
    "QPushButton{    border: 1px solid rgb(40,40,40);    border-radius: 3px;    color: rgb(150,150,150);    "
    "background-color: rgba(83, 26, 26,0);}QPushButton:hover{    border: 1px solid "
    "rgb(150,150,150);}QPushButton:pressed{    border: 1px solid rgb(150,150,150);}QPushButton:!enabled{    "
    "border: 1px solid rgb(40,40,40);    border-radius: 3px;    color: rgb(80,80,80);    background-color: rgba(83, "
    "26, 26,0);}";
constexpr char TargetOn[] =
    "QPushButton{    border-radius: 4px;    border: 1px solid rgb(50,50,50);    color:rgb(150,150,150);    "
    "background-color: rgb(41, 83, 41);}QPushButton:hover{    background-color: rgb(49, 100, "
    "49);}QPushButton:pressed{    background-color: rgb(49, 100, 49);}";

constexpr QSize K20Size(660, 200);
constexpr QSize AuxSourceSize(700, 140);

// Words a copy target keeps of its own.
constexpr int KeptByTarget[] = {ChannelWord::Mute, ChannelWord::Pfl, ChannelWord::Fader, ChannelWord::LinkPartner};
constexpr int KeptByPartner[] = {ChannelWord::Delay, ChannelWord::Pan, ChannelWord::ToLeft, ChannelWord::ToRight,
                                 ChannelWord::LinkPartner};
constexpr int KeptByBus[] = {OutputWord::Mute, OutputWord::Pfl, OutputWord::Fader};
constexpr int NoPartner = 100;

// Copies every word of `from` into `to` except the listed ones.
template <typename Record, size_t N>
void copyKeeping(const Record &from, Record &to, const int (&kept)[N])
{
    int saved[N];
    for (size_t i = 0; i < N; ++i)
        saved[i] = to[kept[i]];
    to = from;
    for (size_t i = 0; i < N; ++i)
        to[kept[i]] = saved[i];
}
}  // namespace

QString Copyview::auxBusName(int k)
{
    const int item = Store::firstAuxItem() + k;
    if (item < firstStereoOutputItem)
        return QStringLiteral("AUX%1").arg(k + 1);
    // Two-channel buses follow the single ones and count two numbers each.
    const int first = (firstStereoOutputItem - Store::firstAuxItem()) + 2 * (item - firstStereoOutputItem) + 1;
    return QStringLiteral("AUX%1/%2").arg(first).arg(first + 1);
}

Copyview::Copyview(QWidget *parent) : QDialog(parent), ui(new Ui_Copyview)
{
    // Before the children: changing the flags later restyles every one of them.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->setupUi(this);

    const bool k24 = modelIndex == Store::K24;
    for (QPushButton *b : {ui->AuxFBtn, ui->AuxGBtn, ui->AuxHBtn})
        b->setVisible(!k24);
    for (int k = 0; k < Store::auxCount() && k < Ui_Copyview::AuxButtons; ++k) {
        ui->auxButton(k)->setText(auxBusName(k));
        InputStrips::fitButtonTextInOwnFont(ui->auxButton(k));  // "AUX13/14" is wider than its button
    }

    inputMapper = new QSignalMapper(this);
    auxMapper = new QSignalMapper(this);
    for (int n = 0; n < Ui_Copyview::ChannelButtons; ++n)
        AllData::mapClicked(ui->channelButton(n), inputMapper, n);
    for (int k = 0; k < Ui_Copyview::AuxButtons; ++k)
        AllData::mapClicked(ui->auxButton(k), auxMapper, k);
    connect(inputMapper, &QSignalMapper::mappedInt, this, &Copyview::CopyChINSlot);
    connect(auxMapper, &QSignalMapper::mappedInt, this, &Copyview::CopyChOutSlot);

    if (k24) {
        ui->widget_CH25_CH32->hide();
    } else if (modelIndex == Store::K20) {
        setFixedSize(K20Size);
        ui->widget_CH17_CH24->hide();
        ui->widget_CH25_CH32->hide();
    }
}

Copyview::~Copyview() { delete ui; }

// ---- Showing -----------------------------------------------------------------

void Copyview::showEvent(QShowEvent *)
{
    VLOG(QStringLiteral("测试复制值 %1 %2 %3").arg(selectedItem).arg(lastMonoItem).arg(Store::firstAuxItem()));
    // The source and the link are the ones the dialog opened on; OK acts on
    // them only (see questionguard.h).
    m_opened.emplace(nullptr, selectedItem);
    if (Store::isMonoItem(selectedItem))
        prepareInputSource();
    else if (Store::isAuxItem(selectedItem))
        prepareAuxSource();
    // Any other item is no copy source: the dialog stays as it was, and OK
    // copies nothing for it.
}

int Copyview::source() const { return m_opened ? m_opened->item() : -1; }

void Copyview::prepareInputSource()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Input);
    setWindowTitle(QStringLiteral("CH%1 Copy to").arg(selectedItem + 1));
    for (int i = 0; i <= lastMonoItem && i < Ui_Copyview::ChannelButtons; ++i) {
        QPushButton *b = ui->channelButton(i);
        b->setEnabled(true);
        b->setStyleSheet(QLatin1String(TargetOff));
    }
    ui->channelButton(selectedItem)->setEnabled(false);
    m_inputTargets = QVector<bool>(Store::monoCount(), false);
}

void Copyview::prepareAuxSource()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Output);
    setFixedSize(AuxSourceSize);
    const int k = selectedItem - Store::firstAuxItem();
    setWindowTitle(selectedItem < firstStereoOutputItem ? auxBusName(k) + QStringLiteral(" Copy to")
                                                        : auxBusName(k));
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QSize desktop = screen->virtualSize();
        move(desktop.width() / 2 - width() / 2, desktop.height() / 2 - height() / 2);
    }
    for (int i = 0; i < Ui_Copyview::AuxButtons; ++i) {
        QPushButton *b = ui->auxButton(i);
        b->setEnabled(true);
        b->setStyleSheet(QLatin1String(TargetOff));
    }
    ui->auxButton(k)->setEnabled(false);
    m_auxTargets = QVector<bool>(Store::auxCount(), false);
}

// ---- Choosing targets ----------------------------------------------------------

// Ids outside the list built at the last showing (none before the first, nine
// AUX buses on K24) and the source's own id are no targets.
void Copyview::toggle(QVector<bool> &targets, int n, int source, QWidget *button)
{
    if (n < 0 || n >= targets.size() || n == source || !button)
        return;
    targets[n] = !targets[n];
    button->setStyleSheet(QLatin1String(targets[n] ? TargetOn : TargetOff));
}

void Copyview::CopyChINSlot(int n)
{
    const int source = Store::isMonoItem(this->source()) ? this->source() : -1;
    toggle(m_inputTargets, n, source, ui->channelButton(n));
}

void Copyview::CopyChOutSlot(int n)
{
    const int source = Store::isAuxItem(this->source()) ? this->source() - Store::firstAuxItem() : -1;
    toggle(m_auxTargets, n, source, ui->auxButton(n));
}

// ---- OK ------------------------------------------------------------------------

void Copyview::copyInputRecord(int source, int target)
{
    ChannelRecord *from = Store::channel(source);
    ChannelRecord *to = Store::channel(target);
    if (!from || !to)
        return;
    copyKeeping(*from, *to, KeptByTarget);
    // A linked target carries its partner along; the partner word comes from
    // the console, so only another mono input counts as a partner.
    const int partner = (*to)[ChannelWord::LinkPartner];
    if (partner == NoPartner || partner == target || !Store::isMonoItem(partner))
        return;
    copyKeeping(*to, *Store::channel(partner), KeptByPartner);
}

void Copyview::copyAuxRecord(int source, int target)
{
    OutputRecord *from = Store::output(source);
    OutputRecord *to = Store::output(target);
    if (from && to)
        copyKeeping(*from, *to, KeptByBus);
}

void Copyview::on_PushButton_OK_clicked()
{
    copyTargetList.clear();
    const int source = this->source();
    // The dialog ran an event loop. Without the link it opened on nothing is
    // copied: the console would never hear of it. The item shown changed
    // under it (the failure reset names item 0): the copy message, which
    // names selectedItem, would say another source.
    if (!m_opened || !m_opened->linkKept()) {
        UiServices::instance()->information(this, ModelTitle,
                                            QCoreApplication::translate("QLabel", "请在联机状态使用!"));
        close();
        return;
    }
    if (selectedItem != source) {
        close();
        return;
    }
    VLOG(QStringLiteral("测试复制通道 %1 %2 %3").arg(source).arg(Store::firstAuxItem()).arg(lastAuxItem));
    if (Store::isMonoItem(source)) {
        for (int i = 0; i < m_inputTargets.size(); ++i) {
            if (!m_inputTargets[i] || i == source)
                continue;
            copyTargetList.append(char(i));
            copyInputRecord(source, i);
        }
    } else if (Store::isAuxItem(source)) {
        for (int k = 0; k < m_auxTargets.size(); ++k) {
            const int target = Store::firstAuxItem() + k;
            if (!m_auxTargets[k] || target == source)
                continue;
            VLOG(QStringLiteral("测试复制通道 %1").arg(target));
            copyTargetList.append(char(target));
            copyAuxRecord(source, target);
        }
    }
    if (!copyTargetList.isEmpty()) {
        const BuiltFrame built = AllData::buildFrame(Side::Console, BuildCode::Copy, CopyChannel, -1, -1);
        if (!built.isEmpty())
            emit CommunicationWrite(built.check, built.frame);
    }
    close();
}
