#pragma once
// The EQ response chart: a dark plot of gain (+12..-24 dB) over a logarithmic
// frequency axis (20 Hz..20 kHz) showing the summed response of up to 31
// bands and two cut filters, with handles the user drags to edit them. Every
// equaliser page loads its curve into a chart and receives each mouse edit as
// a GEQ_Param.

#include "chartlayers.h"
#include "eqresponse.h"
#include "eqtypes.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QPolygonF>
#include <QRectF>
#include <QVector>
#include <QWidget>

class QPainter;

class Chartview : public QWidget {
    Q_OBJECT
public:
    explicit Chartview(QWidget *parent = nullptr);

    // Curve description.
    void setParams(EqCurveParams params);
    EqCurveParams params() const;

    // The selection shared by every chart of the process: -1 none, 0..30 a
    // band, 100 the low-cut handle, 200 the high-cut handle.
    void setSelectedBand(int index);
    static int selectedBand();

    // Edits of the selected band; nothing unless a band is selected.
    void setSelectedBandFreq(float hz);
    void setSelectedBandGain(float db);
    void setSelectedBandQ(float q);
    void setSelectedBandValues(float db, float hz, float q);
    void setBandShape(int band, int shape);

    void setLowCutType(int type);
    void setHighCutType(int type);
    // Cut frequency edits act only while a cut handle (100..200) is selected.
    void setCutFilterFreq(int which, float hz);
    int setCutFilterSliderPos(int which, int position);
    int cutFilterSliderPos(int which) const;

    void setBypassed(bool on);
    void setActive(bool on);
    void setCutHandlesEnabled(bool on);
    void setLowCutHandleVisible(bool on);
    void setHighCutHandleVisible(bool on);

    bool isActive() const { return active; }
    bool isBypassed() const { return bypassed; }

    // Whose values the curve shows, for pages that share one chart.
    void setCurveOwner(const QObject *owner) { curveOwner = owner; }
    bool curveIsOf(const QObject *owner) const { return owner && curveOwner == owner; }

    // Read-only views for tests and benchmarks.
    const ChartGeometry &geometryInfo() const { return geo; }
    // The picture as last drawn (made into a pixmap when asked for).
    const QPixmap &frame() const;
    const QVector<QPointF> &sumCurvePoints() const { return sumPoints; }
    const QVector<QPointF> &bandCurvePoints() const { return bandPoints; }
    QRectF bandHitRect(int band) const;
    QRectF qRightHitRect(int band) const;
    QRectF qLeftHitRect(int band) const;
    QRectF cutHitRect(int which) const;
    bool isQArrowActive() const { return qRightActive || qLeftActive; }
    // The text of the selection's readout; empty when none is shown.
    QString readoutText() const;
    static QColor bandColor(int band);

    // Redraw procedures (public so a benchmark can time them).
    void redrawAll();
    void redrawSelected();

signals:
    void valueChange(GEQ_Param param);
    void RangeChange();
    void selectChang(int index);
    void sizeChange();

private slots:
    void timerPaintIcon();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    // The whole hertz a slider or a readout shows; 0 for what is no frequency.
    static int wholeHz(float hz) { return (hz > 0.0f && hz < 1.0e9f) ? int(hz) : 0; }
    bool isOwnBand(int index) const;
    // A band (not a cut handle) is selected; the store-only halves of the
    // selected band's setters.
    bool bandSelected() const;
    void storeSelectedGain(float db);
    void storeSelectedQ(float q);
    void redraw();
    void computeGeometry();
    void drawGrid();
    void setupCutSections(int type, int which);
    void computeSumCurve();
    void computeBandCurve(int band);
    void invalidatePictures();
    void refreshFill(int band);
    void composeBase(int excluded);
    void startFrame();
    void startGridFrame();
    void copyGridRow(QImage &target, int row, int x0, int x1) const;
    void markDrawn(const QRectF &area);
    void finishFrame();
    QPolygonF bandOutline() const;
    void placeBandHitRects(int band, float x, float y);
    void drawIdleBandHandle(QPainter &painter, int band);
    void setCutFreqClamped(int which, float hz);
    void setBandFreqClamped(int band, float hz);
    int hitTest(const QPointF &point);
    void growCandidateArea(const QRectF &r);
    void emitEdit(int element);

    void drawSumCurve(QPainter &painter);
    void drawBandHandle(QPainter &painter, int band, bool selected, int ringWidth);
    void drawCutHandle(QPainter &painter, int which, bool selected, int ringWidth);
    void drawArrow(const QPointF &from, const QPointF &to, QPainter &painter);
    void drawReadout(QPainter &painter);
    void drawBypassText(QPainter &painter);

    // What a redraw starts from: the static grid and scale texts (renewed on
    // resize, font, style or language change), the grid with the fills of
    // every band but the selected one, and the picture shown.
    QImage gridImage;
    QImage baseImage;
    QImage frameImage;
    QImage bypassText;
    mutable QPixmap framePixmap;
    mutable bool framePixmapStale = true;
    // Where the frame may differ from the base: what the last frame drew
    // over it and where the base changed since. Only there is the base
    // copied in again for the next frame.
    bool frameFromBase = false;
    ChartLayers::RowRanges restoreRows;
    QVector<QRect> restoreRects;
    int bandMaxHz = 20000;
    int bandMinHz = 20;
    int highCutMinHz = 20;
    int highCutMaxHz = 20000;
    int lowCutMaxHz = 20000;
    int lowCutMinHz = 20;
    bool lowCutHandleVisible = true;
    bool highCutHandleVisible = true;
    // Gain remembered by a double-click, one per band; 0 dB until a band's
    // first double-click.
    float savedGain[EqMaxBands] = {};
    float qAtPress = 0.0f;
    QPoint pressPos;
    QRectF bandRect[EqMaxBands];
    QRectF qRightRect[EqMaxBands];
    QRectF qLeftRect[EqMaxBands];
    QRectF cutRect[2];
    QRectF candidateArea;
    bool bandGrabbed = false;
    bool mousePressed = false;
    bool bypassed = false;
    bool active = true;
    bool cutHandlesEnabled = true;
    bool qRightActive = false;
    bool qLeftActive = false;
    QList<int> candidates;
    QPointF readoutPos;
    float widgetHeight = -1.0f;
    float widgetWidth = -1.0f;
    int labelFontSize = 8;
    int dbLabelWidth = 20;
    ChartGeometry geo;
    EqResponse::CutState cuts;
    QVector<QPointF> sumPoints;
    QVector<QPointF> bandPoints;
    QPolygonF curveRun;
    EqCurveParams curve;
    QPointer<const QObject> curveOwner;

    // Each band's fill, kept until the band's frequency, gain, Q or shape
    // changes, and the base's record of which fills it holds.
    struct BandKey {
        float freq = 0.0f;
        float gain = 0.0f;
        float q = 0.0f;
        int kind = -1;
        bool operator==(const BandKey &o) const;
    };
    BandKey bandKey(int band) const;
    ChartLayers::FillMask fills[EqMaxBands];
    BandKey fillKey[EqMaxBands];
    bool fillValid[EqMaxBands] = {};
    unsigned fillVersion[EqMaxBands] = {};
    bool baseHas[EqMaxBands] = {};
    unsigned baseVersion[EqMaxBands] = {};
    ChartLayers::RowRanges baseDirty;
    QImage stripScratch;

    // Factors of the summed curve per band and for the cut filters, and the
    // x of every sample for the current size.
    QVector<double> bandMag2[EqMaxBands];
    BandKey magKey[EqMaxBands];
    QVector<double> cutMag2;
    EqCurveParams cutMagCurve;
    EqResponse::CutState cutMagSections;
    bool cutMagValid = false;
    QVector<double> sumMag2;
    QVector<float> sampleX;

    // An idle band handle is drawn once and then copied for as long as it
    // stays in place and the pixels under it stay the same.
    struct HandlePatch {
        QRect rect;
        float x = 0.0f;
        float y = 0.0f;
        bool valid = false;
        QVector<QRgb> below;
        QVector<QRgb> after;
    };
    HandlePatch handlePatches[EqMaxBands];
    ChartLayers::StrokePieces curvePieces;
    int handleReach = 12;

    QFont gridFont;
    QFont handleFont;
    QFont readoutFont;
    QFont bypassFont;

    static int sharedSelection;
};
