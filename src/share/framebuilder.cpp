#include "framebuilder.h"

#include "framebuilder_p.h"

#include <mutex>

using namespace FrameBuild;

namespace {

// Code -> handler, for codes -1..255, filled once from the family tables.
struct Dispatch {
    const CodeEntry *byCode[BuildCode::Last - BuildCode::First + 1] = {};
    Dispatch()
    {
        for (CodeTable t : {parameterCodes(), blockCodes(), systemCodes()})
            for (int i = 0; i < t.count; ++i) {
                const CodeEntry *&slot = byCode[t.entries[i].code - BuildCode::First];
                Q_ASSERT(!slot);  // one handler per code
                slot = &t.entries[i];
            }
    }
    const CodeEntry *find(int code) const
    {
        return (code >= BuildCode::First && code <= BuildCode::Last) ? byCode[code - BuildCode::First] : nullptr;
    }
};

const Dispatch &dispatch()
{
    static const Dispatch d;
    return d;
}

// Serialises the working-block copy and every read from it between the GUI
// thread and the link thread.
std::mutex buildMutex;

thread_local QByteArray lastCheck;

}  // namespace

BuiltFrame FrameBuilder::buildFrame(Side side, int code, int channel, int sub, int value)
{
    lastCheck.clear();
    std::lock_guard<std::mutex> lock(buildMutex);

    const int unit = static_cast<int>(side);
    if (unit < 0 || unit > 2)
        return BuiltFrame();  // no unit and no console: nothing is addressed

    // The working block: the unit addressed, or for the console the unit of
    // the send dialog opened last.
    const int select = unit ? unit - 1 : expanderSelect;
    if (select == 0 || select == 1)
        workingBlock = unitTables[select].block;

    const CodeEntry *entry = dispatch().find(code);
    if (!entry)
        return BuiltFrame();
    const Context ctx{code, channel, sub, value, unit, select};
    const Payload p = entry->build(ctx);
    if (!p.ok)
        return BuiltFrame();

    QByteArray payload;
    if (p.wrap == Payload::UnitWrapper && unit) {
        put(payload, Frame::UnitMarker);
        put(payload, unit);
    }
    payload.append(p.bytes);
    if (payload.size() + 1 > Frame::MaxLength)
        return BuiltFrame();  // the console would drop it as noise

    QByteArray frame;
    if (p.notice)
        frame = FrameAssembly::notice(static_cast<uint8_t>(p.bytes.at(0)), static_cast<uint8_t>(p.bytes.at(1)));
    else
        frame = FrameAssembly::frameFor(FrameAssembly::advanceSequence(), payload);
    if (unit)
        expanderSelect = select;
    if (entry->trace)
        entry->trace(ctx, frame);

    BuiltFrame built = FrameAssembly::withCheck(frame);
    lastCheck = built.check;
    return built;
}

QByteArray FrameBuilder::buildAckCheck(const QByteArray &frame) { return FrameAssembly::checkOf(frame); }

QByteArray FrameBuilder::buildAckCheck() { return lastCheck; }
