#pragma once
// The start dialog: three buttons choose the console model. A choice fixes the
// store's item numbering, creates the main window, installs the language named
// by the settings file and shows the main window; the dialog hides meanwhile and
// comes back when the main window asks for another model.

#include <QDialog>
#include <QPoint>
#include <QPointer>

#include <functional>

class QButtonGroup;
class QTranslator;

namespace Ui {
class Loginwindow;
}

class Loginwindow : public QDialog {
    Q_OBJECT
public:
    // Creates the main window for a model choice. The window is reached only
    // through its meta-object: signal enterIDSelect(), slot activateWindow() and
    // an invokable setTranslator(QTranslator*,int); what it lacks is skipped.
    using MainWindowFactory = std::function<QWidget *()>;

    explicit Loginwindow(QWidget *parent = nullptr);
    ~Loginwindow() override;

    // Sets VersionText, DateText and ModelTitle, shows the dialog, sets its texts.
    void setVersionTexts();

    // nullptr restores the default (a new MainWindow).
    static void setMainWindowFactory(MainWindowFactory factory);
    // The catalogues loaded for language 0 and 1 (":/translations/ch.qm", ":/translations/en.qm").
    void setCataloguePaths(const QString &chinese, const QString &english);

    QWidget *mainWindow() const { return m_mainWindow; }
    QTranslator *translator() const { return m_translator; }
    int language() const { return m_language; }

    // Raises a window for a later program start: a minimised window is restored
    // first; a hidden one stays hidden.
    static void bringWindowToFront(QWidget *window);

signals:
    void activateWindow1();

public slots:
    void MainWindow_Select(int model);
    void enterIDSelect();
    void activateWindow();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void installLanguage(QWidget *window);

    Ui::Loginwindow *ui;
    QPointer<QWidget> m_mainWindow;
    QButtonGroup *m_modelGroup = nullptr;
    QTranslator *m_translator = nullptr;  // the one installed by the last choice
    int m_language = -1;
    QString m_chineseCatalogue;
    QString m_englishCatalogue;
    bool m_dragging = false;
    QPoint m_dragOffset;
};
