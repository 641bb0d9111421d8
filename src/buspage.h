#pragma once
// The one implementation of the output bus pages hosted by the console page,
// OutputView (outputview.h) for the AUX buses and MainOutputView
// (mainoutputview.h) for MAIN, and of the expander unit's output page. What
// differs lives in its Profile: the item range, the number of bands, the
// switch ids, the slider edits with their focus/ready gates, the delay range
// of the newer console generation, the section tabs, the echo table and the
// texts a language change re-sets.
// A page builds its form on itself, then calls setupPage().
//
// A unit output profile (BusKind::UnitOutput) points the same page at an
// expander unit's output table: its items are the unit's outputs, and its
// edits store and send only while the window shows the page's unit (unitMode);
// its frames name the page's unit as their side.
//
// The page's ready flag is clear while it fills its own widgets (loading,
// curve rebuild, chart edits, echoes, tab scrolling), so what it shows is
// never sent back. Until a bus is loaded (busIndex -1) the edit slots, the
// chart operations and the echoes do nothing: there is no record to write.

#include "eqtypes.h"
#include "pageparts.h"

#include <QByteArray>
#include <QVector>
#include <QWidget>

class Bridge;
class Chartview;
class DComboBox;
class DDoubleSpinBox;
class DSlider;
class QAbstractButton;
class QAbstractSlider;
class QButtonGroup;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QShowEvent;
class QSignalMapper;
class QToolButton;
struct OutputRecord;

class BusPage : public QWidget {
    Q_OBJECT
public:
    enum class BusKind { Aux, Main, UnitOutput };

    // Slider edits that store one word, show it in one read-out and send.
    enum Edit : int {
        EditAttack,
        EditRelease,
        EditThreshold,
        EditRatio,
        EditOutGain,
        EditDelayLeft,
        EditDelayRight,
        EditFreqShift,
        EditPan,
        EditCount
    };
    // When a slider edit acts: while its slider has the keyboard focus, while
    // the page is ready, or both.
    struct EditSpec {
        const char *slider;  // nullptr: the page has no such control
        const char *label;
        bool needsFocus;
        bool needsReady;
    };

    enum class SwitchLook { Route, EqSwitch, DynamicsSwitch, Phase, OnOff };
    struct SwitchSpec {
        int id;
        const char *button;
        int word;
        int code;
        int sub;
        SwitchLook look;
    };

    enum class EchoAction {
        LowCutFreq,
        HighCutFreq,
        LowCutType,
        HighCutType,
        EqOn,
        EqBand,
        DynamicsOn,
        Dynamics,
        DelayBoth,   // both delay rows, whatever the sub-index
        DelayBySub,  // the row the sub-index names
        Pan,
        Route,
        FreqShift,
        Phase,
        Curve,
        Pfl  // the page's PFL look (showPfl)
    };
    struct EchoRow {
        int type;
        EchoAction action;
    };

    struct Section {
        const char *button;
        const char *frame;  // nullptr: the section at the strip's start
    };

    // A text RetranslateLabels sets through the context "QLabel".
    struct TextEntry {
        const char *object;
        const char *source;
    };

    struct Profile {
        BusKind kind = BusKind::Aux;
        int bands = 15;
        int newerDelayMax = 360;  // delay range with generationFlag 1
        EditSpec edits[EditCount] = {};
        QVector<SwitchSpec> switches;
        QVector<Section> sections;
        QVector<EchoRow> echoes;
        QVector<TextEntry> texts;
        bool ownedPopupLists = false;  // the combos' lists are created with the page as parent
        bool expandHiddenAtStart = false;
        int unit = 0;  // UnitOutput: 1 unit A, 2 unit B
        // Read-out of the delay rows; nullptr: delayText by console generation.
        QString (*delayText)(int) = nullptr;
        bool bridgeDialog = true;  // false: the page brings its own send dialog (dialogToOpen)
    };

    ~BusPage() override;

    // Operations of the console page container.
    void LoadChannel(int item);
    // The whole EQ section of the loaded bus from the store, on the page and
    // the chart (after a curve reset or the console's filter+EQ block).
    void RefreshCurve();
    // The store holds the built-in EQ of `item`: taken like a report of
    // `item`, the page showing it redraws its EQ section.
    void EqReset(int item);
    void FocusBand(int band);
    void OnCurveChanged(GEQ_Param param);
    void ResizeCurve();
    void ExpanderAbsent();
    void ExpanderPresent();
    void RetranslateLabels();

    bool acceptsItem(int item) const;
    int busIndex() const { return m_busIndex; }
    // Item number of the loaded bus, -1 before the first load.
    int shownItem() const;
    // The loaded bus once its record is there, else -1.
    int loadedItem() const { return record() ? shownItem() : -1; }
    // Item number of the page's first bus (busIndex 0).
    int firstItem() const;
    int bandCount() const { return m_profile.bands; }
    bool isReady() const { return m_ready; }
    Bridge *bridge() const { return m_bridge; }
    const Profile &profile() const { return m_profile; }

    // Band widgets by band index; nullptr outside the page's bands.
    DSlider *BandGainSlider(int band) const;
    QLineEdit *BandGainEdit(int band) const;
    QLineEdit *BandFreqEdit(int band) const;
    DDoubleSpinBox *BandQSpinBox(int band) const;

    // The delay read-out by console generation; null for an unknown generation.
    static QString delayText(int value);

signals:
    void CommunicationWrite(QByteArray check, QByteArray frame);
    void synchronized(int type, int item, int sub);

public slots:
    void allButtonType(int num);
    void setSynchronized(int type, int item, int sub = 0, int a4 = 0, int a5 = 0, int a6 = 0, int a7 = 0);

protected slots:
    void ScrollBarValueChanged(int value);
    void allPushButtonSLot(int section);
    void allButtonSlot_SW(int num);
    void all_Slider_DB_slot(int band);
    void all_LineEdit_DB_slot(int band);
    void all_LineEdit_Freq_slot(int band);
    void all_DoubleSpinBox_Q_slot(int band);
    void on_comboBox_L_currentIndexChanged(int index) { cutTypeChosen(0, index); }
    void on_comboBox_H_currentIndexChanged(int index) { cutTypeChosen(1, index); }
    void on_horizontalSlider_LCut_valueChanged(int value) { cutSliderMoved(0, value); }
    void on_horizontalSlider_HCut_valueChanged(int value) { cutSliderMoved(1, value); }
    void on_horizontalSlider_Start_time_valueChanged(int value) { editValue(EditAttack, value); }
    void on_horizontalSlider_release_valueChanged(int value) { editValue(EditRelease, value); }
    void on_horizontalSlider_Limiter_valueChanged(int value) { editValue(EditThreshold, value); }
    void on_horizontalSlider_ratio_valueChanged(int value) { editValue(EditRatio, value); }
    void on_horizontalSlider_Delay_R_valueChanged(int value) { editValue(EditDelayRight, value); }
    void on_toolButton_Expand_clicked();

protected:
    BusPage(Chartview *chart, Profile profile, QWidget *parent);

    // Wires the page after its form is built: event filters, validators,
    // pop-up lists, groups and mappers, the send dialog, the scroll bar.
    void setupPage();

    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    // Reloads a page that reports passed by while it was out of view.
    void showEvent(QShowEvent *event) override;

    // ---- Page hooks -----------------------------------------------------------
    // Early in a load, after busIndex is set (rows, captions, diagnostics).
    virtual void loadRows(int) {}
    // A band echo, before the bus comparison.
    virtual void bandEchoSeen(int) {}
    virtual void UpdateDelayLabels() {}
    // The PFL look of a page that has one (load and PFL echo).
    virtual void showPfl() {}
    // End of RetranslateLabels: the page's own run-time texts.
    virtual void retranslatePage() {}
    // The dialog the expand button opens; null opens nothing.
    virtual QDialog *dialogToOpen();

    // ---- Display --------------------------------------------------------------
    void ShowBandGain(int band, float db);
    void ShowBandFreq(int band, float hz);
    void ShowBandQ(int band, float q);
    void RefreshButton(int id);
    void showBand(int band);
    void showEditValue(Edit edit);
    void showDynamics();
    void showCutFreq(int which, bool fromEcho);
    void showCutType(int which);
    // The EQ section: chart curve (bands, cut filters), EQ switch, band
    // widgets, cut read-outs, sliders and combos. The caller holds the chart
    // inactive.
    void showEqSection();
    // A switch's look; onChart: also the chart's bypass mark (EQ switch).
    void showSwitch(const SwitchSpec &spec, bool onChart);

    // ---- Edits ----------------------------------------------------------------
    void editValue(Edit edit, int value);
    void CommitBandGain(int band, bool updateChart);
    void CommitBandFreq(int band, int hz, bool updateChart);
    void CommitBandQ(int band, float q, bool updateChart);
    void cutTypeChosen(int which, int index);
    void cutSliderMoved(int which, int position);
    void applyEcho(EchoAction action, int sub);

    // ---- Helpers --------------------------------------------------------------
    // Record of the loaded bus, or nullptr before the first load.
    OutputRecord *record() const;
    // The record an edit may write: record(), but nullptr on a unit page
    // while unitMode names another unit (nothing is stored or sent then).
    OutputRecord *editRecord() const;
    QString editText(Edit edit, int value) const;
    int word(int w) const;
    bool validBand(int band) const { return band >= 0 && band < m_profile.bands; }
    // Builds the frame for the loaded bus and emits it; an empty build
    // emits nothing. Returns whether a frame left.
    bool send(int code, int sub);
    const SwitchSpec *switchSpec(int id) const;

    template <typename T>
    T *control(const char *name) const;

    Chartview *chart;
    QSignalMapper *sectionMapper = nullptr;
    QButtonGroup *switchGroup = nullptr;
    QButtonGroup *compTypeGroup = nullptr;
    QSignalMapper *gainSliderMapper = nullptr;
    QSignalMapper *gainEditMapper = nullptr;
    QSignalMapper *freqEditMapper = nullptr;
    QSignalMapper *qSpinMapper = nullptr;

private:
    void resolveControls();
    PageParts::SectionStrip sectionStrip() const;

    Profile m_profile;
    Bridge *m_bridge = nullptr;
    int m_busIndex = -1;
    bool m_ready = false;
    PageParts::ReportGate m_reports;

    struct Controls {
        QVector<DSlider *> bandSlider;
        QVector<QLineEdit *> bandGain;
        QVector<QLineEdit *> bandFreq;
        QVector<DDoubleSpinBox *> bandQ;
        QLabel *cutLabel[2] = {};
        DComboBox *cutCombo[2] = {};
        DSlider *cutSlider[2] = {};
        QAbstractSlider *editSlider[EditCount] = {};
        QLabel *editLabel[EditCount] = {};
        QAbstractButton *knee[3] = {};
        QToolButton *expand = nullptr;
        QScrollArea *scrollArea = nullptr;
        QWidget *contents = nullptr;
        QVector<QPushButton *> tab;
        QVector<QWidget *> tabFrame;
    } c;
};
