#pragma once
// Shared machinery of the three input channel pages (mono InputView, stereo
// StereoView, digital DigitalView). They edit the same ChannelRecord words
// with the same build codes, texts and looks; what differs per page lives in
// its Profile: the item range, the controls its form has (found by object
// name), the switch ids, the echo table, the section buttons and the texts
// it re-labels. A page builds its form on itself, then calls setupPage().
//
// Every user slot acts only while the ready flag is set and a shown item of
// the page's range exists; loads, echoes and chart operations clear the flag
// while they move widgets, so nothing they do is sent back to the console.
//
// An edit that waits on the user (a question, a dialog) acts on the state it
// read before the wait and checks it again after it: see questionguard.h.

#include "eqtypes.h"
#include "framebuilder.h"
#include "pageparts.h"
#include "recordlayout.h"

#include <QByteArray>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <cstdint>
#include <initializer_list>

class Bridge_A;
class Bridge_B;
class Chartview;
class DComboBox;
class DDoubleSpinBox;
class DSlider;
class QAbstractButton;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QShowEvent;
class QSignalMapper;
class QToolButton;
struct ChannelRecord;

class InputPageBase : public QWidget {
    Q_OBJECT
public:
    // Slider edits that store one word and show it in one read-out.
    enum Edit : int {
        EditGain,
        EditDelay,
        EditPan,
        EditFreqShift,
        EditGateThreshold,
        EditGateAttack,
        EditGateHold,
        EditGateRelease,
        EditCompThreshold,
        EditCompRatio,
        EditCompAttack,
        EditCompRelease,
        EditCompOutGain,
        EditCount
    };

    // Object names of the controls the machinery drives; the defaults are the
    // mono form's. nullptr: the page has no such control. The band controls
    // (lineEdit_EQ_DBn, lineEdit_EQ_Freqn, doubleSpinBox_Qn, horizontalSlider_DBn),
    // the AUX rows (label_T_AUXs, label_AUXs_VOL, horizontalSlider_AUXs_VOL_SEND,
    // toolButton_auxiliary_Fader s, s = 1..9, A, B, C) and the knee buttons
    // (toolButton_compType1..3) carry the same names on every form.
    struct Names {
        const char *toLeft = "toolButton_to_L";
        const char *toRight = "toolButton_to_R";
        const char *expandA = "toolButton_ExpandA";
        const char *expandB = "toolButton_ExpandB";
        const char *eqSwitch = "toolButton_eq_sw";
        const char *lowCutLabel = "label_LCut";
        const char *lowCutCombo = "comboBox_L";
        const char *lowCutSlider = "horizontalSlider_LCut";
        const char *highCutLabel = "label_HCut";
        const char *highCutCombo = "comboBox_H";
        const char *highCutSlider = "horizontalSlider_HCut";
        const char *shelf1 = "toolButton_ls1";
        const char *pass1 = "toolButton_pass1";
        const char *shelf5 = "toolButton_ls5";
        const char *pass5 = "toolButton_pass5";
        const char *gateSwitch = "toolButton_gate_sw";
        const char *compSwitch = "toolButton_comp_sw";
        const char *scrollArea = "scrollArea";
        const char *contents = "scrollAreaWidgetContents";
        const char *editSlider[EditCount] = {
            "horizontalSlider_Gain",           "horizontalSlider_Delay",         "horizontalSlider_Pan",
            "horizontalSlider_MFX",            "horizontalSlider_Limiter_Gate",  "horizontalSlider_Start_time_Gate",
            "horizontalSlider_Hold",           "horizontalSlider_release_Gate",  "horizontalSlider_Limiter",
            "horizontalSlider_ratio",          "horizontalSlider_Start_time",    "horizontalSlider_release",
            "horizontalSlider_CompGain"};
        const char *editLabel[EditCount] = {
            "label_Gain",         "label_Delay",           "label_PAN",         "label_MFX",
            "label_Limiter_Gate", "label_Start_time_Gate", "label_Hold",        "label_release_Gate",
            "label_Limiter_Comp", "label_ratio_Comp",      "label_Start_time_Comp", "label_release_Comp",
            "label_Gain_Comp"};
        // Effect send rows: horizontalSlider_EFFk_VOL_SEND with label_EFF_VOL_SEND,
        // label_EFF2_VOL_SEND .. label_EFF4_VOL_SEND, captions label_T_Fxk.
        bool fxSends = true;
        // The compressor knee buttons toolButton_compType1..3.
        bool kneeButtons = true;
        // The twelve AUX send rows.
        bool auxSends = true;
    };

    // Word numbers of the EQ, cut-filter and AUX-send fields in the page's
    // record; the defaults are the ChannelRecord's. A page over another
    // record kind (the effect return) gives its own.
    struct RecordWords {
        int lowCutFreq = ChannelWord::LowCutFreq;
        int highCutFreq = ChannelWord::HighCutFreq;
        int lowCutType = ChannelWord::LowCutType;
        int highCutType = ChannelWord::HighCutType;
        int eqOn = ChannelWord::EqOn;
        int eqGain = ChannelWord::EqGain;
        int eqQ = ChannelWord::EqQ;
        int eqFreq = ChannelWord::EqFreq;
        int band1Shape = ChannelWord::Band1Shape;
        int band5Shape = ChannelWord::Band5Shape;
        int auxPrePost = ChannelWord::AuxPrePost;
        int auxSend = ChannelWord::AuxSend;
    };

    // How a switch click changes the store.
    enum class SwitchAction { Toggle, Set, Custom };
    // How RefreshItem shows a switch.
    enum class SwitchLook {
        Route,         // route-on / route-off sheets
        Switch,        // the store's on/off switch style ("开"/"关")
        SwitchBypass,  // the same, and the chart's bypass text when off (EQ)
        PrePost,       // the store's pre/post style
        ShapeBand1,    // band-1 shelf/peak pair and chart band 0
        ShapeBand5,    // band-5 shelf/peak pair and chart band 4
        State,         // state-on / state-off sheet, text untouched
        Phase,         // "反相"/"正相" with the state sheets
        RouteSwitch,   // route-on sheet, the plain switch-off sheet when off (unit inputs)
        Custom         // refreshCustomSwitch()
    };
    // Send, pan and routing values: words of the shown record on the console's
    // pages, bytes of the unit's block (UnitByteBlock) on a unit input page.
    // A switch row with a place other than None keeps its value there, and its
    // `word` is the row's index (AUX send 0..11, side 0 left / 1 right).
    enum class SendValue { None, FxSend, AuxLevel, AuxPrePost, Pan, Route, Monitor };
    struct SwitchSpec {
        int id;
        const char *button;
        SwitchAction action;
        int word;
        int value;              // SwitchAction::Set
        int code;
        int sub;
        bool followsPartner;
        SwitchLook look;
        const char *confirm;    // question (context QLabel) asked first; nullptr: none
        const char *diagnostic; // written with the old value before a toggle; nullptr: none
        SendValue place = SendValue::None;
    };

    // The switch rows the input pages share, by id; -1: the page has no such
    // row. `shapes` is the first of four ids (ls1, ls5, pass1, pass5),
    // `prePost` the first of twelve (AUX sends 1..12).
    struct SwitchIds {
        int toLeft = -1, toRight = -1;
        int eq = -1, comp = -1;
        int prePost = -1;
        int shapes = -1;
        int phantom = -1, gate = -1, phase = -1;
        bool followsPartner = false;         // EQ, dynamics, shapes, pre/post and 48V follow the link partner
        const char *phaseDiagnostic = nullptr;
        bool unitBlock = false;              // routing and pre/post in the unit's block, unit codes
    };
    static QVector<SwitchSpec> switchTable(const SwitchIds &ids);

    // What re-labelling does with AUX send row r (0..11) per model (K32, K24,
    // K20): a caption (context "QLabel"), nullptr to keep the form's text, or
    // HideRow to hide the row's four widgets.
    struct AuxRowPlan {
        const char *row[3][12];
    };
    static constexpr char HideRow[] = "";
    static const AuxRowPlan &consoleAuxRows();

    // Which items an echo must name besides being in the page's range.
    enum class EchoGuard { None, Partner, Exact };
    enum EchoAction : int {
        EchoLowCutFreq,
        EchoHighCutFreq,
        EchoLowCutType,
        EchoHighCutType,
        EchoEqOn,
        EchoEqBand,
        EchoCompOn,
        EchoCompParams,
        EchoGateOn,
        EchoGateParams,
        EchoDelay,
        EchoBandShape,
        EchoPan,
        EchoFxSends,
        EchoRoute,
        EchoAuxLevels,
        EchoAuxPrePost,
        EchoPhantom,
        EchoFreqShift,
        EchoPhase,
        EchoGain,
        EchoPad,
        EchoCurve,
        EchoLink,
        EchoPanFromSub,  // pan slider to the echoed value, read-out from the store
        EchoOutSwitch,   // the send to unit output sub + 1 (OUT1-8) of a unit input
        EchoPageOwn = 100  // first action a page handles itself in applyEcho
    };
    struct EchoRow {
        int type;
        int sub;  // -1: any sub-index; else only this one (block updates)
        EchoGuard guard;
        int action;
    };

    // Section buttons with the panel each scrolls to (nullptr: position 0).
    struct NavSection {
        const char *button;
        const char *frame;
    };

    // A text RetranslateLabels sets, through the context "QLabel".
    struct TextEntry {
        const char *object;
        const char *source;
    };

    // UnitInput and UnitDigital: an expander unit's channels 1-16 and its
    // digital input, read from the unit's tables (Profile::unit); UnitFxReturn
    // its two effect returns.
    enum class ItemRange { Mono, Stereo, Digital, FxReturn, UnitFxReturn, UnitInput, UnitDigital };

    struct Profile {
        ItemRange range = ItemRange::Mono;
        bool readyAtStart = false;        // the mono page waits for its first load
        bool startsOnDigitalItem = false; // the digital page shows its one item from the start
        bool mirrorsPartner = false;      // edits follow the stereo-link partner (mono only)
        bool relaysEveryEcho = false;     // relay to the send dialogs before the acting rule
        bool bridgeDialogs = true;        // the console's unit send dialogs (Bridge_A, Bridge_B)
        Names names;
        RecordWords words;
        QVector<SwitchSpec> switches;
        QVector<EchoRow> echoes;
        QVector<NavSection> sections;
        bool lastSectionOnlyAtEnd = true; // the last button is marked only at the scroll end
        QVector<TextEntry> texts;
        // 1 unit A, 2 unit B for the unit ranges: records come from that unit's
        // tables, and edits store and send only while the store's unitMode names it.
        int unit = 0;
        // Sends, pan and routing in the unit's byte block (SendValue), sent with
        // the unit's build codes.
        bool sendsInUnitBlock = false;
        bool allAuxRows = false;          // all twelve AUX rows, whatever the console model
        double delayStepMs = 0.4;         // delay read-out: word x step
        const AuxRowPlan *auxRows = nullptr;  // nullptr: consoleAuxRows()
    };

    ~InputPageBase() override;

    // Operations of the console page container.
    void LoadChannel(int item);
    void RefreshItem(int id);
    // The whole EQ section of the shown item from the store, on the page and
    // the chart (after a curve reset or the console's filter+EQ block).
    virtual void RefreshCurve();
    // The store holds the built-in EQ of `item` (reset with it or with its
    // partner): taken like a report of `item`, the page showing it redraws
    // its EQ section.
    void EqReset(int item);
    void FocusBand(int band);
    void OnCurveChanged(GEQ_Param param);
    void ResizeCurve();
    void ExpanderAbsent() {}
    void ExpanderPresent() {}
    void RetranslateLabels();

    // Band read-outs and sends (band 0..4; other bands do nothing).
    void showBandGain(int band, float db);
    void showBandFreq(int band, float hz);
    void showBandQ(int band, float q);
    void sendBandGain(int band, bool moveChart);
    void sendBandFreq(int band, int hz, bool moveChart);
    void sendBandQ(int band, float q, bool moveChart);

    int shownItem() const { return m_shownItem; }
    // The shown item once its record is there, else -1.
    int loadedItem() const { return words() ? m_shownItem : -1; }
    bool isReady() const { return m_ready; }
    Bridge_A *bridgeA() const { return m_bridgeA; }
    Bridge_B *bridgeB() const { return m_bridgeB; }
    const Profile &profile() const { return m_profile; }
    // Object names of the profile that the page's form does not hold (empty
    // when the profile and the form agree).
    QStringList missingControls() const { return m_missing; }

    // Whether `item` belongs to this page.
    bool acceptsItem(int item) const;

signals:
    void synchronized(int type, int item, int sub);
    void CommunicationWrite(QByteArray check, QByteArray frame);

public slots:
    void allButtonType(int num);
    void setSynchronized(int type, int item, int sub = 0, int v3 = 0, int v4 = 0, int v5 = 0, int v6 = 0);

protected slots:
    void ScrollBarValueChanged(int value);
    void allPushButtonSLot(int num);
    void allButtonSlot_SW(int num);
    void allSendVOL(int num);

    // Controls every input form has; connected by name.
    void on_horizontalSlider_DB1_valueChanged(int value) { bandSliderEdited(0, value); }
    void on_horizontalSlider_DB2_valueChanged(int value) { bandSliderEdited(1, value); }
    void on_horizontalSlider_DB3_valueChanged(int value) { bandSliderEdited(2, value); }
    void on_horizontalSlider_DB4_valueChanged(int value) { bandSliderEdited(3, value); }
    void on_horizontalSlider_DB5_valueChanged(int value) { bandSliderEdited(4, value); }
    void on_lineEdit_EQ_DB1_editingFinished() { bandGainTyped(0); }
    void on_lineEdit_EQ_DB2_editingFinished() { bandGainTyped(1); }
    void on_lineEdit_EQ_DB3_editingFinished() { bandGainTyped(2); }
    void on_lineEdit_EQ_DB4_editingFinished() { bandGainTyped(3); }
    void on_lineEdit_EQ_DB5_editingFinished() { bandGainTyped(4); }
    void on_lineEdit_EQ_Freq1_editingFinished() { bandFreqTyped(0); }
    void on_lineEdit_EQ_Freq2_editingFinished() { bandFreqTyped(1); }
    void on_lineEdit_EQ_Freq3_editingFinished() { bandFreqTyped(2); }
    void on_lineEdit_EQ_Freq4_editingFinished() { bandFreqTyped(3); }
    void on_lineEdit_EQ_Freq5_editingFinished() { bandFreqTyped(4); }
    void on_doubleSpinBox_Q1_editingFinished() { bandQTyped(0); }
    void on_doubleSpinBox_Q2_editingFinished() { bandQTyped(1); }
    void on_doubleSpinBox_Q3_editingFinished() { bandQTyped(2); }
    void on_doubleSpinBox_Q4_editingFinished() { bandQTyped(3); }
    void on_doubleSpinBox_Q5_editingFinished() { bandQTyped(4); }
    void on_comboBox_L_currentIndexChanged(int index) { cutTypeChosen(0, index); }
    void on_comboBox_H_currentIndexChanged(int index) { cutTypeChosen(1, index); }
    void on_horizontalSlider_LCut_valueChanged(int value) { cutSliderMoved(0, value); }
    void on_horizontalSlider_HCut_valueChanged(int value) { cutSliderMoved(1, value); }

protected:
    // A report that names no item of the page (the effect data): whether the
    // page takes it now; out of view it goes stale and reloads when shown.
    bool takesReportNow() { return m_reports.reach(this, loadedItem(), true).now; }

    InputPageBase(Chartview *chart, Profile profile, QWidget *parent);

    // Wires the page after its form is built: event filters, validators,
    // pop-up lists, button groups and mappers, send dialogs, scroll bar.
    void setupPage();

    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    // Reloads a page that reports passed by while it was out of view.
    void showEvent(QShowEvent *event) override;

    // ---- Page hooks ----------------------------------------------------------
    // After a load has filled the widgets (ready flag already set).
    virtual void loadExtras() {}
    // After RetranslateLabels has set the shared texts.
    virtual void retranslateExtras() {}
    // SwitchAction::Custom and SwitchLook::Custom rows. The target is the one
    // customSwitchTarget() gave at the click, before any question was asked.
    virtual int customSwitchTarget(const SwitchSpec &spec) const;
    virtual void runCustomSwitch(const SwitchSpec &, int /*target*/) {}
    virtual void refreshCustomSwitch(const SwitchSpec &) {}
    // Echo actions; a page handles its own (EchoPageOwn and up) and passes the
    // rest to this implementation.
    virtual void applyEcho(int action, int item, int sub);
    // Diagnostics: before the ready test of a slider edit, after its store,
    // and after an AUX send level is stored.
    // An expand button (0 A, 1 B); the console pages open their unit send dialogs.
    virtual void expandClicked(int which);
    virtual void beforeEdit(Edit, int) {}
    virtual void afterStore(Edit, int) {}
    virtual void afterAuxStore(int, int) {}

    // ---- Edits ---------------------------------------------------------------
    void editValue(Edit edit, int value);
    void editFxSend(int send, int value);
    void bandSliderEdited(int band, int value);
    void bandGainTyped(int band);
    void bandFreqTyped(int band);
    void bandQTyped(int band);
    void cutTypeChosen(int which, int index);
    void cutSliderMoved(int which, int value);

    // ---- Helpers -------------------------------------------------------------
    // The words of the shown item's record, whatever its kind; empty while
    // none of the page's range is shown.
    struct RecordRef {
        int32_t *w = nullptr;
        int count = 0;
        explicit operator bool() const { return w != nullptr; }
        int32_t get(int i) const { return (w && i >= 0 && i < count) ? w[i] : 0; }
        // Writes only inside the record.
        void set(int i, int value) const
        {
            if (w && i >= 0 && i < count)
                w[i] = value;
        }
    };
    RecordRef words() const;
    const RecordWords &wordMap() const { return m_profile.words; }
    // Channel record of the shown item, or nullptr while none of the page's
    // range is shown or the page is not over channel records.
    ChannelRecord *record() const;
    // The channel record of `item` in the page's tables (the console's, or
    // the unit's for the unit ranges); nullptr outside them.
    ChannelRecord *channelOf(int item) const;
    // The stereo-link partner's record when this page mirrors and the shown
    // item is linked to a valid other mono input; else nullptr.
    ChannelRecord *partnerRecord() const;
    int word(int w) const;
    // Builds the frame for the shown item and emits it; nothing for an empty
    // build. Returns whether a frame left.
    bool send(int code, int sub) { return sendFor(code, m_shownItem, sub); }
    bool sendFor(int code, int channel, int sub);
    // The side this page's frames speak to: the console or the page's unit.
    Side side() const { return sideOf(m_profile.unit); }
    // Whether a user edit may act now: ready, an item shown and, on a unit
    // page, its unit the one the window shows.
    bool canEdit() const;
    bool unitAddressed() const;
    // Send values (see SendValue) of the shown item; 0 / nothing outside the
    // row or while none is shown.
    int sendValue(SendValue place, int index) const;
    void storeSendValue(SendValue place, int index, int value);
    int sendCode(SendValue place) const;
    int switchValue(const SwitchSpec &spec) const;
    // The value a click on the row asks for, read before any wait (see
    // questionguard.h): a toggle's opposite, a choice's value, a custom row's own.
    int switchTarget(const SwitchSpec &spec) const;
    void setSwitchValue(const SwitchSpec &spec, int value);
    int auxRowCount() const;
    // Copies words of the shown record into the partner's (see partnerRecord).
    void followPartner(std::initializer_list<int> words);
    const SwitchSpec *switchSpec(int id) const;
    QAbstractButton *switchButton(const SwitchSpec &spec) const;

    // Read-out text of a slider edit, and the value it shows from the store.
    QString editText(Edit edit, int value) const;
    int editStored(Edit edit) const;
    // Read-outs shared by loading and the echoes.
    void showLowCutFreq(bool selectHandle);
    void showHighCutFreq(bool selectHandle);
    void showCutTypes(bool low, bool high);
    void showEqSwitch();
    // The EQ section: chart curve (bands, shapes, cut filters), EQ switch,
    // shape buttons, band widgets, cut read-outs, sliders and combos. The
    // caller holds the chart inactive.
    void showEqSection();
    void showShapeLook(bool band1, int shape);
    // A switch's look; onChart: also its mark on the chart (EQ bypass, shape).
    void showSwitch(const SwitchSpec &spec, bool onChart);
    void showEditValue(Edit edit);
    void showFxSends();
    void showAuxLevels();
    void showCompressor();
    void showGate();
    void showBand(int band);

    void setShownItem(int item) { m_shownItem = item; }
    void setReady(bool ready) { m_ready = ready; }

    // Controls found by name (nullptr when the page has none).
    struct Controls {
        QAbstractButton *toLeft = nullptr, *toRight = nullptr;
        QAbstractButton *expandA = nullptr, *expandB = nullptr;
        QAbstractButton *eqSwitch = nullptr, *gateSwitch = nullptr, *compSwitch = nullptr;
        QAbstractButton *shelf1 = nullptr, *pass1 = nullptr, *shelf5 = nullptr, *pass5 = nullptr;
        QLabel *lowCutLabel = nullptr, *highCutLabel = nullptr;
        DComboBox *lowCutCombo = nullptr, *highCutCombo = nullptr;
        DSlider *lowCutSlider = nullptr, *highCutSlider = nullptr;
        QLineEdit *bandGain[5] = {};
        QLineEdit *bandFreq[5] = {};
        DDoubleSpinBox *bandQ[5] = {};
        DSlider *bandSlider[5] = {};
        DSlider *editSlider[EditCount] = {};
        QLabel *editLabel[EditCount] = {};
        QLabel *fxCaption[4] = {};
        QLabel *fxLabel[4] = {};
        DSlider *fxSlider[4] = {};
        QLabel *auxCaption[12] = {};
        QLabel *auxLabel[12] = {};
        DSlider *auxSlider[12] = {};
        QAbstractButton *auxPrePost[12] = {};
        QAbstractButton *knee[3] = {};
        QScrollArea *scrollArea = nullptr;
        QWidget *contents = nullptr;
        QPushButton *sectionButton[5] = {};
        QWidget *sectionFrame[5] = {};
    };
    Controls c;
    Chartview *chart;

private:
    template <typename T>
    T *find(const char *name);
    void resolveControls();
    void connectOptionalControls();
    void retranslateAuxCaptions();
    PageParts::SectionStrip sectionStrip() const;

    Profile m_profile;
    QStringList m_missing;
    int m_shownItem = -1;
    bool m_ready = false;
    PageParts::ReportGate m_reports;
    QSignalMapper *m_navMapper = nullptr;
    QSignalMapper *m_auxMapper = nullptr;
    QButtonGroup *m_switchGroup = nullptr;
    QButtonGroup *m_kneeGroup = nullptr;
    Bridge_A *m_bridgeA = nullptr;
    Bridge_B *m_bridgeB = nullptr;
};
