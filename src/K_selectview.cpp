#include "K_selectview_p.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>

// Resources of a static library must be registered by hand, outside any namespace.
static void initSelectViewResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(selectview);
        return true;
    }();
    Q_UNUSED(done);
}

using namespace SelectView;
using SelectStrips::InputStrip;
using SelectStrips::OutputStrip;

K_SelectView::K_SelectView(QWidget *parent) : QWidget(parent), ui(new Ui_K_SelectView)
{
    initSelectViewResources();
    ui->setupUi(this);
    HideUnusedStrips();
    currentBus = -1;
    connectControls();
    all_Button_allOut_slot(MainBus);
    ui->scrollArea->horizontalScrollBar()->setStyleSheet(QLatin1String(SelectSheet::RowScrollBar));
    ui->scrollArea_send->verticalScrollBar()->setStyleSheet(QLatin1String(SelectSheet::SelectorScrollBar));
    // The pair labels of frames the form builds clear start hidden; the
    // first UpdateLinkIndicators sets every label from the link state.
    for (int k : {2, 3, 5})
        ui->link[k - 1].label->hide();
    // Pages whose meters the form creates before their fader: keep the
    // fader below its meters, as the creation order stacks them.
    for (int bus : {2, 3, 6})
        ui->bus(bus)->fader->lower();
    // The translator is installed after the pages exist; until then (and in
    // a program without translator) the captions are those of the model.
    RetranslateLabels();
}

K_SelectView::~K_SelectView() { delete ui; }

void K_SelectView::HideUnusedStrips()
{
    const int pairs = monoCount() / 2;
    for (int k = pairs; k < Ui_K_SelectView::LinkFrames; ++k)
        ui->link[k].frame->hide();
    for (int i = fxCount(); i < Ui_K_SelectView::FxStrips; ++i)
        ui->fx[i].frame->hide();
}

namespace {
template <typename Button, typename Slot>
void onClick(Button *button, K_SelectView *page, Slot slot, int id)
{
    QObject::connect(button, &QAbstractButton::clicked, page, [page, slot, id] { (page->*slot)(id); });
}
template <typename Slot>
void onMove(DSlider *slider, K_SelectView *page, Slot slot, int id)
{
    QObject::connect(slider, &QAbstractSlider::valueChanged, page, [page, slot, id] { (page->*slot)(id); });
}
}  // namespace

// Every control reaches its slot with an id: the item where the slot needs
// the item, an index counted from the first strip of its kind otherwise.
// Only the model's own strips are connected.
void K_SelectView::connectControls()
{
    Ui_K_SelectView &f = *ui;
    using P = K_SelectView;
    for (int m = 0; m < monoCount(); ++m) {
        const InputStrip &s = f.mono[m];
        onClick(s.enter, this, &P::all_Button_enter_slot, m);
        onClick(s.mute, this, &P::all_IN_Button_mute_slot, m);
        onClick(s.pfl, this, &P::all_IN_Button_PFL_slot, m);
        onClick(s.phantom, this, &P::all_Button_48V_slot, m);
        onClick(s.sendL, this, &P::all_INButton_send_L_slot, m);
        onClick(s.sendR, this, &P::all_INButton_send_R_slot, m);
        onMove(s.fader, this, &P::all_Slider_Fader_slot, m);
        onMove(s.pan, this, &P::all_Slider_PAN_slot, m);
    }
    const InputStrip *pair[PairCount] = {&f.digital, &f.stereo[0], &f.stereo[1]};
    for (int id = 0; id < PairCount; ++id) {
        const InputStrip &s = *pair[id];
        const int item = pairItem(id);
        onClick(s.enter, this, &P::all_Button_enter_slot, item);
        onClick(s.mute, this, &P::all_DIG_ST_Button_mute_slot, id);
        onClick(s.pfl, this, &P::all_DIG_ST_Button_PFL_slot, id);
        onClick(s.sendL, this, &P::all_INButton_send_L_slot, item);
        onClick(s.sendR, this, &P::all_INButton_send_R_slot, item);
        onMove(s.fader, this, &P::all_Slider_Fader_slot, item);
        onMove(s.pan, this, &P::all_ExSlider_PAN_slot, id);
    }
    for (int i = 0; i < fxCount(); ++i) {
        const InputStrip &s = f.fx[i];
        onClick(s.enter, this, &P::all_Button_enter_slot, fx1Item + i);
        onClick(s.mute, this, &P::all_Fx_Button_mute_slot, i);
        onClick(s.pfl, this, &P::all_Fx_Button_PFL_slot, i);
        onMove(s.fader, this, &P::all_Slider_Fader_slot, fx1Item + i);
    }
    for (int bus = 0; bus <= MainBus; ++bus) {
        const int item = busItem(bus);
        OutputStrip &s = *f.bus(bus);
        onClick(f.selector(bus), this, &P::all_Button_allOut_slot, bus);
        if (item < 0)
            continue;  // an output page the model does not use
        onClick(s.enter, this, &P::all_Button_enter_slot, item);
        onClick(s.mute, this, &P::all_Out_Button_mute_slot, bus);
        onClick(s.pfl, this, &P::all_Out_Button_PFL_slot, bus);
        onMove(s.fader, this, &P::all_Slider_Fader_slot, item);
        if (s.sendL) {
            onClick(s.sendL, this, &P::all_OutButton_send_L_slot, bus);
            onClick(s.sendR, this, &P::all_OutButton_send_R_slot, bus);
        }
    }
    onMove(f.bus(MainBus)->pan, this, &P::all_ExSlider_PAN_slot, MainPanId);
    for (int i = 0; i < Ui_K_SelectView::DcaStrips; ++i) {
        const InputStrip &s = f.dca[i];
        onClick(s.enter, this, &P::all_Button_enter_slot, dcaItem[i]);
        onClick(s.mute, this, &P::all_DCA_Button_mute_slot, i);
        onClick(s.clear, this, &P::all_DCA_Button_Clean_slot, i);
        onMove(s.fader, this, &P::all_Slider_Fader_slot, dcaItem[i]);
    }
}

// ---- Widgets of an item ------------------------------------------------------------

namespace {
const InputStrip *inputStripOf(const Ui_K_SelectView &f, int item)
{
    if (isModelMono(item))
        return &f.mono[item];
    switch (pairId(item)) {
    case 0:
        return &f.digital;
    case 1:
        return &f.stereo[0];
    case 2:
        return &f.stereo[1];
    default:
        break;
    }
    if (Store::isFxItem(item))
        return &f.fx[item - fx1Item];
    const int d = Store::dcaIndex(item);
    return d >= 0 ? &f.dca[d] : nullptr;
}
}  // namespace

DSlider *K_SelectView::faderOf(int item) const
{
    if (const InputStrip *s = inputStripOf(*ui, item))
        return s->fader;
    const int bus = busOf(item);
    return bus >= 0 ? ui->bus(bus)->fader : nullptr;
}

QLabel *K_SelectView::levelOf(int item) const
{
    if (const InputStrip *s = inputStripOf(*ui, item))
        return s->level;
    const int bus = busOf(item);
    return bus >= 0 ? ui->bus(bus)->level : nullptr;
}

QToolButton *K_SelectView::muteOf(int item) const
{
    if (const InputStrip *s = inputStripOf(*ui, item))
        return s->mute;
    const int bus = busOf(item);
    return bus >= 0 ? ui->bus(bus)->mute : nullptr;
}

QToolButton *K_SelectView::pflOf(int item) const
{
    if (const InputStrip *s = inputStripOf(*ui, item))
        return s->pfl;  // none on a DCA strip
    const int bus = busOf(item);
    return bus >= 0 ? ui->bus(bus)->pfl : nullptr;
}

int K_SelectView::partnerOf(int item) const
{
    const ChannelRecord *rec = isModelMono(item) ? Store::channel(item) : nullptr;
    if (!rec)
        return -1;
    const int partner = rec->get(ChannelWord::LinkPartner);
    // The word comes from the console: only another mono input of this
    // model is a partner we may write to.
    return (partner != NotLinked && isModelMono(partner) && partner != item) ? partner : -1;
}

// ---- Output bus ------------------------------------------------------------------------

void K_SelectView::all_Button_allOut_slot(int bus)
{
    // A bus the model lacks (K24 AUXA to AUXC) or no bus at all does nothing.
    if (bus == currentBus || busItem(bus) < 0)
        return;
    ready = false;
    showBus(bus);
    ready = true;
}

void K_SelectView::showBus(int bus)
{
    MarkBusSelector(currentBus, false);
    currentBus = bus;
    const OutputRecord *rec = Store::output(busItem(bus));
    OutputStrip *page = ui->bus(bus);
    if (rec && page) {
        const int level = rec->get(OutputWord::Fader);
        AllData::setLevelLabel(page->level, level);
        page->fader->setValue(level);
        ui->stackedWidget->setCurrentWidget(page->page);
    }
    MarkBusSelector(currentBus, true);
}

void K_SelectView::MarkBusSelector(int bus, bool on)
{
    if (QToolButton *b = ui->selector(bus))
        setSheet(b, on ? QLatin1String(SelectSheet::SelectorMarked) : QString());
}

void K_SelectView::all_Button_enter_slot(int item) { emit enterInterface(item); }

// ---- Captions ------------------------------------------------------------------------------

void K_SelectView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        RetranslateLabels();
        return;
    }
    QWidget::changeEvent(event);
}

namespace {
QString word(const char *source) { return QCoreApplication::translate("QLabel", source); }
QString buttonWord(const char *source) { return QCoreApplication::translate("QToolButton", source); }

// Names of buses 5 to 12 (AUX5..AUXC) per model; K24's pages carry pairs.
const char *const busNames[3][8] = {
    {"5", "6", "7", "8", "9", "10", "11/12", "13/14"},
    {"5/6", "7/8", "9/10", "11/12", "13/14", nullptr, nullptr, nullptr},
    {"5", "6", "7", "8", "9", "10", "11", "12"},
};
}  // namespace

void K_SelectView::RetranslateLabels()
{
    Ui_K_SelectView &f = *ui;
    const QString channel = word("通道"), stereo = word("立体声"), effect = word("效果"), aux = word("辅助");
    for (int n = 0; n < Ui_K_SelectView::MonoStrips; ++n)
        f.mono[n].title->setText(channel + QString::number(n + 1));
    f.stereo[0].title->setText(stereo + QLatin1Char('1'));
    f.stereo[1].title->setText(stereo + QLatin1Char('2'));
    for (int i = 0; i < Ui_K_SelectView::FxStrips; ++i)
        f.fx[i].title->setText(effect + QString::number(i + 1));
    f.digital.title->setText(word("数字通道"));

    const int model = qBound(0, modelIndex, 2);
    for (int bus = 0; bus < 12; ++bus) {
        const char *name = bus < 4 ? nullptr : busNames[model][bus - 4];
        const QString suffix = bus < 4 ? QString::number(bus + 1) : QString::fromLatin1(name);
        if (bus >= 4 && !name)
            continue;  // pages the model does not use keep the form's caption
        f.bus(bus)->title->setText(aux + suffix);
        f.selector(bus)->setText(aux + QLatin1Char('\n') + suffix);
    }
    f.bus(MainBus)->title->setText(word("主输出"));
    f.selector(MainBus)->setText(word("主"));

    // Right output meters and selectors the model does not use.
    const int firstRightMeter = 2;  // AUX3: AUX1 and AUX2 have none
    for (int bus = firstRightMeter; bus < 12; ++bus) {
        const bool unused = model == Store::K20 || bus < 4;
        if (unused && f.bus(bus)->right.meter)
            f.bus(bus)->right.meter->hide();
    }
    if (model == Store::K24)
        for (int bus = auxCount(); bus < 12; ++bus)
            f.selector(bus)->hide();

    const QString mute = buttonWord("静音"), pfl = buttonWord("监听"), enter = buttonWord("进入");
    auto words = [&](const InputStrip &s) {
        s.mute->setText(mute);
        if (s.pfl)
            s.pfl->setText(pfl);
        s.enter->setText(enter);
    };
    for (const InputStrip &s : f.mono)
        words(s);
    for (const InputStrip *s : {&f.stereo[0], &f.stereo[1], &f.digital})
        words(*s);
    for (const InputStrip &s : f.fx)
        words(s);
    for (const InputStrip &s : f.dca) {
        words(s);
        s.clear->setText(word("清除"));
    }
    for (OutputStrip &o : f.output) {
        o.mute->setText(mute);
        o.pfl->setText(pfl);
        o.enter->setText(enter);
    }
    const QString mixed = word("已混合到主输出");
    for (int bus = 0; bus < 12; ++bus)
        f.bus(bus)->fader->setToolTip(mixed);
}
