#pragma once
// The simulated console's own state: the process-wide store of this process,
// set up for the chosen model, changed by the program's edits, and read back
// out as dumps, unit dumps, effect blocks and scene memories. Every payload it
// is given is untrusted; the project's codec checks each index before use.

#include "simoptions.h"

#include <QByteArray>
#include <QVector>
#include <memory>

class ReplyDispatcher;

namespace consolesim {

class SimState {
public:
    static constexpr int SceneSlots = 100;

    SimState();
    ~SimState();

    // Resets the store to the model's defaults plus the built-in starting state
    // (or the scene file of the options). False with *error when the scene
    // file cannot be used.
    bool setup(const SimOptions &options, QString *error = nullptr);

    // The built-in starting state on top of the defaults: every fader at its
    // own level and the console unmuted, so a download shows something.
    static void loadStartingState();

    // ---- Edits from the program -------------------------------------------
    // Top-level parameter message or system message that the console's own
    // report of it has the same bytes (see isEchoed). Applies it to the state.
    void applyReported(const QByteArray &payload);
    // Parameter codes whose console echo has the layout of the edit.
    static bool isEchoedParam(int code);
    static bool isEchoedUnitParam(int code);
    // Messages applied here that the program's reports do not carry: effect
    // block type, effect preset store, unit feedback band. False when the
    // message was not one of them or failed its checks.
    bool applyOther(const QByteArray &payload, int unit);
    // The program's whole-state body (F2 00 ...): the same blocks as the dump,
    // except the effect sends, which carry four per input up to the digital one.
    void applyPushAll(const QByteArray &body);
    // F2 A0 item 00 FF <46 bytes>: the effect data of one effect return.
    bool applyEffectData(const QByteArray &payload);
    // 1F item n: effect preset n recalled (a user preset stored with 21 item n
    // comes back as it was stored). Returns the effect return's item or -1.
    int recallPreset(int item, int preset, int unit);
    // F2 A0 item 00 <47-byte effect block> for a console effect return or, for
    // items 17 and 18 that are no console effect return, unit B's; empty else.
    static QByteArray effectBlockReport(int item);

    // ---- What the console sends --------------------------------------------
    // The full-state dump as F3 00 00 <items> messages of at most `chunk`
    // bytes each (items are never split), the last part as F2 00 <items>.
    static QVector<QByteArray> dumpMessages(int chunk);
    // The unit's dump, wrapped (E2 u F2 00 <dump>) or as the console carries it
    // (F2 E2 u <dump>).
    static QByteArray unitDumpMessage(int unit, SimOptions::UnitDumpForm form);

    // "gains g1,g2,.. qs q1,.. freqs f1,.." of the EQ of `item` on side
    // `unit` (0 the console, 1 A, 2 B), or empty when that side has no EQ
    // record for it: what a test reads of the console's hand.
    static QString eqText(int unit, int item);

    // ---- Scene memories ------------------------------------------------------
    bool storeScene(int slot);
    // False when the slot is out of range or empty (nothing changes then).
    bool recallScene(int slot);
    bool sceneStored(int slot) const;

private:
    std::unique_ptr<ReplyDispatcher> applier_;
    QVector<QByteArray> scenes_;
    // User effect presets 21-40: the 47-byte effect block as stored.
    QVector<QByteArray> userPresets_;
};

}  // namespace consolesim
