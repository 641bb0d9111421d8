#pragma once
// Level title strips: one meter per mixing item in a row across the top of the
// main window; a press on a meter asks for that item's page, the button at the
// left end for the overview page.
//
// One table-driven implementation serves every strip: a LevelStripLayout lists
// the row's cells (labels, empty cells, meters with their item and record) and
// a LevelSource names the record tables that feed the meters. The per-model
// classes only pick their layout; an expander unit's strip picks a unit layout
// and LevelSource::unit().

#include "store.h"

#include <QFont>
#include <QSize>
#include <QVector>
#include <QWidget>

class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;
class VumeterBase;

// NewVumeter1, NewVumeter2 and NewVumeter3.
enum class MeterKind { OneBar, TwoBar, TwoBarSmall };
// The table a meter's two words come from.
enum class MeterRecord { Channel, FxReturn, Output };

struct LevelStripCell {
    enum Kind { Label, Empty, Meter };
    Kind kind = Empty;
    QString objectName;
    int stretch = 0;
    const char *labelText = nullptr;  // Label: source text, translated in the form's context
    // Meter only:
    MeterKind meter = MeterKind::OneBar;
    QString caption;
    int item = -1;                    // item number emitted on a press; -1: a hidden, unused meter
    MeterRecord record = MeterRecord::Channel;
    int recordIndex = 0;

    static LevelStripCell label(const QString &name, const char *text, int stretch);
    static LevelStripCell empty(const QString &name, int stretch);
    static LevelStripCell meterCell(const QString &name, MeterKind kind, int stretch, const QString &caption,
                                    int item, MeterRecord record, int recordIndex);
    static LevelStripCell hiddenMeter(const QString &name, MeterKind kind, int stretch);
};

struct LevelStripLayout {
    QByteArray objectName;      // top object name and translation context
    QSize designSize;
    int columnStretch[3] = {5, 1, 30};   // button area, separator, meter row
    int buttonAreaMaxWidth = 200;
    const char *buttonStyle = "";
    const char *buttonToolTip = nullptr; // none when null
    bool labelsInOwnLayout = true;
    int labelWeight = QFont::Bold;
    QVector<LevelStripCell> cells;

    int meterCount() const;
};

// Which record tables feed a strip. The tables are the store's process-wide
// arrays; every index is checked against the table's size before a read.
struct LevelSource {
    ChannelRecord *channels = nullptr;
    int channelCount = 0;
    FxReturnRecord *fxReturns = nullptr;
    int fxReturnCount = 0;
    OutputRecord *outputs = nullptr;
    int outputCount = 0;

    static LevelSource console();
    static LevelSource unit(int unit);  // 1 unit A, 2 unit B

    // The left and right meter words of one record; false when the index
    // lies outside its table (both words are then 0).
    bool words(MeterRecord record, int index, int *left, int *right) const;
};

// The strip's form, built in code from a LevelStripLayout.
class Ui_TitelAllLevel
{
public:
    QGridLayout *gridLayout = nullptr;
    QWidget *widget = nullptr;
    QGridLayout *gridLayout_2 = nullptr;
    QWidget *widget_32 = nullptr;
    QGridLayout *buttonLayout = nullptr;
    QPushButton *pushButton = nullptr;
    QWidget *widget_6 = nullptr;
    QWidget *widget_7 = nullptr;
    QWidget *widget_8 = nullptr;
    QWidget *widget_9 = nullptr;
    QGridLayout *separatorLayout = nullptr;
    QWidget *widget_4 = nullptr;
    QFrame *line = nullptr;
    QWidget *widget_5 = nullptr;
    QGridLayout *meterLayout = nullptr;
    QVector<QLabel *> labels;          // in row order
    QVector<VumeterBase *> meters;     // one per meter cell, in row order

    void setupUi(QWidget *strip, const LevelStripLayout &layout);
    void retranslateUi(QWidget *strip);

private:
    QByteArray context;
    QVector<const char *> labelTexts;
    const char *toolTip = nullptr;
};

class TitelAllLevel : public QWidget
{
    Q_OBJECT
public:
    explicit TitelAllLevel(QWidget *parent = nullptr);  // an empty strip
    ~TitelAllLevel() override;

    // The strip of a console model (Store::K32, K24, K20).
    static TitelAllLevel *create(int model, QWidget *parent = nullptr);

    int meterCount() const { return m_meters.size(); }
    VumeterBase *meter(int index) const;          // in item order
    int itemOf(int index) const;
    VumeterBase *meterForItem(int item) const;    // nullptr when the strip has none
    QPushButton *homeButton() const;

signals:
    void enterInterface(int item);
    void enterMain();

public slots:
    // Copies every meter word of the strip's records into its meters. Reads
    // the store only; the meters repaint what changed.
    void setLevelValue();

private slots:
    void EnterMain();

protected:
    TitelAllLevel(const LevelStripLayout &layout, const LevelSource &source, QWidget *parent);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Meter {
        VumeterBase *widget;
        int item;
        MeterRecord record;
        int recordIndex;
        bool twoBars;
    };
    Ui_TitelAllLevel *ui = nullptr;
    LevelSource m_source;
    QVector<Meter> m_meters;
};

class K20_TitelAllLevel : public TitelAllLevel
{
    Q_OBJECT
public:
    explicit K20_TitelAllLevel(QWidget *parent = nullptr);
};

class K24_TitelAllLevel : public TitelAllLevel
{
    Q_OBJECT
public:
    explicit K24_TitelAllLevel(QWidget *parent = nullptr);
};

class K32_TitelAllLevel : public TitelAllLevel
{
    Q_OBJECT
public:
    explicit K32_TitelAllLevel(QWidget *parent = nullptr);
};

// The console strip layouts, per model (Store::K32, K24, K20).
LevelStripLayout consoleStripLayout(int model);
// An expander unit's strip layout (1 unit A, 2 unit B): IN, channels 1-16 and
// a hidden digital meter | FX, two returns | OUT, the eight outputs numbered
// by unitOutputItem as the console model has set them.
LevelStripLayout unitStripLayout(int unit);
