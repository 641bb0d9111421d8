/*
 * Routes every modal box, file dialog and dialog exec through one process-wide UiServices pointer.
 * instance() returns the installed services, or else a static QtUiServices created on first use.
 * The base-class shorthands only pick a BoxKind and call the virtual messageBox. QtUiServices
 * forwards each call to QMessageBox, QFileDialog or QDialog::exec. RecordingUiServices appends
 * each request to public lists and answers from preset fields without blocking. ScopedUiServices
 * swaps the global pointer for one scope and puts the previous value back when it ends.
 */
#include "uiservices.h"

#include <QDialog>
#include <QFileDialog>

namespace {
// Raw and not owned: whoever installs services must keep them alive until the pointer is reset.
// nullptr selects the Qt implementation.
UiServices *g_services = nullptr;

QtUiServices &qtServices()
{
    // A function-local static, built on first call and thread-safe to initialise, so nothing
    // depends on the order of global construction.
    static QtUiServices services;
    return services;
}
}  // namespace

UiServices::~UiServices() = default;

UiServices *UiServices::instance()
{
    return g_services ? g_services : &qtServices();
}

void UiServices::setInstance(UiServices *services)
{
    // A test that deletes its services must first reset this pointer or restore the previous one,
    // otherwise instance() returns a dangling pointer.
    g_services = services;
}

QMessageBox::StandardButton UiServices::information(QWidget *parent, const QString &title, const QString &text,
                                                    QMessageBox::StandardButtons buttons,
                                                    QMessageBox::StandardButton defaultButton)
{
    return messageBox(Information, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton UiServices::warning(QWidget *parent, const QString &title, const QString &text,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton)
{
    return messageBox(Warning, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton UiServices::critical(QWidget *parent, const QString &title, const QString &text,
                                                 QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton defaultButton)
{
    return messageBox(Critical, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton UiServices::question(QWidget *parent, const QString &title, const QString &text,
                                                 QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton defaultButton)
{
    return messageBox(Question, parent, title, text, buttons, defaultButton);
}

void UiServices::about(QWidget *parent, const QString &title, const QString &text)
{
    // About boxes ignore buttons; the fixed Ok/NoButton pair only fills the signature, and the
    // result is discarded.
    messageBox(About, parent, title, text, QMessageBox::Ok, QMessageBox::NoButton);
}

// ---- Qt implementation ------------------------------------------------------

QMessageBox::StandardButton QtUiServices::messageBox(BoxKind kind, QWidget *parent, const QString &title,
                                                     const QString &text, QMessageBox::StandardButtons buttons,
                                                     QMessageBox::StandardButton defaultButton)
{
    switch (kind) {
    case Information:
        return QMessageBox::information(parent, title, text, buttons, defaultButton);
    case Warning:
        return QMessageBox::warning(parent, title, text, buttons, defaultButton);
    case Critical:
        return QMessageBox::critical(parent, title, text, buttons, defaultButton);
    case Question:
        return QMessageBox::question(parent, title, text, buttons, defaultButton);
    case About:
        // QMessageBox::about returns nothing, so Ok is reported, which keeps the header's rule
        // that an About box answers Ok.
        QMessageBox::about(parent, title, text);
        return QMessageBox::Ok;
    }
    // Reached only when kind holds a value outside BoxKind.
    return QMessageBox::NoButton;
}

QString QtUiServices::getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                                      const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString QtUiServices::getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                      const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

int QtUiServices::execDialog(QDialog *dialog)
{
    // A null dialog shows nothing and counts as cancelled.
    return dialog ? dialog->exec() : QDialog::Rejected;
}

// ---- Recording fake ---------------------------------------------------------

QMessageBox::StandardButton RecordingUiServices::messageBox(BoxKind kind, QWidget *, const QString &title,
                                                            const QString &text,
                                                            QMessageBox::StandardButtons buttons,
                                                            QMessageBox::StandardButton)
{
    // Parent and default button are not recorded; tests can check only kind, title, text and the
    // offered buttons.
    boxes.append({kind, title, text, buttons});
    // The answer ignores the buttons offered: a Warning that offers only Cancel still returns Ok,
    // and each Question returns questionAnswer (Yes unless preset).
    return kind == Question ? questionAnswer : QMessageBox::Ok;
}

void UiServices::afterMessage(QObject *context, std::function<void()> show)
{
    // The queued call runs in the context object's thread once control is back in its event loop,
    // so the box is never shown inside the handler that raised it.
    QMetaObject::invokeMethod(context, std::move(show), Qt::QueuedConnection);
}

QString RecordingUiServices::getOpenFileName(QWidget *, const QString &caption, const QString &dir,
                                             const QString &filter)
{
    fileRequests.append({false, caption, dir, filter});
    return openFileName;
}

QString RecordingUiServices::getSaveFileName(QWidget *, const QString &caption, const QString &dir,
                                             const QString &filter)
{
    fileRequests.append({true, caption, dir, filter});
    return saveFileName;
}

int RecordingUiServices::execDialog(QDialog *dialog)
{
    if (!dialog)
        return QDialog::Rejected;
    // className() gives the most-derived QObject class name, so a test can assert which dialog
    // ran. A null dialog is not recorded.
    dialogs.append(QString::fromLatin1(dialog->metaObject()->className()));
    // A set onExec handler takes precedence over the preset dialogResult.
    return onExec ? onExec(dialog) : dialogResult;
}

void RecordingUiServices::clear()
{
    // Only the records are cleared; the preset answers and onExec stay in place across clear().
    boxes.clear();
    fileRequests.clear();
    dialogs.clear();
}

QStringList RecordingUiServices::texts() const
{
    QStringList out;
    for (const Box &b : boxes)
        out << b.text;
    return out;
}

// Reads g_services directly, not instance(), so a nullptr (the Qt default) is restored as nullptr
// and not pinned to the static Qt object. Nested scopes must end in reverse order.
ScopedUiServices::ScopedUiServices(UiServices *services) : m_previous(g_services)
{
    UiServices::setInstance(services);
}

ScopedUiServices::~ScopedUiServices()
{
    UiServices::setInstance(m_previous);
}
