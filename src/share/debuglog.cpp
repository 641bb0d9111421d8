#include "debuglog.h"

#include <atomic>

namespace {
std::atomic<bool> logOn{true};
}

bool DebugLog::enabled() { return logOn.load(std::memory_order_relaxed); }
void DebugLog::setEnabled(bool on) { logOn.store(on, std::memory_order_relaxed); }
