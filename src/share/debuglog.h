#pragma once
// Diagnostic lines in the program's format: "[" source path "]" "[" line "]" text.
// They go through the logging category "vantrel.trace", off unless turned on,
// for example with QT_LOGGING_RULES="vantrel.trace=true"; the source path is
// the file's path in the repository, not where it was built.
#include <QDebug>
#include <QLoggingCategory>
#include <QtGlobal>

namespace DebugLog {
const QLoggingCategory &trace();
bool enabled();
void setEnabled(bool on);  // tests turn the lines on for themselves
QLatin1String sourcePath(const char *file);
}

#define VLOG(text)                                                                                       \
    qCDebug(DebugLog::trace).noquote() << QStringLiteral("[%1][%2]").arg(DebugLog::sourcePath(__FILE__)).arg(__LINE__) \
                                       << (text)
