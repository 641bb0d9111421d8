// Codes that read the working block: an expander unit's sends, routing,
// monitor and pan, and the bridge values by which the console or the other
// unit feeds it. The entry steps have copied the right unit's block already.
#include "debuglog.h"
#include "framebuilder_p.h"

namespace FrameBuild {
namespace {

constexpr int UnitItems = UnitBlock::UnitItems;  // one entry per unit item 0..28
constexpr int UnitInputs = 16;                   // effect sends and bridge rows: inputs 1-16
constexpr int PanEntries = 17;                   // inputs 1-16 and the digital input
constexpr int SendRows4 = 4;
constexpr int AuxRows = 12;
constexpr int EffSendRows = 4;
constexpr int BridgeFxRows = 2;
constexpr int BridgeOutRows = 8;
constexpr int RouteSides = 2;

// The working block holds a unit's bytes only when the build named a unit.
bool blockReady(const Context &c) { return c.select == 0 || c.select == 1; }

bool inRange(int v, int count) { return v >= 0 && v < count; }

QByteArray head(int paramId, int channel)
{
    QByteArray b;
    put(b, paramId);
    put(b, channel);
    return b;
}

Payload monitor(const Context &c)
{
    if (!blockReady(c) || !inRange(c.channel, UnitItems))
        return fail();
    QByteArray b = head(ParamId::UnitMonitor, c.channel);
    put(b, workingBlock.monitor(c.channel));
    return ok(b);
}

Payload route(const Context &c)
{
    if (!blockReady(c) || !inRange(c.channel, UnitItems) || !inRange(c.sub, RouteSides))
        return fail();
    QByteArray b = head(ParamId::UnitRoute, c.channel);
    put(b, c.sub);
    put(b, c.sub == 0 ? workingBlock.routeLeft(c.channel) : workingBlock.routeRight(c.channel));
    return ok(b);
}

// A row-and-column entry of the working block: `sub` picks the row, the item the column.
template <uint8_t &(UnitByteBlock::*Entry)(int, int)>
Payload rowEntry(const Context &c, int paramId, int rows, int columns)
{
    if (!blockReady(c) || !inRange(c.sub, rows) || !inRange(c.channel, columns))
        return fail();
    QByteArray b = head(paramId, c.channel);
    put(b, c.sub);
    put(b, (workingBlock.*Entry)(c.sub, c.channel));
    return ok(b);
}

Payload sendRow4(const Context &c)
{
    return rowEntry<&UnitByteBlock::sendRows4>(c, ParamId::UnitSendRow4, SendRows4, UnitItems);
}
Payload auxLevel(const Context &c)
{
    return rowEntry<&UnitByteBlock::auxLevel>(c, ParamId::UnitAuxLevel, AuxRows, UnitItems);
}
Payload auxSwitch(const Context &c)
{
    return rowEntry<&UnitByteBlock::auxSwitch>(c, ParamId::UnitAuxSwitch, AuxRows, UnitItems);
}
Payload effSend(const Context &c)
{
    return rowEntry<&UnitByteBlock::effSend>(c, ParamId::UnitEffSend, EffSendRows, UnitInputs);
}

Payload pan(const Context &c)
{
    if (!blockReady(c) || !inRange(c.channel, PanEntries))
        return fail();
    QByteArray b = head(ParamId::UnitPan, c.channel);
    put(b, workingBlock.pan(c.channel));
    return ok(b);
}

// Bridge codes: from the console (console mode) the columns are console items,
// from the other unit (unit mode) its sixteen inputs.
bool consoleBridgeItem(int item) { return item >= 0 && item <= mainItem && item < UnitBlock::BridgeItems; }

Payload bridgePfl(const Context &c)
{
    if (!blockReady(c))
        return fail();
    int v;
    if (c.unit == 0 && consoleBridgeItem(c.channel))
        v = workingBlock.bridgePfl(c.channel);
    else if (c.unit != 0 && inRange(c.channel, UnitInputs))
        v = workingBlock.peerPfl(c.channel);
    else
        return fail();
    QByteArray b = head(ParamId::BridgePfl, c.channel);
    put(b, c.select);
    put(b, v);
    return ok(b);
}

Payload bridgeFxSend(const Context &c)
{
    if (!blockReady(c) || !inRange(c.sub, BridgeFxRows))
        return fail();
    int v;
    if (c.unit == 0 && Store::isMonoItem(c.channel))
        v = workingBlock.bridgeFxSend(c.sub, c.channel);
    else if (c.unit != 0 && inRange(c.channel, UnitInputs))
        v = workingBlock.peerFxSend(c.sub, c.channel);
    else
        return fail();
    QByteArray b = head(ParamId::BridgeFxSend, c.channel);
    put(b, c.sub);
    put(b, c.select);
    put(b, v);
    return ok(b);
}

Payload bridgeOutSend(const Context &c)
{
    if (!blockReady(c) || !inRange(c.sub, BridgeOutRows))
        return fail();
    int v;
    if (c.unit == 0 && consoleBridgeItem(c.channel))
        v = workingBlock.bridgeOutSend(c.sub, c.channel);
    else if (c.unit != 0 && inRange(c.channel, UnitInputs))
        v = workingBlock.peerOutSend(c.sub, c.channel);
    else
        return fail();
    QByteArray b = head(ParamId::BridgeOutSend, c.channel);
    put(b, c.sub);
    put(b, c.select);
    put(b, v);
    return ok(b);
}

void traceBridgeFx(const Context &c, const QByteArray &)
{
    VLOG(QStringLiteral("主到从效果的滑块： %1 %2 %3 %4").arg(c.unit).arg(c.select).arg(c.sub).arg(c.channel));
}
void traceBridgeOut(const Context &c, const QByteArray &)
{
    VLOG(QStringLiteral("主到从输出的滑块： %1 %2 %3 %4").arg(c.unit).arg(c.select).arg(c.sub).arg(c.channel));
}

const CodeEntry kEntries[] = {
    {BuildCode::UnitMonitor, monitor, nullptr},
    {BuildCode::UnitRoute, route, nullptr},
    {BuildCode::UnitSendRow4, sendRow4, nullptr},
    {BuildCode::UnitAuxLevel, auxLevel, nullptr},
    {BuildCode::UnitAuxSwitch, auxSwitch, nullptr},
    {BuildCode::UnitEffSend, effSend, nullptr},
    {BuildCode::UnitPan, pan, nullptr},
    {BuildCode::BridgePfl, bridgePfl, nullptr},
    {BuildCode::BridgeFxSend, bridgeFxSend, traceBridgeFx},
    {BuildCode::BridgeOutSend, bridgeOutSend, traceBridgeOut},
};

}  // namespace

CodeTable blockCodes() { return CodeTable{kEntries, int(sizeof kEntries / sizeof kEntries[0])}; }

}  // namespace FrameBuild
