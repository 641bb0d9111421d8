// The chart's mouse edits: which handle a press takes, drags of a band, of
// its Q arrows and of the cut handles, and the double-click that flattens a
// band and restores it.
#include "chartview.h"

#include <QMouseEvent>

#include <algorithm>
#include <cmath>

// Widens candidateArea to take in r, moving at most one side per call: the first of left, top,
// right and bottom on which r reaches past the area.
void Chartview::growCandidateArea(const QRectF &r)
{
    // An area with no width or height counts as empty, so the first rectangle after hitTest zeroes
    // the width replaces it outright.
    if (candidateArea.width() <= 0 || candidateArea.height() <= 0) {
        candidateArea = r;
        return;
    }
    if (r.left() < candidateArea.left())
        candidateArea.setLeft(r.left());
    else if (r.top() < candidateArea.top())
        candidateArea.setTop(r.top());
    else if (r.right() > candidateArea.right())
        candidateArea.setRight(r.right());
    else if (r.bottom() > candidateArea.bottom())
        candidateArea.setBottom(r.bottom());
}

int Chartview::hitTest(const QPointF &point)
{
    candidates.clear();
    // Zeroing the width empties the area, so the next growCandidateArea starts from this press's
    // first hit rather than from the last press's area.
    if (candidateArea.width() > 0 && candidateArea.height() > 0)
        candidateArea.setWidth(0);

    const int s = sharedSelection;
    const bool qArrows = isOwnBand(s); // only the selected band's arrows count
    const int n = EqResponse::usedBands(curve);
    for (int i = 0; i < n; ++i) {
        // Every band rectangle under the point is collected in band order, so overlapping handles
        // all become candidates and the highest-numbered band is tried first.
        if (bandRect[i].contains(point)) {
            candidates.append(i);
            qRightActive = false;
            qLeftActive = false;
            growCandidateArea(bandRect[i]);
        } else if (qArrows) {
            if (qRightRect[s].contains(point)) {
                qRightActive = true;
                qLeftActive = false;
                candidates.append(s);
                growCandidateArea(qRightRect[s]);
            } else if (qLeftRect[s].contains(point)) {
                qLeftActive = true;
                qRightActive = false;
                candidates.append(s);
                growCandidateArea(qLeftRect[s]);
            }
        }
    }
    if (cutHandlesEnabled) {
        for (int which = 0; which < 2; ++which) {
            if (cutRect[which].contains(point)) {
                qRightActive = false;
                qLeftActive = false;
                // A cut handle replaces all band candidates. The high cut is tested second, so it
                // wins when both cut rectangles contain the point.
                candidates = {which == 0 ? EqLowCutHandle : EqHighCutHandle};
                growCandidateArea(cutRect[which]);
            }
        }
    }
    if (candidates.isEmpty())
        return -1;
    // takeLast removes the chosen handle and leaves the rest for mousePressEvent. With bands 2 and
    // 5 under the pointer, the first press picks 5 and a second press inside candidateArea picks
    // 2. A third press finds the list empty and tests again.
    return candidates.takeLast();
}

void Chartview::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->localPos().toPoint();
    mousePressed = true;
    pressPos = pos;

    // A repeat press inside the last hits' area cycles to the next overlapping candidate instead
    // of testing again.
    if (!candidates.isEmpty() && candidateArea.contains(QPointF(pos)))
        sharedSelection = candidates.takeLast();
    else
        sharedSelection = hitTest(QPointF(pos));

    emit selectChang(sharedSelection);

    // -1 means empty space. Nothing is grabbed, the whole chart is redrawn without a selection and
    // the widget takes keyboard focus.
    if (sharedSelection == -1) {
        redrawAll();
        bandGrabbed = false;
        setFocus(Qt::OtherFocusReason);
    } else {
        bandGrabbed = true;
        // Q drags are measured from this value, not from the Q of the previous move.
        if (isOwnBand(sharedSelection))
            qAtPress = curve.q[sharedSelection];
        redrawSelected();
    }
}

void Chartview::emitEdit(int element)
{
    GEQ_Param param;
    // Cut handles send only their frequency and bands also send gain and Q. Any other element
    // sends nothing.
    if (element == EqLowCutHandle) {
        param.bandAndFreq = GEQ_Param::pack(element, wholeHz(curve.lowCutFreq));
    } else if (element == EqHighCutHandle) {
        param.bandAndFreq = GEQ_Param::pack(element, wholeHz(curve.highCutFreq));
    } else if (isOwnBand(element)) {
        param.gainDb = curve.gain[element];
        param.q = curve.q[element];
        param.bandAndFreq = GEQ_Param::pack(element, wholeHz(curve.freq[element]));
    } else {
        return;
    }
    emit valueChange(param);
}

void Chartview::mouseMoveEvent(QMouseEvent *event)
{
    const int s = sharedSelection;
    // A move counts only while the press that grabbed something is still down and the left button
    // is the only button held.
    if (!mousePressed || !bandGrabbed || s == -1 || event->buttons() != Qt::LeftButton)
        return;
    const QPoint p = event->localPos().toPoint();
    const bool qDrag = qRightActive || qLeftActive;

    if (qDrag) {
        if (!isOwnBand(s))
            return;
        // dx grows as the pointer moves outward from the chosen arrow: rightward for the right
        // arrow, leftward for the left one.
        const int dx = qRightActive ? p.x() - pressPos.x() : pressPos.x() - p.x();
        // A one-pixel wobble leaves Q unchanged, but the band is still redrawn and sent.
        if (std::abs(dx) > 1) {
            // Rounded to the 0.1 step the console stores, so the value a page
            // receives is the step it means and not a float just below it.
            float q = std::round((qAtPress - float(dx) / 10.0f) * 10.0f) / 10.0f;
            // Example: Q is 2.0 at the press and the right arrow is dragged 7 px right. dx is 7
            // and q = round(13.0)/10 = 1.3. A 30 px drag gives -1.0, which is clamped to 0.3.
            curve.q[s] = std::clamp(q, 0.3f, 15.0f);
        }
        redrawSelected();
        emitEdit(s);
        return;
    }

    const float right = geo.plotX0 + geo.plotWidth;
    if (s == EqLowCutHandle || s == EqHighCutHandle) {
        const int which = (s == EqLowCutHandle) ? 0 : 1;
        const float current = (which == 0) ? curve.lowCutFreq : curve.highCutFreq;
        // Past either plot edge the cut snaps to 20 Hz or 20 kHz. If it is already there, the move
        // returns before redrawing or sending anything.
        if (p.x() <= geo.plotX0) {
            if (current == 20.0f)
                return;
            setCutFreqClamped(which, 20.0f);
        } else if (p.x() >= right) {
            if (current == 20000.0f)
                return;
            setCutFreqClamped(which, 20000.0f);
        } else {
            setCutFreqClamped(which, float(geo.xToFreq(p.x())));
        }
        redrawSelected();
        emitEdit(s);
        return;
    }

    if (!isOwnBand(s))
        return;
    // y sets the gain, held to ±12 dB. x sets the frequency with the same 20 Hz and 20 kHz snap at
    // the plot edges, but without the early return.
    curve.gain[s] = std::clamp(geo.yToGain(p.y()), -12.0f, 12.0f);
    float hz;
    if (p.x() <= geo.plotX0)
        hz = 20.0f;
    else if (p.x() >= right)
        hz = 20000.0f;
    else
        hz = float(geo.xToFreq(p.x()));
    setBandFreqClamped(s, hz);
    redrawSelected();
    emitEdit(s);
}

void Chartview::mouseReleaseEvent(QMouseEvent *)
{
    // Clearing mousePressed alone is enough to stop mouseMoveEvent. The selection and bandGrabbed
    // remain until the next press.
    mousePressed = false;
}

void Chartview::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    const int s = sharedSelection;
    if (!isOwnBand(s))
        return;
    // A nonzero gain is saved for the band and set to zero. A second double-click on the flat band
    // puts the saved gain back.
    if (curve.gain[s] != 0.0f) {
        savedGain[s] = curve.gain[s];
        curve.gain[s] = 0.0f;
    } else {
        curve.gain[s] = savedGain[s];
    }
    redrawSelected();
    emitEdit(s);
}
