#pragma once
// Shared by the main window's source files only.

#include <QCoreApplication>
#include <QString>

namespace MainWindowText {
// Menu, action and message texts are translated in the "QLabel" context.
inline QString label(const char *source)
{
    return QCoreApplication::translate("QLabel", source);
}

// The catalogue files the language menu loads into the application's translator.
QString chineseCatalogue();
QString englishCatalogue();
}  // namespace MainWindowText
