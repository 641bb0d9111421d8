/*
 * Keeps an IPv4 address editable while its text keeps one fixed layout: four three-character
 * fields at offsets 0, 6, 12 and 18, joined by " . ". For each edit key, the text on both sides of
 * the caret is stripped of blanks and changed. The result is then re-laid-out through formatIP,
 * and octetCursorPos places the caret. Blanks and dots are never deleted, only stepped over by the
 * two cursor helpers.
 */
#include "ipaddressedit.h"

#include <QKeyEvent>
#include <QStringList>

namespace {
const QString kSeparator = QStringLiteral(" . ");

// Takes its argument by value, so the caller's string is left unchanged.
QString withoutBlanks(QString text)
{
    return text.remove(QLatin1Char(' '));
}

bool isBlankOrDot(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('.');
}

// One field of three characters. Leading zeros are dropped (the field is padded
// by its value), so every field keeps its width and the caret positions hold.
QString formatField(const QString &part, bool first)
{
    // A missing part, as in "1.2" padded to four, still takes its full three-character width as
    // blanks.
    if (part.isEmpty())
        return QStringLiteral("   ");
    bool ok = false;
    int value = part.toInt(&ok);
    if (!ok || value < 0)
        value = 0;
    // The first field caps at 223 and the others at 255, so "300" becomes "223" in the first field
    // and "255" elsewhere.
    if (first && value > 222)
        return QStringLiteral("223");
    if (value > 254)
        return QStringLiteral("255");
    return QString::number(value).rightJustified(3, QLatin1Char(' '));
}
}  // namespace

QLineEditIP::QLineEditIP(QWidget *parent) : QLineEdit(parent) {}

void QLineEditIP::setIP(const QString &address)
{
    setText(formatIP(address));
}

QString QLineEditIP::getIP() const
{
    return withoutBlanks(text());
}

QString QLineEditIP::formatIP(const QString &text)
{
    if (text.isEmpty())
        return QString();
    QStringList parts = withoutBlanks(text).split(QLatin1Char('.'), Qt::KeepEmptyParts);
    while (parts.size() < 4)
        parts << QString();
    QStringList fields;
    for (int i = 0; i < 4; ++i)
        fields << formatField(parts.at(i), i == 0);
    return fields.join(kSeparator);
}

int QLineEditIP::octetCursorPos(const QString &before, const QString &typed, const QString &after)
{
    const QStringList beforeParts = before.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    const int n = beforeParts.size();
    // The number of parts left of the edit gives its field, and base is that field's end offset:
    // 3, 9, 15 or 21.
    const int base = n == 1 ? 3 : n == 2 ? 9 : n == 3 ? 15 : 21;
    const QString afterFirst = after.split(QLatin1Char('.'), Qt::KeepEmptyParts).first();
    const QString field = beforeParts.last() + typed + afterFirst;
    // Only when typed holds dots, that is a deleted selection: the caret stays at the end of the
    // field where the edit began.
    if (field.contains(QLatin1Char('.')))
        return base;
    const int value = field.toInt();
    // A clamped field is full, so the caret jumps to the end of the following field; after the
    // fourth field this lies past the text, and showEdited limits it.
    if ((n == 1 && value > 222) || value > 254)
        return base + 6;
    // Digits are right-aligned to base, so the caret lands before the digits that followed it:
    // before "192.1", typed "6", after "8.1.1" gives 9 - 1 = 8, between "16" and "8".
    return base - afterFirst.size();
}

void QLineEditIP::moveCursorBack(const QString &left, int caret)
{
    if (left.isEmpty())
        return;
    const QChar last = left.at(left.size() - 1);
    // A caret just after a dot sits before the separator's trailing blank, so it goes back to the
    // previous field's end, for example from 5 to 3.
    if (last == QLatin1Char('.')) {
        setCursorPosition(caret - 2);
        return;
    }
    if (last != QLatin1Char(' ')) {
        setCursorPosition(caret - 1);
        return;
    }
    // Over a run of blanks the caret stops just after the nearest digit, or at the previous
    // field's end when a dot comes first; if there are only blanks, it stays put.
    for (int j = left.size() - 2; j >= 0; --j) {
        const QChar c = left.at(j);
        if (c == QLatin1Char(' '))
            continue;
        setCursorPosition(c == QLatin1Char('.') ? j - 1 : j + 1);
        return;
    }
}

void QLineEditIP::moveCursorForward(const QString &right, int caret)
{
    // Blanks are counted since the last dot; a fourth one means an empty field, and the caret
    // stops at its end. A digit stops the caret before it, or just after it when it sits right at
    // the caret.
    int blanks = 0;
    for (int i = 0; i < right.size(); ++i) {
        const QChar c = right.at(i);
        if (c == QLatin1Char(' ')) {
            if (++blanks > 3) {
                setCursorPosition(caret + i + 1);
                return;
            }
        } else if (c == QLatin1Char('.')) {
            blanks = 0;
        } else {
            setCursorPosition(i == 0 ? caret + 1 : caret + i);
            return;
        }
    }
}

void QLineEditIP::showEdited(const QString &plain, const QString &before, const QString &typed,
                             const QString &after)
{
    setText(formatIP(plain));
    setCursorPosition(qMin(octetCursorPos(before, typed, after), text().size()));
}

void QLineEditIP::keyPressEvent(QKeyEvent *event)
{
    const QString shown = text();
    const int caret = cursorPosition();
    const QString before = shown.left(caret);
    const QString after = shown.mid(caret);
    const QString selection = selectedText();
    const int selStart = selectionStart();
    const QString selLeft = selStart >= 0 ? withoutBlanks(shown.left(selStart)) : QString();
    const QString selRight = selStart >= 0 ? withoutBlanks(shown.mid(selStart + selection.size())) : QString();
    const int key = event->key();

    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        const QString digit(QChar(QLatin1Char('0' + (key - Qt::Key_0))));
        if (!selection.isEmpty()) {
            // A digit typed over a selection that spans a dot is dropped, so the field count never
            // changes.
            if (!selection.contains(QLatin1Char('.')))
                showEdited(selLeft + digit + selRight, selLeft, digit, selRight);
        } else {
            const QString l = withoutBlanks(before), r = withoutBlanks(after);
            showEdited(l + digit + r, l, digit, r);
        }
        return;
    }

    switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete: {
        if (!selection.isEmpty()) {
            // Only the selection's dots are kept, so deleting across fields empties them without
            // merging them.
            const QString dots(selection.count(QLatin1Char('.')), QLatin1Char('.'));
            showEdited(selLeft + dots + selRight, selLeft, dots, selRight);
            return;
        }
        if (key == Qt::Key_Backspace) {
            if (caret == 0)
                return;
            if (isBlankOrDot(before.at(before.size() - 1))) {
                moveCursorBack(before, caret);
                return;
            }
            const QString l = withoutBlanks(before.left(before.size() - 1)), r = withoutBlanks(after);
            showEdited(l + r, l, QString(), r);
        } else {
            if (!after.isEmpty() && isBlankOrDot(after.at(0))) {
                moveCursorForward(after, caret);
                return;
            }
            const QString l = withoutBlanks(before), r = withoutBlanks(after.mid(1));
            showEdited(l + r, l, QString(), r);
        }
        return;
    }
    case Qt::Key_Left:
        if (caret > 0)
            moveCursorBack(before, caret);
        return;
    case Qt::Key_Right:
    case Qt::Key_Space:
    case Qt::Key_Period:
        moveCursorForward(after, caret);
        return;
    default:
        break;
    }

    // Copy, cut, select all, undo and shifted keys go to the line edit; pasting
    // could put anything in, so it is dropped, and so is every other key.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const bool passThrough = mods == (Qt::ShiftModifier | Qt::ControlModifier) || mods == Qt::ShiftModifier
                             || mods == Qt::ControlModifier;
    if (passThrough && !event->matches(QKeySequence::Paste))
        QLineEdit::keyPressEvent(event);
}
