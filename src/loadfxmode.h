#pragma once
// The effect-preset dialog of the effects page: recalls one of the console's
// 40 effect presets (20 factory, 20 user) into the selected effect return, or
// imports a preset file into it and downloads it to the console. The file
// import is also the effects page's own ("导入到设备"): one path for both.
// Everything acts only while selectedItem is an effect return of the model.

#include "questionguard.h"

#include <QByteArray>
#include <QDialog>

#include <optional>

class QPushButton;
class Ui_LoadFxMode;

class LoadFxMode : public QDialog {
    Q_OBJECT
public:
    explicit LoadFxMode(QWidget *parent = nullptr);
    ~LoadFxMode() override;

    Ui_LoadFxMode *form() const { return ui; }

    void RetranslateLabels();
    // Preset button of index 0..39 (preset number - 1), else nullptr.
    QPushButton *PresetButton(int index) const;
    void HighlightCurrent();
    int highlightedPreset() const { return m_highlighted; }

    // Asks for a preset file and imports it into the selected effect return:
    // the record, then the effect data and the filter and EQ frames. Needs an
    // open link; boxes go to `boxParent`, the file filter is translated in
    // `filterContext`. Returns whether the preset went out.
    bool importPresetFile(QWidget *boxParent, const char *filterContext);

    // Whether the console link has an open device.
    static bool linkOpen();

signals:
    void CommunicationWrite(QByteArray check, QByteArray frame);
    // An imported preset has been written into the store.
    void updateEffData();
    // The selected return's preset number changed.
    void SetFxIDText();

private slots:
    void Mode(int index);
    void DownloadFromPC();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool sendFrame(int code, int channel);

    Ui_LoadFxMode *ui;
    int m_highlighted = -1;
    bool m_shown = false;
    // The link and the return as the dialog opened on them: a preset click
    // acts on them or on nothing.
    std::optional<QuestionGuard> m_opened;
};
