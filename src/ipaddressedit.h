#pragma once
// One-line editor of an IPv4 address. It always shows four right-aligned fields
// of three characters joined by " . " ("192 . 168 .   1 .   1"), and takes over
// the keyboard so that typing and deleting never break that layout.

#include <QLineEdit>

class QLineEditIP : public QLineEdit {
    Q_OBJECT
public:
    explicit QLineEditIP(QWidget *parent = nullptr);

    // Shows the address in the four-field layout; the caret goes to the end.
    void setIP(const QString &address);
    // The shown text with every blank removed ("192.168.1.1", "1.2..").
    QString getIP() const;

    // The normalised four-field form of any text (empty text stays empty).
    static QString formatIP(const QString &text);
    // Caret position after an edit: before and after are the texts left and right
    // of the edit without blanks, typed what was put in between.
    static int octetCursorPos(const QString &before, const QString &typed, const QString &after);

    // Caret moves over blanks and separators; they change only the caret.
    void moveCursorBack(const QString &left, int caret);
    void moveCursorForward(const QString &right, int caret);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showEdited(const QString &plain, const QString &before, const QString &typed, const QString &after);
};
