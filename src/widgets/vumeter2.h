#pragma once
// The channel strips' meter: one rounded bar, no caption.

#include "vumeterbase.h"

class Vumeter2 : public VumeterBase
{
    Q_OBJECT
public:
    explicit Vumeter2(QWidget *parent = nullptr);
    static const VumeterLook Look;
};
