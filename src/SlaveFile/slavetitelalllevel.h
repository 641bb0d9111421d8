#pragma once
// The level title strip of one expander unit (1 = A, 2 = B): the unit's strip
// layout fed from the unit's record tables. SlaveTitelalllevelA and
// SlaveTitelalllevelB fix the unit.
//
// Signals and slots are the strip's own: enterInterface(int) when a meter is
// pressed, enterMain() from the button, setLevelValue() to copy the levels.

#include "titelalllevel.h"

class SlaveTitelalllevelBase : public TitelAllLevel {
    Q_OBJECT
public:
    int unit() const { return m_unit; }

protected:
    SlaveTitelalllevelBase(int unit, QWidget *parent);

private:
    int m_unit;
};
