#pragma once
// Send dialog of expander unit B.

#include "slavesend.h"

class SlaveB_Send : public SlaveSendBase {
    Q_OBJECT
public:
    explicit SlaveB_Send(QWidget *parent = nullptr) : SlaveSendBase(2, parent) {}
};
