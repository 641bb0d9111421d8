#pragma once
// Fixture of the effects page tests: a host window with the shared chart and
// the page, a recorder of the frames it emits, and an effect-return record
// filled with distinctive values.

#include "support_inputpages.h"

#include "dslider.h"
#include "eff_view.h"
#include "fxparams.h"
#include "loadfxmode.h"

#define EFF_VIEW_FORM_HEADER "ui_eff_view.h"
#include EFF_VIEW_FORM_HEADER

#include "ddoublespinbox.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QRadioButton>
#include <QTabWidget>

namespace EffViewTest {

using InputPagesTest::bytes;
using InputPagesTest::payloadOf;
using InputPagesTest::u;
using Fixture = InputPagesTest::PageFixture<EFF_View>;

inline void resetStore(int model) { InputPagesTest::resetStore(model); }

// The sheet parser's warnings are not these tests' business; every other
// message passes on.
inline void quietSheetWarnings()
{
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
        if (type == QtWarningMsg && text.startsWith(QLatin1String("QCssParser")))
            return;
        if (previous)
            previous(type, context, text);
    });
}

// Byte value of parameter k of a block in the fixture record.
inline int fixtureParam(int block, int k) { return 10 + 8 * block + k; }

// An effect return nobody would mistake for the defaults; `seed` varies it
// between returns.
inline void fillFxRecord(int item, int seed = 0)
{
    FxReturnRecord &r = *Store::fxReturn(item);
    r[FxWord::LowCutFreq] = 100 + seed;
    r[FxWord::HighCutFreq] = 12000;
    r[FxWord::LowCutType] = 2;
    r[FxWord::HighCutType] = 4;
    r[FxWord::EqOn] = 127;
    const int gains[5] = {100, 110, 120, 130, 140};
    const int qs[5] = {10, 20, 30, 40, 50};
    const int freqs[5] = {60, 250, 1000, 4000, 10000};
    for (int b = 0; b < 5; ++b) {
        r[FxWord::EqGain + b] = gains[b] + seed;
        r[FxWord::EqQ + b] = qs[b];
        r[FxWord::EqFreq + b] = freqs[b];
    }
    r[FxWord::Band1Shape] = 127;
    r[FxWord::Band5Shape] = 0;
    for (int n = 0; n < 12; ++n) {
        r[FxWord::AuxSend + n] = 10 * n + 5 + seed;
        r[FxWord::AuxPrePost + n] = (n % 2) ? 0 : 127;
    }
    r[FxWord::MainSend] = 190;
    for (int i = 0; i < FxParams::ParamCount; ++i) {
        const FxParams::Param &p = FxParams::params()[i];
        r.byte(FxParams::byteOf(p)) = uint8_t(p.minimum + fixtureParam(p.block, p.k) % (p.maximum - p.minimum));
    }
    r.byte(FxByte::Wah) = 127;
    r.byte(FxByte::Distortion) = 0;
    r.byte(FxByte::Pitch) = 127;
    r.byte(FxByte::DelayReverb) = 0;
    r.byte(FxByte::Mod) = 127;
    r.byte(FxParams::WahTypeByte) = 1;
    r.byte(FxParams::DistortionTypeByte) = 3;
    r.byte(FxParams::DelayReverbTypeByte) = 6;
    r.byte(FxParams::ModTypeByte) = 2;
    r.byte(FxByte::Preset) = 21;
}

inline DSlider *paramSlider(Fixture &f, int block, int k)
{
    const InputStrips::FaderRow *row = FxBlockPanel::row(f.ui->fxPanel, block, k);
    return row ? row->slider : nullptr;
}

inline QLabel *paramLabel(Fixture &f, int block, int k)
{
    const InputStrips::FaderRow *row = FxBlockPanel::row(f.ui->fxPanel, block, k);
    return row ? row->readout : nullptr;
}

// The enabled states of a block's sliders as a mask (bit k = enabled).
inline int enabledMask(Fixture &f, int block)
{
    int mask = 0;
    for (int k = 0; k < FxParams::paramCount(block); ++k)
        if (paramSlider(f, block, k)->isEnabled())
            mask |= 1 << k;
    return mask;
}

}  // namespace EffViewTest
