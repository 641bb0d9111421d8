#include "slaveA_mainview.h"

SlaveAmainview::SlaveAmainview(QWidget *parent) : SlaveMainViewBase(1, parent)
{
    setObjectName(QStringLiteral("SlaveAmainview"));
}
