#include "inputview.h"

#include "alldata.h"
#include "buildcodes.h"
#include "copyview.h"
#include "debuglog.h"
#include "dslider.h"
#include "inputprofiles.h"
#include "stylesheets.h"
#include "uiservices.h"
// A C++ form, not uic output: included through a macro so that AUTOUIC does
// not go looking for a designer file.
#define INPUTVIEW_FORM_HEADER "ui_inputview.h"
#include INPUTVIEW_FORM_HEADER

#include <QAbstractButton>
#include <QLabel>
#include <QToolButton>

namespace {
using Spec = InputPageBase::SwitchSpec;
using Action = InputPageBase::SwitchAction;
using Look = InputPageBase::SwitchLook;
using Guard = InputPageBase::EchoGuard;

// Words a partner keeps as its own when a link is made or undone.
constexpr int keptByPartner[4] = {ChannelWord::Delay, ChannelWord::Pan, ChannelWord::ToLeft, ChannelWord::ToRight};
constexpr int NotLinked = 100;

QVector<Spec> monoSwitches()
{
    InputPageBase::SwitchIds ids = InputProfiles::switchIds(100, 101, true);
    ids.prePost = 102;
    ids.shapes = 120;
    ids.phantom = 124;
    ids.gate = 125;
    ids.phase = 127;
    ids.followsPartner = true;
    ids.phaseDiagnostic = "相位数值：";
    QVector<Spec> s = InputPageBase::switchTable(ids);
    s.append({
        {126, "toolButton_Link", Action::Custom, ChannelWord::LinkPartner, 0, BuildCode::StereoLink, -1, false,
         Look::Custom, QT_TRANSLATE_NOOP("QLabel", "正在操作Linked？"), nullptr},
        {128, "toolButton_PAD", Action::Toggle, ChannelWord::Pad, 0, BuildCode::Pad, -1, false, Look::State, nullptr,
         nullptr},
    });
    return s;
}

QVector<InputPageBase::EchoRow> monoEchoes()
{
    using B = InputPageBase;
    return InputProfiles::filterEqEchoes(Guard::Partner) + InputProfiles::dynamicsEchoes(Guard::None, true)
           + QVector<B::EchoRow>{
               {ParamId::Delay, -1, Guard::None, B::EchoDelay},
               {ParamId::BandShape, -1, Guard::None, B::EchoBandShape},
               {ParamId::Pan, -1, Guard::None, B::EchoPan},
               {ParamId::FxSend, -1, Guard::None, B::EchoFxSends},
               {ParamId::MainAssign, -1, Guard::None, B::EchoRoute},
               {ParamId::AuxSend, -1, Guard::None, B::EchoAuxLevels},
               {ParamId::AuxPrePost, -1, Guard::None, B::EchoAuxPrePost},
               {ParamId::Phantom, -1, Guard::None, B::EchoPhantom},
               {ParamId::FreqShift, -1, Guard::Exact, B::EchoFreqShift},
               {ParamId::Phase, -1, Guard::Exact, B::EchoPhase},
               {ParamId::Gain, -1, Guard::None, B::EchoGain},
               {ParamId::Pad, -1, Guard::Exact, B::EchoPad},
               {MsgByte::Bulk, MsgByte::BulkFxMode, Guard::None, B::EchoCurve},
               {MsgByte::Bulk, ParamId::FxSend, Guard::None, B::EchoFxSends},
               {MsgByte::Bulk, ParamId::AuxSend, Guard::None, B::EchoAuxLevels},
               {MsgByte::StereoLink, -1, Guard::None, B::EchoLink},
           };
}

QVector<InputPageBase::TextEntry> monoTexts()
{
    using namespace InputProfiles;
    return texts(SendRows | Console | ChannelForm | ChannelSections | FxDelayCopy)
           + Texts{{"label_T_MFX", QT_TRANSLATE_NOOP("QLabel", "移频:")}};
}

InputPageBase::Profile buildProfile()
{
    InputPageBase::Profile p;
    p.range = InputPageBase::ItemRange::Mono;
    p.readyAtStart = false;
    p.mirrorsPartner = true;
    p.switches = monoSwitches();
    p.echoes = monoEchoes();
    p.sections = InputProfiles::channelSections();
    p.lastSectionOnlyAtEnd = true;
    p.texts = monoTexts();
    return p;
}

bool isOtherMonoItem(int partner, int item) { return Store::isMonoItem(partner) && partner != item; }
}  // namespace

const InputPageBase::Profile &InputView::pageProfile() { return InputProfiles::built<buildProfile>(); }

InputView::InputView(Chartview *chart, QWidget *parent)
    : InputPageBase(chart, pageProfile(), parent), ui(new Ui_InputView)
{
    ui->setupUi(this);
    setupPage();

    m_copy = new Copyview(this);
    connect(ui->toolButton_Copy, SIGNAL(clicked()), this, SLOT(Copy_Slot()));
    connect(m_copy, SIGNAL(CommunicationWrite(QByteArray, QByteArray)), this,
            SIGNAL(CommunicationWrite(QByteArray, QByteArray)));
}

InputView::~InputView() { delete ui; }

void InputView::Copy_Slot() { UiServices::instance()->execDialog(m_copy); }

int InputView::linkPartnerFor(int item)
{
    if (!Store::isMonoItem(item))
        return -1;
    if (linkMode == 0)
        return (item % 2) ? item - 1 : item + 1;
    if (linkMode == 1) {
        const int half = Store::monoCount() / 2;
        return item < half ? item + half : item - half;
    }
    // Any other mode names no pairing: linking is refused rather than tying
    // every input to item 0.
    return -1;
}

void InputView::loadExtras()
{
    // The earlier console generation has a PAD, the later one the frequency shift.
    const bool later = generationFlag != 0;
    ui->toolButton_PAD->setVisible(!later);
    ui->horizontalSlider_MFX->setVisible(later);
    ui->label_T_MFX->setVisible(later);
    ui->label_MFX->setVisible(later);
}

void InputView::beforeEdit(Edit edit, int value)
{
    if (edit == EditCompOutGain)
        VLOG(QStringLiteral("输出增益：") + QString::number(value));
}

void InputView::afterAuxStore(int send, int value)
{
    VLOG(QStringLiteral("音量派送：%1,通道：%2,副：%3,主：%3").arg(value).arg(shownItem()).arg(send));
}

int InputView::customSwitchTarget(const SwitchSpec &spec) const
{
    if (spec.word != ChannelWord::LinkPartner)
        return InputPageBase::customSwitchTarget(spec);
    // A linked input is unlinked; one not linked is linked with its rule's partner.
    return word(ChannelWord::LinkPartner) == NotLinked ? linkPartnerFor(shownItem()) : NotLinked;
}

void InputView::runCustomSwitch(const SwitchSpec &spec, int target)
{
    if (spec.word == ChannelWord::LinkPartner)
        setLink(target);
}

void InputView::setLink(int target)
{
    ChannelRecord *rec = record();
    if (!rec)
        return;
    const int item = shownItem();
    const int stored = rec->get(ChannelWord::LinkPartner);
    int partner;
    int partnerWord;
    if (target != NotLinked) {
        // Linked meanwhile (with another partner than the click asked for):
        // the click no longer says what to do.
        if (stored != NotLinked)
            return;
        partner = target;
        if (!isOtherMonoItem(partner, item)) {
            VLOG(QStringLiteral("link refused: no partner for item ") + QString::number(item));
            return;
        }
        (*rec)[ChannelWord::LinkPartner] = partner;
        partnerWord = item;
    } else {
        if (stored == NotLinked)
            return;  // unlinked already
        // Undo the link the record holds, whichever rule made it.
        partner = stored;
        (*rec)[ChannelWord::LinkPartner] = NotLinked;
        partnerWord = NotLinked;
        if (!isOtherMonoItem(partner, item)) {
            // A partner word that names no other mono input: only this item's
            // own word can be put right.
            VLOG(QStringLiteral("unlink: invalid partner ") + QString::number(partner));
            send(BuildCode::StereoLink, -1);
            return;
        }
    }

    ChannelRecord *other = Store::channel(partner);
    int kept[4];
    for (int i = 0; i < 4; ++i)
        kept[i] = other->get(keptByPartner[i]);
    *other = *rec;
    (*other)[ChannelWord::LinkPartner] = partnerWord;
    for (int i = 0; i < 4; ++i)
        (*other)[keptByPartner[i]] = kept[i];

    send(BuildCode::StereoLink, -1);
}

void InputView::refreshCustomSwitch(const SwitchSpec &spec)
{
    if (spec.word != ChannelWord::LinkPartner)
        return;
    const int stored = word(ChannelWord::LinkPartner);
    ui->toolButton_Link->setStyleSheet(
        QLatin1String(stored == NotLinked ? StyleSheet::SwitchOff : StyleSheet::SwitchOn));
    if (linkMode != 0 && linkMode != 1)
        return;  // the text stays as it was
    const int item = shownItem();
    // A linked pair shows the partner the record names; otherwise the rule's.
    const int partner = (stored != NotLinked && isOtherMonoItem(stored, item)) ? stored : linkPartnerFor(item);
    ui->toolButton_Link->setText(QStringLiteral("CH%1 < - > CH%2 Linked").arg(item + 1).arg(partner + 1));
}
