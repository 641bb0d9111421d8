#pragma once
// The console page container: one selected input-side item and one output-side
// item with their detail pages. Until the container is built this is an empty
// page with the container's interface, so the main window can wire and drive it.

#include <QByteArray>
#include <QWidget>

class MainView : public QWidget {
    Q_OBJECT
public:
    explicit MainView(QWidget *parent = nullptr);

    // Shows console item `item` and makes it the selected item.
    void SelectItem(int item);
    void RefreshCurve(int item);
    void RefreshLinkButton();
    void ExpanderPresent();
    void ExpanderAbsent();
    // Three-segment level bars, 0..127; 128 and more are ignored.
    void SetLeftLedLevel(int value);
    void SetRightLedLevel(int value);

signals:
    void CommunicationWrite(QByteArray check, QByteArray frame);
    void interfaceEnabled(bool on);
    void enterSelectWindow();
    void FxModechange();
    void setSynchronized_sign(int type, int item, int a, int b, int c, int d, int e);

public slots:
    void setSynchronized(int type, int item, int a, int b, int c, int d, int e);
    void UpdateVumeter();
};
