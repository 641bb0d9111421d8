#include "SlaveTitelalllevelA.h"

#include "debuglog.h"

SlaveTitelalllevelA::SlaveTitelalllevelA(QWidget *parent) : SlaveTitelalllevelBase(1, parent)
{
    // Startup traces: the form, the channel, return and output meters, and
    // their captions are all in place.
    VLOG(QStringLiteral("经过"));
    VLOG(QStringLiteral("经过"));
    VLOG(QStringLiteral("经过"));
    VLOG(QStringLiteral("经过"));
    VLOG(QStringLiteral("经过"));
    VLOG(QStringLiteral("经过"));
}
