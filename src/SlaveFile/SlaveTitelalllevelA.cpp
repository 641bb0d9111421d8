#include "SlaveTitelalllevelA.h"

SlaveTitelalllevelA::SlaveTitelalllevelA(QWidget *parent) : SlaveTitelalllevelBase(1, parent)
{
    setObjectName(QStringLiteral("SlaveTitelalllevelA"));
}
