// Bus page machinery: construction, loading a bus, the value display, the
// curve rebuild, section tabs, re-labelling and the dialogs. Edits and chart
// operations are in buspage_edits.cpp, console echoes in buspage_echoes.cpp.
#include "buspage.h"

#include "alldata.h"
#include "bridge.h"
#include "buildcodes.h"
#include "chartview.h"
#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "debuglog.h"
#include "dlistview.h"
#include "dslider.h"
#include "inputsheets.h"
#include "inputstrips.h"
#include "pageparts.h"
#include "itemdelegate.h"
#include "stylesheets.h"
#include "uiservices.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QDoubleValidator>
#include <QEvent>
#include <QIntValidator>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalMapper>
#include <QToolButton>

namespace {
// Translates in the QLabel context, shared with the rest of the pages.
QString labelText(const char *source) { return QCoreApplication::translate("QLabel", source); }

// numbered("lineEdit_EQ_DB", 3) gives "lineEdit_EQ_DB3".
QByteArray numbered(const char *prefix, int n) { return QByteArray(prefix) + QByteArray::number(n); }
}  // namespace

// Only stores the shared chart and the profile. Controls are found and connected in setupPage,
// which needs the form's children to exist already.
BusPage::BusPage(Chartview *chartView, Profile profile, QWidget *parent)
    : QWidget(parent), chart(chartView), m_profile(std::move(profile))
{
}

BusPage::~BusPage() = default;

// A kind outside the three cases accepts no item.
bool BusPage::acceptsItem(int item) const
{
    switch (m_profile.kind) {
    case BusKind::Aux:
        return Store::isAuxItem(item);
    case BusKind::Main:
        return item == mainItem;
    case BusKind::UnitOutput:
        return Store::isUnitOutputItem(item);
    }
    return false;
}

int BusPage::firstItem() const
{
    // Base that m_busIndex counts from.
    return m_profile.kind == BusKind::UnitOutput ? unitOutputItem[0] : Store::firstAuxItem();
}

// -1 until a bus is loaded. For example, firstItem 20 and m_busIndex 2 give item 22.
int BusPage::shownItem() const { return m_busIndex < 0 ? -1 : firstItem() + m_busIndex; }

OutputRecord *BusPage::record() const
{
    const int item = shownItem();
    if (!acceptsItem(item))
        return nullptr;
    // Unit outputs come from the per-unit store; aux and main buses come from the shared output
    // store.
    return m_profile.kind == BusKind::UnitOutput ? Store::unitOutput(m_profile.unit, item) : Store::output(item);
}

OutputRecord *BusPage::editRecord() const
{
    // A unit-output page may edit only while unitMode is its own unit. Otherwise the null record
    // makes edits skip both the store and the message.
    if (m_profile.kind == BusKind::UnitOutput && unitMode != m_profile.unit)
        return nullptr;
    return record();
}

int BusPage::word(int w) const
{
    const OutputRecord *rec = record();
    // Reads as 0 when no bus is loaded.
    return rec ? rec->get(w) : 0;
}

bool BusPage::send(int code, int sub)
{
    const BuiltFrame built = AllData::buildFrame(sideOf(m_profile.unit), code, shownItem(), sub, -1);
    if (built.isEmpty())
        return false;
    emit CommunicationWrite(built.check, built.frame);
    return true;
}

const BusPage::SwitchSpec *BusPage::switchSpec(int id) const
{
    // Linear search over the profile's switches; an id not in the profile gives null.
    for (const SwitchSpec &s : m_profile.switches)
        if (s.id == id)
            return &s;
    return nullptr;
}

QString BusPage::delayText(int value)
{
    // Generation 0 counts steps of 0.4 ms, so 25 gives "10.0ms". Generation 1 counts whole ms, so
    // 25 gives "25.0ms". Any other generation gives an empty text.
    if (generationFlag == 0)
        return QString::number(double(float(value) * 0.4f), 'f', 1) + QStringLiteral("ms");
    if (generationFlag == 1)
        return QString::number(double(value), 'f', 1) + QStringLiteral("ms");
    return QString();
}

template <typename T>
T *BusPage::control(const char *name) const
{
    if (!name)
        return nullptr;
    // findChild searches all descendants by object name. A missing control is logged and returned
    // as null, which every caller checks.
    T *w = findChild<T *>(QLatin1String(name));
    if (!w)
        VLOG(QStringLiteral("bus page without control: ") + QLatin1String(name));
    return w;
}

// An invalid band gives null, and so does a band past the vector, because value() returns a
// default null pointer.
DSlider *BusPage::BandGainSlider(int band) const { return validBand(band) ? c.bandSlider.value(band) : nullptr; }
QLineEdit *BusPage::BandGainEdit(int band) const { return validBand(band) ? c.bandGain.value(band) : nullptr; }
QLineEdit *BusPage::BandFreqEdit(int band) const { return validBand(band) ? c.bandFreq.value(band) : nullptr; }
DDoubleSpinBox *BusPage::BandQSpinBox(int band) const { return validBand(band) ? c.bandQ.value(band) : nullptr; }

// ---- Construction ------------------------------------------------------------

void BusPage::resolveControls()
{
    // One entry is appended per band even when null, so each list index stays equal to its band
    // number.
    for (int b = 0; b < m_profile.bands; ++b) {
        c.bandSlider << control<DSlider>(numbered("horizontalSlider_DB", b + 1).constData());
        c.bandGain << control<QLineEdit>(numbered("lineEdit_EQ_DB", b + 1).constData());
        c.bandFreq << control<QLineEdit>(numbered("lineEdit_EQ_Freq", b + 1).constData());
        c.bandQ << control<DDoubleSpinBox>(numbered("doubleSpinBox_Q", b + 1).constData());
    }
    c.cutLabel[0] = control<QLabel>("label_LCut");
    c.cutLabel[1] = control<QLabel>("label_HCut");
    c.cutCombo[0] = control<DComboBox>("comboBox_L");
    c.cutCombo[1] = control<DComboBox>("comboBox_H");
    c.cutSlider[0] = control<DSlider>("horizontalSlider_LCut");
    c.cutSlider[1] = control<DSlider>("horizontalSlider_HCut");
    for (int e = 0; e < EditCount; ++e) {
        // A profile entry with a null name gets a null control without a log line.
        c.editSlider[e] = control<QAbstractSlider>(m_profile.edits[e].slider);
        c.editLabel[e] = control<QLabel>(m_profile.edits[e].label);
    }
    // Knee buttons 1–3 land at indexes 0–2, the ids allButtonType expects.
    for (int k = 0; k < 3; ++k)
        c.knee[k] = control<QAbstractButton>(numbered("toolButton_compType", k + 1).constData());
    c.expand = control<QToolButton>("toolButton_Expand");
    c.scrollArea = control<QScrollArea>("scrollArea");
    c.contents = control<QWidget>("scrollAreaWidgetContents");
    // c.tab and c.tabFrame stay parallel, one entry per section, in profile order.
    for (const Section &s : m_profile.sections) {
        c.tab << control<QPushButton>(s.button);
        c.tabFrame << control<QWidget>(s.frame);
    }
}

void BusPage::setupPage()
{
    resolveControls();

    // The unit outputs' limiter has no output gain: connected where the form
    // has one (as an automatic connection it would be reported unmatched).
    if (auto *outGain = findChild<QAbstractSlider *>(QStringLiteral("horizontalSlider_CompGain")))
        connect(outGain, &QAbstractSlider::valueChanged, this, [this](int v) { editValue(EditOutGain, v); });

    // Focus on a band fader or the low-cut slider selects it on the chart.
    for (DSlider *s : c.bandSlider)
        if (s)
            s->installEventFilter(this);
    for (DSlider *s : c.cutSlider)
        if (s)
            s->installEventFilter(this);

    // Gain edits accept one decimal within ±99999; frequency edits accept integers 0–99999. Each
    // validator is owned by the page and shared by all bands.
    auto *dbValidator = new QDoubleValidator(-99999, 99999, 1, this);
    dbValidator->setNotation(QDoubleValidator::StandardNotation);
    auto *hzValidator = new QIntValidator(0, 99999, this);
    for (int b = 0; b < m_profile.bands; ++b) {
        if (c.bandGain[b])
            c.bandGain[b]->setValidator(dbValidator);
        if (c.bandFreq[b])
            c.bandFreq[b]->setValidator(hzValidator);
    }

    for (DComboBox *combo : c.cutCombo) {
        if (!combo)
            continue;
        // QComboBox::setView takes ownership of the view. The profile decides whether the page is
        // also its parent.
        auto *view = new DListView(m_profile.ownedPopupLists ? this : nullptr);
        combo->setView(view);
        // After setView the view sits in the combobox's popup container, which is made frameless
        // and translucent here.
        if (QWidget *popup = view->parentWidget()) {
            popup->setAttribute(Qt::WA_TranslucentBackground);
            popup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
        }
        view->setStyleSheet(QLatin1String(InputSheet::PopupList));
        view->setItemDelegate(new ItemDelegate(this));
    }

    switchGroup = new QButtonGroup(this);
    for (const SwitchSpec &s : m_profile.switches)
        if (auto *b = control<QAbstractButton>(s.button))
            switchGroup->addButton(b, s.id);
    // idClicked delivers the profile's switch id, not a button index.
    connect(switchGroup, &QButtonGroup::idClicked, this, &BusPage::allButtonSlot_SW);

    // Each mapper turns a band control's signal into that band's index, so one slot serves every
    // band.
    gainSliderMapper = new QSignalMapper(this);
    gainEditMapper = new QSignalMapper(this);
    freqEditMapper = new QSignalMapper(this);
    qSpinMapper = new QSignalMapper(this);
    for (int b = 0; b < m_profile.bands; ++b) {
        if (c.bandSlider[b]) {
            gainSliderMapper->setMapping(c.bandSlider[b], b);
            connect(c.bandSlider[b], SIGNAL(valueChanged(int)), gainSliderMapper, SLOT(map()));
        }
        if (c.bandGain[b]) {
            gainEditMapper->setMapping(c.bandGain[b], b);
            connect(c.bandGain[b], SIGNAL(editingFinished()), gainEditMapper, SLOT(map()));
        }
        if (c.bandFreq[b]) {
            freqEditMapper->setMapping(c.bandFreq[b], b);
            connect(c.bandFreq[b], SIGNAL(editingFinished()), freqEditMapper, SLOT(map()));
        }
        if (c.bandQ[b]) {
            qSpinMapper->setMapping(c.bandQ[b], b);
            connect(c.bandQ[b], SIGNAL(editingFinished()), qSpinMapper, SLOT(map()));
        }
    }
    // mappedInt carries the band index registered with setMapping.
    connect(gainSliderMapper, &QSignalMapper::mappedInt, this, &BusPage::all_Slider_DB_slot);
    connect(gainEditMapper, &QSignalMapper::mappedInt, this, &BusPage::all_LineEdit_DB_slot);
    connect(freqEditMapper, &QSignalMapper::mappedInt, this, &BusPage::all_LineEdit_Freq_slot);
    connect(qSpinMapper, &QSignalMapper::mappedInt, this, &BusPage::all_DoubleSpinBox_Q_slot);

    compTypeGroup = new QButtonGroup(this);
    for (int k = 0; k < 3; ++k)
        if (c.knee[k])
            compTypeGroup->addButton(c.knee[k], k);
    // The id is the knee index 0–2 set above.
    connect(compTypeGroup, &QButtonGroup::idClicked, this, &BusPage::allButtonType);

    sectionMapper = new QSignalMapper(this);
    for (int i = 0; i < c.tab.size(); ++i)
        AllData::mapClicked(c.tab[i], sectionMapper, i);
    connect(sectionMapper, &QSignalMapper::mappedInt, this, &BusPage::allPushButtonSLot);
    // Manual scrolling moves the tab highlight through ScrollBarValueChanged.
    if (c.scrollArea)
        connect(c.scrollArea->horizontalScrollBar(), &QScrollBar::valueChanged, this,
                &BusPage::ScrollBarValueChanged);

    if (!c.tab.isEmpty() && c.tab[0])
        c.tab[0]->setEnabled(false);  // the first section is in view
    // No bus is loaded yet, so record() stays null until LoadChannel.
    m_busIndex = -1;

    if (m_profile.bridgeDialog) {
        m_bridge = new Bridge(this);
        // The send dialog's frames leave through this page's signal, and the page's synchronized
        // signal reaches the dialog.
        connect(m_bridge, SIGNAL(CommunicationWrite(QByteArray, QByteArray)), this,
                SIGNAL(CommunicationWrite(QByteArray, QByteArray)));
        connect(this, SIGNAL(synchronized(int, int, int)), m_bridge, SLOT(setSynchronized(int, int, int)));
    }

    if (m_profile.expandHiddenAtStart && c.expand)
        c.expand->hide();
    if (c.scrollArea)
        c.scrollArea->horizontalScrollBar()->setStyleSheet(QLatin1String(InputSheet::SectionScrollBar));
    // Set last, so signals raised while the page is wired up send nothing.
    m_ready = true;
}

bool BusPage::eventFilter(QObject *watched, QEvent *event)
{
    // Runs for every watched event. The base result is returned, so focus events are never
    // consumed here.
    PageParts::selectFocusedBand(chart, watched, event, c.bandSlider.constData(), c.bandSlider.size(),
                                 c.cutSlider[0]);
    return QWidget::eventFilter(watched, event);
}

void BusPage::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange) {
        QWidget::changeEvent(event);
        return;
    }
    RetranslateLabels();
    // The new language concerns whatever the page shows: out of view the
    // page also reloads when shown, as after a report, and shows a load's texts.
    m_reports.reach(this, loadedItem(), true);
}

void BusPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only a page with a loaded bus reloads, and only when the report state asks for it.
    if (record() && m_reports.reloadWhenShown(this, chart))
        LoadChannel(shownItem());
}

// ---- Loading -----------------------------------------------------------------

void BusPage::LoadChannel(int item)
{
    if (!acceptsItem(item))
        return;
    // With m_ready false, value changes during the load write and send nothing.
    m_ready = false;
    // The sliders that test the focus lose it before any value moves.
    setFocus(Qt::OtherFocusReason);
    // Only now the delay ranges: a range that clamps a slider raises its
    // change signal, which must not send the old bus's delay.
    const int delayMax = generationFlag == 0 ? 100 : (generationFlag == 1 ? m_profile.newerDelayMax : -1);
    if (delayMax >= 0) {
        for (Edit e : {EditDelayLeft, EditDelayRight})
            if (c.editSlider[e])
                c.editSlider[e]->setRange(0, delayMax);
    }
    m_busIndex = item - firstItem();
    const OutputRecord *rec = record();
    // An item that gives no record leaves the page ready but with its old display.
    if (!rec) {
        m_ready = true;
        return;
    }
    m_reports.loaded();

    chart->setCutHandlesEnabled(true);
    loadRows(item);
    chart->setHighCutHandleVisible(true);
    chart->setLowCutHandleVisible(true);

    // The chart is inactive while every value moves and is reactivated once the whole bus is
    // shown.
    chart->setActive(false);
    showEqSection();
    for (Edit e : {EditPan, EditDelayLeft, EditDelayRight, EditFreqShift})
        showEditValue(e);
    for (const SwitchSpec &s : m_profile.switches)
        RefreshButton(s.id);
    showDynamics();
    showPfl();

    chart->setActive(true);
    m_ready = true;
}

void BusPage::RefreshCurve()
{
    if (!record())
        return;
    PageParts::rebuildQuietly(chart, m_ready, [this] { showEqSection(); });
}

void BusPage::EqReset(int item)
{
    if (m_reports.reach(this, loadedItem(), acceptsItem(item)).now && item == shownItem())
        RefreshCurve();
}

// ---- Display -----------------------------------------------------------------

void BusPage::showEqSection()
{
    EqCurveParams curve;
    for (int b = 0; b < m_profile.bands; ++b) {
        // Frequencies are stored in Hz; Q is stored ×10, so 15 gives 1.5.
        curve.freq[b] = float(word(OutputWord::EqFreq + b));
        curve.gain[b] = AllData::gainIndexToDb(word(OutputWord::EqGain + b));
        curve.q[b] = float(word(OutputWord::EqQ + b)) / 10.0f;
    }
    curve.lowCutFreq = float(word(OutputWord::LowCutFreq));
    curve.highCutFreq = float(word(OutputWord::HighCutFreq));
    curve.lowCutType = chartCutType(word(OutputWord::LowCutType));
    curve.highCutType = chartCutType(word(OutputWord::HighCutType));
    curve.bandCount = m_profile.bands;
    chart->setParams(curve);
    // Marks this page as the owner of the shared chart's curve; RetranslateLabels tests this
    // through curveIsOf.
    chart->setCurveOwner(this);

    for (const SwitchSpec &s : m_profile.switches)
        if (s.look == SwitchLook::EqSwitch)
            RefreshButton(s.id);
    for (int b = 0; b < m_profile.bands; ++b)
        showBand(b);
    // The sliders take their positions from the chart's cut frequencies.
    showCutFreq(0, false);
    // Both cut frequencies go in through setParams above, so only the labels and sliders need
    // setting here.
    showCutFreq(1, false);
    showCutType(0);
    showCutType(1);
}

void BusPage::showBand(int band)
{
    ShowBandGain(band, AllData::gainIndexToDb(word(OutputWord::EqGain + band)));
    ShowBandFreq(band, float(word(OutputWord::EqFreq + band)));
    ShowBandQ(band, float(word(OutputWord::EqQ + band)) / 10.0f);
}

void BusPage::ShowBandGain(int band, float db)
{
    if (QLineEdit *e = BandGainEdit(band))
        e->setText(QString::number(double(db), 'f', 1));
    // The slider takes the raw stored gain index, and the edit takes its dB value.
    if (DSlider *s = BandGainSlider(band))
        s->setValue(word(OutputWord::EqGain + band));
}

void BusPage::ShowBandFreq(int band, float hz)
{
    // 'g' with six significant digits prints 1000 as "1000" and 12500 as "12500".
    if (QLineEdit *e = BandFreqEdit(band))
        e->setText(QString::number(double(hz), 'g', 6));
}

void BusPage::ShowBandQ(int band, float q)
{
    if (DDoubleSpinBox *box = BandQSpinBox(band))
        box->setValue(double(q));
}

void BusPage::showCutFreq(int which, bool fromEcho)
{
    const int hz = word(which == 0 ? OutputWord::LowCutFreq : OutputWord::HighCutFreq);
    if (fromEcho) {
        // The chart takes a cut frequency only while that handle is selected.
        const int handle = which == 0 ? EqLowCutHandle : EqHighCutHandle;
        // Selecting the handle first lets setCutFilterFreq below take effect.
        if (Chartview::selectedBand() != handle)
            chart->setSelectedBand(handle);
        if (c.cutLabel[which])
            c.cutLabel[which]->setText(QString::number(hz) + QStringLiteral("Hz"));
        chart->setCutFilterFreq(which, float(hz));
    } else if (c.cutLabel[which]) {
        c.cutLabel[which]->setText(QString::number(hz) + QStringLiteral("Hz"));
    }
    // The slider position comes from the chart's scale, read after the chart has the frequency.
    if (c.cutSlider[which])
        c.cutSlider[which]->setValue(chart->cutFilterSliderPos(which));
}

void BusPage::showCutType(int which)
{
    const int stored = word(which == 0 ? OutputWord::LowCutType : OutputWord::HighCutType);
    // The combobox index and the chart's type are both derived from the one stored word.
    if (c.cutCombo[which])
        c.cutCombo[which]->setCurrentIndex(cutComboIndex(stored));
    const int type = chartCutType(stored);
    if (which == 0)
        chart->setLowCutType(type);
    else
        chart->setHighCutType(type);
}

void BusPage::showDynamics()
{
    for (Edit e : {EditAttack, EditRelease, EditThreshold, EditRatio, EditOutGain})
        showEditValue(e);
    // While a load runs, m_ready is false, so showing the knee here sends nothing.
    allButtonType(word(OutputWord::LimKnee));
}

void BusPage::RefreshButton(int id)
{
    if (!record())
        return;
    // Skipped when no bus is loaded or the id is not in the profile.
    if (const SwitchSpec *spec = switchSpec(id))
        showSwitch(*spec, true);
}

void BusPage::showSwitch(const SwitchSpec &spec, bool onChart)
{
    auto *button = findChild<QAbstractButton *>(QLatin1String(spec.button));
    if (!button)
        return;
    const int value = word(spec.word);
    switch (spec.look) {
    case SwitchLook::Route:
        button->setStyleSheet(QLatin1String(value ? StyleSheet::SwitchOn : StyleSheet::SwitchOff));
        break;
    case SwitchLook::EqSwitch: {
        // setSwitchStyle's return value says whether the EQ is off. The chart is bypassed only
        // when this page's curve is the one on it.
        const bool off = AllData::setSwitchStyle(value, button);
        if (onChart)
            chart->setBypassed(off);
        break;
    }
    case SwitchLook::DynamicsSwitch:
        AllData::setSwitchStyleForward(value, button);
        break;
    case SwitchLook::OnOff:
        AllData::setSwitchStyle(value, button);
        break;
    case SwitchLook::Phase:
        // Lit for normal polarity, unlit for inverted.
        button->setText(value ? labelText("反相") : labelText("正相"));
        // The phase switch's look is the reverse of the other switches: it is unlit when the value
        // is nonzero.
        button->setStyleSheet(QLatin1String(value ? StyleSheet::SwitchOff : StyleSheet::SwitchOn));
        break;
    }
}

void BusPage::allButtonType(int num)
{
    // Look and store whatever the flag (loading and echoes show the knee
    // through here); only the message needs the flag.
    for (QAbstractButton *b : c.knee)
        if (b)
            b->setStyleSheet(QLatin1String(InputSheet::KneeNormal));
    // An out-of-range num lights no button but is still stored below.
    if (num >= 0 && num <= 2 && c.knee[num])
        c.knee[num]->setStyleSheet(QLatin1String(InputSheet::KneeChosen));
    OutputRecord *rec = editRecord();
    if (!rec)
        return;
    (*rec)[OutputWord::LimKnee] = num;
    // Editing, loading and echoes all pass through here, so m_ready keeps loads from sending.
    if (m_ready)
        send(BuildCode::Dynamics, -1);
}

// ---- Language ----------------------------------------------------------------

void BusPage::RetranslateLabels()
{
    PageParts::applyTexts(this, m_profile.texts);
    // The AUX page's 50-px expander button is narrower than its English text.
    if (c.expand)
        InputStrips::fitButtonText(c.expand);
    // The delay labels depend on both language and generation, so they are rebuilt too.
    UpdateDelayLabels();
    if (m_bridge)
        m_bridge->RetranslateLabels();
    // The switch looks carry translated texts ("开"/"关", "正相"/"反相").
    // Every loaded page re-labels; only the page whose curve the shared
    // chart shows marks it.
    if (record()) {
        // Pages not shown on the chart re-label their buttons without touching the chart's bypass.
        const bool onChart = chart->curveIsOf(this);
        for (const SwitchSpec &s : m_profile.switches)
            showSwitch(s, onChart);
    }
    retranslatePage();
}

// ---- Section tabs ------------------------------------------------------------

PageParts::SectionStrip BusPage::sectionStrip() const
{
    PageParts::SectionStrip strip;
    strip.buttons = c.tab.constData();
    strip.frames = c.tabFrame.constData();
    strip.count = c.tab.size();
    strip.area = c.scrollArea;
    // One margin value taken from the contents widget, used for every section offset.
    strip.margin = PageParts::uniformMargin(c.contents);
    return strip;
}

void BusPage::allPushButtonSLot(int section)
{
    if (section < 0 || section >= c.tab.size() || !c.scrollArea)
        return;
    // Scrolling programmatically raises valueChanged; with m_ready false, ScrollBarValueChanged
    // ignores it.
    m_ready = false;  // the scroll bar's own notification marks nothing
    sectionStrip().scrollTo(section);
    m_ready = true;
}

void BusPage::ScrollBarValueChanged(int value)
{
    if (!m_ready || !c.scrollArea || c.tab.isEmpty())
        return;
    // The last tab index bounds the section that the scroll position can mark.
    sectionStrip().follow(value, c.tab.size() - 1);
}

// ---- Dialogs -----------------------------------------------------------------

QDialog *BusPage::dialogToOpen() { return m_bridge; }

void BusPage::on_toolButton_Expand_clicked()
{
    // m_bridge is null without a bridge dialog in the profile, and then the button opens nothing.
    if (QDialog *dialog = dialogToOpen())
        UiServices::instance()->execDialog(dialog);
}

void BusPage::ExpanderAbsent()
{
    // Hides the button that opens the send dialog.
    if (c.expand)
        c.expand->hide();
}

// An expander unit's presence makes the page's send dialog reachable.
void BusPage::ExpanderPresent()
{
    // A form without the expand button leaves nothing to show.
    if (c.expand)
        c.expand->show();
}
