#pragma once
// The spectrum-analyser settings dialog, modeless child of the main window.
// Until the dialog is built this is an empty dialog with its interface.

#include <QDialog>

class RTA_Set : public QDialog {
    Q_OBJECT
public:
    explicit RTA_Set(QWidget *parent = nullptr);

    // Sets the on/off button from the analyser switch of the store.
    void RefreshRtaButton();
};
