#include "digitalview.h"

#include "alldata.h"
#include "buildcodes.h"
#include "debuglog.h"
#include "inputprofiles.h"
// A C++ form, not uic output: included through a macro so that AUTOUIC does
// not go looking for a designer file.
#define DIGITALVIEW_FORM_HEADER "ui_digitalview.h"
#include DIGITALVIEW_FORM_HEADER

namespace {
using Spec = InputPageBase::SwitchSpec;
using Guard = InputPageBase::EchoGuard;

// The mono page's ids, but phase is 124 here (the mono page's 48V id); no
// question is asked and no diagnostic written for any of them.
QVector<Spec> digitalSwitches()
{
    InputPageBase::SwitchIds ids = InputProfiles::switchIds(100, 101, true);
    ids.prePost = 102;
    ids.shapes = 120;
    ids.phase = 124;
    return InputPageBase::switchTable(ids);
}

// The page has one item, so no row needs a guard.
QVector<InputPageBase::EchoRow> digitalEchoes()
{
    using B = InputPageBase;
    return InputProfiles::filterEqEchoes(Guard::None) + InputProfiles::dynamicsEchoes(Guard::None, false)
           + QVector<B::EchoRow>{
               {ParamId::BandShape, -1, Guard::None, B::EchoBandShape},
               {ParamId::Pan, -1, Guard::None, B::EchoPanFromSub},
               {ParamId::MainAssign, -1, Guard::None, B::EchoRoute},
               {ParamId::AuxSend, -1, Guard::None, B::EchoAuxLevels},
               {ParamId::AuxPrePost, -1, Guard::None, B::EchoAuxPrePost},
               {ParamId::Phase, -1, Guard::None, B::EchoPhase},
               {MsgByte::Bulk, MsgByte::BulkFxMode, Guard::None, B::EchoCurve},
               {MsgByte::Bulk, ParamId::AuxSend, Guard::None, B::EchoAuxLevels},
           };
}

InputPageBase::Profile buildProfile()
{
    InputPageBase::Profile p;
    p.range = InputPageBase::ItemRange::Digital;
    p.readyAtStart = true;
    p.startsOnDigitalItem = true;
    p.mirrorsPartner = false;
    p.relaysEveryEcho = true;
    auto &n = p.names;
    InputProfiles::dropEdits(n, {InputPageBase::EditGain, InputPageBase::EditDelay, InputPageBase::EditFreqShift,
                                 InputPageBase::EditGateThreshold, InputPageBase::EditGateAttack,
                                 InputPageBase::EditGateHold, InputPageBase::EditGateRelease});
    InputProfiles::plainCompLabels(n);
    n.gateSwitch = nullptr;
    n.fxSends = false;
    p.switches = digitalSwitches();
    p.echoes = digitalEchoes();
    p.sections = {{"pushButton_EQ", nullptr}, {"pushButton_send", "frame_send"}, {"pushButton_comp", "frame_limiter"}};
    p.lastSectionOnlyAtEnd = false;
    using namespace InputProfiles;
    p.texts = texts(SendRows | Console | DigitalForm);
    return p;
}
}  // namespace

const InputPageBase::Profile &DigitalView::pageProfile() { return InputProfiles::built<buildProfile>(); }

DigitalView::DigitalView(Chartview *chart, QWidget *parent)
    : InputPageBase(chart, pageProfile(), parent), ui(new Ui_DigitalView)
{
    ui->setupUi(this);
    setupPage();
}

DigitalView::~DigitalView() { delete ui; }

void DigitalView::afterStore(Edit edit, int value)
{
    if (edit == EditCompOutGain)
        VLOG(QStringLiteral("滑块数值：%1 赋值:%2 当前通道：%3")
                 .arg(value)
                 .arg(word(ChannelWord::CompOutGain))
                 .arg(shownItem()));
}
