#pragma once
// The scene storage dialog, modeless child of the main window. In recall mode
// a slot button recalls that scene memory on the console and the file button
// imports a scene file and pushes it as the whole console state; in store mode
// a slot button stores the console's settings into that memory and the file
// button exports the state held here to a scene file. Every choice closes the
// dialog.

#include <QByteArray>
#include <QDialog>
#include <QPoint>
#include <QString>

class QAbstractButton;
class QSignalMapper;
class Ui_Load_Save;

class Load_Save : public QDialog {
    Q_OBJECT
public:
    enum { RecallMode = 100, StoreMode = 200 };
    // Button ids: 0 .. 99 the scene memories 1 .. 100, FileButtonId Mode_PC.
    enum { SceneCount = 100, FileButtonId = 100 };

    explicit Load_Save(QWidget *parent = nullptr);
    ~Load_Save() override;

    // 100 recall scenes from the console, 200 store them; kept for the next
    // use. While the dialog is shown its title and file button follow at once.
    void setMode(int mode);
    int mode() const { return m_mode; }
    void RetranslateLabels();
    // Whether the console link is up; without it nothing is sent to the console.
    void setConnected(bool on) { m_connected = on; }
    bool isConnected() const { return m_connected; }

    // The button of an id in 0 .. 100, nullptr for any other id.
    QAbstractButton *modeButton(int id) const;
    // The scene memory shown as the last recalled one, -1 for none.
    int highlightedSlot() const { return m_highlighted; }

signals:
    void CommunicationWrite(QByteArray, QByteArray);
    void IoWrite(QByteArray);
    void setLabel(QString);
    void hideMainWinLabel();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void Mode(int id);

private:
    void recall(int id);
    void store(int id);
    void recallScene(int slot);
    void importFile();
    void storeScene(int slot);
    void exportFile();
    // Confirms the name the file is written under: ".dr" added when the name
    // has no extension, and a question before that replaces another file.
    // Empty when the user declines.
    QString exportTarget(const QString &chosen);
    bool sendAcknowledged(int code, int channel, int sub);
    void sendNotice(int sub);
    void refreshModeTexts();
    void refreshHighlight();
    void refuseOffline();

    Ui_Load_Save *ui = nullptr;
    bool m_dragging = false;
    QPoint m_dragOffset;
    QSignalMapper *m_mapper = nullptr;
    int m_mode = RecallMode;
    int m_highlighted = -1;
    bool m_connected = false;
};
