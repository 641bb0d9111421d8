#include "stereoview.h"

#include "alldata.h"
#include "buildcodes.h"
#include "chartview.h"
#include "dcombobox.h"
#include "inputprofiles.h"
// A C++ form, not uic output: included through a macro so that AUTOUIC does
// not go looking for a designer file.
#define STEREOVIEW_FORM_HEADER "ui_stereoview.h"
#include STEREOVIEW_FORM_HEADER

#include <QAbstractButton>
#include <QSignalMapper>
#include <QToolButton>

namespace {
using Spec = InputPageBase::SwitchSpec;
using Guard = InputPageBase::EchoGuard;

// The stereo page numbers its switches apart from the mono page (EQ 2,
// compressor 3, shapes 109..112, 48V 113, gate 114, phase 115); its pre/post
// buttons are not switches here but have a mapper of their own.
QVector<Spec> stereoSwitches()
{
    InputPageBase::SwitchIds ids = InputProfiles::switchIds(2, 3, true);
    ids.shapes = 109;
    ids.phantom = 113;
    ids.gate = 114;
    ids.phase = 115;
    return InputPageBase::switchTable(ids);
}

// Exact: only for the shown stereo item; None: for either stereo item (the
// page shows its own shown item's record).
QVector<InputPageBase::EchoRow> stereoEchoes()
{
    using B = InputPageBase;
    QVector<B::EchoRow> rows = InputProfiles::filterEqEchoes(Guard::Exact);
    rows[4].guard = Guard::None;  // the EQ switch of either stereo item
    QVector<B::EchoRow> dynamics = InputProfiles::dynamicsEchoes(Guard::Exact, true);
    dynamics[2].action = StereoView::EchoGateOnFromSub;
    return rows + dynamics
           + QVector<B::EchoRow>{
               {ParamId::BandShape, -1, Guard::Exact, B::EchoBandShape},
               {ParamId::Pan, -1, Guard::Exact, B::EchoPanFromSub},
               {ParamId::MainAssign, -1, Guard::Exact, B::EchoRoute},
               {ParamId::AuxSend, -1, Guard::None, B::EchoAuxLevels},
               {ParamId::AuxPrePost, -1, Guard::None, StereoView::EchoAllPrePost},
               {ParamId::Phase, -1, Guard::Exact, B::EchoPhase},
               {ParamId::Gain, -1, Guard::Exact, B::EchoGain},
               {MsgByte::Bulk, MsgByte::BulkFxMode, Guard::None, B::EchoCurve},
               {MsgByte::Bulk, ParamId::AuxSend, Guard::None, B::EchoAuxLevels},
           };
}

InputPageBase::Profile buildProfile()
{
    InputPageBase::Profile p;
    p.range = InputPageBase::ItemRange::Stereo;
    p.readyAtStart = true;
    p.mirrorsPartner = false;
    p.relaysEveryEcho = false;
    auto &n = p.names;
    InputProfiles::dropEdits(n, {InputPageBase::EditDelay, InputPageBase::EditFreqShift});
    InputProfiles::plainCompLabels(n);
    n.fxSends = false;
    p.switches = stereoSwitches();
    p.echoes = stereoEchoes();
    p.sections = InputProfiles::channelSections();
    p.lastSectionOnlyAtEnd = true;
    using namespace InputProfiles;
    p.texts = texts(SendRows | Console | ChannelForm | ChannelSections);
    return p;
}

int auxRowsInUse() { return std::min(std::max(Store::auxCount(), 0), 12); }
}  // namespace

const InputPageBase::Profile &StereoView::pageProfile() { return InputProfiles::built<buildProfile>(); }

StereoView::StereoView(Chartview *chart, QWidget *parent)
    : InputPageBase(chart, pageProfile(), parent), ui(new Ui_StereoView)
{
    ui->setupUi(this);
    setupPage();

    // Only the rows the model has: a hidden row's button never reaches the slot.
    m_prePostMapper = new QSignalMapper(this);
    const int rows = auxRowsInUse();
    for (int r = 0; r < rows; ++r) {
        if (QAbstractButton *b = c.auxPrePost[r]) {
            m_prePostMapper->setMapping(b, r);
            connect(b, SIGNAL(clicked()), m_prePostMapper, SLOT(map()));
        }
    }
    connect(m_prePostMapper, &QSignalMapper::mappedInt, this, &StereoView::OutSend_ToolButton_ButtonClick_slot);
}

StereoView::~StereoView() { delete ui; }

void StereoView::OutSend_ToolButton_ButtonClick_slot(int row)
{
    if (!isReady() || row < 0 || row >= auxRowsInUse())
        return;
    ChannelRecord *rec = record();
    if (!rec)
        return;
    const int w = ChannelWord::AuxPrePost + row;
    (*rec)[w] = (*rec)[w] == 0 ? 127 : 0;
    AllData::setSendSwitchStyle((*rec)[w], c.auxPrePost[row]);
    send(BuildCode::AuxPrePost, row);
}

void StereoView::showPrePost(int rows)
{
    for (int r = 0; r < rows && r < 12; ++r)
        AllData::setSendSwitchStyle(word(ChannelWord::AuxPrePost + r), c.auxPrePost[r]);
}

void StereoView::loadExtras()
{
    // Stereo inputs have no phantom power: the form's button stays hidden.
    ui->toolButton_48V->hide();
    showPrePost(auxRowsInUse());
}

void StereoView::retranslateExtras()
{
    // The pre/post texts come from the translator: all twelve, whatever the model.
    if (record())
        showPrePost(12);
}

void StereoView::applyEcho(int action, int item, int sub)
{
    switch (action) {
    case EchoGateOnFromSub:
        if (c.gateSwitch)
            AllData::setSwitchStyle(sub, c.gateSwitch);
        break;
    case EchoAllPrePost:
        showPrePost(auxRowsInUse());
        break;
    default:
        InputPageBase::applyEcho(action, item, sub);
        break;
    }
}
