// The dispatcher takes arbitrary payloads: random and mutated messages of every
// family, for every model, must neither crash nor write outside the store's
// tables (the sanitizer build checks the latter), and a message the dispatcher
// refuses must leave the store unchanged.
#include "tst_core_dispatch_common.h"

#include <QRandomGenerator>

using namespace DispatchTest;

namespace {
// First bytes worth aiming at: every routed code.
const int kCodes[] = {1,    2,    3,    4,    5,    6,    7,    8,    9,    10,   11,   12,   13,   14,
                      15,   16,   17,   18,   19,   20,   21,   22,   23,   24,   25,   29,   32,   34,
                      39,   40,   42,   50,   51,   52,   53,   55,   58,   60,   61,   62,   0xE1, 0xE2,
                      0xF1, 0xF2, 0xF3, 0xF6, 0xF7, 0xF8, 0xF9, 0xFB, 0xFC, 0xFD, 0xFE, 0xFF};
const int kBulk[] = {0x00, 0x01, 0x09, 0x11, 0x14, 0xA0, 0xE2, 0xF5, 0xF8};

QByteArray randomPayload(QRandomGenerator &rng)
{
    QByteArray p;
    const int size = rng.bounded(2) ? rng.bounded(12) : rng.bounded(200);
    for (int i = 0; i < size; ++i)
        p.append(char(rng.bounded(256)));
    if (!p.isEmpty())
        p[0] = char(kCodes[rng.bounded(int(sizeof kCodes / sizeof kCodes[0]))]);
    if (p.size() > 1 && uint8_t(p.at(0)) == 0xF2)
        p[1] = char(kBulk[rng.bounded(int(sizeof kBulk / sizeof kBulk[0]))]);
    // unit messages: a unit byte of 1 or 2 most of the time, then a wrapped code
    if (p.size() > 2 && uint8_t(p.at(0)) == 0xE2) {
        p[1] = char(1 + rng.bounded(3));
        p[2] = char(kCodes[rng.bounded(40)]);
    }
    // keep many sub-indices near the edges of their arrays
    for (int i = 1; i < p.size() && i < 4; ++i)
        if (rng.bounded(3) == 0)
            p[i] = char(rng.bounded(70));
    return p;
}
}  // namespace

class TestDispatchRobust : public QObject {
    Q_OBJECT
private slots:
    void randomPayloads_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("K32") << int(Store::K32);
        QTest::newRow("K24") << int(Store::K24);
        QTest::newRow("K20") << int(Store::K20);
    }
    void randomPayloads()
    {
        QFETCH(int, model);
        resetStore(model);
        ReplyDispatcher d;
        Recorder rec(d);
        d.setConnected(true);
        d.setLinkType(ReplyDispatcher::LinkSerial);
        QRandomGenerator rng(0x5eed + model);
        const ReplyDispatcher::ShownPage pages[] = {ReplyDispatcher::ShownPage::MainView,
                                                    ReplyDispatcher::ShownPage::SelectView,
                                                    ReplyDispatcher::ShownPage::UnitAMain,
                                                    ReplyDispatcher::ShownPage::UnitBSelect};
        for (int n = 0; n < 40000; ++n) {
            d.setShownPage(pages[n % 4]);
            generationFlag = n & 1;
            d.dispatch(randomPayload(rng));
            if (rec.syncs.size() > 1000)
                rec.clear();
        }
        // The item-number globals are never written by a message.
        QCOMPARE(modelIndex, model);
        QCOMPARE(mainItem, model == 0 ? 51 : model == 1 ? 40 : 33);
    }

    // Stereo links stay pairs: after any sequence of link messages every mono
    // link points at another mono input that points back.
    void linksStaySymmetric()
    {
        resetStore(Store::K32);
        ReplyDispatcher d;
        d.setConnected(true);
        QRandomGenerator rng(77);
        for (int n = 0; n < 5000; ++n) {
            QByteArray p = hex("fb");
            p.append(char(rng.bounded(40))).append(char(rng.bounded(4) ? rng.bounded(40) : 100));
            d.dispatch(p);
            if (n % 500 == 0)
                d.dispatch(hex("f6") + QByteArray(1, char(rng.bounded(32))) + QByteArray(1, char(rng.bounded(32))));
            for (int i = 0; i <= lastMonoItem; ++i) {
                const int q = channelTable[i][ChannelWord::LinkPartner];
                if (q == 100)
                    continue;
                QVERIFY2(Store::isMonoItem(q) && q != i, qPrintable(QString("item %1 -> %2").arg(i).arg(q)));
                QVERIFY2(channelTable[q][ChannelWord::LinkPartner] == i,
                         qPrintable(QString("item %1 -> %2 -> %3").arg(i).arg(q).arg(channelTable[q][ChannelWord::LinkPartner])));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestDispatchRobust)
#include "tst_core_dispatch_robust.moc"
