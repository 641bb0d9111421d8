#include "application.h"

#include "crashhandler.h"
#include "loginwindow.h"
#include "qsingleapplication.h"

#include <QTextCodec>

int runApplication(int argc, char *argv[])
{
    QSingleApplication app(argc, argv);
    QTextCodec::setCodecForLocale(QTextCodec::codecForLocale());
    installCrashHandler();
    if (app.isRunning())
        return 0;

    Loginwindow login;
    QObject::connect(&app, SIGNAL(activateWindow()), &login, SLOT(activateWindow()));
    QObject::connect(&app, SIGNAL(activateWindow()), &login, SIGNAL(activateWindow1()));
    login.setVersionTexts();
    return app.exec();
}
