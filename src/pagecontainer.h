#pragma once
// What the console page (MainView) and the expander unit pages
// (SlaveMainViewBase) share as page containers: their signals, the strip
// controls' slots the forms connect by name, the chart's edits routed to the
// page of the active side, an EQ reset routed to the page of the item's kind
// and the strip texts. Each container keeps its items, pages and strips.

#include "containerpage.h"
#include "framebuilder.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QWidget>

class QEvent;
class QStackedLayout;

class PageContainer : public QWidget {
    Q_OBJECT
public:
    // The store holds the built-in EQ of `item` (reset with it or with its
    // partner): the page of its kind takes it like a report of the item.
    void RefreshCurve(int item);

signals:
    void CommunicationWrite(QByteArray check, QByteArray frame);
    void FxModechange();
    void interfaceEnabled(bool on);
    void enterSelectWindow();
    void setSynchronized_sign(int type, int item, int a, int b = 0, int c = 0, int d = 0, int e = 0);

public slots:
    void EQ_ValueChange(GEQ_Param Param);
    void selectChang(int num);
    void EQ_ViewSizeChange();

protected slots:
    virtual void on_comboBox_INCH_currentIndexChanged(int index) = 0;
    virtual void on_toolButton_Mute_Input_clicked() = 0;
    virtual void on_toolButton_PFL_Input_clicked() = 0;
    virtual void on_toolButton_Mute_Output_clicked() = 0;
    virtual void on_toolButton_PFL_Output_clicked() = 0;
    virtual void on_horizontalSlider_Input_valueChanged(int value) = 0;
    virtual void on_horizontalSlider_Output_valueChanged(int value) = 0;
    virtual void on_comboBox_OUTCH_currentIndexChanged(int index) = 0;
    virtual void on_toolButton_Input_enter_clicked() = 0;
    virtual void on_toolButton_Output_enter_clicked() = 0;
    virtual void on_toolButton_Reset_clicked() = 0;

protected:
    explicit PageContainer(QWidget *parent) : QWidget(parent) {}

    // The EQ reset button: the built-in EQ into `item` on `side`, the page of
    // its kind redrawn, and the side told (EqDefaults).
    void resetEq(Side side, int item);

    void changeEvent(QEvent *event) override;
    virtual void RetranslateLabels() = 0;
    // The page the chart's edits go to, or null.
    virtual ContainerPage *activePage() const = 0;
    // The page that shows items of `item`'s kind, or null.
    virtual ContainerPage *pageOfKind(int item) const = 0;

    // The strips' button texts and the output fader's tip; both forms name
    // the strip controls alike.
    template <class Form>
    static void setStripTexts(Form &f)
    {
        const auto buttonText = [](const char *source) {
            return QCoreApplication::translate("QToolButton", source);
        };
        f.toolButton_Reset->setText(buttonText("重置"));
        f.toolButton_Input_enter->setText(buttonText("进入"));
        f.toolButton_Output_enter->setText(buttonText("进入"));
        f.toolButton_Mute_Input->setText(buttonText("静音"));
        f.toolButton_Mute_Output->setText(buttonText("静音"));
        f.toolButton_PFL_Input->setText(buttonText("监听"));
        f.toolButton_PFL_Output->setText(buttonText("监听"));
        f.horizontalSlider_Output->setToolTip(QCoreApplication::translate("QLabel", "已混合到主输出"));
    }

    QStackedLayout *pageStack = nullptr;
};
