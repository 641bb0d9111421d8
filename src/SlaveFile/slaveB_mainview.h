#pragma once
// Page container of expander unit B.

#include "slavemainview.h"

class SlaveBmainview : public SlaveMainViewBase {
    Q_OBJECT
public:
    explicit SlaveBmainview(QWidget *parent = nullptr);
    // With other pages than unit B's own (tests).
    SlaveBmainview(const SlavePageSet &pages, QWidget *parent = nullptr);

    static SlavePageSet unitPages();
};
