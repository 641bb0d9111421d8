// The stereo link of two mono inputs: the pairing rule per model and link
// mode, what linking and unlinking copy and keep, the link message and the
// link button.
#include "tst_inputview_common.h"

#include "dslider.h"
#include "stylesheets.h"

#include <QToolButton>

using namespace InputViewTest;

namespace {
// These are the words a link leaves on the partner as they were: delay, pan and the two routing
// words. Every other word except the partner word is copied from the linking item.
const int keptWords[4] = {ChannelWord::Delay, ChannelWord::Pan, ChannelWord::ToLeft, ChannelWord::ToRight};

// A linear search of the four kept words.
bool kept(int w)
{
    for (int k : keptWords)
        if (k == w)
            return true;
    return false;
}

// Makes a record that differs from a plain fillRecord one. Each word except the partner word
// becomes (w+3)%90+1, so 10 becomes 14 and 88 becomes 2. For a non-negative word the new value
// never equals the old one, which lets the tests tell copied words from kept words.
void distinctPartner(int item)
{
    fillRecord(item);
    ChannelRecord &p = *Store::channel(item);
    for (int w = 0; w < ChannelRecord::size; ++w)
        if (w != ChannelWord::LinkPartner)
            p[w] = (p[w] + 3) % 90 + 1;
}
}  // namespace

class TestInputViewLink : public QObject {
    Q_OBJECT
private slots:
    void init() { resetStore(Store::K32); }

    void pairing_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("partner");
        // monoCount depends on the store, so the store is reset for each model while the rows are
        // built; pairing resets it again for its own run.
        for (int model : {Store::K32, Store::K24, Store::K20}) {
            StoreFixture::reset(model);
            const int mono = Store::monoCount();
            const char *names[3] = {"K32", "K24", "K20"};
            // The items cover the first pair, a middle item, both sides of the half boundary and
            // the last mono item.
            for (int item : {0, 1, 4, mono / 2 - 1, mono / 2, mono - 1}) {
                // Mode 0 pairs neighbours by flipping the low bit: 0 with 1, 4 with 5.
                QTest::addRow("%s mode 0 item %d", names[model], item) << model << 0 << item << (item ^ 1);
                const int half = mono / 2;
                // Mode 1 pairs across the two halves: with 32 mono inputs, item 4 pairs with 20
                // and item 16 with 0.
                QTest::addRow("%s mode 1 item %d", names[model], item)
                    << model << 1 << item << (item < half ? item + half : item - half);
            }
        }
    }
    // Link, then unlink, on the page of `item`.
    void pairing()
    {
        QFETCH(int, model);
        QFETCH(int, mode);
        QFETCH(int, item);
        QFETCH(int, partner);
        resetStore(model);
        // linkMode is the global that the link rule reads, so it is set before the partner is
        // computed or the page is built.
        linkMode = mode;
        fillRecord(item);
        distinctPartner(partner);
        QCOMPARE(InputView::linkPartnerFor(item), partner);

        Fixture f;
        f.load(item);
        // The button numbers channels from 1, so item 4 with partner 5 reads CH5 < - > CH6 Linked.
        const QString label = QStringLiteral("CH%1 < - > CH%2 Linked").arg(item + 1).arg(partner + 1);
        QCOMPARE(f.ui->toolButton_Link->text(), label);
        // A fresh pair loads as unlinked: the off sheet is shown, yet the text already names the
        // rule's partner.
        QCOMPARE(f.ui->toolButton_Link->styleSheet(), QLatin1String(StyleSheet::SwitchOff));

        const ChannelRecord own = *Store::channel(item);
        const ChannelRecord before = *Store::channel(partner);
        f.ui->toolButton_Link->click();
        QCOMPARE(f.frames.count(), 1);
        // A single stereo-link message carries the item and its partner.
        QCOMPARE(f.lastPayload(), bytes({MsgByte::StereoLink, item, partner}));
        const ChannelRecord &p = *Store::channel(partner);
        QCOMPARE((*Store::channel(item))[ChannelWord::LinkPartner], partner);
        QCOMPARE(p[ChannelWord::LinkPartner], item);
        // Each partner word comes from the linking item, except the four kept words, which hold
        // the partner's earlier values.
        for (int w = 0; w < ChannelRecord::size; ++w)
            if (w != ChannelWord::LinkPartner)
                QCOMPARE(p[w], kept(w) ? before[w] : own[w]);
        QCOMPARE(f.ui->toolButton_Link->styleSheet(), QLatin1String(StyleSheet::SwitchOn));
        QCOMPARE(f.ui->toolButton_Link->text(), label);

        // Unlinking copies once more, with the same words kept.
        (*Store::channel(item))[ChannelWord::Gain] = 11;
        f.frames.clear();
        f.ui->toolButton_Link->click();
        // 100 in the partner position marks the unlinked state, and both records receive it.
        QCOMPARE(f.lastPayload(), bytes({MsgByte::StereoLink, item, 100}));
        QCOMPARE((*Store::channel(item))[ChannelWord::LinkPartner], 100);
        QCOMPARE(p[ChannelWord::LinkPartner], 100);
        QCOMPARE(p[ChannelWord::Gain], 11);
        for (int w : keptWords)
            QCOMPARE(p[w], before[w]);
        QCOMPARE(f.ui->toolButton_Link->styleSheet(), QLatin1String(StyleSheet::SwitchOff));
    }

    // A link mode the console does not define gives no partner: linking is
    // refused and the button text stays.
    void unknownModeRefusesLinking()
    {
        linkMode = 2;
        fillRecord(3);
        fillRecord(0);
        // -1 means there is no partner.
        QCOMPARE(InputView::linkPartnerFor(3), -1);
        Fixture f;
        f.load(3);
        QCOMPARE(f.ui->toolButton_Link->text(), QStringLiteral("CH0 < - > CH0 Linked"));
        // The whole channel table is copied byte by byte, so any write made by the refused click
        // would show.
        const QByteArray before(reinterpret_cast<const char *>(channelTable), sizeof channelTable);
        f.ui->toolButton_Link->click();
        QCOMPARE(f.frames.count(), 0);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(channelTable), sizeof channelTable), before);
        QCOMPARE(f.ui->toolButton_Link->styleSheet(), QLatin1String(StyleSheet::SwitchOff));
    }

    // Unlinking undoes the link the record names, even when the rule has
    // changed since.
    void unlinkUsesStoredPartner()
    {
        linkMode = 1;  // the rule would give 4 + 16 = 20
        fillRecord(4);
        distinctPartner(5);
        distinctPartner(20);
        // Records a link to item 5, which the mode-1 rule would not choose.
        link(4, 5);
        const ChannelRecord rulePartner = *Store::channel(20);
        Fixture f;
        f.load(4);
        QCOMPARE(f.ui->toolButton_Link->text(), QStringLiteral("CH5 < - > CH6 Linked"));
        f.ui->toolButton_Link->click();
        QCOMPARE(f.lastPayload(), bytes({MsgByte::StereoLink, 4, 100}));
        QCOMPARE((*Store::channel(5))[ChannelWord::LinkPartner], 100);
        // Item 5 received the unlink copy from item 4, whose gain is 48 here.
        QCOMPARE((*Store::channel(5))[ChannelWord::Gain], 48);
        // Item 20, the rule's partner, is unchanged byte for byte.
        QCOMPARE(std::memcmp(Store::channel(20), &rulePartner, sizeof rulePartner), 0);
        // Unlinked, the button names the rule's partner again.
        QCOMPARE(f.ui->toolButton_Link->text(), QStringLiteral("CH5 < - > CH21 Linked"));
    }

    // A partner word that names no other mono input is cleared without
    // touching any other record.
    void unlinkWithInvalidStoredPartner_data()
    {
        QTest::addColumn<int>("stored");
        QTest::newRow("stereo item") << 33;
        QTest::newRow("itself") << 6;
        QTest::newRow("far out") << 9999;
        QTest::newRow("negative") << -2;
    }
    void unlinkWithInvalidStoredPartner()
    {
        QFETCH(int, stored);
        fillRecord(6);
        (*Store::channel(6))[ChannelWord::LinkPartner] = stored;
        Fixture f;
        f.load(6);
        QByteArray before(reinterpret_cast<const char *>(channelTable), sizeof channelTable);
        f.ui->toolButton_Link->click();
        QCOMPARE(f.lastPayload(), bytes({MsgByte::StereoLink, 6, 100}));
        QCOMPARE((*Store::channel(6))[ChannelWord::LinkPartner], 100);
        // The expected table is the copy taken before the click, with only item 6's partner word
        // set to 100.
        reinterpret_cast<ChannelRecord *>(before.data())[6][ChannelWord::LinkPartner] = 100;
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(channelTable), sizeof channelTable), before);
        // In the default mode the rule pairs item 6 with item 7, shown as CH7 and CH8.
        QCOMPARE(f.ui->toolButton_Link->text(), QStringLiteral("CH7 < - > CH8 Linked"));
    }

    // Linked edits follow to the partner with one message; pan does not.
    void linkedEdits()
    {
        fillRecord(4);
        distinctPartner(5);
        link(4, 5);
        Fixture f;
        f.load(4);
        const int partnerPan = (*Store::channel(5))[ChannelWord::Pan];
        f.ui->horizontalSlider_Pan->setValue(10);
        // Pan keeps the partner's value, while the gate threshold below follows to the partner.
        QCOMPARE((*Store::channel(5))[ChannelWord::Pan], partnerPan);
        f.ui->horizontalSlider_Limiter_Gate->setValue(9);
        QCOMPARE((*Store::channel(5))[ChannelWord::GateThreshold], 9);
        // Two edits give two frames: following to item 5 sends no message of its own.
        QCOMPARE(f.frames.count(), 2);
        // Byte 1 of the last payload is 4, the edited item, not its partner.
        QCOMPARE(uint8_t(f.lastPayload()[1]), uint8_t(4));
    }

    // The console page restyles the link button after a link-mode report.
    void refreshAfterModeReport()
    {
        fillRecord(2);
        link(2, 3);
        Fixture f;
        f.load(2);
        QCOMPARE(f.ui->toolButton_Link->styleSheet(), QLatin1String(StyleSheet::SwitchOn));
        linkMode = 1;
        // Clears the link of every mono item before the refresh, so item 2 now reads as unlinked.
        for (int i = 0; i <= lastMonoItem; ++i)
            (*Store::channel(i))[ChannelWord::LinkPartner] = 100;
        f.page->RefreshItem(126);
        QCOMPARE(f.ui->toolButton_Link->styleSheet(), QLatin1String(StyleSheet::SwitchOff));
        // In mode 1 item 2 pairs with item 18, shown one-based as CH3 and CH19.
        QCOMPARE(f.ui->toolButton_Link->text(), QStringLiteral("CH3 < - > CH19 Linked"));
        // The refresh only restyles and relabels the button; it sends nothing.
        QCOMPARE(f.frames.count(), 0);
    }
};

// QTEST_MAIN runs every private slot, and the moc include is needed for the Q_OBJECT class
// declared here.
QTEST_MAIN(TestInputViewLink)
#include "tst_inputview_link.moc"
