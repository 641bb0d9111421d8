#include "slavedigitalview.h"

#include "buildcodes.h"
#include "eqtypes.h"
#include "inputprofiles.h"
#include "store.h"
// A C++ form, not uic output: included through a macro so that AUTOUIC does
// not go looking for a designer file.
#define SLAVEDIGITALVIEW_FORM_HEADER "ui_slavedigitalview.h"
#include SLAVEDIGITALVIEW_FORM_HEADER

#include <QCoreApplication>
#include <QLabel>
#include <QToolButton>

namespace {
using Spec = InputPageBase::SwitchSpec;
using Action = InputPageBase::SwitchAction;
using Look = InputPageBase::SwitchLook;

QVector<Spec> digitalSwitches()
{
    InputPageBase::SwitchIds ids = InputProfiles::switchIds(100, 101, false);
    ids.shapes = 109;
    QVector<Spec> s = InputPageBase::switchTable(ids);
    static const char *const outs[8] = {"toolButton_to_SUB1", "toolButton_to_SUB2", "toolButton_to_SUB3",
                                        "toolButton_to_SUB4", "toolButton_to_SUB5", "toolButton_to_SUB6",
                                        "toolButton_to_SUB7", "toolButton_to_SUB8"};
    // Send n has id n + 2 (ids 0 and 1 have no button on this page).
    for (int n = 0; n < 8; ++n)
        s.append({2 + n, outs[n], Action::Toggle, ChannelWord::OutSwitch + n, 0, BuildCode::OutSwitch, n, false,
                  Look::Route, nullptr, nullptr});
    return s;
}

// Filters, EQ, compressor, band shapes and the sends to the unit's outputs,
// each shown from the store. The page has one item, so no row needs a guard.
QVector<InputPageBase::EchoRow> digitalEchoes()
{
    using B = InputPageBase;
    using Guard = B::EchoGuard;
    return InputProfiles::filterEqEchoes(Guard::None) + InputProfiles::dynamicsEchoes(Guard::None, false)
           + QVector<B::EchoRow>{
               {ParamId::BandShape, -1, Guard::None, B::EchoBandShape},
               {ParamId::OutAssign, -1, Guard::None, B::EchoOutSwitch},
               // No unit message carries the filter+EQ block (a unit's wrapped F2 is its dump or
               // its fader block): kept so the page takes a block as the console's pages do; only
               // tests reach it.
               {MsgByte::Bulk, MsgByte::BulkFxMode, Guard::None, B::EchoCurve},
           };
}

InputPageBase::Profile buildProfile(int unit)
{
    InputPageBase::Profile p;
    p.range = InputPageBase::ItemRange::UnitDigital;
    p.unit = unit;
    // Ready from the start, but no item is shown until the container loads
    // one: before that nothing reads or writes a record.
    p.readyAtStart = true;
    p.startsOnDigitalItem = false;
    auto &n = p.names;
    n.toLeft = n.toRight = n.expandA = n.expandB = nullptr;
    p.bridgeDialogs = false;  // no Expand button opens them
    n.gateSwitch = nullptr;
    InputProfiles::dropEdits(n, {InputPageBase::EditGain, InputPageBase::EditDelay, InputPageBase::EditPan,
                                 InputPageBase::EditFreqShift, InputPageBase::EditGateThreshold,
                                 InputPageBase::EditGateAttack, InputPageBase::EditGateHold,
                                 InputPageBase::EditGateRelease, InputPageBase::EditCompOutGain});
    InputProfiles::plainCompLabels(n);
    n.fxSends = false;
    n.kneeButtons = false;
    n.auxSends = false;
    p.switches = digitalSwitches();
    p.echoes = digitalEchoes();
    p.texts = InputProfiles::texts(InputProfiles::DigitalForm)
              + InputProfiles::Texts{{"label_title", QT_TRANSLATE_NOOP("QLabel", "数字通道")}};
    return p;
}
}  // namespace

const InputPageBase::Profile &SlaveDigitalViewBase::pageProfile(int unit)
{
    return InputProfiles::builtForUnit<buildProfile>(unit);
}

SlaveDigitalViewBase::SlaveDigitalViewBase(int unit, Chartview *chart, QWidget *parent)
    : InputPageBase(chart, pageProfile(unit), parent), ui(new Ui_SlaveDigitalView)
{
    ui->setupUi(this);
    setupPage();
    ui->MP3_USB->hide();
}

SlaveDigitalViewBase::~SlaveDigitalViewBase() { delete ui; }

void SlaveDigitalViewBase::loadExtras()
{
    // Until the next language change, when the plain title returns.
    ui->label_title->setText(QCoreApplication::translate("QLabel", "（从机）数字通道"));
}
