#pragma once
// Page container of expander unit B.

#include "slavemainview.h"

class SlaveBmainview : public SlaveMainViewBase {
    Q_OBJECT
public:
    explicit SlaveBmainview(QWidget *parent = nullptr);
};
