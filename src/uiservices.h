#pragma once
// Every message box, confirmation question, file dialog and modal exec() of the
// program goes through UiServices, so that tests can put a non-blocking fake in
// its place (RecordingUiServices) and read back what the user would have seen.

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QObject;
class QWidget;

class UiServices {
public:
    enum BoxKind { Information, Warning, Critical, Question, About };

    virtual ~UiServices();

    // One modal box; returns the button the user pressed (Ok for an About box).
    virtual QMessageBox::StandardButton messageBox(BoxKind kind, QWidget *parent, const QString &title,
                                                   const QString &text, QMessageBox::StandardButtons buttons,
                                                   QMessageBox::StandardButton defaultButton) = 0;
    // An empty text means the user cancelled.
    virtual QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                                    const QString &filter) = 0;
    virtual QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                    const QString &filter) = 0;
    // Runs the dialog modally; returns its result (QDialog::Accepted / Rejected).
    virtual int execDialog(QDialog *dialog) = 0;

    // Shorthands with the toolkit's usual buttons.
    QMessageBox::StandardButton information(QWidget *parent, const QString &title, const QString &text,
                                            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    QMessageBox::StandardButton critical(QWidget *parent, const QString &title, const QString &text,
                                         QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                         QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                         QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
                                         QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    void about(QWidget *parent, const QString &title, const QString &text);

    // A box that a console message raises: shown once the message is handled
    // (queued on `context`), so that no wait runs inside the receive path.
    static void afterMessage(QObject *context, std::function<void()> show);

    // The process-wide services; the Qt implementation unless a test set another.
    static UiServices *instance();
    // Not owned. nullptr restores the Qt implementation.
    static void setInstance(UiServices *services);
};

// The real thing: QMessageBox, QFileDialog and QDialog::exec().
class QtUiServices : public UiServices {
public:
    QMessageBox::StandardButton messageBox(BoxKind kind, QWidget *parent, const QString &title, const QString &text,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton) override;
    QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                            const QString &filter) override;
    QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                            const QString &filter) override;
    int execDialog(QDialog *dialog) override;
};

// Test double: records every request, answers from presets, never blocks.
class RecordingUiServices : public UiServices {
public:
    struct Box {
        BoxKind kind;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
    };
    struct FileRequest {
        bool save;
        QString caption;
        QString dir;
        QString filter;
    };

    QList<Box> boxes;
    QList<FileRequest> fileRequests;
    QStringList dialogs;  // class name of every dialog run with execDialog, in order

    QMessageBox::StandardButton questionAnswer = QMessageBox::Yes;
    QString openFileName;  // returned by getOpenFileName
    QString saveFileName;  // returned by getSaveFileName
    int dialogResult = 0;  // returned by execDialog when no handler is set (QDialog::Rejected)
    // Runs in place of the modal loop: may fill in and accept() the dialog; its
    // return value is what execDialog returns.
    std::function<int(QDialog *)> onExec;

    QMessageBox::StandardButton messageBox(BoxKind kind, QWidget *parent, const QString &title, const QString &text,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton) override;
    QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                            const QString &filter) override;
    QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                            const QString &filter) override;
    int execDialog(QDialog *dialog) override;

    void clear();
    // Texts of the boxes shown, in order (handy for QCOMPARE).
    QStringList texts() const;
};

// Installs services for one scope and restores the previous ones after it.
class ScopedUiServices {
public:
    explicit ScopedUiServices(UiServices *services);
    ~ScopedUiServices();
    ScopedUiServices(const ScopedUiServices &) = delete;
    ScopedUiServices &operator=(const ScopedUiServices &) = delete;

private:
    UiServices *m_previous;
};
