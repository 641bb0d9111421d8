#pragma once
// The title strips' meters: NewVumeter1 one bar (mono items), NewVumeter2 two
// bars (stereo items), NewVumeter3 two bars with a smaller caption.

#include "vumeterbase.h"

class NewVumeter1 : public VumeterBase
{
    Q_OBJECT
public:
    explicit NewVumeter1(QWidget *parent = nullptr);
    static const VumeterLook Look;
};

class NewVumeter2 : public VumeterBase
{
    Q_OBJECT
public:
    explicit NewVumeter2(QWidget *parent = nullptr);
    static const VumeterLook Look;
};

class NewVumeter3 : public VumeterBase
{
    Q_OBJECT
public:
    explicit NewVumeter3(QWidget *parent = nullptr);
    static const VumeterLook Look;
};
