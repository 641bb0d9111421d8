/*
 * Hosts the channel detail area: one shared EQ chart, a stacked layout holding one page per item
 * kind (mono, stereo, digital, effect, MAIN, aux), and input and output choosers. An item can be
 * selected through SelectItem, a chooser or an enter button. The selection is recorded as the
 * remembered input or output item and as the global selectedItem, and the matching page is loaded
 * with that item and raised in the stack. m_inputSide says which of the two remembered items is in
 * view; activePage relies on it so that only the visible page draws on the chart. m_ready is false
 * while a selection is being applied.
 */
#include "mainview.h"

#include "alldata.h"
#include "chartview.h"
#include "containerstrips.h"
#include "dcombobox.h"
#include "debuglog.h"
#include "digitalview.h"
#include "dlistview.h"
#include "eff_view.h"
#include "inputview.h"
#include "mainoutputview.h"
#include "mainview_pages.h"
#include "outputview.h"
#include "stereoview.h"
#include "store.h"
#include "dslider.h"
#include "vumeter2.h"
#include "pagestack.h"
// A C++ form, not uic output: included through a macro so that AUTOUIC does
// not go looking for a designer file.
#define MAINVIEW_FORM_HEADER "ui_mainview.h"
#include MAINVIEW_FORM_HEADER


#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QStackedLayout>
#include <QToolButton>

namespace {

QString labelText(const char *source) { return QCoreApplication::translate("QLabel", source); }

// Wraps a new page, parented to the control host, in the hooks the container calls; m_pages holds
// the hooks.
template <class Page>
std::unique_ptr<DetailPageHooks> makePage(Chartview *chart, QWidget *parent)
{
    return std::make_unique<PageHooks<Page>>(new Page(chart, parent));
}

}  // namespace

MainView::MainView(QWidget *parent) : PageContainer(parent), ui(new Ui_MainView)
{
    ContainerForm::initImages();
    setObjectName(QStringLiteral("MainView"));
    ui->setupUi(this);
    // The RTA button starts hidden; its look is still bound to rtaFlag below.
    ui->toolButton_RTA->hide();

    installPopupList(ui->comboBox_INCH, this);
    installPopupList(ui->comboBox_OUTCH, this);

    // -1 means no item yet; SelectItem replaces it with the defaults, item 0 for inputs and MAIN
    // for outputs.
    m_outputItem = -1;
    m_inputItem = -1;
    m_ready = true;

    // The pages must exist before the connections below, which look them up in m_pages.
    buildPages();
    AllData::setToggleStyle(rtaFlag, ui->toolButton_RTA);

    Chartview *eq = ui->widget_EQ_View;
    // Only the mono and aux pages forward interfaceEnabled.
    connect(m_pages[MonoPage]->widget(), SIGNAL(interfaceEnabled(bool)), this, SIGNAL(interfaceEnabled(bool)));
    connect(m_pages[AuxPage]->widget(), SIGNAL(interfaceEnabled(bool)), this, SIGNAL(interfaceEnabled(bool)));
    for (const auto &hooks : m_pages)
        connect(hooks->widget(), SIGNAL(CommunicationWrite(QByteArray, QByteArray)), this,
                SIGNAL(CommunicationWrite(QByteArray, QByteArray)));
    connect(eq, &Chartview::valueChange, this, &MainView::EQ_ValueChange);
    connect(eq, &Chartview::selectChang, this, &MainView::selectChang);
    connect(eq, &Chartview::sizeChange, this, &MainView::EQ_ViewSizeChange);
    // A change of effect mode makes the effect page reinitialise its parameters.
    connect(this, SIGNAL(FxModechange()), m_pages[FxPage]->widget(), SLOT(onParamInit()));
    // The synchronisation signal with seven arguments goes to the setSynchronized slot of every
    // page.
    for (const auto &hooks : m_pages)
        connect(this, SIGNAL(setSynchronized_sign(int, int, int, int, int, int, int)), hooks->widget(),
                SLOT(setSynchronized(int, int, int, int, int, int, int)));

    // Pages start in the no-expander state until ExpanderPresent is called.
    ExpanderAbsent();
}

MainView::~MainView() { delete ui; }

void MainView::buildPages()
{
    Chartview *eq = ui->widget_EQ_View;
    QWidget *host = ui->widget_control;
    m_pages[MonoPage] = makePage<InputView>(eq, host);
    m_pages[StereoPage] = makePage<StereoView>(eq, host);
    m_pages[DigitalPage] = makePage<DigitalView>(eq, host);
    m_pages[FxPage] = makePage<EFF_View>(eq, host);
    m_pages[MainPage] = makePage<MainOutputView>(eq, host);
    m_pages[AuxPage] = makePage<OutputView>(eq, host);

    // The stack lies on the control host that parents every page, so the page shown fills the
    // host.
    pageStack = new QStackedLayout(host);
    pageStack->setContentsMargins(0, 0, 0, 0);

    // This page never offers the expander send dialogs of its input-side pages.
    for (PageKind kind : {MonoPage, StereoPage, DigitalPage, FxPage}) {
        for (const char *name : {"toolButton_ExpandA", "toolButton_ExpandB"}) {
            // A page without these buttons is skipped, because findChild returns null.
            if (QWidget *button = m_pages[kind]->widget()->findChild<QWidget *>(QString::fromLatin1(name)))
                button->hide();
        }
    }
    for (const auto &hooks : m_pages)
        PageStack::add(pageStack, hooks->widget());
    // The mono page stays in view until a selection is made.
    PageStack::setCurrent(pageStack, m_pages[MonoPage]->widget());
}

Chartview *MainView::chart() const { return ui->widget_EQ_View; }

QWidget *MainView::page(PageKind kind) const
{
    return kind >= 0 && kind < PageCount ? m_pages[kind]->widget() : nullptr;
}

QWidget *MainView::currentPage() const { return pageStack->currentWidget(); }

// The static_cast holds because buildPages fills the mono slot with PageHooks<InputView>.
InputView *MainView::inputView() const { return static_cast<PageHooks<InputView> *>(m_pages[MonoPage].get())->page(); }

// The tests run in this order, and an item matching none of them gives NoPage.
MainView::PageKind MainView::pageKindOf(int item)
{
    if (Store::isMonoItem(item))
        return MonoPage;
    if (item == digitalItem)
        return DigitalPage;
    if (item >= stereo1Item && item <= stereo2Item)
        return StereoPage;
    if (Store::isFxItem(item))
        return FxPage;
    if (Store::isAuxItem(item))
        return AuxPage;
    if (item == mainItem)
        return MainPage;
    return NoPage;
}

// ---- Selection -------------------------------------------------------------

void MainView::SelectItem(int item)
{
    // Accepts items 0 through lastAuxItem, and MAIN; anything else leaves the selection unchanged.
    if (!((item >= 0 && item <= lastAuxItem) || item == mainItem))
        return;
    m_ready = false;
    selectedItem = item;
    // Items past the last effect are output buses, aux or MAIN; the others belong to the input
    // side.
    if (item > lastFxItem) {
        m_inputSide = false;
        m_outputItem = item;
    } else {
        m_inputSide = true;
        m_inputItem = item;
    }
    // Each side keeps a default, so both choosers can show a valid row even when only one side was
    // ever chosen.
    if (m_outputItem == -1)
        m_outputItem = mainItem;
    if (m_inputItem == -1)
        m_inputItem = 0;

    // These programmatic changes also reach the chooser slots, which ignore them because the
    // choosers lack focus.
    ui->comboBox_OUTCH->setCurrentIndex(outputRow());
    ui->comboBox_INCH->setCurrentIndex(m_inputItem);

    UpdateTitle(item);
    // Both sides reload their strips, but only the side the item belongs to switches the page in
    // the stack.
    ShowInputItem(item);
    ShowOutputItem(item);
    UpdateMeterVisibility();
    m_ready = true;
}

int MainView::outputRow() const
{
    // Row 0 is MAIN, then one row per aux bus. For example, the first aux item gives row 1, MAIN
    // gives 0 and no output yet gives -1.
    if (m_outputItem < 0 || m_outputItem >= mainItem)
        return m_outputItem < 0 ? -1 : 0;
    return m_outputItem - Store::firstAuxItem() + 1;
}

void MainView::showPage(PageKind kind, int item)
{
    if (kind == NoPage)
        return;
    // The page is loaded with the item before it becomes the current widget.
    m_pages[kind]->loadChannel(item);
    pageStack->setCurrentWidget(m_pages[kind]->widget());
}

void MainView::ShowInputItem(int item)
{
    loadInputStrip(true, true, true);
    // Only an input-side item changes the page; for an output item the input strip is still
    // reloaded.
    if (item < Store::firstAuxItem())
        showPage(pageKindOf(m_inputItem), m_inputItem);
}

void MainView::ShowOutputItem(int item)
{
    loadOutputStrip(true, true, true);
    if (item >= Store::firstAuxItem())
        showPage(pageKindOf(m_outputItem), m_outputItem);
}

void MainView::UpdateMeterVisibility()
{
    // The right-hand meters show only for inputs past the mono channels and for outputs from
    // firstStereoOutputItem on.
    ui->vumeter_in_R->setVisible(m_inputItem > lastMonoItem);
    ui->vumeter_out_R->setVisible(m_outputItem >= firstStereoOutputItem);
}

void MainView::on_comboBox_INCH_currentIndexChanged(int index)
{
    // Only the user's own choice selects: programmatic row changes (selection,
    // refilling) happen without focus, and a cleared chooser reports -1.
    if (!ui->comboBox_INCH->hasFocus() || index < 0 || index > lastFxItem)
        return;
    m_ready = false;
    m_inputItem = index;
    m_inputSide = true;
    selectedItem = index;
    ShowInputItem(index);
    UpdateTitle(m_inputItem);
    UpdateMeterVisibility();
    m_ready = true;
}

void MainView::on_comboBox_OUTCH_currentIndexChanged(int index)
{
    // Row 0 is MAIN, rows 1 to auxCount are the aux buses. For example, row 3 gives item
    // firstAuxItem + 2.
    if (!ui->comboBox_OUTCH->hasFocus() || index < 0 || index > Store::auxCount())
        return;
    m_ready = false;
    m_inputSide = false;
    m_outputItem = index == 0 ? mainItem : index + Store::firstAuxItem() - 1;
    selectedItem = m_outputItem;
    ShowOutputItem(m_outputItem);
    UpdateTitle(m_outputItem);
    UpdateMeterVisibility();
    m_ready = true;
}

void MainView::on_toolButton_Input_enter_clicked()
{
    // Shows the remembered input item again, for instance after an output was in view; -1 means
    // nothing has been chosen yet.
    if (m_inputItem < 0)
        return;
    m_inputSide = true;
    m_ready = false;
    ShowInputItem(m_inputItem);
    UpdateTitle(m_inputItem);
    m_ready = true;
    selectedItem = m_inputItem;
}

void MainView::on_toolButton_Output_enter_clicked()
{
    if (m_outputItem < 0)
        return;
    m_inputSide = false;
    m_ready = false;
    selectedItem = m_outputItem;
    ShowOutputItem(m_outputItem);
    UpdateTitle(m_outputItem);
    m_ready = true;
}

void MainView::on_pushButton_home_clicked() { emit enterSelectWindow(); }

// ---- Titles and texts ------------------------------------------------------

void MainView::UpdateTitle(int item)
{
    VLOG(QStringLiteral("测试辅助通道值 %1 %2").arg(item).arg(lastAuxItem));
    // Items past MAIN are ignored, and an item that matches no range gets an empty title.
    if (item < 0 || item > mainItem)
        return;
    QString title;
    if (Store::isMonoItem(item))
        title = labelText("通道%1").arg(item + 1);
    else if (item == digitalItem)
        title = labelText("数字通道");
    else if (item >= stereo1Item && item <= stereo2Item)
        title = labelText("立体声通道%1").arg(item - stereo1Item + 1);
    else if (Store::isFxItem(item))
        title = labelText("效果通道%1").arg(item - fx1Item + 1);
    else if (Store::isAuxItem(item)) {
        // UpdateAuxTitle reads selectedItem rather than item; every caller that can pass an aux
        // item has set selectedItem to it beforehand.
        UpdateAuxTitle();
        return;
    } else if (item == mainItem)
        title = labelText("主通道");
    ui->label_title->setText(title);
}

void MainView::UpdateAuxTitle()
{
    const int item = selectedItem;
    VLOG(QStringLiteral("测试数据 %1 %2").arg(modelIndex).arg(item));
    // The default numbering counts from the first aux item, so firstAuxItem itself is aux output
    // 1.
    QString title = labelText("辅助输出%1").arg(item - Store::firstAuxItem() + 1);
    if (modelIndex == Store::K32) {
        if (item == 48)
            title = labelText("辅助输出10");
        else if (item == 49)
            title = labelText("辅助输出11/12");
        else if (item == 50)
            title = labelText("辅助输出13/14");
    } else if (modelIndex == Store::K24) {
        static const char *const stereoTitles[4] = {"辅助输出5/6", "辅助输出7/8", "辅助输出9/10",
                                                    "辅助输出11/12"};
        // On K24, each of the four stereo aux items gets its pair title, and the last aux item
        // gets the 13/14 title.
        for (int i = 0; i < 4; ++i) {
            if (item == stereoAuxItems[i])
                title = labelText(stereoTitles[i]);
        }
        if (item == lastAuxItem)
            title = labelText("辅助输出13/14");
    }
    ui->label_title->setText(title);
}

void MainView::FillInputCombo()
{
    DComboBox *combo = ui->comboBox_INCH;
    combo->clear();
    // The row order must match the item numbering, because the row index is used directly as the
    // input item.
    for (int n = 1; n <= lastMonoItem + 1; ++n)
        combo->addItem(labelText("通道%1").arg(n));
    combo->addItem(labelText("数字通道"));
    for (int n = 1; n <= 2; ++n)
        combo->addItem(labelText("立体声%1").arg(n));
    for (int n = 1; n <= Store::fxCount(); ++n)
        combo->addItem(labelText("效果%1").arg(n));
}

void MainView::FillOutputCombo()
{
    DComboBox *combo = ui->comboBox_OUTCH;
    combo->clear();
    combo->addItem(labelText("主输出"));
    const int buses = Store::auxCount();
    // Buses get the plain numbered name unless the model renames them. On K24, for example, bus 6
    // takes tail[1], the 7/8 pair.
    for (int n = 1; n <= buses; ++n) {
        QString row = labelText("辅助%1").arg(n);
        if (modelIndex == Store::K32) {
            static const char *const tail[3] = {"辅助10", "辅助11/12", "辅助13/14"};
            if (n >= 10)
                row = labelText(tail[n - 10]);
        } else if (modelIndex == Store::K24) {
            static const char *const tail[5] = {"辅助5/6", "辅助7/8", "辅助9/10", "辅助11/12", "辅助13/14"};
            if (n >= 5 && n - 5 < 5)
                row = labelText(tail[n - 5]);
        }
        combo->addItem(row);
    }
}

void MainView::RetranslateLabels()
{
    // Set first; the title reads selectedItem, which refilling does not change.
    UpdateTitle(selectedItem);
    {
        // Refilling moves the rows; that is no choice of the user's.
        const QSignalBlocker blockIn(ui->comboBox_INCH);
        const QSignalBlocker blockOut(ui->comboBox_OUTCH);
        FillInputCombo();
        FillOutputCombo();
        // Rows are restored from the remembered items, because clear() dropped the current row.
        ui->comboBox_INCH->setCurrentIndex(m_inputItem);
        ui->comboBox_OUTCH->setCurrentIndex(outputRow());
    }
    setStripTexts(*ui);
}

// ---- Chart routing and page hooks ------------------------------------------

ContainerPage *MainView::activePage() const
{
    // The remembered item of the side in view decides. Kinds from MainPage on count as output
    // pages, so a kind on the wrong side gives no active page.
    const int item = m_inputSide ? m_inputItem : m_outputItem;
    const PageKind kind = pageKindOf(item);
    if (kind == NoPage || (kind >= MainPage) == m_inputSide)
        return nullptr;
    DetailPageHooks *hooks = m_pages[kind].get();
    // Only the page in view may draw on the shared chart.
    return hooks->widget() == pageStack->currentWidget() ? hooks : nullptr;
}

// Unlike activePage, this returns the page for any item, whether or not it is shown.
ContainerPage *MainView::pageOfKind(int item) const
{
    const PageKind kind = pageKindOf(item);
    return kind == NoPage ? nullptr : m_pages[kind].get();
}

void MainView::RefreshLinkButton() { inputView()->RefreshItem(126); }

void MainView::ExpanderAbsent()
{
    // Every one of the six pages is told, output pages included.
    for (PageKind kind : {MonoPage, DigitalPage, StereoPage, FxPage, AuxPage, MainPage})
        m_pages[kind]->expanderAbsent();
}

void MainView::ExpanderPresent()
{
    for (PageKind kind : {MonoPage, DigitalPage, StereoPage, FxPage, AuxPage, MainPage})
        m_pages[kind]->expanderPresent();
}
