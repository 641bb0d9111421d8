#pragma once
// Send dialog of expander unit A.

#include "slavesend.h"

class SlaveA_Send : public SlaveSendBase {
    Q_OBJECT
public:
    explicit SlaveA_Send(QWidget *parent = nullptr) : SlaveSendBase(1, parent) {}
};
