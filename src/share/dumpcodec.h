#pragma once
// Full-state dump, expander-unit dump and the bulk state bodies.
//
// Every parser here takes arbitrary bytes: it never reads past the end of what
// it is given, checks every value that later serves as an index, and writes a
// fixed-layout item only when all of its bytes are present.
#include <QByteArray>
#include <QtGlobal>

class DumpCodec {
public:
    // Bulk bodies (sent by the frame builder with codes 50 and 66).
    static QByteArray pushAllData();
    static QByteArray markedBlock(int block, const QByteArray &data);
    static QByteArray fxModeData();

    // ---- Full-state dump (the console's own state) ---------------------------
    // Cuts the dump into items and applies each; bytes before the first marker
    // are ignored, an empty item is skipped and the rest is still read.
    static void loadFullDump(const QByteArray &dump);
    // Applies one item, id byte first. Returns false when the item was ignored
    // (unknown id, empty, or shorter than its fixed layout).
    static bool DataItemInit(const QByteArray &item);
    // Finds the first marker in `rest`, removes everything up to and including
    // it and returns the bytes up to the next marker (or to the end), removing
    // them too. Returns an empty array when there is no marker; `rest` is then
    // cleared. An empty result with a non-empty `rest` is an empty item.
    static QByteArray cutDumpItem(QByteArray &rest);
    // The console's side: the dump as the console sends it, built from the store
    // for the current model (items 1-8, 14, 16-18, 20-25, 240, 248 and 251).
    // loadFullDump(buildFullDump()) reproduces every field the dump carries.
    static QByteArray buildFullDump();

    // ---- Expander-unit dump ---------------------------------------------------
    // Writes a unit's dump (unit 1 = A, 2 = B) into that unit's tables. K32 and
    // K24 only; a dump shorter than the model's layout, any other unit number or
    // model leaves the store unchanged.
    static void decodeExpanderDump(const QByteArray &dump, qint8 unit);
    // The console's side: the unit dump built from the unit's tables for the
    // current model; empty for K20 or an invalid unit. Chunks and positions the
    // parser does not place are sent as zeros.
    static QByteArray buildExpanderDump(int unit);
    // Length of the unit dump of the current model (K32 2753, K24 2550, else 0).
    static int expanderDumpSize();
};
