#pragma once
// The page container of one expander unit (1 = A, 2 = B): one input-side item
// (channel 1-16, the digital input or an effect return) and one output on two
// strips with chooser, enter, mute, monitor, fader and meters; the unit's EQ
// chart, lent to the page of the active side; a stack of the four detail
// pages; the three-segment LED display. It works on its own unit's tables
// only. SlaveAmainview and SlaveBmainview fix the unit and its page classes.

#include "pagecontainer.h"
#include "slavepages.h"

#include <array>
#include <memory>

class Chartview;
class Ui_Slavemainview;
struct UnitTables;

class SlaveMainViewBase : public PageContainer {
    Q_OBJECT
public:
    // The four detail pages, in the order of the stack.
    enum PageKind : int { InputPage, DigitalPage, EffectsPage, OutputPage, PageCount, NoPage = -1 };

    ~SlaveMainViewBase() override;

    int unit() const { return m_unit; }

    // Shows unit item `item` on its side, makes that side active and the item
    // the selected item. A number that is no item of the container changes nothing.
    void SelectItem(int item);
    // Three-segment level bars, 0..127; anything else is ignored.
    void SetLeftLedLevel(int level);
    void SetRightLedLevel(int level);
    void ExpanderPresent();
    void ExpanderAbsent();
    void RetranslateLabels() override;

    Ui_Slavemainview *form() const { return ui; }
    Chartview *chart() const;
    QWidget *page(PageKind kind) const;
    QWidget *currentPage() const;
    int inputItem() const { return m_inputItem; }
    int outputItem() const { return m_outputItem; }
    bool inputSideActive() const { return m_inputSide; }
    bool isReady() const { return m_ready; }

    // Item classes of the container, by the unit numbering of the chosen model.
    static bool isItem(int item);
    static bool isOutputSide(int item);
    static PageKind pageKindOf(int item);

signals:
    // The bridge request relayed between the units' input pages.
    void Open_ExpandB();
    void Open_ExpandA();

public:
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

public slots:
    void UpdateVumeter();
    void setSynchronized(int type, int item, int a, int b = 0, int c = 0, int d = 0, int e = 0);

protected:
    SlaveMainViewBase(int unit, const SlavePageSet &pages, QWidget *parent);

private:
    void setUpChooser(QWidget *combo);
    void buildPages(const SlavePageSet &pages);
    void connectPages();
    void FillInputCombo();
    void FillOutputCombo();
    int inputRow() const;
    int outputRow() const;
    static int inputItemOfRow(int row);
    static int outputItemOfRow(int row);
    void setCombo(QWidget *combo, int row);

    void refreshInputStrip();
    void refreshOutputStrip();
    void showInputItem(int item);
    void showOutputItem(int item);
    void UpdateMeterVisibility();
    void SetMonitorStyle(QWidget *button, int value);
    void SetMuteStyle(QWidget *button, int value);
    // The page of the active side's item, or null (chart routing).
    SlaveDetailPage *activePage() const override;
    SlaveDetailPage *pageOfKind(int item) const override;

    // This unit's tables; edits act only while unitMode names this unit.
    UnitTables &tables() const;
    bool editsAllowed() const;
    void send(int code, int channel, int sub);

    Ui_Slavemainview *ui;
    int m_unit;
    int m_outputItem = -1;
    int m_inputItem = -1;
    std::array<std::unique_ptr<SlaveDetailPage>, PageCount> m_pages;
    bool m_inputSide = true;
    bool m_ready = true;
};
