// Windows back end of the crash handler: a minidump through dbghelp.
#ifdef _WIN32

#include "crashhandler.h"

#include <QByteArray>
#include <QDateTime>
#include <QDebug>
#include <QDir>

#include <cstring>

#include <windows.h>
#include <dbghelp.h>

#ifdef _MSC_VER
#pragma comment(lib, "dbghelp.lib")
#endif

namespace {
// Formats only the low 32 bits of value, in lowercase hexadecimal without prefix or padding;
// exception addresses are cut to their low half.
QString hex32(quint64 value)
{
    return QString::number(quint32(value), 16);
}

// Unhandled-exception filter: creates ../Kv/ if needed, names the dump after the current local
// time, logs four err lines and writes a normal minidump for the crashing thread. Returning
// EXCEPTION_EXECUTE_HANDLER lets the process terminate, also when the file could not be created.
LONG WINAPI CrashHandler(EXCEPTION_POINTERS *pointers)
{
    QDir dir;
    if (!dir.exists(QStringLiteral("../Kv/")))
        dir.mkdir(QStringLiteral("../Kv/"));
    const QString name =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss")) + QStringLiteral(".Kv");

    const EXCEPTION_RECORD *record = pointers ? pointers->ExceptionRecord : nullptr;
    qDebug().noquote() << QStringLiteral("errCode: ") + hex32(record ? record->ExceptionCode : 0);
    qDebug().noquote() << QStringLiteral("errAddr: ")
                              + hex32(record ? quint64(reinterpret_cast<quintptr>(record->ExceptionAddress)) : 0);
    qDebug().noquote() << QStringLiteral("errFlag: ") + hex32(record ? record->ExceptionFlags : 0);
    qDebug().noquote() << QStringLiteral("errPara: ") + hex32(record ? record->NumberParameters : 0);

    const QString path = QStringLiteral("../Kv/") + name;
    HANDLE file = CreateFileW(reinterpret_cast<LPCWSTR>(path.utf16()), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        qDebug() << "hDumpFile == null";
        return EXCEPTION_EXECUTE_HANDLER;
    }
    MINIDUMP_EXCEPTION_INFORMATION info;
    info.ThreadId = GetCurrentThreadId();
    info.ExceptionPointers = pointers;
    // TRUE marks ExceptionPointers as an address inside the dumped process, which here is the
    // current one.
    info.ClientPointers = TRUE;
    MiniDumpWriteDump(GetCurrentProcess(), GetCurrentProcessId(), file, MiniDumpNormal, &info, nullptr, nullptr);
    CloseHandle(file);
    return EXCEPTION_EXECUTE_HANDLER;
}
}  // namespace

void installCrashHandler()
{
    SetUnhandledExceptionFilter(CrashHandler);
}

void prepareCrashHandlerThread() {}

namespace CrashDump {
// Builds the same name as the POSIX version through QDateTime in UTC after adding the offset, so
// the offset must already include any daylight-saving shift.
std::size_t fileName(char *out, std::size_t size, long long utcSeconds, long offsetSeconds)
{
    const QByteArray name =
        QDateTime::fromSecsSinceEpoch(utcSeconds + offsetSeconds, Qt::UTC)
            .toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss"))
            .toLatin1()
        + ".Kv";
    if (!out || size < std::size_t(name.size()) + 1)
        return 0;
    std::memcpy(out, name.constData(), std::size_t(name.size()) + 1);
    return std::size_t(name.size());
}
}  // namespace CrashDump

#endif  // _WIN32
