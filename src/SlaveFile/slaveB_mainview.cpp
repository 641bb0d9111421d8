#include "slaveB_mainview.h"

SlaveBmainview::SlaveBmainview(QWidget *parent) : SlaveMainViewBase(2, parent)
{
    setObjectName(QStringLiteral("SlaveBmainview"));
}
