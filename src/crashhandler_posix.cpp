// POSIX back end of the crash handler. Everything that runs inside the signal
// handler is async-signal-safe: no allocation, no stdio, no locks, no time zone
// lookup (the local offset is taken when the handler is installed).
#ifndef _WIN32

#include "crashhandler.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

namespace {

// SIGABRT and SIGSYS are handled too, but isFaultSignal leaves them out, so their report lists the
// sender pid and uid instead of a fault address.
const int kSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGSYS, SIGTRAP};
// One size serves every alternate stack, the static one and each from prepareCrashHandlerThread;
// it has to hold the handler's frame, including the 512-byte Out buffer and the 4096-byte read
// buffer of copyMemoryMap.
constexpr std::size_t kAltStackSize = 64 * 1024;

// Seconds east of UTC, stored by installCrashHandler and read inside the handler without a lock;
// it stays 0 when localtime_r fails, and the dump name is then in UTC.
std::atomic<long> g_utcOffset{0};
// Set by the first thread to enter CrashHandler, so only one report is written when several
// threads crash together.
std::atomic_flag g_handling = ATOMIC_FLAG_INIT;
alignas(16) char g_mainAltStack[kAltStackSize];

// A small buffered writer on a file descriptor.
class Out {
public:
    // Does not own fd: the destructor flushes but never closes it, which is why CrashHandler
    // closes its file only after the Out's block ends.
    explicit Out(int fd) : m_fd(fd) {}
    ~Out() { flush(); }
    Out &str(const char *s)
    {
        while (*s)
            put(*s++);
        return *this;
    }
    Out &hex(std::uint64_t v, bool prefix = false)
    {
        char digits[16];
        int n = 0;
        do {
            digits[n++] = "0123456789abcdef"[v & 0xF];
            v >>= 4;
        } while (v);
        if (prefix)
            str("0x");
        while (n)
            put(digits[--n]);
        return *this;
    }
    Out &dec(long long v)
    {
        char digits[24];
        int n = 0;
        // Takes the magnitude without negating v: -(v + 1) + 1 stays in range even for the most
        // negative long long, where -v would overflow. Example: -5 gives 4 + 1 = 5.
        std::uint64_t u = v < 0 ? std::uint64_t(-(v + 1)) + 1 : std::uint64_t(v);
        do {
            digits[n++] = char('0' + u % 10);
            u /= 10;
        } while (u);
        if (v < 0)
            put('-');
        while (n)
            put(digits[--n]);
        return *this;
    }
    void put(char c)
    {
        if (m_len == sizeof m_buf)
            flush();
        m_buf[m_len++] = c;
    }
    void flush()
    {
        std::size_t done = 0;
        while (done < m_len) {
            // write may take fewer bytes than asked, so the loop resumes at done; EINTR retries,
            // and any other error or a zero-byte write drops the rest.
            const ssize_t w = ::write(m_fd, m_buf + done, m_len - done);
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0)
                break;
            done += std::size_t(w);
        }
        // Reset even after a failed write, so later output is not stuck behind unwritten bytes.
        m_len = 0;
    }

private:
    int m_fd;
    char m_buf[512];
    std::size_t m_len = 0;
};

// Days since 1970-01-01 to a civil date (proleptic Gregorian).
void civilFromDays(long long z, long long &y, unsigned &m, unsigned &d)
{
    z += 719468;
    // Uses floor division for negative z, so days before the shifted origin fall into the previous
    // 400-year era of 146097 days and doe stays in 0..146096.
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = (long long)yoe + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    // mp counts months from March (10 is January), so January and February belong to the next
    // civil year. Example: z = 0 gives doe 135080, yoe 369, doy 306 and mp 10, which yields
    // 1970-01-01.
    m = mp < 10 ? mp + 3 : mp - 9;
    if (m <= 2)
        ++y;
}

bool isFaultSignal(int sig)
{
    return sig == SIGSEGV || sig == SIGBUS || sig == SIGILL || sig == SIGFPE || sig == SIGTRAP;
}

// On x86-64, i386 and AArch64 the interrupted instruction comes from the saved context; otherwise,
// or when there is no context, si_addr is reported instead.
std::uint64_t programCounter(const void *context, const siginfo_t *info)
{
    const ucontext_t *uc = static_cast<const ucontext_t *>(context);
    if (uc) {
#if defined(__x86_64__)
        return std::uint64_t(uc->uc_mcontext.gregs[REG_RIP]);
#elif defined(__i386__)
        return std::uint64_t(uc->uc_mcontext.gregs[REG_EIP]);
#elif defined(__aarch64__)
        return std::uint64_t(uc->uc_mcontext.pc);
#endif
    }
    return std::uint64_t(reinterpret_cast<std::uintptr_t>(info ? info->si_addr : nullptr));
}

void writeRegisters(Out &out, const void *context)
{
    const ucontext_t *uc = static_cast<const ucontext_t *>(context);
    if (!uc)
        return;
#if defined(__x86_64__)
    // Ordered like the REG_* indices of gregs, so names[i] labels gregs[i]; the loop stops at the
    // smaller of NGREG and the name count.
    static const char *const names[] = {"r8",  "r9",  "r10", "r11", "r12",    "r13", "r14",    "r15",
                                        "rdi", "rsi", "rbp", "rbx", "rdx",    "rax", "rcx",    "rsp",
                                        "rip", "efl", "csgsfs", "err", "trapno", "oldmask", "cr2"};
    for (int i = 0; i < NGREG && i < int(sizeof names / sizeof names[0]); ++i)
        out.str(names[i]).str(": ").hex(std::uint64_t(uc->uc_mcontext.gregs[i]), true).str("\n");
#elif defined(__aarch64__)
    for (int i = 0; i < 31; ++i)
        out.str("x").dec(i).str(": ").hex(uc->uc_mcontext.regs[i], true).str("\n");
    out.str("sp: ").hex(uc->uc_mcontext.sp, true).str("\n");
    out.str("pc: ").hex(uc->uc_mcontext.pc, true).str("\n");
#else
    (void)out;
#endif
}

// The memory map tells which module each address of the report belongs to.
void copyMemoryMap(Out &out)
{
    out.flush();
    const int maps = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (maps < 0)
        return;
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(maps, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        for (ssize_t i = 0; i < n; ++i)
            out.put(buf[i]);
    }
    out.flush();
    ::close(maps);
}

// Writes the value in hexadecimal without prefix; __LINE__ is this function's line, so all four
// lines show the same location. Out flushes when the call ends.
void debugLine(const char *label, std::uint32_t value)
{
    Out err(STDERR_FILENO);
    err.str("[" __FILE__ "]").str("[").dec(__LINE__).str("] ").str(label).hex(value).str("\n");
}

void CrashHandler(int sig, siginfo_t *info, void *context)
{
    if (g_handling.test_and_set()) {
        // Another thread is already reporting; it ends the process.
        for (;;)
            ::pause();
    }
    // Saved because mkdir, open and the other calls can overwrite errno, so the report shows its
    // value at the moment of the signal.
    const int savedErrno = errno;

    // 1. The folder, one level only.
    ::mkdir("../Kv", 0777);

    // 2. The file name from the local time.
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    char path[64] = "../Kv/";
    const std::size_t prefix = 6;
    CrashDump::fileName(path + prefix, sizeof path - prefix, now.tv_sec, g_utcOffset.load());

    // 3. The four lines.
    const std::uint64_t pc = programCounter(context, info);
    const int params = isFaultSignal(sig) ? 1 : 2;
    debugLine("errCode: ", std::uint32_t(sig));
    debugLine("errAddr: ", std::uint32_t(pc));
    debugLine("errFlag: ", std::uint32_t(info ? info->si_code : 0));
    debugLine("errPara: ", std::uint32_t(params));

    // 4.-6. The dump.
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Out err(STDERR_FILENO);
        err.str("[" __FILE__ "]").str("[").dec(__LINE__).str("] hDumpFile == null\n");
    } else {
        {
            Out out(fd);
            out.str("Vantrel crash report\n");
            out.str("signal: ").dec(sig).str("\n");
            out.str("code: ").dec(info ? info->si_code : 0).str("\n");
            out.str("errno: ").dec(savedErrno).str("\n");
            out.str("pc: ").hex(pc, true).str("\n");
            out.str("pid: ").dec(::getpid()).str("\n");
            out.str("tid: ").dec(long(::syscall(SYS_gettid))).str("\n");
            out.str("time: ").dec(now.tv_sec).str(" utc offset ").dec(g_utcOffset.load()).str("\n");
            out.str("params: ").dec(params).str("\n");
            if (isFaultSignal(sig)) {
                out.str("param0 (fault address): ")
                    .hex(std::uint64_t(reinterpret_cast<std::uintptr_t>(info ? info->si_addr : nullptr)), true)
                    .str("\n");
            } else {
                out.str("param0 (sender pid): ").dec(info ? info->si_pid : 0).str("\n");
                out.str("param1 (sender uid): ").dec(info ? long(info->si_uid) : 0).str("\n");
            }
            out.str("registers:\n");
            writeRegisters(out, context);
            out.str("memory map:\n");
            copyMemoryMap(out);
        }
        ::close(fd);
    }

    // 7. End the process the way the signal would have: the handler was reset to
    // the default on entry, so the re-raised signal terminates once we return.
    struct sigaction dfl {};
    // Set explicitly before raise, so the re-raised signal takes the default action instead of
    // entering this handler again.
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    ::sigaction(sig, &dfl, nullptr);
    ::raise(sig);
}

// SA_ONSTACK in installCrashHandler makes the handler run on the stack registered here, so a
// thread whose own stack overflowed can still run it.
void setAltStack(void *base, std::size_t size)
{
    stack_t ss{};
    ss.ss_sp = base;
    ss.ss_size = size;
    ss.ss_flags = 0;
    ::sigaltstack(&ss, nullptr);
}

// At thread exit the alternate stack is disabled before its memory is freed, so the kernel is
// never left pointing at released memory.
struct ThreadAltStack {
    char *base = nullptr;
    ~ThreadAltStack()
    {
        if (!base)
            return;
        stack_t ss{};
        ss.ss_flags = SS_DISABLE;
        ::sigaltstack(&ss, nullptr);
        delete[] base;
    }
};

}  // namespace

namespace CrashDump {
std::size_t fileName(char *out, std::size_t size, long long utcSeconds, long offsetSeconds)
{
    const std::size_t length = 22;  // "yyyy_MM_dd_hh_mm_ss.Kv"
    if (!out || size < length + 1)
        return 0;
    // C++ division truncates toward zero, so t = -1 first gives days 0 and secs -1; the correction
    // turns that into day -1, second 86399, named 1969_12_31_23_59_59.Kv.
    long long t = utcSeconds + offsetSeconds;
    long long days = t / 86400;
    long long secs = t % 86400;
    if (secs < 0) {
        secs += 86400;
        --days;
    }
    long long year;
    unsigned month, day;
    civilFromDays(days, year, month, day);
    const unsigned fields[6] = {unsigned(year % 10000), month, day, unsigned(secs / 3600),
                                unsigned(secs % 3600 / 60), unsigned(secs % 60)};
    char *p = out;
    for (int i = 0; i < 6; ++i) {
        const int width = i == 0 ? 4 : 2;
        unsigned v = fields[i];
        for (int k = width - 1; k >= 0; --k) {
            p[k] = char('0' + v % 10);
            v /= 10;
        }
        p += width;
        *p++ = i < 5 ? '_' : '.';
    }
    *p++ = 'K';
    *p++ = 'v';
    *p = '\0';
    return length;
}
}  // namespace CrashDump

void installCrashHandler()
{
    // The local offset now, so that the handler needs no time zone lookup.
    const std::time_t now = std::time(nullptr);
    // The offset captured here is used for every later dump, even if the zone or daylight-saving
    // state changes afterwards.
    std::tm local{};
    if (::localtime_r(&now, &local))
        g_utcOffset.store(local.tm_gmtoff);

    setAltStack(g_mainAltStack, sizeof g_mainAltStack);

    struct sigaction sa {};
    sa.sa_sigaction = CrashHandler;
    sigemptyset(&sa.sa_mask);
    // SA_SIGINFO selects the three-argument handler, SA_ONSTACK runs it on the alternate stack,
    // and SA_RESETHAND restores the default action on entry, so a crash inside the handler ends
    // the process instead of recursing.
    sa.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    for (int sig : kSignals)
        ::sigaction(sig, &sa, nullptr);
}

void prepareCrashHandlerThread()
{
    thread_local ThreadAltStack stack;
    if (stack.base)
        return;
    stack.base = new char[kAltStackSize];
    setAltStack(stack.base, kAltStackSize);
}

#endif  // !_WIN32
