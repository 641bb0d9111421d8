#pragma once
// Level title strip of expander unit B.

#include "slavetitelalllevel.h"

class SlaveTitelalllevelB : public SlaveTitelalllevelBase {
    Q_OBJECT
public:
    explicit SlaveTitelalllevelB(QWidget *parent = nullptr);
};
