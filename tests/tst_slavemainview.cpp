// The expander page container with spy pages, for both units and every model:
// item selection and the pages it drives, numbers that are no item, the strip
// edits and the frames they send, choosers with and without focus, the enter
// buttons, meters, the LED display, the EQ reset, console reports, chart
// routing, the page relays and language changes.
#include "alldata.h"
#include "formcensus.h"
#include "buildcodes.h"
#include "chartview.h"
#include "dcombobox.h"
#include "dslider.h"
#include "slaveA_mainview.h"
#include "slaveB_mainview.h"
#include "storefixture.h"
#include "stylesheets.h"
#include "vumeter2.h"
#define SLAVEMAINVIEW_FORM_HEADER "ui_slavemainview.h"
#include SLAVEMAINVIEW_FORM_HEADER

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <cstring>
#include <memory>


// Stands in for one of the container's detail pages: it declares the signals the container relays
// and logs each slot call into the shared list, prefixed with its kind, e.g. 'input:show 3'.
class SpyUnitPage : public QWidget {
    Q_OBJECT
public:
    SpyUnitPage(const QString &kind, QStringList *log, QWidget *parent) : QWidget(parent), kind(kind), log(log)
    {
        // The object name spy_<kind> tells the four spy pages apart among the container's
        // children.
        setObjectName(QStringLiteral("spy_") + kind);
    }
    void record(const QString &call) { log->append(kind + QLatin1Char(':') + call); }

    const QString kind;
    // The list belongs to the test; every spy page of one build appends to it, so it shows calls
    // across all pages in the order they happened.
    QStringList *const log;

signals:
    void CommunicationWrite(QByteArray check, QByteArray frame);
    void interfaceEnabled(bool on);
    void Open_ExpandA();
    void Open_ExpandB();

public slots:
    // Each call is logged with all seven numbers, so a relay that passes fewer arguments shows the
    // defaults it fills in.
    void setSynchronized(int type, int item, int a, int b, int c, int d, int e)
    {
        record(QStringLiteral("report %1 %2 %3 %4 %5 %6 %7").arg(type).arg(item).arg(a).arg(b).arg(c).arg(d).arg(e));
    }
    void onParamInit() { record(QStringLiteral("paramInit")); }
    void Open_ExpandA_slot() { record(QStringLiteral("openA")); }
    void Open_ExpandB_slot() { record(QStringLiteral("openB")); }
};

// Implements the container's SlaveDetailPage hooks for a spy page: widget() hands back the page,
// and each hook only logs its name and argument.
class SpyUnitHooks final : public SlaveDetailPage {
public:
    explicit SpyUnitHooks(SpyUnitPage *page) : m_page(page) {}
    QWidget *widget() const override { return m_page; }
    void show(int item) override { m_page->record(QStringLiteral("show %1").arg(item)); }
    void focusBand(int band) override { m_page->record(QStringLiteral("focus %1").arg(band)); }
    // Logs p.element(); for the point chartRouting packs with band 2 this logs 'curve 2'.
    void onCurveChanged(GEQ_Param p) override { m_page->record(QStringLiteral("curve %1").arg(p.element())); }
    void resizeCurve() override { m_page->record(QStringLiteral("resize")); }
    void eqReset(int item) override { m_page->record(QStringLiteral("eq reset %1").arg(item)); }
    void expanderPresent() override { m_page->record(QStringLiteral("present")); }
    void expanderAbsent() override { m_page->record(QStringLiteral("absent")); }

private:
    SpyUnitPage *m_page;
};

// Builds the factory set the container takes: each of the four factories makes a spy page under
// the given parent and wraps it in SpyUnitHooks; the chart argument is ignored.
inline SlavePageSet spyUnitPages(QStringList *log)
{
    auto make = [log](const char *kind) -> SlavePageSet::Factory {
        const QString name = QLatin1String(kind);
        // The log pointer and name are captured by value, so each factory stays usable after make
        // returns.
        return [log, name](Chartview *, QWidget *parent) -> std::unique_ptr<SlaveDetailPage> {
            return std::make_unique<SpyUnitHooks>(new SpyUnitPage(name, log, parent));
        };
    };
    SlavePageSet set;
    set.input = make("input");
    set.digital = make("digital");
    set.effects = make("effects");
    set.output = make("output");
    return set;
}

namespace {

using Page = SlaveMainViewBase::PageKind;

// Cuts the frame down to its payload: Frame::Overhead bytes lie outside it and it starts at
// Frame::PayloadOffset; a frame shorter than the overhead gives an empty array.
QByteArray payloadOf(const QByteArray &frame)
{
    return frame.size() >= Frame::Overhead ? frame.mid(Frame::PayloadOffset, frame.size() - Frame::Overhead)
                                           : QByteArray();
}

// Payloads of the frames sent, each checked against the check it travels with.
QList<QByteArray> sent(const QSignalSpy &spy)
{
    QList<QByteArray> out;
    for (const QList<QVariant> &args : spy) {
        const QByteArray frame = args.at(1).toByteArray();
        // A frame whose sent check differs from FrameAssembly::checkOf is replaced by the text
        // 'bad check', so a comparison with expected payloads fails visibly.
        out << (args.at(0).toByteArray() == FrameAssembly::checkOf(frame) ? payloadOf(frame) : QByteArray("bad check"));
    }
    return out;
}

void retranslate(QWidget *w)
{
    // The same event a translator's installation leads to, sent synchronously to the widget.
    QEvent event(QEvent::LanguageChange);
    QCoreApplication::sendEvent(w, &event);
}

// Compares two unit tables byte for byte, to show that an edit left a table unchanged.
bool sameTables(const UnitTables &a, const UnitTables &b) { return std::memcmp(&a, &b, sizeof a) == 0; }

const char *pageName(int kind)
{
    static const char *const names[] = {"input", "digital", "effects", "output"};
    // Maps a PageKind index to its spy page's kind; anything outside 0 to 3 gives 'none'.
    return kind >= 0 && kind < 4 ? names[kind] : "none";
}

}  // namespace

class TestSlaveMainView : public QObject {
    Q_OBJECT

    std::unique_ptr<SlaveMainViewBase> view;
    // Points into the current view's form; it is valid only while view holds that view.
    Ui_Slavemainview *ui = nullptr;
    QStringList log;

    // Drops the previous view before the store is reset, then builds the unit's container with spy
    // pages for that model and unit.
    void build(int model, int unit)
    {
        view.reset();
        StoreFixture::reset(model);
        AllData::loadUnitDefaults();
        unitMode = unit;
        if (unit == 1)
            view.reset(new SlaveAmainview(spyUnitPages(&log)));
        else
            view.reset(new SlaveBmainview(spyUnitPages(&log)));
        ui = view->form();
        // As at start-up: the translator's installation re-labels the page once.
        retranslate(view.get());
        // Cleared so each test's log holds only the calls its own steps cause.
        log.clear();
    }
    // The container's pages are the spy pages the factories made, so this cast holds for every
    // kind.
    SpyUnitPage *spy(Page kind) const { return static_cast<SpyUnitPage *>(view->page(kind)); }
    // unitTables is indexed by unit minus 1; other uses 2 - unit, giving index 1 for A and 0 for
    // B.
    UnitTables &own() const { return unitTables[view->unit() - 1]; }
    UnitTables &other() const { return unitTables[2 - view->unit()]; }

    // Gives a chooser the keyboard focus in a shown, active window.
    bool focus(QWidget *w)
    {
        // A widget only takes the keyboard focus in a shown, active window; the result lets the
        // caller fail with a message if it did not.
        view->show();
        QApplication::setActiveWindow(view.get());
        w->setFocus();
        return w->hasFocus();
    }

private slots:
    void initTestCase()
    {
        FormCensus::quietSheetWarnings();
    }
    void cleanup()
    {
        // Drops the view after each test so the next build starts with no container.
        view.reset();
        log.clear();
    }

    // ---- Selection ---------------------------------------------------------

    void selectItem_data()
    {
        // Columns: model (0 K32, 1 K24, 2 K20), unit, the item selected, the expected spy call,
        // the page shown, both chooser rows, the output chooser's text, the strips' items, and
        // whether each right meter shows.
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("inRow");
        QTest::addColumn<int>("outRow");
        QTest::addColumn<QString>("outText");
        QTest::addColumn<int>("inItem");
        QTest::addColumn<int>("outItem");
        QTest::addColumn<bool>("inRight");
        QTest::addColumn<bool>("outRight");

        QTest::newRow("A K32 CH1") << 0 << 1 << 0 << "input:show 0" << int(Page::InputPage) << 0 << 0 << "输出1" << 0
                                   << 21 << false << false;
        QTest::newRow("B K32 CH16") << 0 << 2 << 15 << "input:show 15" << int(Page::InputPage) << 15 << 0 << "输出1"
                                    << 15 << 21 << false << false;
        // The digital input, item 16, has no input chooser row (-1) but shows a right meter.
        QTest::newRow("A K32 digital: no row") << 0 << 1 << 16 << "digital:show 16" << int(Page::DigitalPage) << -1
                                               << 0 << "输出1" << 16 << 21 << true << false;
        QTest::newRow("B K24 Fx1") << 1 << 2 << 17 << "effects:show 17" << int(Page::EffectsPage) << 16 << 0 << "输出1"
                                   << 17 << 19 << true << false;
        QTest::newRow("A K20 Fx2") << 2 << 1 << 18 << "effects:show 18" << int(Page::EffectsPage) << 17 << 0 << "输出1"
                                   << 18 << 21 << true << false;
        // On K20 outputs 3 to 8 go in pairs: item 23 (OUT3) is shown as 24, the chooser reads
        // OUT3/4 at row 2, and the right output meter shows.
        QTest::newRow("A K20 OUT3 shows OUT3/4") << 2 << 1 << 23 << "output:show 24" << int(Page::OutputPage) << 0 << 2
                                                 << "输出3/4" << 0 << 24 << false << true;
        QTest::newRow("B K20 OUT8") << 2 << 2 << 28 << "output:show 28" << int(Page::OutputPage) << 0 << 4 << "输出7/8"
                                    << 0 << 28 << false << true;
        QTest::newRow("A K20 OUT2") << 2 << 1 << 22 << "output:show 22" << int(Page::OutputPage) << 0 << 1 << "输出2"
                                    << 0 << 22 << false << false;
        // On K24 the outputs start at item 19, where on K32 and K20 OUT1 is item 21.
        QTest::newRow("A K24 19 is OUT1") << 1 << 1 << 19 << "output:show 19" << int(Page::OutputPage) << 0 << 0
                                          << "输出1" << 0 << 19 << false << false;
        QTest::newRow("B K24 OUT8") << 1 << 2 << 26 << "output:show 26" << int(Page::OutputPage) << 0 << 7 << "输出8"
                                    << 0 << 26 << false << false;
        QTest::newRow("A K32 OUT1") << 0 << 1 << 21 << "output:show 21" << int(Page::OutputPage) << 0 << 0 << "输出1"
                                    << 0 << 21 << false << false;
    }
    void selectItem()
    {
        QFETCH(int, model);
        QFETCH(int, unit);
        QFETCH(int, item);
        QFETCH(QString, call);
        QFETCH(int, page);
        QFETCH(int, inRow);
        QFETCH(int, outRow);
        QFETCH(QString, outText);
        QFETCH(int, inItem);
        QFETCH(int, outItem);
        QFETCH(bool, inRight);
        QFETCH(bool, outRight);
        build(model, unit);
        QSignalSpy frames(view.get(), &SlaveMainViewBase::CommunicationWrite);

        view->SelectItem(item);
        QCOMPARE(log, QStringList{call});  // only the addressed side's page is loaded
        QCOMPARE(view->currentPage(), view->page(Page(page)));
        // selectedItem follows the side shown: the output item on the output page, the input item
        // otherwise.
        QCOMPARE(selectedItem, page == Page::OutputPage ? outItem : inItem);
        QCOMPARE(view->inputItem(), inItem);
        QCOMPARE(view->outputItem(), outItem);
        QCOMPARE(view->inputSideActive(), page != Page::OutputPage);
        QCOMPARE(ui->comboBox_INCH->currentIndex(), inRow);
        QCOMPARE(ui->comboBox_OUTCH->currentIndex(), outRow);
        QCOMPARE(ui->comboBox_OUTCH->currentText(), outText);
        QCOMPARE(!ui->vumeter_in_R->isHidden(), inRight);
        QCOMPARE(!ui->vumeter_out_R->isHidden(), outRight);
        QVERIFY(view->isReady());
        QVERIFY(frames.isEmpty());  // showing never sends
    }

    void choosersPerModel_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QStringList>("outputs");
        // K20 merges outputs 3 to 8 into three pairs, so its chooser has five rows where the
        // others have eight.
        QTest::newRow("K32") << 0 << QStringList{"输出1", "输出2", "输出3", "输出4", "输出5", "输出6", "输出7", "输出8"};
        QTest::newRow("K24") << 1 << QStringList{"输出1", "输出2", "输出3", "输出4", "输出5", "输出6", "输出7", "输出8"};
        QTest::newRow("K20") << 2 << QStringList{"输出1", "输出2", "输出3/4", "输出5/6", "输出7/8"};
    }
    void choosersPerModel()
    {
        QFETCH(int, model);
        QFETCH(QStringList, outputs);
        build(model, 2);
        // The input chooser is the same for every model: sixteen channel rows, then the two effect
        // returns; the digital input has no row.
        QStringList inputs;
        for (int n = 1; n <= 16; ++n)
            inputs << QStringLiteral("通道%1").arg(n);
        inputs << "效果1"
               << "效果2";
        QStringList in, out;
        for (int i = 0; i < ui->comboBox_INCH->count(); ++i)
            in << ui->comboBox_INCH->itemText(i);
        for (int i = 0; i < ui->comboBox_OUTCH->count(); ++i)
            out << ui->comboBox_OUTCH->itemText(i);
        QCOMPARE(in, inputs);
        QCOMPARE(out, outputs);
    }

    // A number that is no item of the container changes nothing, before and
    // after the first selection.
    void refusedItems_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("item");
        QTest::newRow("K32 -1") << 0 << -1;
        // On K32 items 19 and 20 fall between the effect returns and the first output at 21, and
        // 29 is past OUT8; on K24, whose outputs are 19 to 26, 27 is the first number past them.
        QTest::newRow("K32 19") << 0 << 19;
        QTest::newRow("K32 20") << 0 << 20;
        QTest::newRow("K20 19") << 2 << 19;
        QTest::newRow("K20 20") << 2 << 20;
        QTest::newRow("K32 29") << 0 << 29;
        QTest::newRow("K24 27") << 1 << 27;
        QTest::newRow("K24 1000") << 1 << 1000;
    }
    void refusedItems()
    {
        QFETCH(int, model);
        QFETCH(int, item);
        build(model, 1);
        // Set by hand so the refused call is shown to leave it untouched rather than merely
        // unchanged.
        selectedItem = 7;
        view->SelectItem(item);
        QCOMPARE(selectedItem, 7);
        QCOMPARE(view->inputItem(), -1);
        QCOMPARE(view->outputItem(), -1);
        QVERIFY(log.isEmpty());

        // After a valid selection, a refused number must leave the shown page, both chooser rows
        // and both strips' items as they were.
        view->SelectItem(3);
        log.clear();
        const int inRow = ui->comboBox_INCH->currentIndex();
        const int outRow = ui->comboBox_OUTCH->currentIndex();
        QWidget *page = view->currentPage();
        view->SelectItem(item);
        QCOMPARE(selectedItem, 3);
        QCOMPARE(view->inputItem(), 3);
        // Selecting an input leaves the output strip on the model's first output item.
        QCOMPARE(view->outputItem(), unitOutputItem[0]);
        QVERIFY(view->inputSideActive());
        QCOMPARE(view->currentPage(), page);
        QCOMPARE(ui->comboBox_INCH->currentIndex(), inRow);
        QCOMPARE(ui->comboBox_OUTCH->currentIndex(), outRow);
        QVERIFY(log.isEmpty());
    }

    // ---- Strip edits -----------------------------------------------------

    void stripActions_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("value");  // fader value, or the toggled switch
        QTest::addColumn<QByteArray>("payload");

        // Each payload starts with 0xE2 and the unit, then a parameter code, and ends with the
        // item and the value; e.g. 'B Fx1 fader' ends 11 c8, item 0x11 = 17 and value 0xC8 = 200.
        QTest::newRow("A CH3 PFL") << 1 << 0 << 2 << "pfl" << 127 << QByteArray::fromHex("e20132027f");
        QTest::newRow("B Fx2 PFL") << 2 << 1 << 18 << "pfl" << 127 << QByteArray::fromHex("e20232127f");
        QTest::newRow("A OUT8 PFL") << 1 << 0 << 28 << "pfl" << 127 << QByteArray::fromHex("e201321c7f");
        QTest::newRow("B Fx1 fader") << 2 << 0 << 17 << "fader" << 200 << QByteArray::fromHex("e2020111c8");
        QTest::newRow("B CH16 fader") << 2 << 2 << 15 << "fader" << 250 << QByteArray::fromHex("e202010ffa");
        QTest::newRow("B K20 OUT3/4 fader") << 2 << 2 << 24 << "fader" << 99 << QByteArray::fromHex("e202011863");
        QTest::newRow("A K24 OUT1 mute") << 1 << 1 << 19 << "mute" << 127 << QByteArray::fromHex("e20102137f");
        QTest::newRow("A digital mute") << 1 << 0 << 16 << "mute" << 127 << QByteArray::fromHex("e20102107f");
        QTest::newRow("B Fx1 mute") << 2 << 2 << 17 << "mute" << 127 << QByteArray::fromHex("e20202117f");
    }
    void stripActions()
    {
        QFETCH(int, unit);
        QFETCH(int, model);
        QFETCH(int, item);
        QFETCH(QString, control);
        QFETCH(int, value);
        QFETCH(QByteArray, payload);
        build(model, unit);
        UnitTables &u = own();
        // Items above Fx2 are outputs; of the rest, items up to the digital input are channel
        // records and the two after it are effect returns, whose fader sits at a different word.
        const bool output = item > unitFx2Item;
        int32_t *words = output ? Store::unitOutput(unit, item)->w
                                : item <= unitDigitalItem ? Store::unitChannel(unit, item)->w
                                                          : Store::unitFxReturn(unit, item)->w;
        const int faderWord = !output && item > unitDigitalItem ? int(FxWord::Fader) : int(ChannelWord::Fader);
        // Word 0 and the fader start at 0 and the monitor flag off, so one click turns a switch on
        // to 127 and the fader change is a real change.
        words[0] = 0;
        words[faderWord] = 0;
        u.block.monitor(item) = 0;
        // Selected before the spy starts; selecting sends nothing, and only the edit's frame is to
        // be counted.
        view->SelectItem(item);
        // Copied after the selection, so only the edit is measured against it.
        const UnitTables otherBefore = other();
        QSignalSpy frames(view.get(), &SlaveMainViewBase::CommunicationWrite);

        // Output items use the output strip's controls, every other item the input strip's.
        QToolButton *pfl = output ? ui->toolButton_PFL_Output : ui->toolButton_PFL_Input;
        QToolButton *mute = output ? ui->toolButton_Mute_Output : ui->toolButton_Mute_Input;
        DSlider *fader = output ? ui->horizontalSlider_Output : ui->horizontalSlider_Input;
        QLabel *readout = output ? ui->label_Output_Vol : ui->label_Input_Vol;
        if (control == "pfl") {
            pfl->click();
            QCOMPARE(int(u.block.monitor(item)), value);
            QVERIFY(pfl->styleSheet().contains("rgb(160,160,50)"));
        } else if (control == "mute") {
            mute->click();
            QCOMPARE(words[0], value);
            QVERIFY(mute->styleSheet().contains("rgb(160, 51, 51)"));
        } else {
            fader->setValue(value);
            QCOMPARE(words[faderWord], value);
            QCOMPARE(readout->text(), ValueText::levelText(value));
        }
        // Exactly one frame per edit, with a check that matches.
        QCOMPARE(sent(frames), QList<QByteArray>{payload});
        QVERIFY(sameTables(other(), otherBefore));  // the other unit's tables stay as they were

        // A second PFL or mute click turns the switch off again.
        if (control != "fader") {
            (control == "pfl" ? pfl : mute)->click();
            QCOMPARE(control == "pfl" ? int(u.block.monitor(item)) : words[0], 0);
            // Off restores the plain switch style exactly, not just a style without the colour.
            QCOMPARE((control == "pfl" ? pfl : mute)->styleSheet(), QString::fromLatin1(StyleSheet::SwitchOff));
        }
    }

    // While the link addresses the console or the other unit, nothing is stored or sent.
    void editsOnlyForTheAddressedUnit_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("mode");
        QTest::newRow("A, console") << 1 << 0;
        QTest::newRow("A, unit B") << 1 << 2;
        QTest::newRow("B, unit A") << 2 << 1;
    }
    void editsOnlyForTheAddressedUnit()
    {
        QFETCH(int, unit);
        QFETCH(int, mode);
        build(Store::K32, unit);
        // Selecting 2, then 22, then 2 again fills both strips, so both PFL and mute buttons, both
        // faders and reset all have an item to act on.
        view->SelectItem(2);
        view->SelectItem(22);
        view->SelectItem(2);
        // Only now is the link pointed away from this unit: at the console (0) or at the other
        // unit.
        unitMode = mode;
        const UnitTables a = unitTables[0], b = unitTables[1];
        QSignalSpy frames(view.get(), &SlaveMainViewBase::CommunicationWrite);
        for (QToolButton *button : {ui->toolButton_PFL_Input, ui->toolButton_Mute_Input, ui->toolButton_PFL_Output,
                                    ui->toolButton_Mute_Output, ui->toolButton_Reset})
            button->click();
        // Each fader moves by 7 so that setValue is a real change.
        ui->horizontalSlider_Input->setValue(ui->horizontalSlider_Input->value() + 7);
        ui->horizontalSlider_Output->setValue(ui->horizontalSlider_Output->value() + 7);
        QVERIFY(frames.isEmpty());
        QVERIFY(sameTables(unitTables[0], a));
        QVERIFY(sameTables(unitTables[1], b));
        // Reset is refused as well, before any page is told to reset its EQ.
        QVERIFY(log.filter("eq reset").isEmpty());
    }

    // ---- Choosers and enter buttons ------------------------------------------

    void choosersWithoutFocus()
    {
        build(Store::K20, 1);
        view->SelectItem(0);
        log.clear();
        QSignalSpy frames(view.get(), &SlaveMainViewBase::CommunicationWrite);
        // Without keyboard focus, a chooser's new row counts only as display: items, selection,
        // page and frames all stay as after SelectItem(0).
        ui->comboBox_OUTCH->setCurrentIndex(3);
        ui->comboBox_INCH->setCurrentIndex(16);
        QCOMPARE(view->inputItem(), 0);
        // 21 is K20's first output, set by the input selection.
        QCOMPARE(view->outputItem(), 21);
        QCOMPARE(selectedItem, 0);
        QVERIFY(view->inputSideActive());
        QCOMPARE(view->currentPage(), view->page(Page::InputPage));
        QVERIFY(log.isEmpty());
        QVERIFY(frames.isEmpty());
    }

    void choosersWithFocus_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("output");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("call");
        // Each row sets a chooser row and expects the item it maps to: on K20 output rows 2, 3 and
        // 4 stand for items 24, 26 and 28; input row 16 is Fx1 at item 17, since the digital input
        // (16) has no row.
        QTest::newRow("K20 row 2 is OUT3/4") << 2 << true << 2 << 24 << "output:show 24";
        QTest::newRow("K20 row 3 is OUT5/6") << 2 << true << 3 << 26 << "output:show 26";
        QTest::newRow("K20 row 4 is OUT7/8") << 2 << true << 4 << 28 << "output:show 28";
        QTest::newRow("K24 row 7") << 1 << true << 7 << 26 << "output:show 26";
        QTest::newRow("K32 row 5") << 0 << false << 5 << 5 << "input:show 5";
        QTest::newRow("K32 row 16 is Fx1") << 0 << false << 16 << 17 << "effects:show 17";
        QTest::newRow("K20 row 17 is Fx2") << 2 << false << 17 << 18 << "effects:show 18";
    }
    void choosersWithFocus()
    {
        QFETCH(int, model);
        QFETCH(bool, output);
        QFETCH(int, row);
        QFETCH(int, item);
        QFETCH(QString, call);
        build(model, 2);
        // The opposite side is selected first, so the chooser's change must also switch the active
        // side.
        view->SelectItem(output ? 0 : unitOutputItem[0]);
        DComboBox *combo = output ? ui->comboBox_OUTCH : ui->comboBox_INCH;
        QVERIFY2(focus(combo), "the chooser takes the keyboard focus");
        log.clear();
        QSignalSpy frames(view.get(), &SlaveMainViewBase::CommunicationWrite);
        combo->setCurrentIndex(row);
        QCOMPARE(selectedItem, item);
        QCOMPARE(output ? view->outputItem() : view->inputItem(), item);
        QCOMPARE(view->inputSideActive(), !output);
        QCOMPARE(log, QStringList{call});
        QVERIFY(view->isReady());
        QVERIFY(frames.isEmpty());
        // The right output meter shows only for K20's paired rows, 2 and up.
        QCOMPARE(!ui->vumeter_out_R->isHidden(), output && model == Store::K20 && row >= 2);
    }

    void enterButtons()
    {
        build(Store::K32, 1);
        // Input item 3, then output item 25, so the output side is the active one.
        view->SelectItem(3);
        view->SelectItem(25);
        log.clear();
        QSignalSpy overview(view.get(), &SlaveMainViewBase::enterSelectWindow);

        // The side already active only asks for the overview.
        ui->toolButton_Output_enter->click();
        QCOMPARE(overview.count(), 1);
        QVERIFY(log.isEmpty());
        QCOMPARE(selectedItem, 25);
        QVERIFY(!view->inputSideActive());

        // The inactive side's button makes that side active and shows its item, without the
        // overview signal.
        ui->toolButton_Input_enter->click();
        QCOMPARE(overview.count(), 1);
        QCOMPARE(log, QStringList{"input:show 3"});
        QCOMPARE(selectedItem, 3);
        QVERIFY(view->inputSideActive());
        QCOMPARE(view->currentPage(), view->page(Page::InputPage));

        // Clicked again, now on the active side, it only asks for the overview; the log gains
        // nothing.
        ui->toolButton_Input_enter->click();
        QCOMPARE(overview.count(), 2);
        QCOMPARE(log.size(), 1);

        ui->toolButton_Output_enter->click();
        QCOMPARE(log.last(), QString("output:show 25"));
        QCOMPARE(selectedItem, 25);
        QCOMPARE(view->currentPage(), view->page(Page::OutputPage));
    }

    // ---- Meters and LEDs --------------------------------------------------

    void ledLevels_data()
    {
        // A level is split over three bars: green takes it up to 90, yellow from 90 to 120, red
        // from 120 to 127, and a bar the level does not reach sits at its part's low end; e.g. 100
        // gives green 90, yellow 100, red 120.
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("yellow");
        QTest::addColumn<int>("red");
        QTest::newRow("0") << 0 << 0 << 90 << 120;
        QTest::newRow("90") << 90 << 90 << 90 << 120;
        QTest::newRow("100") << 100 << 90 << 100 << 120;
        QTest::newRow("120") << 120 << 90 << 120 << 120;
        QTest::newRow("127") << 127 << 90 << 120 << 127;
        // Outside 0 to 127 the call is ignored, so the bars keep the 50 set before: green 50,
        // yellow 90, red 120.
        QTest::newRow("128 changes nothing") << 128 << 50 << 90 << 120;
        QTest::newRow("-1 changes nothing") << -1 << 50 << 90 << 120;
    }
    void ledLevels()
    {
        QFETCH(int, level);
        QFETCH(int, green);
        QFETCH(int, yellow);
        QFETCH(int, red);
        build(Store::K24, 2);
        // Both sides are set to 50 first, so an ignored level shows as that earlier value staying.
        view->SetLeftLedLevel(50);
        view->SetRightLedLevel(50);
        view->SetLeftLedLevel(level);
        view->SetRightLedLevel(level);
        QCOMPARE(ui->progressBar_L1->value(), green);
        QCOMPARE(ui->progressBar_L2->value(), yellow);
        QCOMPARE(ui->progressBar_L3->value(), red);
        QCOMPARE(ui->progressBar_R1->value(), green);
        QCOMPARE(ui->progressBar_R2->value(), yellow);
        QCOMPARE(ui->progressBar_R3->value(), red);
    }

    void meters_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("output");
        QTest::addColumn<QVector<int>>("levels");  // in_L, in_R, out_L, out_R
        // Values follow the fill below: 'K20 Fx1, OUT7/8' reads effect return 0 (40, 50) and
        // output records 6 and 7 (86, 87); a mono channel or single output reads 0 on the right,
        // where the meter is hidden.
        QTest::newRow("K32 CH5, OUT2") << 0 << 4 << 22 << QVector<int>{14, 0, 81, 0};
        QTest::newRow("K32 digital, OUT8") << 0 << 16 << 28 << QVector<int>{26, 76, 87, 0};
        QTest::newRow("K24 Fx2, OUT1") << 1 << 18 << 19 << QVector<int>{41, 51, 80, 0};
        QTest::newRow("K20 CH1, OUT3/4") << 2 << 0 << 24 << QVector<int>{10, 0, 82, 83};
        QTest::newRow("K20 Fx1, OUT7/8") << 2 << 17 << 27 << QVector<int>{40, 50, 86, 87};
        QTest::newRow("K20 CH2, OUT2") << 2 << 1 << 22 << QVector<int>{11, 0, 81, 0};
    }
    void meters()
    {
        QFETCH(int, model);
        QFETCH(int, input);
        QFETCH(int, output);
        QFETCH(QVector<int>, levels);
        // Both units are built in turn for the same row, so each must read its own tables.
        for (int unit : {1, 2}) {
            build(model, unit);
            // Distinct levels; the other unit's are higher by 100.
            for (int u = 0; u < 2; ++u) {
                // The other unit's levels are 100 higher, so a meter reading the wrong unit's
                // table is off by 100.
                const int offset = (u == unit - 1) ? 0 : 100;
                // Seventeen channel records: the sixteen channels and, at index 16, the digital
                // input, which the digital row reads as 26 and 76.
                for (int i = 0; i < 17; ++i) {
                    unitTables[u].channel[i][ChannelWord::MeterLeft] = 10 + i + offset;
                    unitTables[u].channel[i][ChannelWord::MeterRight] = 60 + i + offset;
                }
                for (int k = 0; k < 2; ++k) {
                    unitTables[u].fxReturn[k][FxWord::MeterLeft] = 40 + k + offset;
                    unitTables[u].fxReturn[k][FxWord::MeterRight] = 50 + k + offset;
                }
                for (int r = 0; r < 8; ++r)
                    unitTables[u].output[r][OutputWord::MeterLeft] = 80 + r + offset;
            }
            // Before the first selection the strips' items are -1: no record is read.
            view->UpdateVumeter();
            for (Vumeter2 *m : {ui->vumeter_in_L, ui->vumeter_in_R, ui->vumeter_out_L, ui->vumeter_out_R})
                QCOMPARE(m->leftValue(), 0.0);

            // An input item, then an output item, fills both strips.
            view->SelectItem(input);
            view->SelectItem(output);
            view->UpdateVumeter();
            QCOMPARE(int(ui->vumeter_in_L->leftValue()), levels[0]);
            QCOMPARE(int(ui->vumeter_in_R->leftValue()), levels[1]);
            QCOMPARE(int(ui->vumeter_out_L->leftValue()), levels[2]);
            QCOMPARE(int(ui->vumeter_out_R->leftValue()), levels[3]);
            // A right meter shows only where it has a source; every hidden one has 0 in the row.
            QCOMPARE(!ui->vumeter_in_R->isHidden(), levels[1] != 0);
            QCOMPARE(!ui->vumeter_out_R->isHidden(), levels[3] != 0);
        }
    }

    // ---- EQ reset ------------------------------------------------------------

    void reset_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("item");
        // bands is 5 for channels, the digital input and effect returns, and 11 for outputs.
        QTest::addColumn<int>("bands");
        QTest::addColumn<int>("page");
        QTest::newRow("A K32 CH1") << 0 << 1 << 0 << 5 << int(Page::InputPage);
        QTest::newRow("B K24 digital") << 1 << 2 << 16 << 5 << int(Page::DigitalPage);
        QTest::newRow("A K20 Fx2") << 2 << 1 << 18 << 5 << int(Page::EffectsPage);
        QTest::newRow("B K32 OUT1") << 0 << 2 << 21 << 11 << int(Page::OutputPage);
        QTest::newRow("A K24 OUT8") << 1 << 1 << 26 << 11 << int(Page::OutputPage);
    }
    void reset()
    {
        QFETCH(int, model);
        QFETCH(int, unit);
        QFETCH(int, item);
        QFETCH(int, bands);
        QFETCH(int, page);
        build(model, unit);
        view->SelectItem(item);
        int32_t *gains, *freqs, *qs;
        // Finds the EQ words of the item's record by trying output, then effect return, then
        // channel; a lookup that does not match the item's kind gives null.
        if (OutputRecord *o = Store::unitOutput(unit, item)) {
            gains = &(*o)[OutputWord::EqGain];
            freqs = &(*o)[OutputWord::EqFreq];
            qs = &(*o)[OutputWord::EqQ];
        } else if (FxReturnRecord *f = Store::unitFxReturn(unit, item)) {
            gains = &(*f)[FxWord::EqGain];
            freqs = &(*f)[FxWord::EqFreq];
            qs = &(*f)[FxWord::EqQ];
        } else {
            ChannelRecord *c = Store::unitChannel(unit, item);
            gains = &(*c)[ChannelWord::EqGain];
            freqs = &(*c)[ChannelWord::EqFreq];
            qs = &(*c)[ChannelWord::EqQ];
        }
        // Twelve bands are zeroed, one past an output's eleven, so band 11 shows whether the reset
        // wrote too far.
        for (int b = 0; b < 12; ++b)
            gains[b] = freqs[b] = 0;
        const UnitTables otherBefore = other();
        log.clear();
        QSignalSpy frames(view.get(), &SlaveMainViewBase::CommunicationWrite);
        ui->toolButton_Reset->click();
        for (int b = 0; b < bands; ++b) {
            // A reset puts each band's gain at 120 and gives it a nonzero frequency.
            QCOMPARE(gains[b], 120);
            QVERIFY(freqs[b] > 0);
        }
        if (bands == 11)
            QCOMPARE(gains[11], 0);  // an output has 11 bands, not 15 or 31
        // Only the page of the item's kind is told, with the item number, e.g. 'output:eq reset
        // 21'.
        QCOMPARE(log, QStringList{QString::fromLatin1(pageName(page)) + ":eq reset " + QString::number(item)});
        // The unit is told band by band, each frame wrapped for it: the
        // console's reset of the same item number never goes out.
        QList<QByteArray> bandFrames;
        // Each band frame is 0xE2, the unit, ParamId::EqBand, the item, the band, the gain, the Q
        // and the frequency as high then low byte; >> 8 and & 0xFF split e.g. 1000 into 3 and 232.
        for (int b = 0; b < bands; ++b)
            bandFrames << QByteArray::fromHex("e2") + char(unit) + char(ParamId::EqBand) + char(item) + char(b)
                              + char(gains[b]) + char(qs[b]) + char(freqs[b] >> 8) + char(freqs[b] & 0xFF);
        QCOMPARE(sent(frames), bandFrames);
        QVERIFY(sameTables(other(), otherBefore));
    }

    // Reset acts only on an item of the container.
    void resetRefused_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("selected");
        QTest::newRow("K32 19") << 0 << 19;
        QTest::newRow("K20 20") << 2 << 20;
        QTest::newRow("K24 27") << 1 << 27;
        QTest::newRow("-1") << 0 << -1;
    }
    void resetRefused()
    {
        QFETCH(int, model);
        QFETCH(int, selected);
        build(model, 1);
        // A valid selection first, then selectedItem is pointed at a number that is no item, so
        // the refusal comes from selectedItem alone.
        view->SelectItem(3);
        selectedItem = selected;
        const UnitTables a = unitTables[0], b = unitTables[1];
        log.clear();
        QSignalSpy frames(view.get(), &SlaveMainViewBase::CommunicationWrite);
        ui->toolButton_Reset->click();
        QVERIFY(frames.isEmpty());
        QVERIFY(log.isEmpty());
        QVERIFY(sameTables(unitTables[0], a));
        QVERIFY(sameTables(unitTables[1], b));
    }

    // ---- Console reports -------------------------------------------------------

    void reports()
    {
        build(Store::K32, 1);
        // Relayed to every page even before the first selection.
        view->setSynchronized(ParamId::Mute, 17, 0);
        // The three-argument call reaches the pages as seven numbers: the type, item 17, value 0
        // and four zeros.
        QCOMPARE(log, QStringList({"input:report 2 17 0 0 0 0 0", "digital:report 2 17 0 0 0 0 0",
                                   "effects:report 2 17 0 0 0 0 0", "output:report 2 17 0 0 0 0 0"}));

        // The store starts with both strips' items unmuted, unmonitored and at faders 10 and 20;
        // after Fx1 (17) and OUT2 (22) are selected it is changed behind the view's back, so only
        // a redraw from the store shows the new values.
        UnitTables &u = own();
        u.fxReturn[0][FxWord::Mute] = 0;
        u.fxReturn[0][FxWord::Fader] = 10;
        u.output[1][OutputWord::Mute] = 0;
        u.output[1][OutputWord::Fader] = 20;
        u.block.monitor(17) = 0;
        u.block.monitor(22) = 0;
        view->SelectItem(17);
        view->SelectItem(22);
        u.fxReturn[0][FxWord::Mute] = 127;
        u.fxReturn[0][FxWord::Fader] = 111;
        u.output[1][OutputWord::Mute] = 127;
        u.output[1][OutputWord::Fader] = 222;
        u.block.monitor(17) = 127;
        u.block.monitor(22) = 127;
        QSignalSpy frames(view.get(), &SlaveMainViewBase::CommunicationWrite);

        // A report for an item below the first input only goes on to the pages.
        view->setSynchronized(ParamId::Mute, -1, 0);
        // The input strip's mute still looks off, although the store now says muted.
        QCOMPARE(ui->toolButton_Mute_Input->styleSheet(), QString::fromLatin1(StyleSheet::SwitchOff));

        // A report no strip shows leaves them.
        view->setSynchronized(ParamId::GateOn, 22, 127);
        QCOMPARE(ui->toolButton_Mute_Output->styleSheet(), QString::fromLatin1(StyleSheet::SwitchOff));
        // A mute report redraws both strips' mute looks from the store, an unmute too.
        view->setSynchronized(ParamId::Mute, 22, 127);
        // The look comes from the store, not from the report: the mute report for 22 also turns on
        // the input strip's mute, read from Fx1's record.
        QVERIFY(ui->toolButton_Mute_Input->styleSheet().contains("rgb(160, 51, 51)"));
        QVERIFY(ui->toolButton_Mute_Output->styleSheet().contains("rgb(160, 51, 51)"));
        u.output[1][OutputWord::Mute] = 0;
        view->setSynchronized(ParamId::Mute, 22, 0);
        QCOMPARE(ui->toolButton_Mute_Output->styleSheet(), QString::fromLatin1(StyleSheet::SwitchOff));
        // A monitor report both monitor looks.
        view->setSynchronized(ParamId::UnitMonitor, 17, 127);
        QVERIFY(ui->toolButton_PFL_Input->styleSheet().contains("rgb(160,160,50)"));
        QVERIFY(ui->toolButton_PFL_Output->styleSheet().contains("rgb(160,160,50)"));
        // A fader report both faders, without sending them back.
        view->setSynchronized(ParamId::Fader, 22, 222);
        // The fader report for 22 also sets the input fader to Fx1's stored 111.
        QCOMPARE(ui->horizontalSlider_Input->value(), 111);
        QCOMPARE(ui->label_Input_Vol->text(), ValueText::levelText(111));
        QCOMPARE(ui->horizontalSlider_Output->value(), 222);
        QCOMPARE(ui->label_Output_Vol->text(), ValueText::levelText(222));
        // Setting faders from a report sends nothing back.
        QVERIFY(frames.isEmpty());
        QVERIFY(view->isReady());
    }

    // ---- Chart routing -------------------------------------------------------------

    void chartRouting_data()
    {
        QTest::addColumn<QVector<int>>("selections");
        QTest::addColumn<QString>("page");
        // Each row is a sequence of selections and the kind of page that must receive the chart's
        // signals; with nothing selected no page gets them.
        QTest::newRow("nothing selected") << QVector<int>{} << "";
        QTest::newRow("channel") << QVector<int>{4} << "input";
        QTest::newRow("digital") << QVector<int>{16} << "digital";
        QTest::newRow("effect return") << QVector<int>{18} << "effects";
        QTest::newRow("output") << QVector<int>{21} << "output";
        // The last selection decides: an output after a channel routes to the output page.
        QTest::newRow("output after a channel") << QVector<int>{3, 22} << "output";
        QTest::newRow("channel after an output") << QVector<int>{22, 5} << "input";
    }
    void chartRouting()
    {
        QFETCH(QVector<int>, selections);
        QFETCH(QString, page);
        build(Store::K32, 2);
        for (int item : selections)
            view->SelectItem(item);
        log.clear();
        // Band 2 at 1000 is packed into the point; the spy logs it as 'curve 2', and
        // selectChang(2) as 'focus 2'.
        GEQ_Param p;
        p.bandAndFreq = GEQ_Param::pack(2, 1000);
        Chartview *chart = view->chart();
        // The three chart signals go to the current page only, in the order emitted.
        emit chart->valueChange(p);
        emit chart->selectChang(2);
        emit chart->sizeChange();
        if (page.isEmpty())
            QVERIFY(log.isEmpty());
        else
            QCOMPARE(log, QStringList({page + ":curve 2", page + ":focus 2", page + ":resize"}));
    }

    // ---- Relays --------------------------------------------------------------------

    void relays_data()
    {
        QTest::addColumn<int>("unit");
        QTest::newRow("A") << 1;
        QTest::newRow("B") << 2;
    }
    void relays()
    {
        QFETCH(int, unit);
        build(Store::K32, unit);
        QSignalSpy toA(view.get(), &SlaveMainViewBase::Open_ExpandA);
        QSignalSpy toB(view.get(), &SlaveMainViewBase::Open_ExpandB);
        QSignalSpy enabled(view.get(), &SlaveMainViewBase::interfaceEnabled);
        QSignalSpy frames(view.get(), &SlaveMainViewBase::CommunicationWrite);

        // This unit's input page asks for the other unit's dialog; the other's request reaches the page.
        if (unit == 1) {
            // A's input page may ask for B's dialog, and the container passes that on; its request
            // for A's own dialog is not relayed. B mirrors this.
            emit spy(Page::InputPage)->Open_ExpandB();
            emit spy(Page::InputPage)->Open_ExpandA();
            QCOMPARE(toB.count(), 1);
            QCOMPARE(toA.count(), 0);
            log.clear();
            // A request from outside for this unit's dialog reaches the input page's slot.
            emit view->Open_ExpandA();
            QCOMPARE(log, QStringList{"input:openA"});
        } else {
            emit spy(Page::InputPage)->Open_ExpandA();
            emit spy(Page::InputPage)->Open_ExpandB();
            QCOMPARE(toA.count(), 1);
            QCOMPARE(toB.count(), 0);
            log.clear();
            emit view->Open_ExpandB();
            QCOMPARE(log, QStringList{"input:openB"});
        }

        // Every page's frames are relayed, each with the check it was sent with; the payload here
        // is the page's kind name.
        for (Page kind : {Page::InputPage, Page::DigitalPage, Page::EffectsPage, Page::OutputPage}) {
            emit spy(kind)->CommunicationWrite(QByteArray("c"), QByteArray(pageName(kind)));
            emit spy(kind)->interfaceEnabled(false);
        }
        QCOMPARE(frames.count(), 4);
        QCOMPARE(enabled.count(), 2);  // the input and output pages

        log.clear();
        // An effect-mode change goes to the effects page only, presence and absence to the input
        // page only.
        emit view->FxModechange();
        view->ExpanderPresent();
        view->ExpanderAbsent();
        QCOMPARE(log, QStringList({"effects:paramInit", "input:present", "input:absent"}));
    }

    // ---- Language --------------------------------------------------------------------

    void language_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("output");
        QTest::addColumn<int>("outRow");
        QTest::addColumn<QString>("outEnglish");
        QTest::addColumn<QString>("outChinese");
        // Each output item sits at a chooser row that differs from its item number: K20 item 24 is
        // row 2 (OUT3/4), K32 item 26 is row 5 (OUT6).
        QTest::newRow("K20") << 2 << 24 << 2 << "OUT3/4"
                             << "输出3/4";
        QTest::newRow("K32") << 0 << 26 << 5 << "OUT6"
                             << "输出6";
    }
    void language()
    {
        QFETCH(int, model);
        QFETCH(int, output);
        QFETCH(int, outRow);
        QFETCH(QString, outEnglish);
        QFETCH(QString, outChinese);
        build(model, 2);
        view->SelectItem(output);
        // Fx2 is selected last, so the input side is active and its chooser row is 17.
        view->SelectItem(18);
        log.clear();
        QSignalSpy frames(view.get(), &SlaveMainViewBase::CommunicationWrite);

        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/translations/en.qm")));
        QCoreApplication::installTranslator(&english);
        // The translator's LanguageChange events are posted; sending them here makes the container
        // relabel before the checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(ui->comboBox_INCH->itemText(0), QString("CH1"));
        QCOMPARE(ui->comboBox_INCH->itemText(16), QString("Fx1"));
        // Relabelling refills the choosers but keeps each one's row, and causes no selection, page
        // call or frame.
        QCOMPARE(ui->comboBox_INCH->currentIndex(), 17);
        QCOMPARE(ui->comboBox_OUTCH->currentIndex(), outRow);
        QCOMPARE(ui->comboBox_OUTCH->currentText(), outEnglish);
        QCOMPARE(ui->toolButton_Reset->text(), QString("RESET"));
        QCOMPARE(ui->toolButton_Input_enter->text(), QString("ENTER"));
        QCOMPARE(ui->toolButton_Mute_Output->text(), QString("MUTE"));
        QCOMPARE(ui->toolButton_PFL_Input->text(), QString("PFL"));
        QCOMPARE(ui->horizontalSlider_Output->toolTip(), QString("Mixed to the main output"));
        QVERIFY(view->isReady());
        QVERIFY(frames.isEmpty());
        QVERIFY(log.isEmpty());

        QCoreApplication::removeTranslator(&english);
        // Removing the translator posts LanguageChange again, back to the source texts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(ui->comboBox_INCH->itemText(0), QString("通道1"));
        QCOMPARE(ui->comboBox_INCH->currentText(), QString("效果2"));
        QCOMPARE(ui->comboBox_OUTCH->currentText(), outChinese);
        QCOMPARE(ui->toolButton_Reset->text(), QString("重置"));
        QCOMPARE(ui->toolButton_PFL_Output->text(), QString("监听"));
        QCOMPARE(ui->horizontalSlider_Output->toolTip(), QString("已混合到主输出"));
        // The strips still act: the flag was left as it was.
        ui->toolButton_PFL_Input->click();
        // One frame for one click, and the page shown is still the effects page from the Fx2
        // selection.
        QCOMPARE(frames.count(), 1);
        QCOMPARE(view->currentPage(), view->page(Page::EffectsPage));
    }

    // The digital input has no chooser row, also after a language change.
    void digitalShowsNoRow()
    {
        // The digital input, item 16, leaves the input chooser at -1; a relabel must put no row
        // there and leave inputItem at 16.
        build(Store::K24, 1);
        view->SelectItem(16);
        retranslate(view.get());
        QCOMPARE(ui->comboBox_INCH->currentIndex(), -1);
        QCOMPARE(view->inputItem(), 16);
    }
};

QTEST_MAIN(TestSlaveMainView)
#include "tst_slavemainview.moc"
