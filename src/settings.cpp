/*
 * Reads and writes single keys of the "config" group in an INI file, opening a fresh QSettings for
 * each call. The loaders read through valueOrDefault, which turns a missing or empty value into
 * its default, writes that default back and collects any write failure in one flag.
 */
#include "settings.h"

#include "debuglog.h"
#include "store.h"

#include <QSettings>

namespace Settings {
const char KeyIp[] = "IP";
const char KeyPort[] = "PORT";
const char KeyLanguage[] = "language";
const char DefaultIp[] = "192.168.1.1";
const char DefaultPort[] = "8080";
const char DefaultLanguage[] = "1";
}  // namespace Settings

bool readConfigValue(const QString &fileName, const QString &key, QString &value)
{
    // Cleared first, so every false return leaves value empty.
    value.clear();
    if (fileName.isEmpty() || key.isEmpty())
        return false;
    QSettings store(fileName, QSettings::IniFormat);
    value = store.value(QStringLiteral("config/") + key).toString();
    // An empty stored value counts the same as a missing key.
    return !value.isEmpty();
}

bool writeConfigValue(const QString &fileName, const QString &key, const QString &value)
{
    if (fileName.isEmpty() || key.isEmpty())
        return false;
    VLOG(QStringLiteral("测试语言家 %1 %2").arg(key, value));
    QSettings store(fileName, QSettings::IniFormat);
    store.beginGroup(QStringLiteral("config"));
    store.setValue(key, value);
    store.endGroup();
    // Flush now so that a failure is seen here rather than lost in the destructor.
    store.sync();
    if (store.status() != QSettings::NoError) {
        VLOG(QStringLiteral("settings write failed: %1").arg(fileName));
        return false;
    }
    return true;
}

namespace Settings {

QString fileName()
{
    return QStringLiteral("./translations/user.ini");
}

namespace {
// Reads one key; a missing or empty value becomes the default and is written back.
QString valueOrDefault(const char *key, const char *fallback, bool &writeOk)
{
    QString value;
    if (readConfigValue(fileName(), QLatin1String(key), value))
        return value;
    value = QLatin1String(fallback);
    // writeOk is only ever cleared here, so callers start it true and one failure survives later
    // successes.
    if (!writeConfigValue(fileName(), QLatin1String(key), value))
        writeOk = false;
    return value;
}
}  // namespace

bool loadNetworkTarget()
{
    bool writeOk = true;
    // Both keys are read and defaulted even when the first write-back fails.
    NetworkTarget.ip = valueOrDefault(KeyIp, DefaultIp, writeOk);
    NetworkTarget.port = valueOrDefault(KeyPort, DefaultPort, writeOk);
    return writeOk;
}

int loadLanguage(bool *writeOk)
{
    bool ok = true;
    const QString text = valueOrDefault(KeyLanguage, DefaultLanguage, ok);
    if (writeOk)
        *writeOk = ok;
    return text.toInt();  // no number: 0
}

}  // namespace Settings
