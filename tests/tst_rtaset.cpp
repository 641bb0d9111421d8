// The analyser settings dialog and its form: pages and places, the English
// texts, the switch and its message, the source pages per model, the colour
// choice, the pre/post text, the console's analyser message, and the main
// window's wiring of the dialog to the link. Set VANTREL_SHOT_DIR to save
// pictures of the dialog.
#include "tst_mainwindow_common.h"

#include "formcensus.h"
#include "chartview.h"
#include "dcheckbox.h"
#include "rta_set.h"
#include "replydispatcher.h"

#define RTASET_FORM_HEADER "ui_rta_set.h"
#include RTASET_FORM_HEADER

#include <QButtonGroup>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>
#include <QTranslator>

#include <memory>

namespace {
// Expected switch style sheets, kept character for character because the tests compare them with
// QCOMPARE on the whole string, so any change of spacing in the dialog's sheets fails these
// checks. The tests show ToggleOff after construction and ToggleOn after setSynchronized; SwitchOn
// and SwitchOff appear after a click or RefreshRtaButton.
const char *const ToggleOn = "QToolButton{    border-radius: 2px;    border: 1px solid rgb(50,50,50);    "
                             "color:rgb(150,150,150);    background-color: rgb(41, 83, 41);}QToolButton:hover{    "
                             "background-color: rgb(49, 100, 49);}QToolButton:pressed{    background-color: rgb(49, "
                             "100, 49);}";
const char *const ToggleOff = "QToolButton{   border: 1px solid rgba(255,255,255,30);    border-radius: 3px;    color: "
                              "rgba(255,255,255,180);    background-color: rgba(255,255,255,30);}QToolButton:hover{border: "
                              "1px solid rgba(255,255,255,180);    background-color: rgba(255,255,255,200);    color: "
                              "rgb(0, 0, 0);}QToolButton:pressed{    border: 1px solid rgba(255,255,255,180);    "
                              "background-color: rgba(255,255,255,200);    color: rgb(0,0,0);}";
const char *const SwitchOn = "QToolButton{    border-radius: 3px;    color:rgb(150,150,150);    border: 1px solid "
                             "rgb(50,50,50);    background-color: rgb(41, 83, 41);}QToolButton:hover{    "
                             "background-color: rgb(49, 100, 49);}QToolButton:pressed{    background-color: rgb(49, "
                             "100, 49);}";
const char *const SwitchOff = "QToolButton{    border: 1px solid rgb(40,40,40);    border-radius: 3px;    color: "
                              "rgb(150,150,150);    background-color: rgba(83, 26, 26,0);}QToolButton:hover{    border: "
                              "1px solid rgb(150,150,150);}QToolButton:pressed{    border: 1px solid "
                              "rgb(150,150,150);}";

// Turns each CommunicationWrite emission into the hex of its frame's payload, with bytes joined by
// spaces, for example "f9 7f". Argument 1 of the signal is the frame. Argument 0 is checked
// separately against AllData::buildAckCheck of that frame.
QStringList payloads(const QSignalSpy &spy)
{
    QStringList list;
    for (const QList<QVariant> &args : spy)
        list << QString::fromLatin1(MainWindowTest::payloadOf(args.at(1).toByteArray()).toHex(' '));
    return list;
}

// Every text of the dialog's widgets, by object name.
QMap<QString, QString> texts(QWidget *dialog)
{
    // Buttons and labels are stored under their object names. If two widgets share a name, the
    // later one overwrites the earlier, so the map has one entry per distinct name. The window
    // title gets its own key, so english() also compares the title.
    QMap<QString, QString> map;
    map.insert(QStringLiteral("<title>"), dialog->windowTitle());
    for (QWidget *w : dialog->findChildren<QWidget *>()) {
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            map.insert(w->objectName(), b->text());
        else if (auto *l = qobject_cast<QLabel *>(w))
            map.insert(w->objectName(), l->text());
    }
    return map;
}

void saveShot(QWidget *w, const QString &name)
{
    // Does nothing unless VANTREL_SHOT_DIR is set and not empty. The picture is saved there as
    // "<name>.png".
    const QString dir = qEnvironmentVariable("VANTREL_SHOT_DIR");
    if (!dir.isEmpty())
        w->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}
}  // namespace

// One dialog per test. make() builds it against a freshly reset store, and cleanup() destroys it,
// so no dialog survives from one test into the next.
class TestAnalyserDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void form();
    void sourcePlaces_data();
    void sourcePlaces();
    void english();
    void analyserSwitch();
    void sourcePages_data();
    void sourcePages();
    void colourChoice();
    void preAndPost();
    void consoleMessage();
    void throughMainWindow();

private:
    // Destroys any earlier dialog before resetting the store to the given model, then builds a new
    // one. The new dialog therefore reads the store for that model; the form test shows the
    // constructor styles the switch from the store.
    RTA_Set *make(int model);
    Ui_RTA_Set *ui() const { return dialog->form(); }

    // Owns the dialog under test. ui() reaches its generated form through this pointer, so ui()
    // needs a dialog made first.
    std::unique_ptr<RTA_Set> dialog;
};

void TestAnalyserDialog::initTestCase()
{
    FormCensus::quietSheetWarnings();
}

void TestAnalyserDialog::init()
{
    // Every test starts from a K32 store, so globals such as rtaFlag, rtaColor and rtaPrePost
    // begin at their reset values.
    StoreFixture::reset(Store::K32);
}

void TestAnalyserDialog::cleanup()
{
    dialog.reset();
}

RTA_Set *TestAnalyserDialog::make(int model)
{
    dialog.reset();
    StoreFixture::reset(model);
    dialog = std::make_unique<RTA_Set>();
    return dialog.get();
}

void TestAnalyserDialog::form()
{
    make(Store::K32);
    Ui_RTA_Set *f = ui();
    QCOMPARE(dialog->objectName(), QStringLiteral("RTA_Set"));
    QCOMPARE(dialog->size(), QSize(1190, 720));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Dialog"));
    QCOMPARE(f->stackedWidget_RTA->count(), 3);
    QCOMPARE(f->stackedWidget_RTA->widget(0), f->page_RTA_SW);
    QCOMPARE(f->stackedWidget_RTA->widget(1), f->page_RTA_CH);
    QCOMPARE(f->stackedWidget_RTA->widget(2), f->page_RTA_CH_K32);
    // The dialog opens on the switch page, index 0, not on either source page.
    QCOMPARE(f->stackedWidget_RTA->currentWidget(), f->page_RTA_SW);

    QVERIFY(qobject_cast<Chartview *>(dialog->findChild<QWidget *>(QStringLiteral("widget_EQ"))));
    QCOMPARE(f->widget_EQ->maximumSize(), QSize(1000, 340));
    QCOMPARE(f->label_4->minimumSize(), QSize(90, 40));
    QCOMPARE(f->label_4->maximumSize(), QSize(90, 40));
    QCOMPARE(f->label_4->text(), QStringLiteral("RTA SW"));
    // The switch shows its source-language text, and the constructor applies ToggleOff, not
    // SwitchOff.
    QCOMPARE(f->toolButton_RTA->text(), QStringLiteral("关闭"));
    // The constructor styles the switch from the store and hides the chooser.
    QCOMPARE(f->toolButton_RTA->styleSheet(), QString::fromLatin1(ToggleOff));
    QVERIFY(f->widget_Rta_Color->isHidden());
    QVERIFY(!f->toolButton_Rta_color->isHidden());

    // All three colour boxes start unticked, even though a store reset sets rtaColor to 1 (see
    // preAndPost).
    for (const char *name : {"radioButton_color1", "radioButton_color2", "radioButton_color3"}) {
        auto *box = dialog->findChild<DCheckBox *>(QLatin1String(name));
        QVERIFY(box);
        QCOMPARE(box->focusPolicy(), Qt::NoFocus);
        QVERIFY(!box->isChecked());
        QCOMPARE(box->size(), QSize(100, 80));
    }
    QCOMPARE(f->toolButton_Rta_Pre->text(), QStringLiteral("RTA Pre"));
    QCOMPARE(f->toolButton_Rta_CH->geometry(), QRect(130, 100, 100, 40));
    QCOMPARE(f->widget_Rta_Color->geometry(), QRect(570, 70, 361, 101));
    QCOMPARE(f->toolButton_RT_Close->geometry(), QRect(807, 210, 100, 40));
    QCOMPARE(f->toolButton_RT_Close_K32->geometry(), QRect(890, 210, 100, 40));

    dialog->show();
    saveShot(dialog.get(), QStringLiteral("rta-settings"));
    // Pictures are taken of the switch page, then the K32 page at index 2, then the K24 page at
    // index 1.
    ui()->stackedWidget_RTA->setCurrentIndex(2);
    saveShot(dialog.get(), QStringLiteral("rta-k32"));
    ui()->stackedWidget_RTA->setCurrentIndex(1);
    saveShot(dialog.get(), QStringLiteral("rta-k24"));
}

// Every source button is 80 by 40. K24 columns start at x = 42 + 112 times the column, so CH24 in
// column 7 sits at x 826. Its rows are at y 15, 63, 111 and 159, then 210. K32 columns start at x
// = 10 + 90 times the column: CH32 at 820, AUX8 at 910, AUX10 at 100, AUX13/14 at 280 and MAIN at
// 370. Button texts do not follow object names, for example toolButton_RT_AUX6 reads AUX7/8, so
// each row pins its text.
void TestAnalyserDialog::sourcePlaces_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QString>("text");
    QTest::newRow("K24 CH1") << "toolButton_CH1_RT" << QPoint(42, 15) << "CH1";
    QTest::newRow("K24 CH9") << "toolButton_CH9_RT" << QPoint(42, 63) << "CH9";
    QTest::newRow("K24 CH24") << "toolButton_CH24_RT" << QPoint(42 + 112 * 7, 111) << "CH24";
    QTest::newRow("K24 USB") << "toolButton_RT_DIG" << QPoint(42, 159) << "USB";
    QTest::newRow("K24 AUX5") << "toolButton_RT_AUX5" << QPoint(42 + 112 * 7, 159) << "AUX5/6";
    QTest::newRow("K24 AUX6") << "toolButton_RT_AUX6" << QPoint(42, 210) << "AUX7/8";
    QTest::newRow("K24 MAIN") << "toolButton_RT_MAIN" << QPoint(42 + 112 * 4, 210) << "MAIN";
    QTest::newRow("K32 CH12") << "toolButton_CH12_RT_K32" << QPoint(10, 60) << "CH12";
    QTest::newRow("K32 CH32") << "toolButton_CH32_RT_K32" << QPoint(10 + 90 * 9, 110) << "CH32";
    QTest::newRow("K32 USB") << "toolButton_RT_DIG_K32" << QPoint(10, 160) << "USB";
    QTest::newRow("K32 AUX8") << "toolButton_RT_AUX8_K32" << QPoint(10 + 90 * 10, 160) << "AUX8";
    QTest::newRow("K32 AUXA") << "toolButton_RT_AUXA_K32" << QPoint(100, 210) << "AUX10";
    QTest::newRow("K32 AUXC") << "toolButton_RT_AUXC_K32" << QPoint(280, 210) << "AUX13/14";
    QTest::newRow("K32 MAIN") << "toolButton_RT_MAIN_K32" << QPoint(370, 210) << "MAIN";
}

void TestAnalyserDialog::sourcePlaces()
{
    QFETCH(QString, button);
    QFETCH(QPoint, place);
    QFETCH(QString, text);
    // Both source pages are in one form, so the K24 buttons are found in a K32 dialog too.
    make(Store::K32);
    auto *b = dialog->findChild<QToolButton *>(button);
    QVERIFY(b);
    QCOMPARE(b->geometry(), QRect(place, QSize(80, 40)));
    QCOMPARE(b->minimumSize(), QSize(80, 40));
    QCOMPARE(b->maximumSize(), QSize(80, 40));
    QCOMPARE(b->text(), text);
    QCOMPARE(b->font().pointSize(), 6);
}

void TestAnalyserDialog::english()
{
    make(Store::K32);
    // The untranslated texts are taken before any translator is installed.
    const QMap<QString, QString> chinese = texts(dialog.get());
    QTranslator en;
    QVERIFY(en.load(QStringLiteral(":/translations/en.qm")));
    QCoreApplication::installTranslator(&en);
    // The form's texts are set when the dialog is built, so installing the translator just for the
    // construction is enough. Removing it afterwards leaves those texts as they were.
    RTA_Set english;
    QCoreApplication::removeTranslator(&en);
    const QMap<QString, QString> inEnglish = texts(&english);
    // The translation adds and removes no widgets. Only the switch's text changes, to "Close", and
    // every other label, button and the title stay as they were.
    QCOMPARE(inEnglish.keys(), chinese.keys());
    QStringList changed;
    for (const QString &key : chinese.keys())
        if (chinese.value(key) != inEnglish.value(key))
            changed << key;
    QCOMPARE(changed, QStringList{"toolButton_RTA"});
    QCOMPARE(inEnglish.value(QStringLiteral("toolButton_RTA")), QStringLiteral("Close"));
}

void TestAnalyserDialog::analyserSwitch()
{
    make(Store::K32);
    QSignalSpy writes(dialog.get(), &RTA_Set::CommunicationWrite);
    // Each click flips rtaFlag between 0 and 127 and sends one frame whose payload ends with the
    // new value: 0x7f is 127 and 0x00 is 0. The switch text and sheet follow the new value.
    ui()->toolButton_RTA->click();
    QCOMPARE(rtaFlag, 127);
    QCOMPARE(ui()->toolButton_RTA->text(), QStringLiteral("开启"));
    QCOMPARE(ui()->toolButton_RTA->styleSheet(), QString::fromLatin1(SwitchOn));
    ui()->toolButton_RTA->click();
    QCOMPARE(rtaFlag, 0);
    QCOMPARE(ui()->toolButton_RTA->text(), QStringLiteral("关闭"));
    QCOMPARE(ui()->toolButton_RTA->styleSheet(), QString::fromLatin1(SwitchOff));
    QCOMPARE(payloads(writes), (QStringList{"f9 7f", "f9 00"}));
    for (const QList<QVariant> &args : writes)
        QCOMPARE(args.at(0).toByteArray(), AllData::buildAckCheck(args.at(1).toByteArray()));

    // Refreshing takes the store's value and sends nothing.
    rtaFlag = 127;
    // RefreshRtaButton only restyles from the store and emits nothing, so the write count stays at
    // the two frames sent by the clicks.
    dialog->RefreshRtaButton();
    QCOMPARE(ui()->toolButton_RTA->text(), QStringLiteral("开启"));
    QCOMPARE(ui()->toolButton_RTA->styleSheet(), QString::fromLatin1(SwitchOn));
    rtaFlag = 0;
    dialog->RefreshRtaButton();
    QCOMPARE(ui()->toolButton_RTA->text(), QStringLiteral("关闭"));
    QCOMPARE(writes.count(), 2);
}

void TestAnalyserDialog::sourcePages_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QList<int>>("items");  // the source group's ids
    // Ids run from 0 to 51 without 35 to 38 for K32, which gives 48 buttons. They run from 0 to 40
    // without 27 to 30 for K24, which gives 37 buttons. K20 gets no source buttons at all.
    QList<int> k32, k24;
    for (int i = 0; i <= 51; ++i)
        if (i < 35 || i > 38)
            k32 << i;
    for (int i = 0; i <= 40; ++i)
        if (i < 27 || i > 30)
            k24 << i;
    QTest::newRow("K32") << int(Store::K32) << "page_RTA_CH_K32" << k32;
    QTest::newRow("K24") << int(Store::K24) << "page_RTA_CH" << k24;
    QTest::newRow("K20") << int(Store::K20) << "page_RTA_SW" << QList<int>();
}

void TestAnalyserDialog::sourcePages()
{
    QFETCH(int, model);
    QFETCH(QString, page);
    QFETCH(QList<int>, items);
    make(model);
    auto *group = dialog->findChild<QButtonGroup *>(QStringLiteral("sourceGroup"));
    QVERIFY(group);
    QList<int> ids;
    for (QAbstractButton *b : group->buttons()) {
        ids << group->id(b);
        // Every button in the group must sit directly on that model's page.
        QCOMPARE(b->parentWidget()->objectName(), page);
    }
    // group->buttons() gives no promised order, so the ids are sorted before they are compared.
    std::sort(ids.begin(), ids.end());
    QCOMPARE(ids, items);
    if (!items.isEmpty()) {
        // The lowest id is CH1 and the highest is MAIN.
        QCOMPARE(group->button(items.first())->text(), QStringLiteral("CH1"));
        QCOMPARE(group->button(items.last())->text(), QStringLiteral("MAIN"));
    }

    QSignalSpy writes(dialog.get(), &RTA_Set::CommunicationWrite);
    // The source button opens the model's page. For K20 it stays on page_RTA_SW, which is also the
    // expected page.
    ui()->toolButton_Rta_CH->click();
    QCOMPARE(ui()->stackedWidget_RTA->currentWidget()->objectName(), page);
    if (!items.isEmpty()) {
        // A source click redraws the chart and sends nothing; the page stays open,
        // also across hiding and showing.
        group->button(items.at(3))->click();
        dialog->show();
        dialog->hide();
        dialog->show();
        QCOMPARE(ui()->stackedWidget_RTA->currentWidget()->objectName(), page);
        (model == Store::K32 ? ui()->toolButton_RT_Close_K32 : ui()->toolButton_RT_Close)->click();
        QCOMPARE(ui()->stackedWidget_RTA->currentWidget(), ui()->page_RTA_SW);
    }
    // Opening, choosing a source and closing send nothing for any model.
    QVERIFY(writes.isEmpty());
}

void TestAnalyserDialog::colourChoice()
{
    make(Store::K32);
    dialog->show();
    Ui_RTA_Set *f = ui();
    // Opening the colour chooser hides the switch in its place.
    f->toolButton_Rta_color->click();
    QVERIFY(f->widget_Rta_Color->isVisible());
    QVERIFY(f->toolButton_RTA->isHidden());

    // A press on the second swatch, outside the box's indicator, toggles the box.
    const QPoint onSwatch = f->label_6->geometry().center() - f->radioButton_color2->geometry().topLeft();
    QTest::mouseClick(f->radioButton_color2, Qt::LeftButton, Qt::NoModifier, onSwatch);
    // Choosing a colour ticks only that box, paints the chooser button and closes the chooser,
    // which brings the switch back.
    QCOMPARE(rtaColor, 2);
    QVERIFY(!f->radioButton_color1->isChecked());
    QVERIFY(f->radioButton_color2->isChecked());
    QVERIFY(!f->radioButton_color3->isChecked());
    QCOMPARE(f->toolButton_Rta_color->styleSheet(),
             QStringLiteral("QToolButton{    background-color: rgb(170, 170, 255);    border-radius:0px;}"));
    QVERIFY(f->widget_Rta_Color->isHidden());
    QVERIFY(f->toolButton_RTA->isVisible());

    // Pressing the ticked box again leaves it ticked.
    f->toolButton_Rta_color->click();
    // A press on the already ticked box does not untick it, and rtaColor stays 2.
    QTest::mouseClick(f->radioButton_color2, Qt::LeftButton, Qt::NoModifier, onSwatch);
    QVERIFY(f->radioButton_color2->isChecked());
    QCOMPARE(rtaColor, 2);

    // Colour 1 takes its own deeper blue, not the swatch's.
    f->toolButton_Rta_color->click();
    // The point (90, 70) lies inside the 100 by 80 box.
    QTest::mouseClick(f->radioButton_color1, Qt::LeftButton, Qt::NoModifier, QPoint(90, 70));
    QCOMPARE(rtaColor, 1);
    QVERIFY(f->radioButton_color1->isChecked() && !f->radioButton_color2->isChecked());
    QCOMPARE(f->toolButton_Rta_color->styleSheet(),
             QStringLiteral("QToolButton{    background-color: rgb(67, 30, 255);    border-radius:0px;}"));
    // The colour 1 swatch label keeps its own sheet, which differs from the blue given to the
    // chooser button.
    QCOMPARE(f->label_5->styleSheet(), QStringLiteral("background-color: rgb(0, 85, 255);"));
}

void TestAnalyserDialog::preAndPost()
{
    make(Store::K32);
    QCOMPARE(rtaPrePost, 0);
    ui()->toolButton_Rta_Pre->click();
    QCOMPARE(ui()->toolButton_Rta_Pre->text(), QStringLiteral("RTA Post"));
    // The store value is forced to 1 between the clicks. The test therefore checks that the text
    // alternates between Post and Pre, and that the second click ends with rtaPrePost at 1.
    rtaPrePost = 1;
    ui()->toolButton_Rta_Pre->click();
    QCOMPARE(ui()->toolButton_Rta_Pre->text(), QStringLiteral("RTA Pre"));
    QCOMPARE(rtaPrePost, 1);

    // The reset restores both analyser choices.
    rtaColor = 3;
    // A store reset sets rtaColor back to 1 and rtaPrePost back to 0, whatever they held.
    Store::reset();
    QCOMPARE(rtaColor, 1);
    QCOMPARE(rtaPrePost, 0);
}

void TestAnalyserDialog::consoleMessage()
{
    make(Store::K32);
    QSignalSpy relayed(dialog.get(), &RTA_Set::setSynchronized_sign);
    QSignalSpy writes(dialog.get(), &RTA_Set::CommunicationWrite);
    rtaFlag = 127;
    // With message code 249 and rtaFlag at 127, the switch takes ToggleOn but keeps the 关闭 text,
    // unlike a click, which shows 开启. All seven values are relayed unchanged.
    dialog->setSynchronized(249, 1, 2, 3, 4, 5, 6);
    QCOMPARE(ui()->toolButton_RTA->styleSheet(), QString::fromLatin1(ToggleOn));
    QCOMPARE(ui()->toolButton_RTA->text(), QStringLiteral("关闭"));
    QCOMPARE(relayed.count(), 1);
    QCOMPARE(relayed.first(), (QList<QVariant>{249, 1, 2, 3, 4, 5, 6}));

    rtaFlag = 0;
    // Omitted trailing arguments arrive as 0, so three values are relayed as seven. Code 9 leaves
    // the switch sheet as it was, even with rtaFlag at 0.
    dialog->setSynchronized(9, 53, 0);
    QCOMPARE(ui()->toolButton_RTA->styleSheet(), QString::fromLatin1(ToggleOn));
    QCOMPARE(relayed.count(), 2);
    QCOMPARE(relayed.last(), (QList<QVariant>{9, 53, 0, 0, 0, 0, 0}));
    QVERIFY(writes.isEmpty());
}

void TestAnalyserDialog::throughMainWindow()
{
    MainWindowTest::Environment env;
    env.setUp();
    MainWindow *w = env.window(Store::K32, false);
    auto *rta = w->findChild<RTA_Set *>(QStringLiteral("RTA_Set"));
    QVERIFY(rta);

    // The console's analyser message reaches the dialog.
    w->replyDispatcher()->setConnected(true);
    // After dispatch the frame's last byte, 0x7f, is in rtaFlag as 127, and the dialog inside the
    // main window shows ToggleOn.
    w->replyDispatcher()->dispatch(QByteArray::fromHex("f900007f"));
    QCOMPARE(rtaFlag, 127);
    QCOMPARE(rta->form()->toolButton_RTA->styleSheet(), QString::fromLatin1(ToggleOn));

    // The switch's message goes out through the link like the other tool dialogs'.
    auto factory = std::make_shared<communication::MemoryDeviceFactory>();
    communication::CommunicationExecute *link = communication::CommunicationExecute::instance();
    link->setDeviceFactory(factory);
    emit w->Init(QStringLiteral("127.0.0.1"), 18080);
    QTRY_VERIFY(link->isOpen() && factory->peer());
    QSignalSpy writes(rta, &RTA_Set::CommunicationWrite);
    // rtaFlag is 127 from the message above, so this click turns it to 0 and sends payload "f9
    // 00".
    rta->form()->toolButton_RTA->click();
    QCOMPARE(payloads(writes), QStringList{"f9 00"});
    const QByteArray frame = writes.first().at(1).toByteArray();
    QByteArray written;
    // readAll consumes what it returns, and the frame may arrive over several reads. The reads are
    // therefore gathered across retries until the whole frame is found.
    QTRY_VERIFY((written += factory->peer()->readAll()).contains(frame));
    // The link is closed and awaited before the windows are dropped and the environment is torn
    // down.
    emit w->commclose();
    QTRY_VERIFY(!link->isOpen());
    env.dropWindows();
    env.tearDown();
}

QTEST_MAIN(TestAnalyserDialog)
#include "tst_rtaset.moc"
