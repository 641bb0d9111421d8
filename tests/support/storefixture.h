#pragma once
// Resets the process-wide store, its globals and the sequence counter, so each
// test starts from a fresh program state for the given model.
#include "alldata.h"
#include "debuglog.h"

namespace StoreFixture {
inline void reset(int model = Store::K32, bool quiet = true)
{
    Store::reset();
    Store::setModel(model);
    FrameAssembly::setSequence(1);
    DebugLog::setEnabled(!quiet);
}
}
