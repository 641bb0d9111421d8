#pragma once
// Diagnostic lines in the program's format: "[" source path "]" "[" line "]" text.
#include <QDebug>
#include <QtGlobal>

namespace DebugLog {
bool enabled();
void setEnabled(bool on);  // tests may silence the lines
}

#define VLOG(text)                                                                          \
    do {                                                                                    \
        if (DebugLog::enabled())                                                            \
            qDebug().noquote() << QStringLiteral("[%1][%2]").arg(QLatin1String(__FILE__)).arg(__LINE__) \
                               << (text);                                                   \
    } while (0)
