#include "debuglog.h"

#include <cstring>

namespace {
// Debug lines are off unless a rule or setEnabled() turns them on.
Q_LOGGING_CATEGORY(traceCategory, "vantrel.trace", QtInfoMsg)

// Every file is compiled the same way, so this file's own path tells where the
// repository's root ends in __FILE__.
size_t rootLength()
{
    static const size_t length = [] {
        const char *self = __FILE__;
        const char *tail = "src/share/debuglog.cpp";
        const size_t n = std::strlen(self), t = std::strlen(tail);
        return n >= t && std::strcmp(self + n - t, tail) == 0 ? n - t : size_t(0);
    }();
    return length;
}
}  // namespace

const QLoggingCategory &DebugLog::trace() { return traceCategory(); }

bool DebugLog::enabled() { return traceCategory().isDebugEnabled(); }

void DebugLog::setEnabled(bool on) { const_cast<QLoggingCategory &>(traceCategory()).setEnabled(QtDebugMsg, on); }

QLatin1String DebugLog::sourcePath(const char *file)
{
    const char *self = __FILE__;
    const size_t root = rootLength();
    if (root > 0 && std::strncmp(file, self, root) == 0)
        file += root;
    return QLatin1String(file);
}
