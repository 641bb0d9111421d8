#pragma once
// Copies all settings of one mono input channel to other mono inputs, or of
// one AUX bus to other AUX buses. The source is selectedItem when the dialog
// opens; the dialog writes the copy into the store for every chosen target at
// OK and sends one copy message listing them all, only while the link it
// opened on is still up and the source still shown. The console's answer is
// handled by the main window.

#include "questionguard.h"

#include <QDialog>
#include <QVector>

#include <optional>

class QShowEvent;
class QSignalMapper;
class Ui_Copyview;

class Copyview : public QDialog {
    Q_OBJECT
public:
    explicit Copyview(QWidget *parent = nullptr);
    ~Copyview() override;

    Ui_Copyview *form() const { return ui; }
    // Index = mono input item, or AUX item - first AUX item; true = chosen.
    const QVector<bool> &inputTargets() const { return m_inputTargets; }
    const QVector<bool> &auxTargets() const { return m_auxTargets; }

    // The item the dialog opened on (-1 before the first showing).
    int source() const;

    // The name of AUX bus k on this model ("AUX3", "AUX11/12", ...).
    static QString auxBusName(int k);

signals:
    void CommunicationWrite(QByteArray check, QByteArray frame);

public slots:
    void CopyChINSlot(int n);
    void CopyChOutSlot(int n);

private slots:
    void on_PushButton_OK_clicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void prepareInputSource();
    void prepareAuxSource();
    static void toggle(QVector<bool> &targets, int n, int source, QWidget *button);
    static void copyInputRecord(int source, int target);
    static void copyAuxRecord(int source, int target);

    Ui_Copyview *ui;
    QVector<bool> m_inputTargets;
    QVector<bool> m_auxTargets;
    std::optional<QuestionGuard> m_opened;  // what the dialog opened on
    QSignalMapper *inputMapper;
    QSignalMapper *auxMapper;
};
