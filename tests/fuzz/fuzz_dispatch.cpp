// The reply dispatcher fed arbitrary payloads in every connection state.
//
// Input: a model byte, a state byte (bit 0 connected; bits 1-2 link type:
// scanning, serial, network, serial; bits 3-4 units A and B not loaded; bit 5
// generation), the shown page, the selected item, then records: a length byte
// (0xFF: two more length bytes) and that many payload bytes. A record of
// length 0 is followed by a new state byte, as when the link connects or drops
// (the batch in progress is then dropped too).
//
// Invariants after every payload:
// - every link partner names another input row or is 100, every auto-mixer
//   slot a mono input or 100, no item-number global changes, and no record
//   the model does not have is written;
// - while disconnected, and for any payload shorter than two bytes, nothing
//   in the store changes;
// - what the dispatcher writes to the link is one whole notice frame with a
//   correct sum; joined batch bytes come only from batch slices on the serial
//   link and stay within the joiner's bound; connection replies are handed on
//   unchanged and only for the connection codes.
#include "fuzzcommon.h"

#include "framereceiver.h"
#include "replydispatcher.h"

namespace {

using Page = ReplyDispatcher::ShownPage;

void applyState(ReplyDispatcher &d, int state)
{
    static const int linkTypes[4] = {ReplyDispatcher::LinkScanning, ReplyDispatcher::LinkSerial,
                                     ReplyDispatcher::LinkNetwork, ReplyDispatcher::LinkSerial};
    d.setConnected(state & 1);
    d.setLinkType(linkTypes[(state >> 1) & 3]);
    d.setUnitNotLoaded(1, state & 8);
    d.setUnitNotLoaded(2, state & 16);
    d.resetBatch();
}

bool isConnectionCode(const QByteArray &p)
{
    const int code = uint8_t(p.at(0));
    return code == 0xF7 || code == 0xF1 || (code == 0xFF && uint8_t(p.at(1)) == 0xF7);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::initProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::Head in(data, size);
    const int model = in.byte() % 3;
    const int state = in.byte();
    const int page = in.byte() % 7;
    const int selected = in.byte();
    Fuzz::resetStore(model, (state >> 5) & 1);
    selectedItem = selected == 0xFF ? -1 : selected;

    ReplyDispatcher d;
    applyState(d, state);
    d.setShownPage(static_cast<Page>(page));
    const QVector<int> items = Fuzz::Snapshot::itemNumberGlobals();
    static Fuzz::RegionImage outside;
    outside.clear();
    Fuzz::addOutsideModel(outside);
    outside.take();
    static Fuzz::RegionImage tables;
    tables.clear();
    Fuzz::addAllTables(tables);

    QVector<QByteArray> writes, batches, replies;
    QObject::connect(&d, &ReplyDispatcher::IoWrite, [&](const QByteArray &f) { writes.append(f); });
    QObject::connect(&d, &ReplyDispatcher::dataBatches, [&](const QByteArray &s) { batches.append(s); });
    QObject::connect(&d, &ReplyDispatcher::connectionReply, [&](const QByteArray &p) { replies.append(p); });

    bool imageValid = false;
    QVector<int> globalsBefore;
    QByteArray buffersBefore;
    while (!in.atEnd()) {
        int n = in.byte();
        if (n == 0) {
            applyState(d, in.byte());
            continue;
        }
        if (n == 0xFF)
            n = in.u16();
        const QByteArray p = in.take(n);
        writes.clear();
        batches.clear();
        replies.clear();

        const bool inert = !d.isConnected() || p.size() < 2;
        // The image of the store stays valid across a run of inert payloads
        // (each was checked to change nothing); only a live payload spoils it.
        if (inert && !imageValid) {
            tables.take();
            globalsBefore = Fuzz::storeGlobals();
            buffersBefore = Fuzz::storeBuffers();
            imageValid = true;
        }
        if (!inert)
            imageValid = false;
        d.dispatch(p);
        if (inert) {
            const long at = tables.firstChange();
            FUZZ_CHECK(at < 0 && Fuzz::storeGlobals() == globalsBefore && Fuzz::storeBuffers() == buffersBefore,
                       "payload %s changed the store while %s (table byte %ld)", p.toHex().constData(),
                       p.size() < 2 ? "too short" : "disconnected", at);
        }
        Fuzz::checkItemNumbers(items, "dispatch");
        if (!inert)  // an inert payload was checked against every table above
            Fuzz::checkOutsideModel(outside, "dispatch");
        Fuzz::checkLinkPartners("dispatch");
        Fuzz::checkAutoMixSlots("dispatch");

        for (const QByteArray &f : writes) {
            communication::FrameReceiver rx;
            const auto got = rx.feed(f);
            FUZZ_CHECK(got.size() == 1 && got[0].kind == communication::ReceivedItem::Frame && rx.pending() == 0
                           && got[0].sequence == 0,
                       "dispatcher wrote no whole notice frame: %s", f.toHex().constData());
        }
        if (!batches.isEmpty()) {
            FUZZ_CHECK(uint8_t(p.at(0)) == Frame::BatchCode && d.linkType() == ReplyDispatcher::LinkSerial,
                       "joined bytes without a batch slice on the serial link");
            FUZZ_CHECK(batches.size() == 1 && batches[0].size() <= communication::BatchJoiner::MaxJoinedBytes,
                       "joined %d bytes", int(batches[0].size()));
        }
        for (const QByteArray &r : replies)
            FUZZ_CHECK(r == p && isConnectionCode(p), "connection reply for %s", p.toHex().constData());
        if (p.size() >= 2 && isConnectionCode(p))
            FUZZ_CHECK(replies.size() == 1, "connection payload %s not handed on", p.toHex().constData());
    }
    return 0;
}
