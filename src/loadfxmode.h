#pragma once
// The effect-preset dialog of the effects page: recalls one of the console's
// 40 effect presets into the shown effect return, or imports a preset file.
// This build has the dialog's frame and signals; its preset buttons and
// the import come with the preset work.

#include <QByteArray>
#include <QDialog>

class LoadFxMode : public QDialog {
    Q_OBJECT
public:
    explicit LoadFxMode(QWidget *parent = nullptr);
    ~LoadFxMode() override;

    void RetranslateLabels();

signals:
    void CommunicationWrite(QByteArray check, QByteArray frame);
    // An imported preset has been written into the store.
    void updateEffData();
    // The shown return's preset number changed.
    void SetFxIDText();
};
