#pragma once
// Full-state dump, expander-unit dump and the bulk state bodies.
#include <QByteArray>

class DumpCodec {
public:
    // Bulk bodies (sent by the frame builder with codes 50 and 66).
    static QByteArray pushAllData();
    static QByteArray markedBlock(int block, const QByteArray &data);
    static QByteArray fxModeData();
};
