#pragma once
// Page container of expander unit A.

#include "slavemainview.h"

class SlaveAmainview : public SlaveMainViewBase {
    Q_OBJECT
public:
    explicit SlaveAmainview(QWidget *parent = nullptr);
};
