/*
 * Runs the start dialog's model choice. The button group passes the chosen model id to
 * MainWindow_Select, which sets the store's model and hides the dialog. It then builds the main
 * window through the replaceable factory, titles it, installs a fresh translator and shows the
 * window maximised. The main window is wired up only through its meta-object, so a window lacking
 * enterIDSelect or activateWindow is simply left unconnected. When the window emits enterIDSelect,
 * the dialog runs setVersionTexts again to reappear and forgets the window. The dialog owns the
 * translator and replaces it on each choice.
 */
#include "loginwindow.h"
#include "ui_loginwindow.h"

#include "debuglog.h"
#include "mainwindow.h"
#include "settings.h"
#include "store.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QTranslator>

namespace {
const char kVersion[] = "5.1.3";
const char kDate[] = "2023.05.17";
const char kModelTitlePattern[] = "%1-Digital Mixer";
const int kChannelCount[3] = {32, 24, 20};

// One look for the three model buttons.
const char kModelButtonStyle[] =
    "QPushButton{border:1px solid black;border-radius:30px;color:rgb(255,255,255);"
    "background-color:qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0.0393258 rgba(153,204,255,255), "
    "stop:0.213483 rgba(0,204,255,255), stop:0.921348 rgba(0,0,255,255), stop:1 rgba(0,0,128,255));}"
    "QPushButton:hover{border:1px solid black;border-radius:30px;color:rgb(255,255,255);padding-top:3px;"
    "background-color:qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0.0393258 rgba(255,255,135,255), "
    "stop:0.213483 rgba(255,255,0,255), stop:0.92134 rgba(128,128,0,255), stop:1 rgba(128,128,0,255));}"
    "QPushButton:pressed{border:1px solid black;border-radius:30px;color:rgb(255,255,255);padding-top:3px;"
    "background-color:qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0.0393258 rgba(153,204,255,255), "
    "stop:0.213483 rgba(0,204,255,255), stop:0.921348 rgba(0,0,255,255), stop:1 rgba(0,0,128,255));}";

// A function-local static, so the factory exists on first use. An empty function means the default
// window is built.
Loginwindow::MainWindowFactory &factory()
{
    static Loginwindow::MainWindowFactory f;
    return f;
}

// Falls back to a plain MainWindow while no factory is set, or after one was reset with nullptr.
QWidget *createMainWindow()
{
    if (factory())
        return factory()();
    return new MainWindow();
}

// The signature must already be normalised, as in "activateWindow()": indexOfMethod does not
// normalise it, so a differently spelled string reports -1 and the connection is skipped.
bool hasMethod(const QObject *object, const char *normalizedSignature)
{
    return object->metaObject()->indexOfMethod(normalizedSignature) >= 0;
}
}  // namespace

Loginwindow::Loginwindow(QWidget *parent)
    : QDialog(parent),
      ui(new Ui::Loginwindow),
      m_chineseCatalogue(QStringLiteral(":/translations/ch.qm")),
      m_englishCatalogue(QStringLiteral(":/translations/en.qm"))
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->setupUi(this);
    for (QPushButton *b : {ui->pushButton_K32, ui->pushButton_K24, ui->pushButton_K20})
        b->setStyleSheet(QLatin1String(kModelButtonStyle));
    // The group ids are the store's model ids, so buttonClicked(int) hands the model straight to
    // MainWindow_Select.
    m_modelGroup = new QButtonGroup(this);
    m_modelGroup->addButton(ui->pushButton_K32, Store::K32);
    m_modelGroup->addButton(ui->pushButton_K24, Store::K24);
    m_modelGroup->addButton(ui->pushButton_K20, Store::K20);
    connect(m_modelGroup, SIGNAL(buttonClicked(int)), this, SLOT(MainWindow_Select(int)));
}

Loginwindow::~Loginwindow()
{
    // Uninstalled here, while the dialog still exists; the translator object is a child of the
    // dialog and is deleted with it.
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator);
    delete ui;
}

void Loginwindow::setMainWindowFactory(MainWindowFactory f)
{
    // Takes effect at the next model choice; a window already created is untouched.
    factory() = std::move(f);
}

// Read only by installLanguage, so new paths apply to later model choices.
void Loginwindow::setCataloguePaths(const QString &chinese, const QString &english)
{
    m_chineseCatalogue = chinese;
    m_englishCatalogue = english;
}

// Also the way back from the main window: enterIDSelect calls this to show the dialog again.
void Loginwindow::setVersionTexts()
{
    VersionText = QLatin1String(kVersion);
    DateText = QLatin1String(kDate);
    // ModelTitle goes back to the raw pattern with its "%1" still open; MainWindow_Select fills it
    // in for the chosen model.
    ModelTitle = QLatin1String(kModelTitlePattern);
    show();
    setWindowTitle(QStringLiteral("%1-V%2").arg(QStringLiteral("K-Mixer"), VersionText));
    ui->pushButton_K32->setText(QStringLiteral("32-Digital Mixer"));
    ui->pushButton_K24->setText(QStringLiteral("24-Digital Mixer"));
    ui->pushButton_K20->setText(QStringLiteral("20-Digital Mixer"));
}

void Loginwindow::MainWindow_Select(int model)
{
    // Ids outside the three model ids are ignored, and nothing changes.
    if (model < Store::K32 || model > Store::K20)
        return;
    // Every item range of the model, K32's player channel included.
    Store::setModel(model);
    // Hidden, not closed: the dialog stays alive so it can come back on enterIDSelect and keep
    // owning the translator.
    hide();

    QWidget *window = createMainWindow();
    // The window deletes itself when closed; m_mainWindow is a QPointer, so it then reads null
    // instead of dangling.
    window->setAttribute(Qt::WA_DeleteOnClose);
    m_mainWindow = window;

    // Built from the pattern each time, so a repeated choice cannot lose the "%1".
    ModelTitle = QString::fromLatin1(kModelTitlePattern).arg(kChannelCount[model]);
    // For a model whose kChannelCount entry is 24, the title becomes "24-Digital Mixer V" followed
    // by VersionText.
    window->setWindowTitle(ModelTitle + QStringLiteral(" V") + VersionText);

    // The window already exists here, so setTranslator can be invoked on it.
    installLanguage(window);

    // Each link is made only when the window's meta-object has the method. activateWindow1 is
    // forwarded to the window's own activateWindow slot.
    if (hasMethod(window, "activateWindow()"))
        connect(this, SIGNAL(activateWindow1()), window, SLOT(activateWindow()));
    // enterIDSelect is how the main window asks for another model; it brings this dialog back.
    if (hasMethod(window, "enterIDSelect()"))
        connect(window, SIGNAL(enterIDSelect()), this, SLOT(enterIDSelect()));
    window->showMaximized();
}

void Loginwindow::installLanguage(QWidget *window)
{
    bool written = true;
    // written reports whether the settings could be saved. When it is false the code only logs,
    // and the loaded language is still used.
    const int language = Settings::loadLanguage(&written);
    if (!written)
        VLOG(QStringLiteral("language default not saved to %1").arg(Settings::fileName()));

    // The previous choice's catalogue must not keep translating behind the new one.
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
        m_translator = nullptr;
    }
    // A new translator for each choice. Language values other than 0 and 1 load nothing and leave
    // it empty.
    m_translator = new QTranslator(this);
    if (language == 0)
        m_translator->load(m_chineseCatalogue);
    else if (language == 1)
        m_translator->load(m_englishCatalogue);
    m_language = language;

    // An empty translator is installed (the main window's language menu loads
    // into it later) but the toolkit sends no language change for it; send one,
    // so that every window labels itself with its source texts.
    if (!QCoreApplication::installTranslator(m_translator)) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    }

    // The window receives the very object that is installed, so whatever it later loads into it
    // translates at once.
    if (window->metaObject()->indexOfMethod("setTranslator(QTranslator*,int)") >= 0)
        QMetaObject::invokeMethod(window, "setTranslator", Qt::DirectConnection,
                                  Q_ARG(QTranslator *, m_translator), Q_ARG(int, language));
}

void Loginwindow::enterIDSelect()
{
    setVersionTexts();
    // Only the pointer is dropped; the main window is not closed here.
    m_mainWindow = nullptr;
}

void Loginwindow::bringWindowToFront(QWidget *window)
{
    if (!window || !window->isVisible())
        return;
    // windowState is compared as a whole, so only a plain minimised window is restored. A window
    // that is minimised and maximised at once is only raised.
    if (window->windowState() == Qt::WindowMinimized)
        window->showNormal();
    window->raise();
    // Explicitly the toolkit's activation, not the Loginwindow slot of the same name, which itself
    // calls this function.
    window->QWidget::activateWindow();
}

void Loginwindow::activateWindow()
{
    bringWindowToFront(this);
}

void Loginwindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        // Keeps the grab point under the cursor. For example, a press at global (300,200) on a
        // dialog at (250,180) stores (50,20); a move to (400,260) then places the dialog at
        // (350,240).
        m_dragOffset = event->globalPos() - pos();
        event->accept();
    }
}

void Loginwindow::mouseMoveEvent(QMouseEvent *event)
{
    // Needs both the flag and a held button, so motion with no button down does not move the
    // dialog.
    if (m_dragging && event->buttons() != Qt::NoButton) {
        move(event->globalPos() - m_dragOffset);
        event->accept();
    }
}

void Loginwindow::mouseReleaseEvent(QMouseEvent *)
{
    m_dragging = false;
}
