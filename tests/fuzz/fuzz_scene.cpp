// Scene images and scene files, for every model and generation.
//
// Input: a model byte, a generation byte (mostly 0 or 1; from 0xF0 on, an
// unknown generation 2..17), a flags byte (bit 0: fit the image to the model's
// size; bit 1: go through a file and readSceneFile), then the image.
//
// Invariants:
// - an image of the wrong size, or any image for an unknown generation, is
//   refused and changes nothing (store, globals, the kept scene buffer), and a
//   refused file reports the data-error message;
// - an accepted image is applied whole: building the image again gives the
//   same bytes, except the second copy of the effect returns' MAIN switches,
//   which is built from the first;
// - nothing the image does not carry changes: links, DCA groups, feedback,
//   auto-mixer, the expander units, the globals, and the rows past the model's
//   inputs; the link partners stay valid.
#include "fuzzcommon.h"

#include "scenecodec.h"

#include <QTemporaryDir>

namespace {

QString scenePath()
{
    static QTemporaryDir dir;
    return dir.path() + QStringLiteral("/scene.dr");
}

// What an accepted image must build back to.
QByteArray expectedRebuild(const QByteArray &image)
{
    QByteArray out = image;
    const QVector<SceneCodec::SceneSection> layout = SceneCodec::sceneLayout();
    const int nIn = Store::lastChannelItem() + 1;
    const int left = layout[7].offset + nIn;   // S8: toLeft of the inputs, then mainSend
    const int right = layout[8].offset + nIn;  // S9: toRight of the inputs, then the copy
    for (int f = 0; f < Store::fxCount(); ++f)
        out[right + f] = image.at(left + f);
    return out;
}

// The parts of the store a scene never carries.
QByteArray uncarried()
{
    QByteArray b;
    auto add = [&b](const void *p, size_t n) { b.append(static_cast<const char *>(p), int(n)); };
    add(dcaTable, sizeof dcaTable);
    add(feedbackTable, sizeof feedbackTable);
    add(autoMixSlots, sizeof autoMixSlots);
    add(autoMixOccupied, sizeof autoMixOccupied);
    add(unitTables, sizeof unitTables);
    for (const ChannelRecord &c : channelTable) {
        for (int w : {int(ChannelWord::LinkPartner), int(ChannelWord::AutoMixAssign), int(ChannelWord::AutoMixGroup),
                      int(ChannelWord::AutoMixPosition), int(ChannelWord::FeedbackInsert),
                      int(ChannelWord::FeedbackInsert) + 1, int(ChannelWord::OutSwitch), int(ChannelWord::BridgePfl)})
            add(&c.w[w], sizeof(int32_t));
    }
    for (int i = Store::lastChannelItem() + 1; i < StoreSize::Channels; ++i)
        add(&channelTable[i], sizeof(ChannelRecord));
    for (int f = Store::fxCount(); f < StoreSize::FxReturns; ++f)
        add(&fxReturnTable[f], sizeof(FxReturnRecord));
    for (int o = Store::auxCount() + 1; o < StoreSize::Outputs; ++o)
        add(&outputTable[o], sizeof(OutputRecord));
    return b;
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
    const int g = in.byte();
    const int generation = g < 0xF0 ? (g & 1) : g - 0xF0 + 2;
    const int flags = in.byte();
    Fuzz::resetStore(model, generation);
    SceneImageBuffer = QByteArrayLiteral("kept");

    QByteArray image = in.rest();
    const int expected = SceneCodec::sceneImageSize();
    FUZZ_CHECK((generation <= 1) == (expected > 0), "generation %d has image size %d", generation, expected);
    if ((flags & 1) && expected > 0)
        image = image.leftJustified(expected, char(flags), true);

    const Fuzz::Snapshot before = Fuzz::Snapshot::take();
    const QByteArray keep = uncarried();
    bool applied;
    if (flags & 2) {
        const QString path = scenePath();
        FUZZ_CHECK(SceneCodec::writeWholeFile(path, image), "cannot write the scene file");
        QString error;
        applied = SceneCodec::readSceneFile(path, &error);
        if (!applied)
            FUZZ_CHECK(error == QString::fromUtf8(SceneCodec::DataErrorText), "refused scene file without the data error");
        else
            FUZZ_CHECK(SceneImageBuffer == image, "accepted scene file not kept");
    } else {
        applied = SceneCodec::applySceneImage(image);
    }

    FUZZ_CHECK(applied == (expected > 0 && image.size() == expected), "image of %d bytes (layout %d) %s",
               int(image.size()), expected, applied ? "accepted" : "refused");
    if (!applied) {
        FUZZ_CHECK(Fuzz::Snapshot::take() == before, "a refused scene changed the store");
        return 0;
    }
    const Fuzz::Snapshot after = Fuzz::Snapshot::take();
    FUZZ_CHECK(after.globals == before.globals && after.itemNumbers == before.itemNumbers, "a scene changed a global");
    FUZZ_CHECK(uncarried() == keep, "a scene changed what it does not carry (first difference at %d)",
               Fuzz::firstDifference(uncarried(), keep));
    Fuzz::checkLinkPartners("applySceneImage");
    Fuzz::checkAutoMixSlots("applySceneImage");

    const QByteArray rebuilt = SceneCodec::buildSceneImage();
    const QByteArray want = expectedRebuild(image);
    FUZZ_CHECK(rebuilt == want, "scene rebuilt differently (first difference at %d of %d)",
               Fuzz::firstDifference(rebuilt, want), expected);
    return 0;
}
