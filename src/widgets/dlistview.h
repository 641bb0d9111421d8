#pragma once
// Pop-up list of the forms' combo boxes, with the program's styled vertical
// scroll bar. mirrorBar is a spare bar that follows the list's range when a
// caller connects the two slots; nothing does so today, so it stays hidden.

#include <QListView>

class QComboBox;
class QScrollBar;

class DListView : public QListView
{
    Q_OBJECT
public:
    explicit DListView(QWidget *parent = nullptr);

    QScrollBar *mirrorScrollBar() const { return mirrorBar; }

    static const char *const ScrollBarStyle;

public slots:
    void rangeChanged(int min, int max);
    void ScrollBarValueChanged(int num);

private:
    QScrollBar *mirrorBar;
};

// Gives a combo box the program's pop-up list: a DListView owned by `owner`,
// shown as a frameless translucent pop-up with the blue list sheet and drawn
// by ItemDelegate.
void installPopupList(QComboBox *combo, QWidget *owner);
