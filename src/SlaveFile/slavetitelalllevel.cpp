/*
 * Builds one expander unit's level title strip from that unit's strip layout and level source.
 */
#include "slavetitelalllevel.h"

SlaveTitelalllevelBase::SlaveTitelalllevelBase(int unit, QWidget *parent)
    : TitelAllLevel(unitStripLayout(unit), LevelSource::unit(unit), parent), m_unit(unit)
{
}
