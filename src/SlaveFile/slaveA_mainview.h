#pragma once
// Page container of expander unit A.

#include "slavemainview.h"

class SlaveAmainview : public SlaveMainViewBase {
    Q_OBJECT
public:
    explicit SlaveAmainview(QWidget *parent = nullptr);
    // With other pages than unit A's own (tests).
    SlaveAmainview(const SlavePageSet &pages, QWidget *parent = nullptr);

    static SlavePageSet unitPages();
};
