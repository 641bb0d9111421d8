/*
 * Turns the simulator's command line into a SimOptions value. parseOptions registers each option
 * with QCommandLineParser and handles --help and stray arguments first. It then converts and
 * range-checks the values one by one into a local SimOptions, and copies that to *out only when
 * every check has passed, so a failed parse leaves the caller's options as they were. Each failure
 * writes a one-line reason naming the option into *message and returns false at once.
 */
#include "simoptions.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace consolesim {

namespace {

// Printed at the top of the --help text as the parser's application description.
const char kDescription[] =
    "Console simulator: the console's side of the link, for running and testing the\n"
    "program without a console. It listens on 127.0.0.1 only (or on a pseudo-terminal\n"
    "it creates) and never connects anywhere. On start it prints, flushed:\n"
    "  console-sim listening on 127.0.0.1:<port>     (TCP)\n"
    "  console-sim listening on <pty path>           (--pty)";

// Appended after the parser's generated option list when --help is given, so the help shows the
// protocol the simulator answers and the log line format as well as the options.
const char kEpilog[] =
    "What the simulator answers (payload bytes in hex):\n"
    "  FF F7 identity query        -> F7 12|13 32|24|20 (generation, model)\n"
    "  F0 7F connect               -> F1 F0 7F accepted (F1 F0 7E with --refuse); meters start\n"
    "  FF F2 00 full-state request -> F3 00 00 <dump items>... then F2 00 <last items>\n"
    "  F0 00 disconnect            -> meters stop; a TCP connection is closed\n"
    "  FA heartbeat, F5 7F / F5 00 -> nothing but the acknowledgement (F5: meters on / off)\n"
    "  F3 00 n / F3 01 n           -> store / recall scene memory n (1-100); a recall answers F1 00 7F\n"
    "  F2 00 <body> push-all       -> applied to the state, answered F1 00 7F\n"
    "  F2 A0 item 00 FF <data>     -> effect data applied, answered F2 A0 item 00 <47-byte block>\n"
    "  1F item n (effect preset)   -> preset applied, answered F2 A0 item 00 <block>\n"
    "  parameter edits (01-3E)     -> applied to the state and echoed unchanged\n"
    "  F2 09, F2 F8, F6, F8, FC, FD, FE 04 -> applied and reported back with the same bytes\n"
    "  FB a b (stereo link)        -> applied only (the program has toggled the link already)\n"
    "  F9 v (analyser)             -> F9 00 00 v;   FE 00-03 (player) -> drive the --player\n"
    "  E2 u FF F2 00 unit request  -> E2 u F2 00 <unit dump> (or F2 E2 u <dump>), unit present only\n"
    "  E2 u <edit>                 -> applied to the unit and echoed wrapped, unit present only\n"
    "Every frame with a sequence byte other than 0 is acknowledged (65 82 48 seq) before it\n"
    "is answered; a frame repeated with the same sequence byte and payload is acknowledged\n"
    "again but not applied twice. The simulator's own frames carry sequence bytes 1-250;\n"
    "frames over 200 bytes go out as batch frames (E1 n i ...) on a pseudo-terminal.\n"
    "Meter frames: F2 F5, the console's levels, then unit A/B presence (+30 levels each\n"
    "when present) and the player fields (player present byte 0 without --player).\n"
    "\n"
    "Fault counters count per connection, except --cut-after and --cut-before, which cut once.\n"
    "\n"
    "Log (--log FILE), one line per event, flushed at once:\n"
    "  <ms> RX|TX frame seq=<n> <payload hex> <name> [details]\n"
    "  <ms> RX|TX ack seq=<n> [dropped|delayed=<ms>|unmatched]\n"
    "  <ms> RX bad <n> bytes (junk|bad-length|bad-sum)\n"
    "  <ms> TX junk <n> bytes | TX malformed <kind> <hex> | -- <note>\n"
    "<ms> counts from the start; hex is lowercase without separators.";

// Parses text as a decimal int and accepts it only within min..max inclusive, and writes *out only
// on success. Example: "70000" for the port range 0..65535 fails and leaves *out unchanged, while
// "abc" or an empty string fails the conversion itself.
bool toInt(const QString &text, int min, int max, int *out)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok || v < min || v > max)
        return false;
    *out = v;
    return true;
}

}  // namespace

// Maps the model index used in SimOptions back to the name --model accepts; any index other than
// 0, 1 or 2 gives "?".
QString SimOptions::modelName(int model)
{
    switch (model) {
    case 0: return QStringLiteral("K32");
    case 1: return QStringLiteral("K24");
    case 2: return QStringLiteral("K20");
    default: return QStringLiteral("?");
    }
}

// *exitNow is cleared first so callers can test it after any return; only the --help path sets it,
// and that path returns true with the full help text in *message.
bool parseOptions(const QStringList &arguments, SimOptions *out, QString *message, bool *exitNow)
{
    *exitNow = false;
    SimOptions o;
    QCommandLineParser p;
    p.setApplicationDescription(QString::fromUtf8(kDescription));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    p.addOption(help);
    // Registers an option that takes a value. With a default, p.value returns the default when the
    // option is absent, so the later checks always see text; without one (generation, scene, log)
    // an absent option yields an empty string.
    auto valued = [&p](const char *name, const char *text, const char *valueName, const char *def = nullptr) {
        QCommandLineOption opt(QString::fromLatin1(name), QString::fromLatin1(text), QString::fromLatin1(valueName));
        if (def)
            opt.setDefaultValue(QString::fromLatin1(def));
        p.addOption(opt);
        return opt;
    };
    // Registers a switch without a value; it is only ever read with p.isSet.
    auto flag = [&p](const char *name, const char *text) {
        QCommandLineOption opt(QString::fromLatin1(name), QString::fromLatin1(text));
        p.addOption(opt);
        return opt;
    };
    const auto port = valued("port", "TCP port on 127.0.0.1; 0 picks a free port (printed).", "port", "8080");
    const auto pty = flag("pty", "Serve a pseudo-terminal instead of TCP (its path is printed).");
    const auto model = valued("model", "Console model: K32, K24 or K20.", "model", "K32");
    // No default here: the default depends on the model and is set after --model has been read.
    const auto generation = valued("generation", "Hardware generation: 0 (identity 0x12) or 1 (0x13). "
                                                 "Default 0, on K20 1 (a K20 of generation 0 is refused).",
                                   "0|1");
    const auto units = valued("units", "Expander units present: A, B, A,B or none.", "list", "none");
    const auto player = flag("player", "Report a media player in the meter frames (FE 00-03 drive it).");
    const auto meters = valued("meters", "Meter frames per second while connected; 0 sends none.", "hz", "10");
    const auto noEcho = flag("no-echo", "Apply parameter edits without echoing them.");
    const auto refuse = flag("refuse", "Refuse the connect command (F1 F0 7E).");
    const auto scene = valued("scene", "Start from this scene file (*.dr) instead of the built-in state.", "file");
    const auto dumpChunk = valued("dump-chunk", "Largest dump part per message, in bytes (64-6000).", "bytes", "1024");
    const auto unitDump = valued("unit-dump-form", "Unit dumps as 'wrapped' (E2 u F2 00 ...) or 'console' "
                                                   "(F2 E2 u ...).",
                                 "form", "wrapped");
    const auto dropAcks = valued("drop-acks", "Do not acknowledge N frames (see --drop-acks-after).", "n", "0");
    const auto dropAfter = valued("drop-acks-after", "Acknowledge the first K frames before dropping starts.", "k", "0");
    const auto ackDelay = valued("ack-delay", "Send every acknowledgement MS milliseconds late.", "ms", "0");
    const auto junk = valued("junk", "Write N junk bytes (never a header or ack marker) before frames.", "n", "0");
    const auto junkEvery = valued("junk-every", "Junk before every K-th frame only.", "k", "1");
    const auto cutAfter = valued("cut-after", "Cut the connection right after sending the N-th frame (once; "
                                              "a pseudo-terminal is hung up and the simulator exits).",
                                 "n", "0");
    const auto cutBefore = valued("cut-before", "Cut the connection instead of sending the N-th frame (once; "
                                                "--cut-before 1 leaves the identity query unanswered).",
                                  "n", "0");
    const auto malformed = valued("malformed", "Send one malformed frame before the N-th frame.", "n", "0");
    const auto malformedKind = valued("malformed-kind", "Kind of the malformed frame: sum (wrong sum), length "
                                                        "(impossible length field), truncated (cut short).",
                                      "kind", "sum");
    const auto log = valued("log", "Write every frame received and sent, decoded, to FILE.", "file");
    const auto verbose = flag("verbose", "Print the codec's diagnostic lines on stderr.");
    const auto commands = flag("commands", "Read commands on standard input, one a line: 'report <hex>' "
                                           "sends the payload as the console's own report while connected; "
                                           "'eq <side> <item>' writes the EQ of an item (side 0 the console, "
                                           "1 unit A, 2 unit B) to the log.");

    // Unknown options, or a valued option given without its value, end parsing here with the
    // parser's own error text.
    if (!p.parse(arguments)) {
        *message = p.errorText();
        return false;
    }
    // Help is checked before any value is converted, so --help next to an otherwise invalid value
    // still prints the help and reports success.
    if (p.isSet(help)) {
        *message = p.helpText() + QLatin1Char('\n') + QString::fromUtf8(kEpilog) + QLatin1Char('\n');
        *exitNow = true;
        return true;
    }
    // Any non-option argument is an error; only the first one is named in the message.
    if (!p.positionalArguments().isEmpty()) {
        *message = QStringLiteral("unexpected argument: %1").arg(p.positionalArguments().first());
        return false;
    }

    // Shared converter for the numeric options. On a bad value it reports the option's first name,
    // the accepted range and the text given, e.g. "--meters: expected a number from 0 to 100, got
    // '200'".
    auto number = [&p, message](const QCommandLineOption &opt, int min, int max, int *dst) {
        if (toInt(p.value(opt), min, max, dst))
            return true;
        *message = QStringLiteral("--%1: expected a number from %2 to %3, got '%4'")
                       .arg(opt.names().first())
                       .arg(min)
                       .arg(max)
                       .arg(p.value(opt));
        return false;
    };

    o.pty = p.isSet(pty);
    if (!number(port, 0, 65535, &o.port))
        return false;

    // Model names are accepted in any letter case: "k24" becomes index 1.
    const QString m = p.value(model).toUpper();
    if (m == QLatin1String("K32"))
        o.model = 0;
    else if (m == QLatin1String("K24"))
        o.model = 1;
    else if (m == QLatin1String("K20"))
        o.model = 2;
    else {
        *message = QStringLiteral("--model: expected K32, K24 or K20, got '%1'").arg(p.value(model));
        return false;
    }
    // K20 defaults to generation 1 and the other models to 0. The isSet test is needed because
    // generation has no default value, so converting it when absent would fail on the empty
    // string.
    o.generation = o.model == 2 ? 1 : 0;
    if (p.isSet(generation) && !number(generation, 0, 1, &o.generation))
        return false;

    const QString u = p.value(units).toUpper();
    // "none" in any case, or an empty value, leaves both units off. Otherwise each comma-separated
    // part must be A or B after trimming: "a, b" sets both, "A,A" sets only A, and "A,,B" fails on
    // its empty middle part.
    if (u != QLatin1String("NONE") && !u.isEmpty()) {
        for (const QString &part : u.split(QLatin1Char(','))) {
            const QString t = part.trimmed();
            if (t == QLatin1String("A"))
                o.unitA = true;
            else if (t == QLatin1String("B"))
                o.unitB = true;
            else {
                *message = QStringLiteral("--units: expected A, B, A,B or none, got '%1'").arg(p.value(units));
                return false;
            }
        }
    }
    o.player = p.isSet(player);
    if (!number(meters, 0, 100, &o.meterHz))
        return false;
    o.echo = !p.isSet(noEcho);
    o.refuse = p.isSet(refuse);
    // An absent --scene gives an empty string, which SimState::setup treats as meaning no scene
    // file.
    o.sceneFile = p.value(scene);
    if (!number(dumpChunk, 64, 6000, &o.dumpChunk))
        return false;
    const QString form = p.value(unitDump).toLower();
    if (form == QLatin1String("wrapped"))
        o.unitDumpForm = SimOptions::UnitDumpForm::Wrapped;
    else if (form == QLatin1String("console"))
        o.unitDumpForm = SimOptions::UnitDumpForm::Console;
    else {
        *message = QStringLiteral("--unit-dump-form: expected wrapped or console, got '%1'").arg(p.value(unitDump));
        return false;
    }

    // The fault counters are checked in this order and only the first bad one is reported.
    // junk-every alone has a minimum of 1, so "every K-th frame" never has K of zero.
    if (!number(dropAcks, 0, 1000000, &o.dropAcks) || !number(dropAfter, 0, 1000000, &o.dropAcksAfter) ||
        !number(ackDelay, 0, 60000, &o.ackDelayMs) || !number(junk, 0, 4096, &o.junkBytes) ||
        !number(junkEvery, 1, 1000000, &o.junkEvery) || !number(cutAfter, 0, 1000000, &o.cutAfter) ||
        !number(cutBefore, 0, 1000000, &o.cutBefore) ||
        !number(malformed, 0, 1000000, &o.malformedAt))
        return false;
    // Kind names are matched in any case. Any other name is an error even when --malformed is 0
    // and no malformed frame will ever be sent.
    const QString kind = p.value(malformedKind).toLower();
    if (kind == QLatin1String("sum"))
        o.malformedKind = SimOptions::MalformedKind::Sum;
    else if (kind == QLatin1String("length"))
        o.malformedKind = SimOptions::MalformedKind::Length;
    else if (kind == QLatin1String("truncated"))
        o.malformedKind = SimOptions::MalformedKind::Truncated;
    else {
        *message = QStringLiteral("--malformed-kind: expected sum, length or truncated, got '%1'")
                       .arg(p.value(malformedKind));
        return false;
    }
    o.logFile = p.value(log);
    o.verbose = p.isSet(verbose);
    o.commands = p.isSet(commands);
    *out = o;
    return true;
}

}  // namespace consolesim
