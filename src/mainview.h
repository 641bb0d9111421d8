#pragma once
// The console page container: one input-side item (mono, digital or stereo
// input, or FX return) and one output-side item (AUX bus or MAIN) on two
// strips with chooser, mute, PFL, fader and meters; the shared EQ chart; a
// stack of the six detail pages, of which the active item's page is shown;
// the three-segment LED display. Chart edits go to the active item's page,
// console changes reach every page first and then the strips.

#include "pagecontainer.h"

#include <array>
#include <memory>

class Chartview;
class DetailPageHooks;
class DigitalView;
class EFF_View;
class InputView;
class MainOutputView;
class OutputView;
class StereoView;
class Ui_MainView;

class MainView : public PageContainer {
    Q_OBJECT
public:
    // The six detail pages, in the order of the stack.
    enum PageKind : int { MonoPage, StereoPage, DigitalPage, FxPage, MainPage, AuxPage, PageCount, NoPage = -1 };

    explicit MainView(QWidget *parent = nullptr);
    ~MainView() override;

    // Shows console item `item` on its side and makes that side active.
    void SelectItem(int item);
    void RefreshLinkButton();
    void ExpanderPresent();
    void ExpanderAbsent();
    // Three-segment level bars, 0..127; 128 and more are ignored.
    void SetLeftLedLevel(int level);
    void SetRightLedLevel(int level);

    Ui_MainView *form() const { return ui; }
    Chartview *chart() const;
    QWidget *page(PageKind kind) const;
    QWidget *currentPage() const;
    InputView *inputView() const;
    int inputItem() const { return m_inputItem; }
    int outputItem() const { return m_outputItem; }
    bool inputSideActive() const { return m_inputSide; }

    // The page that shows `item`, by the item ranges of the chosen model.
    static PageKind pageKindOf(int item);

public slots:
    void UpdateVumeter();
    void setSynchronized(int type, int item, int a, int b = 0, int c = 0, int d = 0, int e = 0);

private slots:
    void on_pushButton_home_clicked();
    void on_toolButton_RTA_clicked();

private:
    // The strip controls (PageContainer's slots).
    void on_comboBox_INCH_currentIndexChanged(int index) override;
    void on_toolButton_Mute_Input_clicked() override;
    void on_toolButton_PFL_Input_clicked() override;
    void on_toolButton_Mute_Output_clicked() override;
    void on_toolButton_PFL_Output_clicked() override;
    void on_horizontalSlider_Input_valueChanged(int value) override;
    void on_horizontalSlider_Output_valueChanged(int value) override;
    void on_comboBox_OUTCH_currentIndexChanged(int index) override;
    void on_toolButton_Input_enter_clicked() override;
    void on_toolButton_Output_enter_clicked() override;
    void on_toolButton_Reset_clicked() override;

    void buildPages();
    void ShowInputItem(int item);
    void ShowOutputItem(int item);
    void showPage(PageKind kind, int item);
    void UpdateTitle(int item);
    void UpdateAuxTitle();
    void UpdateMeterVisibility();
    void FillInputCombo();
    void FillOutputCombo();
    void RetranslateLabels() override;
    void SetPflStyle(QWidget *button, int value);
    void SetMuteStyle(QWidget *button, int value);

    void loadInputStrip(bool fader, bool mute, bool pfl);
    void loadOutputStrip(bool fader, bool mute, bool pfl);
    int outputRow() const;
    // The page of the active side's item, if it is the page shown; else null.
    ContainerPage *activePage() const override;
    ContainerPage *pageOfKind(int item) const override;
    void send(int code, int channel, int sub, int value);

    Ui_MainView *ui;
    std::array<std::unique_ptr<DetailPageHooks>, PageCount> m_pages;
    bool m_inputSide = true;
    bool m_ready = true;
    int m_inputItem = -1;
    int m_outputItem = -1;
};
