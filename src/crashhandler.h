#pragma once
// Last-chance crash handler: when the process crashes it writes a dump file named
// after the local time ("yyyy_MM_dd_hh_mm_ss" + ".Kv") into "../Kv/" (relative to
// the working directory, created if missing) and four "err..." lines to the debug
// output, then lets the process end. On Windows the dump is a minidump; on POSIX
// systems a text report (signal, registers, memory map) written with
// async-signal-safe calls only.

#include <cstddef>

// Installs the handler for the whole process (and an alternate signal stack for
// the calling thread, so that a stack overflow is still reported).
void installCrashHandler();

// POSIX: alternate signal stacks are per thread. A thread that should report its
// own stack overflow calls this once at its start; elsewhere it does nothing.
void prepareCrashHandlerThread();

namespace CrashDump {
// Writes "yyyy_MM_dd_hh_mm_ss.Kv" for the given UTC time shifted by the local
// offset (seconds east of UTC) into out, NUL-terminated; returns its length, or 0
// when out is too small. Async-signal-safe.
std::size_t fileName(char *out, std::size_t size, long long utcSeconds, long offsetSeconds);
}  // namespace CrashDump
