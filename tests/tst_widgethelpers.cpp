// Button looks, level labels, mapper wiring and raising a window.
#include "storefixture.h"
#include "stylesheets.h"

#include <QLabel>
#include <QSignalMapper>
#include <QSignalSpy>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

namespace {
// Answers only in the context the button texts must use.
class LabelContextTranslator : public QTranslator {
public:
    // Answers only for the QLabel context and returns an empty string otherwise, which leaves the
    // source text in place; so the texts below change only if the helpers translate in that
    // context.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "QLabel") != 0)
            return QString();
        const QString s = QString::fromUtf8(source);
        if (s == QString::fromUtf8("开"))
            return QStringLiteral("ON");
        if (s == QString::fromUtf8("关"))
            return QStringLiteral("OFF");
        if (s == QString::fromUtf8("推子前"))
            return QStringLiteral("Pre");
        if (s == QString::fromUtf8("推子后"))
            return QStringLiteral("Post");
        return QString();
    }
    // Reports itself non-empty although no file is loaded into it, since all its answers come from
    // translate.
    bool isEmpty() const override { return false; }
};

// Shorthand for building a QString from a UTF-8 literal, used for the non-ASCII button texts and
// level labels.
QString u(const char *text) { return QString::fromUtf8(text); }
}  // namespace

class TestWidgetHelpers : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function, so every test starts from the fixture's reset store.
    void init() { StoreFixture::reset(); }

    // Only 0 counts as off: any other value, negative ones included, turns the switch on.
    void switchStyle_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("off");
        QTest::newRow("127") << 127 << false;
        QTest::newRow("1") << 1 << false;
        QTest::newRow("-1") << -1 << false;
        QTest::newRow("0") << 0 << true;
    }
    void switchStyle()
    {
        QFETCH(int, value);
        QFETCH(bool, off);
        QToolButton b;
        // setSwitchStyle returns true exactly when it showed the off look; the forward variant
        // must give the same result, text and sheet.
        QCOMPARE(AllData::setSwitchStyle(value, &b), off);
        QCOMPARE(b.text(), off ? u("关") : u("开"));
        // The sheet must be the very StyleSheet constant for the chosen state, not merely a
        // similar text.
        QCOMPARE(b.styleSheet(), QLatin1String(off ? StyleSheet::SwitchOff : StyleSheet::SwitchOn));
        QToolButton c;
        QCOMPARE(AllData::setSwitchStyleForward(value, &c), off);
        QCOMPARE(c.text(), b.text());
        QCOMPARE(c.styleSheet(), b.styleSheet());
    }

    // At 0 the send switch takes the text the translator maps to Post and the ToggleOn sheet; at
    // 127 it takes the one mapped to Pre and the SendPre sheet.
    void sendSwitchStyle()
    {
        QToolButton b;
        AllData::setSendSwitchStyle(0, &b);
        QCOMPARE(b.text(), u("推子后"));
        QCOMPARE(b.styleSheet(), QLatin1String(StyleSheet::ToggleOn));  // the green 2 px look
        AllData::setSendSwitchStyle(127, &b);
        QCOMPARE(b.text(), u("推子前"));
        QCOMPARE(b.styleSheet(), QLatin1String(StyleSheet::SendPre));
    }

    // setToggleStyle swaps only the sheet: the button's own text survives both on and off.
    void toggleStyleKeepsText()
    {
        QToolButton b;
        b.setText(QStringLiteral("AUX1"));
        AllData::setToggleStyle(127, &b);
        QCOMPARE(b.styleSheet(), QLatin1String(StyleSheet::ToggleOn));
        AllData::setToggleStyle(0, &b);
        QCOMPARE(b.styleSheet(), QLatin1String(StyleSheet::ToggleOff));
        QCOMPARE(b.text(), QStringLiteral("AUX1"));
    }

    // The sheets are fixed texts, blanks included; kept on one line each here.
    void sheetsAreTheFixedTexts_data()
    {
        QTest::addColumn<QByteArray>("sheet");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("SwitchOn") << QByteArray(StyleSheet::SwitchOn)
                                << QByteArray("QToolButton{    border-radius: 3px;    color:rgb(150,150,150);    border: 1px solid rgb(50,50,50);    background-color: rgb(41, 83, 41);}QToolButton:hover{    background-color: rgb(49, 100, 49);}QToolButton:pressed{    background-color: rgb(49, 100, 49);}");
        QTest::newRow("SwitchOff") << QByteArray(StyleSheet::SwitchOff)
                                << QByteArray("QToolButton{    border: 1px solid rgb(40,40,40);    border-radius: 3px;    color: rgb(150,150,150);    background-color: rgba(83, 26, 26,0);}QToolButton:hover{    border: 1px solid rgb(150,150,150);}QToolButton:pressed{    border: 1px solid rgb(150,150,150);}");
        QTest::newRow("ToggleOn") << QByteArray(StyleSheet::ToggleOn)
                                << QByteArray("QToolButton{    border-radius: 2px;    border: 1px solid rgb(50,50,50);    color:rgb(150,150,150);    background-color: rgb(41, 83, 41);}QToolButton:hover{    background-color: rgb(49, 100, 49);}QToolButton:pressed{    background-color: rgb(49, 100, 49);}");
        QTest::newRow("ToggleOff") << QByteArray(StyleSheet::ToggleOff)
                                << QByteArray("QToolButton{   border: 1px solid rgba(255,255,255,30);    border-radius: 3px;    color: rgba(255,255,255,180);    background-color: rgba(255,255,255,30);}QToolButton:hover{border: 1px solid rgba(255,255,255,180);    background-color: rgba(255,255,255,200);    color: rgb(0, 0, 0);}QToolButton:pressed{    border: 1px solid rgba(255,255,255,180);    background-color: rgba(255,255,255,200);    color: rgb(0,0,0);}");
        QTest::newRow("SendPre") << QByteArray(StyleSheet::SendPre)
                                << QByteArray("QToolButton{    border-radius: 2px;    border: 1px solid rgb(50,50,50);    color:rgb(150,150,150);    background-color: rgba(222, 222, 222,0);}QToolButton:hover{    border: 1px solid rgb(150,150,150);}QToolButton:pressed{    border: 1px solid rgb(150,150,150);}");
    }
    // Compared byte for byte, so even a changed blank in a sheet fails here.
    void sheetsAreTheFixedTexts()
    {
        QFETCH(QByteArray, sheet);
        QFETCH(QByteArray, expected);
        QCOMPARE(sheet, expected);
    }

    // Installed only for this test and removed at its end; 1 counts as on and as pre, 0 as off and
    // as post.
    void textsUseTheLabelContext()
    {
        LabelContextTranslator tr;
        QCoreApplication::installTranslator(&tr);
        QToolButton b;
        AllData::setSwitchStyle(1, &b);
        QCOMPARE(b.text(), QStringLiteral("ON"));
        AllData::setSwitchStyle(0, &b);
        QCOMPARE(b.text(), QStringLiteral("OFF"));
        AllData::setSendSwitchStyle(1, &b);
        QCOMPARE(b.text(), QStringLiteral("Pre"));
        AllData::setSendSwitchStyle(0, &b);
        QCOMPARE(b.text(), QStringLiteral("Post"));
        QCoreApplication::removeTranslator(&tr);
    }

    // Level 0 shows minus infinity at 12 points; the other rows show decibels at 9 points, with
    // one decimal except for 0dB. For example, 190 gives 0dB and 250 gives +10.0dB.
    void levelLabel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("points");
        QTest::newRow("0") << 0 << u("- ∞") << 12;
        QTest::newRow("1") << 1 << u("-118.0dB") << 9;
        QTest::newRow("190") << 190 << u("0dB") << 9;
        QTest::newRow("250") << 250 << u("+10.0dB") << 9;
    }
    void levelLabel()
    {
        QFETCH(int, level);
        QFETCH(QString, text);
        QFETCH(int, points);
        QLabel label;
        AllData::setLevelLabel(&label, level);
        QCOMPARE(label.text(), text);
        QCOMPARE(label.font().pointSize(), points);
    }

    // Each button's clicked is mapped to its own id; clicking b then a must emit 12 then 7, in
    // that order.
    void mapClickedEmitsTheId()
    {
        QSignalMapper mapper;
        QToolButton a, b;
        AllData::mapClicked(&a, &mapper, 7);
        AllData::mapClicked(&b, &mapper, 12);
        // The spy is set up after the mapping calls, so it counts only the two clicks.
        QSignalSpy spy(&mapper, SIGNAL(mappedInt(int)));
        b.click();
        a.click();
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toInt(), 12);
        QCOMPARE(spy.at(1).at(0).toInt(), 7);
    }

    // Every helper must return quietly on null widgets; setSwitchStyle still reports 0 as off, and
    // bringToFront reports failure.
    void nullWidgetsAreIgnored()
    {
        QCOMPARE(AllData::setSwitchStyle(0, nullptr), true);
        AllData::setSendSwitchStyle(1, nullptr);
        AllData::setToggleStyle(1, nullptr);
        AllData::setLevelLabel(nullptr, 3);
        AllData::mapClicked(nullptr, nullptr, 1);
        QVERIFY(!AllData::bringToFront(nullptr));
    }

    // The window is minimized and then hidden; bringToFront must report success and leave it
    // visible.
    void bringToFrontShowsTheWindow()
    {
        QWidget w;
        w.showMinimized();
        w.hide();
        QVERIFY(AllData::bringToFront(&w));
        QVERIFY(w.isVisible());
    }
};

QTEST_MAIN(TestWidgetHelpers)
#include "tst_widgethelpers.moc"
