#pragma once
// Level title strip of expander unit A.

#include "slavetitelalllevel.h"

class SlaveTitelalllevelA : public SlaveTitelalllevelBase {
    Q_OBJECT
public:
    explicit SlaveTitelalllevelA(QWidget *parent = nullptr);
};
