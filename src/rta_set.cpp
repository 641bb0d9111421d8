#include "rta_set.h"

RTA_Set::RTA_Set(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("RTA_Set"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

void RTA_Set::RefreshRtaButton() {}
