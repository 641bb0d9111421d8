// The IP address editor: formatting, caret movement and the key table, as one
// table of cases (start text, caret or selection, keys, resulting text and caret).
#include "ipaddressedit.h"

#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QtTest>

namespace {
// Editor texts only, never a connection target; loopback all the same.
const QString kFull = "127 . 168 .   1 .   1";
const QString kNone = "<none>";  // no setIP at all: a fresh, empty editor
}

class TestShellIpEdit : public QObject {
    Q_OBJECT
private slots:
    void cases_data();
    void cases();
    void copyWorksPasteDoesNot();
};

void TestShellIpEdit::cases_data()
{
    QTest::addColumn<QString>("address");  // given to setIP
    QTest::addColumn<int>("caret");        // -1: where setIP left it
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");    // 0: no selection
    QTest::addColumn<QString>("keys");     // key sequences separated by blanks
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caretAfter");
    QTest::addColumn<QString>("ip");       // getIP, or "*" not checked

    // Formatting.
    QTest::newRow("setIP plain") << "127.168.1.1" << -1 << 0 << 0 << "" << kFull << 21 << "127.168.1.1";
    QTest::newRow("setIP over range") << "300.300.300.300" << -1 << 0 << 0 << ""
                                      << "223 . 255 . 255 . 255" << 21 << "223.255.255.255";
    QTest::newRow("setIP first 223") << "223.254.0.9" << -1 << 0 << 0 << ""
                                     << "223 . 254 .   0 .   9" << 21 << "223.254.0.9";
    // Missing parts become blank fields and getIP keeps their dots, so "1.2" reads back as
    // "1.2..". Parts past the fourth are dropped, as the next row shows.
    QTest::newRow("setIP two parts") << "1.2" << -1 << 0 << 0 << "" << "  1 .   2 .     .    " << 21 << "1.2..";
    QTest::newRow("setIP five parts") << "1.2.3.4.5" << -1 << 0 << 0 << "" << "  1 .   2 .   3 .   4" << 21
                                      << "1.2.3.4";
    // An empty address gives empty text rather than four blank fields, unlike deleting the whole
    // text further down the table.
    QTest::newRow("setIP empty") << "" << -1 << 0 << 0 << "" << "" << 0 << "";
    // Blanks are dropped before the split, so " 1 27.16 8.1.1 " formats exactly like 127.168.1.1.
    QTest::newRow("setIP blanks inside") << " 1 27.16 8.1.1 " << -1 << 0 << 0 << "" << kFull << 21 << "127.168.1.1";
    // Fields are padded by numeric value, so 010 shows as " 10" and getIP returns 10, not 010.
    QTest::newRow("leading zeros padded by value") << "010.001.000.7" << -1 << 0 << 0 << ""
                                                   << " 10 .   1 .   0 .   7" << 21 << "10.1.0.7";

    // Typing digits.
    QTest::newRow("type 1") << kNone << -1 << 0 << 0 << "1" << "  1 .     .     .    " << 3 << "1...";
    // Digits fill the first field from the right while the caret stays at 3, the field's end: 1,
    // then 19, then 192.
    QTest::newRow("type 19") << kNone << -1 << 0 << 0 << "1 9" << " 19 .     .     .    " << 3 << "*";
    QTest::newRow("type 192") << kNone << -1 << 0 << 0 << "1 9 2" << "192 .     .     .    " << 3 << "*";
    // A fourth digit typed into a full field replaces it with that field's maximum and moves the
    // caret to the end of the next field. Here 192 plus 5 gives 223 with the caret at 9. In the
    // second field 5 gives 255 with the caret at 15, and in the last field the caret stays at 21.
    QTest::newRow("fourth digit field 1") << kNone << -1 << 0 << 0 << "1 9 2 5" << "223 .     .     .    " << 9
                                          << "223...";
    QTest::newRow("fourth digit field 2") << "1.168.1.1" << 9 << 0 << 0 << "5" << "  1 . 255 .   1 .   1" << 15
                                          << "1.255.1.1";
    QTest::newRow("fourth digit field 4") << "1.1.1.255" << 21 << 0 << 0 << "9" << "  1 .   1 .   1 . 255" << 21
                                          << "*";
    // Caret 2 sits between the 1 and the 2 of " 12". The 5 goes in there, giving 152, and the
    // caret stays at 2.
    QTest::newRow("digit inside a field") << "12.1.1.1" << 2 << 0 << 0 << "5" << "152 .   1 .   1 .   1" << 2
                                          << "152.1.1.1";
    // A zero typed in front of a field's first digit changes neither the text nor the caret.
    QTest::newRow("leading zero typed") << "1.1.1.1" << 2 << 0 << 0 << "0" << "  1 .   1 .   1 .   1" << 2 << "*";
    // A selection from 3 to 12 spans separators, so the digit is ignored and the caret ends at the
    // selection's end, 12. A selection inside one field, 6 to 9, is replaced by the digit instead.
    QTest::newRow("digit over selection with dot ignored") << "127.168.1.1" << -1 << 3 << 9 << "5" << kFull << 12
                                                           << "*";
    QTest::newRow("digit over selection in a field") << "127.168.1.1" << -1 << 6 << 3 << "2"
                                                     << "127 .   2 .   1 .   1" << 9 << "127.2.1.1";

    // Moving.
    QTest::newRow("space to next digits") << "127.168.1.1" << 3 << 0 << 0 << "Space" << kFull << 6 << "*";
    QTest::newRow("dot to next digits") << "127.168.1.1" << 3 << 0 << 0 << "." << kFull << 6 << "*";
    QTest::newRow("space to end of empty field") << "127..1.1" << 3 << 0 << 0 << "Space"
                                                 << "127 .     .   1 .   1" << 9 << "127..1.1";
    QTest::newRow("space to padded digit") << "127.1.1.1" << 3 << 0 << 0 << "Space" << "127 .   1 .   1 .   1" << 8
                                           << "*";
    QTest::newRow("right on a digit") << "127.168.1.1" << 0 << 0 << 0 << "Right" << kFull << 1 << "*";
    QTest::newRow("right at the end") << "127.168.1.1" << 21 << 0 << 0 << "Right" << kFull << 21 << "*";
    QTest::newRow("left at 0") << "127.168.1.1" << 0 << 0 << 0 << "Left" << kFull << 0 << "*";
    // Left from a field's start skips the separator and any padding back to the previous field's
    // end. Both 6 and 5 go to 3, and so does 8 inside "  2".
    QTest::newRow("left over separator") << "127.168.1.1" << 6 << 0 << 0 << "Left" << kFull << 3 << "*";
    QTest::newRow("left over padding") << "1.2.3.4" << 8 << 0 << 0 << "Left" << "  1 .   2 .   3 .   4" << 3 << "*";
    QTest::newRow("left after dot") << "127.168.1.1" << 5 << 0 << 0 << "Left" << kFull << 3 << "*";
    // Only the text and the caret are compared here; the caret lands at 3 just as with plain Left.
    QTest::newRow("shift left moves only") << "127.168.1.1" << 6 << 0 << 0 << "Shift+Left" << kFull << 3 << "*";

    // Deleting.
    QTest::newRow("backspace at 0") << "127.168.1.1" << 0 << 0 << 0 << "Backspace" << kFull << 0 << "*";
    // Backspace at a field's start moves over the separator to 3 without deleting. A removed digit
    // is refilled with padding on the left, so 168 with the caret at 9 becomes " 16", and 127 with
    // the caret at 2 becomes " 17".
    QTest::newRow("backspace after separator moves") << "127.168.1.1" << 6 << 0 << 0 << "Backspace" << kFull << 3
                                                     << "127.168.1.1";
    QTest::newRow("backspace a digit") << "127.168.1.1" << 9 << 0 << 0 << "Backspace" << "127 .  16 .   1 .   1" << 9
                                       << "127.16.1.1";
    QTest::newRow("backspace middle digit") << "127.168.1.1" << 2 << 0 << 0 << "Backspace"
                                            << " 17 . 168 .   1 .   1" << 2 << "17.168.1.1";
    // Delete on a blank or on the separator moves forward to the next digit, 6, instead of
    // deleting. On a digit it removes that digit, and the caret ends just after the new padding, 7
    // for " 68".
    QTest::newRow("delete on blank moves") << "127.168.1.1" << 3 << 0 << 0 << "Delete" << kFull << 6 << "*";
    QTest::newRow("delete on separator moves") << "127.168.1.1" << 4 << 0 << 0 << "Delete" << kFull << 6 << "*";
    QTest::newRow("delete a digit") << "127.168.1.1" << 6 << 0 << 0 << "Delete" << "127 .  68 .   1 .   1" << 7
                                    << "127.68.1.1";
    QTest::newRow("delete at the end") << "127.168.1.1" << 21 << 0 << 0 << "Delete" << kFull << 21 << "*";
    // The selection 3 to 12 covers all of 168, so only that field empties; its dots stay and the
    // caret goes to 3.
    QTest::newRow("delete selection across separators") << "127.168.1.1" << -1 << 3 << 9 << "Delete"
                                                        << "127 .     .   1 .   1" << 3 << "127..1.1";
    QTest::newRow("backspace selection across separators") << "127.168.1.1" << -1 << 3 << 9 << "Backspace"
                                                           << "127 .     .   1 .   1" << 3 << "127..1.1";
    // Selecting all 21 characters empties every field but keeps the separators, and the caret
    // lands at 3, the end of the first field.
    QTest::newRow("delete whole text keeps the dots") << "127.168.1.1" << -1 << 0 << 21 << "Delete"
                                                      << "    .     .     .    " << 3 << "...";

    // Keys that do nothing, and what goes to the line edit.
    QTest::newRow("return") << "127.168.1.1" << 21 << 0 << 0 << "Return" << kFull << 21 << "*";
    QTest::newRow("escape") << "127.168.1.1" << 21 << 0 << 0 << "Esc" << kFull << 21 << "*";
    QTest::newRow("home") << "127.168.1.1" << 21 << 0 << 0 << "Home" << kFull << 21 << "*";
    QTest::newRow("letter") << "127.168.1.1" << 21 << 0 << 0 << "A" << kFull << 21 << "*";
    // Shifted characters reach the line edit unchanged; the network dialog's
    // check refuses what they make. (QTest sends the unshifted text "a".)
    QTest::newRow("shift letter typed") << "127.168.1.1" << 21 << 0 << 0 << "Shift+A" << kFull + "a" << 22
                                        << "127.168.1.1a";
    // Shift+Home goes through to the line edit, which selects back to 0, so the caret reads 0
    // while the text stays.
    QTest::newRow("shift home selects") << "127.168.1.1" << 21 << 0 << 0 << "Shift+Home" << kFull << 0 << "*";
    // Pasting by either shortcut leaves the text untouched, although cases() puts an address on
    // the clipboard first.
    QTest::newRow("ctrl+v") << "127.168.1.1" << 3 << 0 << 0 << "Ctrl+V" << kFull << 3 << "*";
    QTest::newRow("shift+insert") << "127.168.1.1" << 3 << 0 << 0 << "Shift+Ins" << kFull << 3 << "*";
}

void TestShellIpEdit::cases()
{
    QFETCH(QString, address);
    QFETCH(int, caret);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(int, caretAfter);
    QFETCH(QString, ip);

    // Every row starts with a full address on the clipboard, so a paste that got through would
    // change the text the paste rows compare.
    QApplication::clipboard()->setText("10.20.30.40");
    QLineEditIP edit;
    // kNone rows skip setIP entirely, which differs from setIP of an empty string (the "setIP
    // empty" row).
    if (address != kNone)
        edit.setIP(address);
    if (caret >= 0)
        edit.setCursorPosition(caret);
    if (selLength > 0)
        edit.setSelection(selStart, selLength);
    // Tokens are split on blanks, so a literal space key has to be written as "Space".
    for (const QString &token : keys.split(' ', Qt::SkipEmptyParts)) {
        // QKeySequence packs the key and its modifiers into one int. A token it cannot parse
        // yields 0, which fails the row and names the token. The modifier mask then splits the int
        // back into the key and the modifiers for keyClick.
        const int combined = QKeySequence(token)[0];
        QVERIFY2(combined != 0, qPrintable(token));
        QTest::keyClick(&edit, Qt::Key(combined & ~Qt::KeyboardModifierMask),
                        Qt::KeyboardModifiers(combined & Qt::KeyboardModifierMask));
    }
    QCOMPARE(edit.text(), text);
    QCOMPARE(edit.cursorPosition(), caretAfter);
    // getIP joins the unpadded field values with dots. "*" marks rows where only the text and the
    // caret matter.
    if (ip != "*")
        QCOMPARE(edit.getIP(), ip);
}

// Ctrl+C copies the selected text as shown, "127". Ctrl+V with another address on the clipboard
// leaves the editor's address unchanged.
void TestShellIpEdit::copyWorksPasteDoesNot()
{
    QLineEditIP edit;
    edit.setIP("127.168.1.1");
    edit.setSelection(0, 3);
    QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("127"));
    QApplication::clipboard()->setText("10.20.30.40");
    edit.setCursorPosition(0);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit.getIP(), QString("127.168.1.1"));
}

// QTEST_MAIN builds the QApplication that the widget and the clipboard need.
QTEST_MAIN(TestShellIpEdit)
#include "tst_shell_ipedit.moc"
