// The feedback suppressor dialog and its form: the widget tree, the captions
// and hidden buttons per model, the value texts, every edit's store word and
// message, the slider modes, and the console's changes (including the ones the
// dialog must ignore). Set VANTREL_SHOT_DIR to save pictures of the dialog.
#include "K_feedbackdialog.h"

#include "formcensus.h"
#include "alldata.h"
#include "dslider.h"
#include "storefixture.h"

// The generated form class is pulled in so the tests can reach the dialog's widgets through
// form(), both by member name and by the form's index accessors such as bandSlider, gainButton and
// sourceButton.
#define FEEDBACKDIALOG_FORM_HEADER "ui_k_feedbackdialog.h"
#include FEEDBACKDIALOG_FORM_HEADER

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace FBW = FeedbackWord;

namespace {
// Cuts the payload out of a frame: the two bytes at Frame::LengthOffset give a length, and the
// payload is one byte less than that length, starting at Frame::PayloadOffset.
QByteArray payloadOf(const QByteArray &frame)
{
    // A frame shorter than the fixed overhead yields an empty payload, so a broken frame shows up
    // as an empty hex string in the comparison rather than as a read past the end.
    if (frame.size() < Frame::Overhead)
        return QByteArray();
    // The length is big-endian, high byte first: bytes 00 08 give 8, and so a 7-byte payload.
    const int length = (uint8_t(frame[Frame::LengthOffset]) << 8) | uint8_t(frame[Frame::LengthOffset + 1]);
    // QByteArray::mid stops at the end of the data, so a length field larger than the frame gives
    // a shorter payload, not an error.
    return frame.mid(Frame::PayloadOffset, length - 1);
}

// Turns every CommunicationWrite the spy caught into a space-separated lowercase hex string, such
// as "27 04 00 7f", so a whole run of messages compares as one plain list of text.
QStringList payloads(const QSignalSpy &spy)
{
    QStringList list;
    // Argument 1 of each emission is the frame; argument 0 is its check, which toggles compares
    // separately.
    for (const QList<QVariant> &args : spy)
        list << QString::fromLatin1(payloadOf(args.at(1).toByteArray()).toHex(' '));
    return list;
}

// The exact sheet text the dialog puts on a source, send or MAIN switch that is on; comparisons
// are character for character, so any spacing change in the dialog's sheets fails them.
const char *const SwitchOn = "QToolButton{    border-radius: 3px;    color:rgb(150,150,150);    border: 1px solid "
                             "rgb(50,50,50);    background-color: rgb(41, 83, 41);}QToolButton:hover{    "
                             "background-color: rgb(49, 100, 49);}QToolButton:pressed{    background-color: rgb(49, "
                             "100, 49);}";
// The sheet of every switch that is off, which is also how every switch looks on first show.
const char *const SwitchOff = "QToolButton{    border: 1px solid rgb(40,40,40);    border-radius: 3px;    color: "
                              "rgb(150,150,150);    background-color: rgba(83, 26, 26,0);}QToolButton:hover{    border: "
                              "1px solid rgb(150,150,150);}QToolButton:pressed{    border: 1px solid "
                              "rgb(150,150,150);}";
// The on sheet of the band switches and AUTO, which differs from SwitchOn, so these rows carry
// their own onSheet.
const char *const BandOn = "QToolButton{    border-radius: 4px;    border: 1px solid rgb(50,50,50);    "
                           "color:rgb(150,150,150);    background-color: rgb(41, 83, 41);}QToolButton:hover{    "
                           "background-color: rgb(49, 100, 49);}QToolButton:pressed{    background-color: rgb(49, "
                           "100, 49);}";
// The sheet of the value button whose quantity the band's slider currently drives; compared
// exactly, and it ends without the semicolon that Unselected has.
const char *const Selected = "border-radius: 3px;            background-color: rgb(134, 185, 223);            "
                             "border: 1px solid rgb(0, 179, 255)";
// The sheet of the two value buttons of a band that the slider does not drive.
const char *const Unselected = "border-radius: 3px;            background-color: rgb(255, 255, 255);            "
                               "border: 1px solid rgb(130, 130, 130);";

// Saves a picture only when VANTREL_SHOT_DIR is set; the result of save is ignored, so a folder
// that cannot be written never fails a test.
void saveShot(QWidget *w, const QString &name)
{
    const QString dir = qEnvironmentVariable("VANTREL_SHOT_DIR");
    if (!dir.isEmpty())
        w->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

// Every style sheet and text of the dialog's widgets, to show that nothing changed.
QStringList looks(QWidget *dialog)
{
    QStringList list;
    // findChildren walks the widget tree in the same order each time while the tree is unchanged,
    // so two lists from one dialog compare element by element.
    for (QWidget *w : dialog->findChildren<QWidget *>()) {
        QString text;
        // Only buttons add a text; a label's text is not part of the line.
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            text = b->text();
        QString value;
        // A slider adds its range and value, for example "0..120@120" for a band in Gain mode
        // after first show.
        if (auto *s = qobject_cast<QAbstractSlider *>(w))
            value = QStringLiteral("%1..%2@%3").arg(s->minimum()).arg(s->maximum()).arg(s->value());
        // One line per widget: object name, sheet and text or slider state, separated by '|'.
        list << w->objectName() + QLatin1Char('|') + w->styleSheet() + QLatin1Char('|') + text + value;
    }
    return list;
}
}  // namespace

// Each test builds its own dialog through make, which first resets the store to the model under
// test; init resets the store to K32 before every test and cleanup destroys the dialog afterwards,
// so no word or widget state carries from one test to the next.
class TestFeedbackDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // Runs before each test, so a test that never calls make still starts from a fresh K32 store.
    void init();
    void cleanup();

    void form();
    void englishForm();
    void focusOrder();
    void models_data();
    void models();
    void accessors();
    void valueTexts_data();
    void valueTexts();
    void firstShow();
    void toggles_data();
    void toggles();
    void sliderModes_data();
    void sliderModes();
    void showResetsMode();
    void echoes_data();
    void echoes();
    void freqEcho();
    void ignoredEchoes_data();
    void ignoredEchoes();

private:
    // Shows the dialog unless told otherwise; form, focusOrder and accessors need no shown dialog,
    // and some tests write store words before showing.
    K_FeedBackDialog *make(int model, bool show = true);
    // Needs make to have run first, since it reads the form through the held dialog.
    Ui_K_FeedBackDialog *ui() const { return dialog->form(); }
    // The first feedback record, the one the tests treat as the dialog's own: ignoredEchoes sends
    // fb1Item for it and fb2Item for the other record.
    FeedbackRecord &rec() const { return feedbackTable[0]; }

    // Owns the dialog under test; make and cleanup replace or destroy it.
    std::unique_ptr<K_FeedBackDialog> dialog;
};

void TestFeedbackDialog::initTestCase()
{
    // Called once before all tests rather than per test.
    FormCensus::quietSheetWarnings();
}

void TestFeedbackDialog::init()
{
    StoreFixture::reset(Store::K32);
}

void TestFeedbackDialog::cleanup()
{
    // The dialog goes before the next init resets the store beneath it.
    dialog.reset();
}

// Builds the dialog in a fixed order: store for the model first, console defaults second, dialog
// third, so the constructor and the first show read that model's words; make(Store::K24) thus
// yields a 1088x320 dialog.
K_FeedBackDialog *TestFeedbackDialog::make(int model, bool show)
{
    // The old dialog is destroyed before its store changes.
    dialog.reset();
    StoreFixture::reset(model);
    // These defaults are the values firstShow checks: gain word 120 shows "-60.0", Q word 3 shows
    // "1.5", and the six frequencies run 50 up to 8429.
    AllData::loadConsoleDefaults();
    dialog = std::make_unique<K_FeedBackDialog>(fb1Item);
    // Captions are set before showing, so the shown dialog already carries them.
    dialog->RetranslateLabels();
    if (show)
        dialog->show();
    return dialog.get();
}

void TestFeedbackDialog::form()
{
    make(Store::K32, false);
    Ui_K_FeedBackDialog *f = ui();
    QCOMPARE(dialog->objectName(), QStringLiteral("K_FeedBackDialog"));
    // Minimum and maximum equal, so the K32 dialog cannot be resized.
    QCOMPARE(dialog->minimumSize(), QSize(1204, 320));
    QCOMPARE(dialog->maximumSize(), QSize(1204, 320));
    QVERIFY(!(dialog->windowFlags() & Qt::WindowContextHelpButtonHint));

    // Source grid: each column reads eight channels downwards.
    const int firstRow[4] = {1, 9, 17, 25};
    // Source column c holds channels 8c+1 to 8c+8 downwards, so CH_1, CH_9, CH_17 and CH_25 sit in
    // row 0 of columns 0 to 3, and CH_32 ends column 3 in row 7.
    for (int column = 0; column < 4; ++column) {
        QToolButton *b = dialog->findChild<QToolButton *>(QStringLiteral("toolButton_CH_%1").arg(firstRow[column]));
        QVERIFY(b);
        int row, col, rs, cs;
        f->gridLayout_6->getItemPosition(f->gridLayout_6->indexOf(b), &row, &col, &rs, &cs);
        QCOMPARE(row, 0);
        QCOMPARE(col, column);
        QCOMPARE(b->size(), QSize(60, 30));
    }
    int row, col, rs, cs;
    f->gridLayout_6->getItemPosition(f->gridLayout_6->indexOf(f->toolButton_CH_32), &row, &col, &rs, &cs);
    QCOMPARE(QPoint(col, row), QPoint(3, 7));

    // Send grid: MAIN and AUX8 head the columns, AUXC ends the second in row 4.
    const struct {
        QToolButton *button;
        int row, column;
    } sends[] = {{f->toolButton_MAIN, 0, 0}, {f->toolButton_AUX8, 0, 1}, {f->toolButton_AUX1, 1, 0},
                 {f->toolButton_AUXC, 4, 1}, {f->toolButton_AUX5, 5, 0}, {f->toolButton_AUX7, 7, 0}};
    // The send grid is not in id order: MAIN and AUX8 open the two columns, AUX1 follows under
    // MAIN, and AUXC sits in row 4 of the second column.
    for (const auto &s : sends) {
        f->gridLayout->getItemPosition(f->gridLayout->indexOf(s.button), &row, &col, &rs, &cs);
        QCOMPARE(QPoint(col, row), QPoint(s.column, s.row));
    }
    // Row 5 of the second column stays empty beside AUX5.
    QVERIFY(!f->gridLayout->itemAtPosition(5, 1));
    QCOMPARE(f->toolButton_AUX5->maximumWidth(), 60);

    // Each of the six bands has a vertical slider taking wheel focus, three value buttons for
    // gain, frequency and Q that are push buttons despite their lineEdit names, a number label and
    // an SW switch.
    for (int band = 1; band <= 6; ++band) {
        auto *s = dialog->findChild<DSlider *>(QStringLiteral("horizontalSlider_DB%1").arg(band));
        QVERIFY(s);
        QCOMPARE(s->orientation(), Qt::Vertical);
        QCOMPARE(s->focusPolicy(), Qt::WheelFocus);
        for (const char *prefix : {"lineEdit_EQ_DB_", "lineEdit_EQ_Freq_", "lineEdit_EQ_Q_"}) {
            auto *b = dialog->findChild<QPushButton *>(QLatin1String(prefix) + QString::number(band));
            QVERIFY(b);
            QCOMPARE(b->size(), QSize(60, 20));
        }
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("label_EQ_%1").arg(band))->text(), QString::number(band));
        QCOMPARE(dialog->findChild<QToolButton *>(QStringLiteral("toolButton_SW_%1").arg(band))->text(),
                 QStringLiteral("SW"));
    }
    // The seventh switch, past the six bands, is AUTO.
    QCOMPARE(f->toolButton_SW_7->text(), QStringLiteral("AUTO"));
}

// The dialog is built with the English translator installed but never shown, so sliders and value
// buttons keep the form's values; the form's gain and frequency captions, written with full-width
// brackets, stay untranslated.
void TestFeedbackDialog::englishForm()
{
    // The form as built: sliders and value buttons untouched by the dialog until shown.
    QTranslator english;
    // The test fails outright if the English catalogue is not in the resources.
    QVERIFY(english.load(QStringLiteral(":/translations/en.qm")));
    QCoreApplication::installTranslator(&english);
    StoreFixture::reset(Store::K32);
    K_FeedBackDialog d(fb1Item);
    // The translator is removed right after each use so later tests see the untranslated texts.
    QCoreApplication::removeTranslator(&english);
    Ui_K_FeedBackDialog *f = d.form();
    QCOMPARE(f->label_CH->text(), QStringLiteral("SOURCE"));
    QCOMPARE(f->label_OUT->text(), QStringLiteral("SEND"));
    QCOMPARE(f->label_FB->text(), QStringLiteral("FEEDBACK"));
    QCOMPARE(f->label_T_GAIN->text(), QStringLiteral("增益（dB）："));
    QCOMPARE(f->label_T_FREQ->text(), QStringLiteral("频率（Hz）："));
    // The constructor leaves the form's window title; only RetranslateLabels sets the dialog's own
    // title.
    QCOMPARE(d.windowTitle(), QStringLiteral("Dialog"));
    // The form's 0..240 slider range and value 50 differ from what first show sets (0..120 at
    // 120), which shows that the dialog, not the form, sets the slider.
    for (int band = 0; band < 6; ++band) {
        QCOMPARE(f->bandSlider(band)->minimum(), 0);
        QCOMPARE(f->bandSlider(band)->maximum(), 240);
        QCOMPARE(f->bandSlider(band)->value(), 50);
        QVERIFY(f->gainButton(band)->text().isEmpty());
        QVERIFY(f->freqButton(band)->text().isEmpty());
        QVERIFY(f->qButton(band)->text().isEmpty());
    }

    // The dialog's own captions: "增益(dB)：" is a text of its own, not the form's.
    QCoreApplication::installTranslator(&english);
    // RetranslateLabels replaces the captions with the dialog's own texts, which the translator
    // does translate.
    d.RetranslateLabels();
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(f->label_T_GAIN->text(), QStringLiteral("Gain(dB)："));
    QCOMPARE(f->label_T_FREQ->text(), QStringLiteral("Freq(Hz)："));
    QCOMPARE(f->toolButton_CH_1->text(), QStringLiteral("CH1"));
    QCOMPARE(f->toolButton_AUXB->text(), QStringLiteral("AUX11/12"));
    QCOMPARE(f->toolButton_MAIN->text(), QStringLiteral("Main"));
    QCOMPARE(d.windowTitle(), QStringLiteral("Feedback"));
}

void TestFeedbackDialog::focusOrder()
{
    // Tab order comes from the form, so an unshown dialog is enough.
    make(Store::K32, false);
    Ui_K_FeedBackDialog *f = ui();
    QList<QWidget *> expected;
    // Sends come in grid row order (MAIN, AUX8, AUX1, AUX9 and so on) followed by AUTO.
    for (QToolButton *b : {f->toolButton_MAIN, f->toolButton_AUX8, f->toolButton_AUX1, f->toolButton_AUX9,
                           f->toolButton_AUX2, f->toolButton_AUXA, f->toolButton_AUX3, f->toolButton_AUXB,
                           f->toolButton_AUX4, f->toolButton_AUXC, f->toolButton_AUX5, f->toolButton_AUX6,
                           f->toolButton_AUX7, f->toolButton_SW_7})
        expected << b;
    // Then each band in turn: switch, gain, frequency, Q, slider.
    for (int band = 0; band < 6; ++band)
        expected << f->switchButton(band) << f->gainButton(band) << f->freqButton(band) << f->qButton(band)
                 << f->bandSlider(band);
    // Sources last, row by row across the columns: sourceButton(column*8+row) gives CH1, CH9,
    // CH17, CH25, then CH2 and so on.
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 4; ++column)
            expected << f->sourceButton(column * 8 + row);

    QList<QWidget *> chain;
    // Walks the whole chain once round until it is back at the dialog, keeping only the listed
    // widgets, so any other focusable widget in the chain does not affect the order compared.
    for (QWidget *w = dialog->nextInFocusChain(); w != dialog.get(); w = w->nextInFocusChain())
        if (expected.contains(w))
            chain << w;
    QCOMPARE(chain, expected);
}

// Per model: fixed dialog size, the first source id that is hidden, and the captions of the
// visible sends in send id order.
void TestFeedbackDialog::models_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("firstHiddenSource");
    QTest::addColumn<QStringList>("sendCaptions");  // visible AUX buttons by send id
    QTest::newRow("K32") << int(Store::K32) << QSize(1204, 320) << 32
                         << QStringList{"辅助1", "辅助2", "辅助3", "辅助4", "辅助5", "辅助6", "辅助7", "辅助8",
                                        "辅助9", "辅助10", "辅助11/12", "辅助13/14"};
    QTest::newRow("K24") << int(Store::K24) << QSize(1088, 320) << 24
                         << QStringList{"辅助1", "辅助2", "辅助3", "辅助4", "辅助5/6", "辅助7/8", "辅助9/10",
                                        "辅助11/12", "辅助13/14"};
    QTest::newRow("K20") << int(Store::K20) << QSize(1020, 320) << 16
                         << QStringList{"辅助1", "辅助2", "辅助3/4", "辅助5/6", "辅助7/8"};
}

void TestFeedbackDialog::models()
{
    QFETCH(int, model);
    QFETCH(QSize, size);
    QFETCH(int, firstHiddenSource);
    QFETCH(QStringList, sendCaptions);
    make(model);
    Ui_K_FeedBackDialog *f = ui();
    QCOMPARE(dialog->size(), size);
    QCOMPARE(dialog->minimumSize(), size);
    QCOMPARE(dialog->maximumSize(), size);
    // Every source button keeps its channel caption even when hidden; K20 hides ids 16 to 31.
    for (int id = 0; id < 32; ++id) {
        QCOMPARE(f->sourceButton(id)->isHidden(), id >= firstHiddenSource);
        QCOMPARE(f->sourceButton(id)->text(), QStringLiteral("通道%1").arg(id + 1));
    }
    // Send ids past the caption list are hidden: K20 shows ids 0 to 4 and hides 5 to 11.
    for (int id = 0; id < 12; ++id) {
        const bool shown = id < sendCaptions.size();
        QCOMPARE(f->sendButton(id)->isHidden(), !shown);
        if (shown)
            QCOMPARE(f->sendButton(id)->text(), sendCaptions.at(id));
    }
    // isVisible holds only for a shown dialog, which make gives by default.
    QVERIFY(f->toolButton_MAIN->isVisible());
    QCOMPARE(f->toolButton_MAIN->text(), QStringLiteral("主输出"));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("反馈抑制"));
    // The data tag names the picture, for example feedback-K32.png.
    saveShot(dialog.get(), QStringLiteral("feedback-%1").arg(QTest::currentDataTag()));
}

void TestFeedbackDialog::accessors()
{
    // Valid ranges of the accessors: sources 0..31, sends 0..12 with 12 being MAIN, switches 0..6
    // with 6 being AUTO, band widgets 0..5; one step outside either end gives null.
    make(Store::K32, false);
    Ui_K_FeedBackDialog *f = ui();
    QCOMPARE(dialog->GetCHButton(0), f->toolButton_CH_1);
    QCOMPARE(dialog->GetCHButton(31), f->toolButton_CH_32);
    QCOMPARE(dialog->GetOUTButton(9), f->toolButton_AUXA);
    QCOMPARE(dialog->GetOUTButton(12), f->toolButton_MAIN);
    QCOMPARE(dialog->GetSWButton(6), f->toolButton_SW_7);
    QCOMPARE(dialog->GetPEQSlider(5), f->horizontalSlider_DB6);
    for (int bad : {-1, 32})
        QVERIFY(!dialog->GetCHButton(bad));
    for (int bad : {-1, 13})
        QVERIFY(!dialog->GetOUTButton(bad));
    for (int bad : {-1, 7})
        QVERIFY(!dialog->GetSWButton(bad));
    for (int bad : {-1, 6}) {
        QVERIFY(!dialog->GetGainButton(bad));
        QVERIFY(!dialog->GetFreqButton(bad));
        QVERIFY(!dialog->GetQButton(bad));
        QVERIFY(!dialog->GetPEQSlider(bad));
    }
}

// Gain shows -0.5 dB per step and Q 0.5 per step, both with one decimal; the frequency shows as a
// plain integer. Gain 120 gives "-60.0", Q 3 gives "1.5".
void TestFeedbackDialog::valueTexts_data()
{
    QTest::addColumn<int>("gain");
    QTest::addColumn<int>("q");
    QTest::addColumn<int>("freq");
    QTest::addColumn<QString>("gainText");
    QTest::addColumn<QString>("qText");
    QTest::newRow("zero") << 0 << 0 << 20 << "0.0" << "0.0";
    QTest::newRow("one step") << 1 << 3 << 1000 << "-0.5" << "1.5";
    QTest::newRow("largest") << 120 << 120 << 20000 << "-60.0" << "60.0";
}

void TestFeedbackDialog::valueTexts()
{
    QFETCH(int, gain);
    QFETCH(int, q);
    QFETCH(int, freq);
    QFETCH(QString, gainText);
    QFETCH(QString, qText);
    make(Store::K32, false);
    // Band 3's words are written before the dialog is shown, so the first show must read them from
    // the store.
    rec()[FBW::BandGain + 2] = gain;
    rec()[FBW::BandQ + 2] = q;
    rec()[FBW::BandFreq + 2] = freq;
    dialog->show();
    QCOMPARE(ui()->gainButton(2)->text(), gainText);
    QCOMPARE(ui()->qButton(2)->text(), qText);
    QCOMPARE(ui()->freqButton(2)->text(), QString::number(freq));

    // The slider of a band in Gain mode writes the same text.
    ui()->bandSlider(2)->setValue(gain == 1 ? 3 : 1);
    QCOMPARE(ui()->gainButton(2)->text(), gain == 1 ? QStringLiteral("-1.5") : QStringLiteral("-0.5"));
}

void TestFeedbackDialog::firstShow()
{
    // The spy is attached before show, so any message sent by showing would be caught.
    QSignalSpy writes(make(Store::K32, false), &K_FeedBackDialog::CommunicationWrite);
    dialog->show();
    const int freqs[6] = {50, 155, 512, 2000, 7508, 8429};
    for (int band = 0; band < 6; ++band) {
        QCOMPARE(ui()->gainButton(band)->text(), QStringLiteral("-60.0"));
        QCOMPARE(ui()->qButton(band)->text(), QStringLiteral("1.5"));
        QCOMPARE(ui()->freqButton(band)->text(), QString::number(freqs[band]));
        // Every band starts in Gain mode, so the gain button is selected and the slider runs
        // 0..120 at the gain word 120.
        QCOMPARE(ui()->gainButton(band)->styleSheet(), QString::fromLatin1(Selected));
        // Band 4's frequency button is marked like every other band's.
        QCOMPARE(ui()->freqButton(band)->styleSheet(), QString::fromLatin1(Unselected));
        QCOMPARE(ui()->qButton(band)->styleSheet(), QString::fromLatin1(Unselected));
        QCOMPARE(ui()->bandSlider(band)->minimum(), 0);
        QCOMPARE(ui()->bandSlider(band)->maximum(), 120);
        QCOMPARE(ui()->bandSlider(band)->value(), 120);
        QCOMPARE(ui()->switchButton(band)->styleSheet(), QString::fromLatin1(SwitchOff));
    }
    QCOMPARE(ui()->toolButton_SW_7->styleSheet(), QString::fromLatin1(SwitchOff));
    QCOMPARE(ui()->toolButton_MAIN->styleSheet(), QString::fromLatin1(SwitchOff));
    for (int id = 0; id < 12; ++id)
        QCOMPARE(ui()->sendButton(id)->styleSheet(), QString::fromLatin1(SwitchOff));
    for (int id = 0; id < 32; ++id)
        QCOMPARE(ui()->sourceButton(id)->styleSheet(), QString::fromLatin1(SwitchOff));
    // Showing only reads the store; it sends nothing.
    QVERIFY(writes.isEmpty());
}

void TestFeedbackDialog::toggles_data()
{
    QTest::addColumn<QString>("button");
    // channel -1 means the word lives in the feedback record; otherwise it is the channel's
    // FeedbackInsert word.
    QTest::addColumn<int>("channel");  // -1: a word of the feedback record
    QTest::addColumn<int>("word");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("payload");
    QTest::addColumn<QString>("onSheet");
    // Each payload ends with the new word: 7f for 127, 00 for 0. Source rows carry the channel
    // index second (04 for CH5, 1f for CH32); record rows carry the same 35 second and the send,
    // band or switch index third.
    QTest::newRow("CH5") << "toolButton_CH_5" << 4 << int(ChannelWord::FeedbackInsert) << 0 << "27 04 00 7f"
                         << SwitchOn;
    QTest::newRow("CH32 off") << "toolButton_CH_32" << 31 << int(ChannelWord::FeedbackInsert) << 127
                              << "27 1f 00 00" << SwitchOn;
    QTest::newRow("send id 2") << "toolButton_AUX3" << -1 << FBW::BusOut + 2 << 0 << "14 35 02 7f" << SwitchOn;
    QTest::newRow("send id 11") << "toolButton_AUXC" << -1 << FBW::BusOut + 11 << 0 << "14 35 0b 7f" << SwitchOn;
    QTest::newRow("MAIN") << "toolButton_MAIN" << -1 << int(FBW::MainOut) << 0 << "12 35 00 7f" << SwitchOn;
    QTest::newRow("SW1") << "toolButton_SW_1" << -1 << FBW::BandOn + 0 << 0 << "28 35 00 7f" << BandOn;
    QTest::newRow("SW6") << "toolButton_SW_6" << -1 << FBW::BandOn + 5 << 0 << "28 35 05 7f" << BandOn;
    // AUTO shares the band switches' message type and takes index 6 after the six bands.
    QTest::newRow("AUTO") << "toolButton_SW_7" << -1 << int(FBW::AutoOn) << 0 << "28 35 06 7f" << BandOn;
    // Any word that is not 0 counts as on and turns off.
    QTest::newRow("source word 5") << "toolButton_CH_2" << 1 << int(ChannelWord::FeedbackInsert) << 5
                                   << "27 01 00 00" << SwitchOn;
    QTest::newRow("send word 5") << "toolButton_AUX1" << -1 << FBW::BusOut + 0 << 5 << "14 35 00 00" << SwitchOn;
    QTest::newRow("MAIN word 5") << "toolButton_MAIN" << -1 << int(FBW::MainOut) << 5 << "12 35 00 00" << SwitchOn;
    QTest::newRow("switch word 5") << "toolButton_SW_3" << -1 << FBW::BandOn + 2 << 5 << "28 35 02 00" << BandOn;
}

void TestFeedbackDialog::toggles()
{
    QFETCH(QString, button);
    QFETCH(int, channel);
    QFETCH(int, word);
    QFETCH(int, start);
    QFETCH(QString, payload);
    QFETCH(QString, onSheet);
    make(Store::K32);
    // A reference to whichever word the row names, so one body checks source and record words
    // alike.
    int32_t &w = channel >= 0 ? channelTable[channel][word] : rec()[word];
    // The word is written after the dialog is shown; the click reads the store, not the button's
    // look.
    w = start;
    QSignalSpy writes(dialog.get(), &K_FeedBackDialog::CommunicationWrite);
    auto *b = dialog->findChild<QToolButton *>(button);
    QVERIFY(b);
    b->click();
    // A click turns 0 into 127 and any other value into 0.
    QCOMPARE(w, start ? 0 : 127);
    QCOMPARE(b->styleSheet(), start ? QString::fromLatin1(SwitchOff) : onSheet);
    // Exactly one message per click.
    QCOMPARE(payloads(writes), QStringList{payload});
    // The check belongs to the frame.
    const QList<QVariant> &args = writes.first();
    // The first argument is the check built from the frame by AllData::buildAckCheck.
    QCOMPARE(args.at(0).toByteArray(), AllData::buildAckCheck(args.at(1).toByteArray()));
    // The second unit's word of a source channel is left alone.
    if (channel >= 0)
        QCOMPARE(channelTable[channel][ChannelWord::FeedbackInsert + 1], 0);
}

// Mode ids as stored in the SliderMode word: Gain 0, Freq 1, Q 2. The band 1 payload after 09 35
// 00 is gain byte, Q byte and a big-endian frequency: 78 03 00 32 is gain 120, Q 3, 50 Hz; 03 e8
// is 1000.
void TestFeedbackDialog::sliderModes_data()
{
    QTest::addColumn<QString>("modeButton");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("moveTo");
    QTest::addColumn<QString>("payload");  // band 1: gain 120, Q 3, frequency 50 unless moved
    QTest::newRow("Freq") << "lineEdit_EQ_Freq_1" << 1 << 20 << 20000 << 1000 << "09 35 00 78 03 03 e8";
    QTest::newRow("Q") << "lineEdit_EQ_Q_1" << 2 << 0 << 120 << 7 << "09 35 00 78 07 00 32";
    QTest::newRow("Gain") << "lineEdit_EQ_DB_1" << 0 << 0 << 120 << 40 << "09 35 00 28 03 00 32";
}

void TestFeedbackDialog::sliderModes()
{
    QFETCH(QString, modeButton);
    QFETCH(int, mode);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, moveTo);
    QFETCH(QString, payload);
    make(Store::K32);
    QSignalSpy writes(dialog.get(), &K_FeedBackDialog::CommunicationWrite);
    // A click on a value button selects its mode, stores it, sets the slider's range and jumps the
    // slider to the stored value, all without a message.
    auto *b = dialog->findChild<QPushButton *>(modeButton);
    b->click();
    DSlider *s = ui()->bandSlider(0);
    // The stored default per mode id: gain 120, frequency 50, Q 3.
    const int stored[3] = {120, 50, 3};
    QCOMPARE(rec()[FBW::SliderMode + 0], mode);
    QCOMPARE(s->minimum(), minimum);
    QCOMPARE(s->maximum(), maximum);
    QCOMPARE(s->value(), stored[mode]);
    QCOMPARE(b->styleSheet(), QString::fromLatin1(Selected));
    QVERIFY(writes.isEmpty());

    // Only a slider move sends: it writes the mode's word, sends the whole band once and rewrites
    // the button text, for example Gain 40 gives "-20.0", Q 7 "3.5", Freq 1000 "1000".
    s->setValue(moveTo);
    QCOMPARE(payloads(writes), QStringList{payload});
    const int words[3] = {FBW::BandGain, FBW::BandFreq, FBW::BandQ};
    QCOMPARE(rec()[words[mode]], moveTo);
    QCOMPARE(b->text(), mode == 0 ? QString::number(-moveTo * 0.5, 'f', 1)
                        : mode == 1 ? QString::number(moveTo)
                                    : QString::number(moveTo * 0.5, 'f', 1));
}

void TestFeedbackDialog::showResetsMode()
{
    make(Store::K32);
    ui()->lineEdit_EQ_Freq_4->click();
    QCOMPARE(ui()->lineEdit_EQ_Freq_4->styleSheet(), QString::fromLatin1(Selected));
    QCOMPARE(ui()->lineEdit_EQ_DB_4->styleSheet(), QString::fromLatin1(Unselected));
    QCOMPARE(rec()[FBW::SliderMode + 3], 1);
    QSignalSpy writes(dialog.get(), &K_FeedBackDialog::CommunicationWrite);
    // Hiding and showing returns band 4 to Gain mode: word 0, gain button selected, slider 0..120
    // at the stored gain 120, and still no message.
    dialog->hide();
    dialog->show();
    QCOMPARE(rec()[FBW::SliderMode + 3], 0);
    QCOMPARE(ui()->lineEdit_EQ_DB_4->styleSheet(), QString::fromLatin1(Selected));
    QCOMPARE(ui()->lineEdit_EQ_Freq_4->styleSheet(), QString::fromLatin1(Unselected));
    QCOMPARE(ui()->horizontalSlider_DB4->maximum(), 120);
    QCOMPARE(ui()->horizontalSlider_DB4->value(), 120);
    QVERIFY(writes.isEmpty());
}

void TestFeedbackDialog::echoes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("channel");  // -1: a word of the feedback record
    QTest::addColumn<int>("word");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("onSheet");
    QTest::newRow("18 MAIN") << 18 << 0 << -1 << int(FBW::MainOut) << "toolButton_MAIN" << SwitchOn;
    QTest::newRow("19 send 3") << 19 << 3 << -1 << FBW::BusOut + 3 << "toolButton_AUX4" << SwitchOn;
    QTest::newRow("20 send 11") << 20 << 11 << -1 << FBW::BusOut + 11 << "toolButton_AUXC" << SwitchOn;
    // Send id 12 has the MAIN button's place.
    QTest::newRow("20 send 12") << 20 << 12 << -1 << FBW::BusOut + 12 << "toolButton_MAIN" << SwitchOn;
    QTest::newRow("39 CH7") << 39 << 6 << 6 << int(ChannelWord::FeedbackInsert) << "toolButton_CH_7" << SwitchOn;
    QTest::newRow("40 SW2") << 40 << 1 << -1 << FBW::BandOn + 1 << "toolButton_SW_2" << BandOn;
    QTest::newRow("40 AUTO") << 40 << 6 << -1 << int(FBW::AutoOn) << "toolButton_SW_7" << BandOn;
}

// In both calls the store word and the reported value agree; the button must follow to on and back
// to off without sending anything.
void TestFeedbackDialog::echoes()
{
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(int, channel);
    QFETCH(int, word);
    QFETCH(QString, widget);
    QFETCH(QString, onSheet);
    make(Store::K32);
    QSignalSpy writes(dialog.get(), &K_FeedBackDialog::CommunicationWrite);
    auto *b = dialog->findChild<QToolButton *>(widget);
    int32_t &w = channel >= 0 ? channelTable[channel][word] : rec()[word];
    w = 127;
    // setSynchronized is reached by name with seven ints: message type, item, index, value and
    // three zeros.
    QMetaObject::invokeMethod(dialog.get(), "setSynchronized", Q_ARG(int, type), Q_ARG(int, fb1Item),
                              Q_ARG(int, index), Q_ARG(int, 127), Q_ARG(int, 0), Q_ARG(int, 0), Q_ARG(int, 0));
    QCOMPARE(b->styleSheet(), onSheet);
    w = 0;
    QMetaObject::invokeMethod(dialog.get(), "setSynchronized", Q_ARG(int, type), Q_ARG(int, fb1Item),
                              Q_ARG(int, index), Q_ARG(int, 0), Q_ARG(int, 0), Q_ARG(int, 0), Q_ARG(int, 0));
    QCOMPARE(b->styleSheet(), QString::fromLatin1(SwitchOff));
    QVERIFY(writes.isEmpty());
}

// A type 9 report refreshes one band from the store; band index 1 is the second band.
void TestFeedbackDialog::freqEcho()
{
    make(Store::K32);
    QSignalSpy writes(dialog.get(), &K_FeedBackDialog::CommunicationWrite);
    auto echo = [&](int band) {
        QMetaObject::invokeMethod(dialog.get(), "setSynchronized", Q_ARG(int, 9), Q_ARG(int, fb1Item),
                                  Q_ARG(int, band), Q_ARG(int, 0), Q_ARG(int, 0), Q_ARG(int, 0), Q_ARG(int, 0));
    };
    // Gain mode: the texts and the slider follow the store.
    rec()[FBW::BandGain + 1] = 20;
    rec()[FBW::BandQ + 1] = 9;
    rec()[FBW::BandFreq + 1] = 3150;
    echo(1);
    // Gain word 20 shows "-10.0" and Q word 9 shows "4.5".
    QCOMPARE(ui()->lineEdit_EQ_DB_2->text(), QStringLiteral("-10.0"));
    QCOMPARE(ui()->lineEdit_EQ_Q_2->text(), QStringLiteral("4.5"));
    QCOMPARE(ui()->lineEdit_EQ_Freq_2->text(), QStringLiteral("3150"));
    QCOMPARE(ui()->horizontalSlider_DB2->value(), 20);

    // Freq mode: the slider moves to the frequency within its 20..20000 range.
    ui()->lineEdit_EQ_Freq_2->click();
    rec()[FBW::BandFreq + 1] = 12500;
    echo(1);
    QCOMPARE(ui()->horizontalSlider_DB2->maximum(), 20000);
    QCOMPARE(ui()->horizontalSlider_DB2->value(), 12500);
    QCOMPARE(ui()->lineEdit_EQ_Freq_2->text(), QStringLiteral("12500"));
    // Reports update the widgets without sending anything back.
    QVERIFY(writes.isEmpty());

    // The user's next move is stored and sent as usual.
    ui()->horizontalSlider_DB2->setValue(12600);
    QCOMPARE(rec()[FBW::BandFreq + 1], 12600);
    // Band index 01, gain 14 (20), Q 09, frequency 31 38, that is 0x31*256+0x38 = 12544+56 =
    // 12600.
    QCOMPARE(payloads(writes), QStringList{"09 35 01 14 09 31 38"});
}

void TestFeedbackDialog::ignoredEchoes_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("type");
    // Unit 2 uses fb2Item+1, an item past both records.
    QTest::addColumn<int>("unit");  // 0 this dialog's unit, 1 the other unit, 2 an item that is no unit
    QTest::addColumn<int>("index");
    QTest::newRow("other unit band") << int(Store::K32) << 9 << 1 << 0;
    QTest::newRow("other unit MAIN") << int(Store::K32) << 18 << 1 << 0;
    QTest::newRow("other unit send") << int(Store::K32) << 20 << 1 << 0;
    QTest::newRow("other unit switch") << int(Store::K32) << 40 << 1 << 0;
    // The cut-off indexes are the first ones outside each range: band 6 and -1, switch 7, send 13,
    // and channel 32, 24 or 16, the first hidden source of K32, K24 or K20.
    QTest::newRow("no unit") << int(Store::K32) << 40 << 2 << 0;
    QTest::newRow("K24 DCA5 fader") << int(Store::K24) << 1 << 0 << 80;
    QTest::newRow("band 6") << int(Store::K32) << 9 << 0 << 6;
    QTest::newRow("band -1") << int(Store::K32) << 9 << 0 << -1;
    QTest::newRow("switch 7") << int(Store::K32) << 40 << 0 << 7;
    QTest::newRow("send 13") << int(Store::K32) << 19 << 0 << 13;
    QTest::newRow("send 200") << int(Store::K32) << 20 << 0 << 200;
    QTest::newRow("channel 32") << int(Store::K32) << 39 << 0 << 32;
    QTest::newRow("K24 channel 24") << int(Store::K24) << 39 << 0 << 24;
    QTest::newRow("K20 channel 16") << int(Store::K20) << 39 << 0 << 16;
}

// Puts the dialog in a state where any echo it handled would change a sheet or a text, then checks
// that the whole widget list and the message list stay unchanged.
void TestFeedbackDialog::ignoredEchoes()
{
    QFETCH(int, model);
    QFETCH(int, type);
    QFETCH(int, unit);
    QFETCH(int, index);
    make(model);
    // Every word on, so that a widget the echo reached would change its look.
    for (int w = 0; w < FBW::Count; ++w)
        if (w < FBW::BandGain || (w >= FBW::BusOut && w < FBW::SliderMode) || w == FBW::MainOut)
            feedbackTable[0][w] = feedbackTable[1][w] = 127;
    // Gain 3 on band 1 makes that band's gain text and slider differ from the defaults a refresh
    // would replace.
    feedbackTable[0][FBW::BandGain] = feedbackTable[1][FBW::BandGain] = 3;
    // Both feedback words of every channel on, so a reached source button would turn on.
    for (ChannelRecord &c : channelTable)
        c[ChannelWord::FeedbackInsert] = c[ChannelWord::FeedbackInsert + 1] = 127;
    const QStringList before = looks(dialog.get());
    QSignalSpy writes(dialog.get(), &K_FeedBackDialog::CommunicationWrite);
    // 0, 1 and 2 become fb1Item, fb2Item and fb2Item+1.
    const int item = unit == 0 ? fb1Item : unit == 1 ? fb2Item : fb2Item + 1;
    QMetaObject::invokeMethod(dialog.get(), "setSynchronized", Q_ARG(int, type), Q_ARG(int, item), Q_ARG(int, index),
                              Q_ARG(int, 127), Q_ARG(int, 0), Q_ARG(int, 0), Q_ARG(int, 0));
    // Nothing visible may change, not even on the dialog's own unit for the out-of-range indexes.
    QCOMPARE(looks(dialog.get()), before);
    QVERIFY(writes.isEmpty());
}

// QTEST_MAIN creates the application and runs every private slot in declaration order; the moc
// include is needed because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestFeedbackDialog)
#include "tst_feedbackdialog.moc"
