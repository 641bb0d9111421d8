#pragma once
// Channel-strip overview of expander unit A.

#include "slaveselectview.h"

class SlaveAselectview : public SlaveSelectViewBase {
    Q_OBJECT
public:
    explicit SlaveAselectview(QWidget *parent = nullptr);
};
