#pragma once
// The program's few settings: one INI file, group "config", read and written one
// key at a time; the file is opened anew for every access, nothing is cached.

#include <QString>

// Reads "config/<key>" of the INI file into value (empty when missing).
// Returns true exactly when the value is not empty.
bool readConfigValue(const QString &fileName, const QString &key, QString &value);
// Writes "config/<key>" = value. Returns false when the file name or key is empty
// or when the settings store could not write the file.
bool writeConfigValue(const QString &fileName, const QString &key, const QString &value);

namespace Settings {
// "./translations/user.ini", relative to the working directory.
QString fileName();

extern const char KeyIp[];        // "IP"
extern const char KeyPort[];      // "PORT"
extern const char KeyLanguage[];  // "language"

extern const char DefaultIp[];        // the console's own address, "192.168.1.1"
extern const char DefaultPort[];      // "8080"
extern const char DefaultLanguage[];  // "1" (English)

// Fills NetworkTarget from "IP" and "PORT"; a missing or empty value takes its
// default, which is written back. Returns false when a write-back failed.
bool loadNetworkTarget();

// The user-interface language as the model choice takes it: a missing or empty
// value writes the default "1" back and gives 1; any other text gives its decimal
// value, a text that is no number 0. writeOk (optional) tells whether a needed
// write-back succeeded.
int loadLanguage(bool *writeOk = nullptr);
}  // namespace Settings
