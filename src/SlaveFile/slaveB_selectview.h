#pragma once
// Channel-strip overview of expander unit B.

#include "slaveselectview.h"

class SlaveBselectview : public SlaveSelectViewBase {
    Q_OBJECT
public:
    explicit SlaveBselectview(QWidget *parent = nullptr);
};
