/*
 * Creates the single-instance application and returns 0 at once if another instance runs.
 * Otherwise it registers images, creates the login window, forwards the application's
 * activateWindow signal to it, and enters the event loop.
 */
#include "application.h"

#include "crashhandler.h"
#include "loginwindow.h"
#include "qsingleapplication.h"

#include <QTextCodec>
#include <QtGlobal>

// The GUI is a static library: its compiled-in images must be registered here.
static void initImageResources() { Q_INIT_RESOURCE(images); }

void prepareWindowSystem()
{
    // A value already present in the environment is left untouched.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
}

int runApplication(int argc, char *argv[])
{
    prepareWindowSystem();
    QSingleApplication app(argc, argv);
    QTextCodec::setCodecForLocale(QTextCodec::codecForLocale());
    installCrashHandler();
    if (app.isRunning())
        return 0;

    initImageResources();
    Loginwindow login;
    QObject::connect(&app, SIGNAL(activateWindow()), &login, SLOT(activateWindow()));
    QObject::connect(&app, SIGNAL(activateWindow()), &login, SIGNAL(activateWindow1()));
    login.setVersionTexts();
    return app.exec();
}
