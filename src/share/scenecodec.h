#pragma once
// Scene image (the whole console mix state as a flat file image), the 91-byte
// effect preset, and the file helpers that read and write them. Files are
// written whole (a failed save leaves the old file as it was) and read without
// creating or changing anything; every byte read is checked before it reaches
// the store.

#include <QByteArray>
#include <QString>
#include <QVector>

class QFile;

class SceneCodec {
public:
    // Message texts (source texts; the pages translate them).
    static constexpr const char *DataErrorText = "数据错误，请核对数据!";
    static constexpr const char *SaveErrorText = "数据保存中，出现未知错误!";
    static constexpr const char *SaveDoneText = "数据保存完成!";
    static constexpr const char *LoadDoneText = "数据调用完成!";

    // ---- Scene image ---------------------------------------------------------
    // Size of the image for the current modelIndex and generationFlag
    // (K32 4279/4305, K24 3218/3262, K20 2817 for both); 0 for a generation
    // the program does not know.
    static int sceneImageSize();

    struct SceneSection {
        int offset;  // -1 when the section is absent for this model/generation
        int size;
    };
    // Offsets and sizes of the sections S1..S15 (index 0..14) for the current
    // model and generation.
    static QVector<SceneSection> sceneLayout();

    static QByteArray buildSceneImage();
    // Writes an image back into the store. Refused (false, store untouched)
    // unless it has exactly the size for the current model and generation.
    static bool applySceneImage(const QByteArray &image);

    // Reads a scene file and checks its size; the store is not touched.
    static bool readSceneImage(const QString &path, QByteArray *image, QString *error = nullptr);
    // readSceneImage, then keeps the image in SceneImageBuffer and applies it.
    // On refusal neither the store nor SceneImageBuffer changes and *error is
    // the data-error message.
    static bool readSceneFile(const QString &path, QString *error = nullptr);
    // Saves buildSceneImage() whole; true only when exactly the image was
    // written. *written receives the bytes written (0 on failure).
    static bool writeSceneFile(const QString &path, qint64 *written = nullptr, QString *error = nullptr);

    // ---- Effect preset -------------------------------------------------------
    enum : int {
        FxPresetSize = 91,
        FxSectionOffset = 0,     // F0 F1 F2 04 01
        FxDataOffset = 5,        // the effect data (46 bytes)
        FxDataSize = 46,
        FxSectionEnd = 51,       // F2 F1 F0
        EqSectionOffset = 54,    // F0 F1 F2 01 05
        EqDataOffset = 59,       // filter and EQ data (29 bytes)
        EqDataSize = 29,
        EqSectionEnd = 88        // F2 F1 F0
    };
    // The preset of the console effect return selectedItem; empty when
    // selectedItem is not an effect return.
    static QByteArray buildFxPreset();
    // 91 bytes with every section marker at its fixed offset.
    static bool isValidFxPreset(const QByteArray &preset);
    // Writes a preset into the effect return selectedItem and keeps its effect
    // data in FxDataBlock. Refused (false, store untouched) when the preset is
    // not valid or selectedItem is not an effect return. Sends nothing.
    static bool applyFxPreset(const QByteArray &preset);
    // Reads a preset file, checks it and the target, keeps it in FxPresetData
    // and applies it. On refusal nothing changes and *error is the data-error
    // message.
    static bool readFxPresetFile(const QString &path, QString *error = nullptr);
    static bool writeFxPresetFile(const QString &path, qint64 *written = nullptr, QString *error = nullptr);
    // Writes a preset built earlier (buildFxPreset); an empty or short one is
    // refused with the save-error message.
    static bool writeFxPreset(const QString &path, const QByteArray &preset, qint64 *written = nullptr,
                              QString *error = nullptr);

    // ---- Files ---------------------------------------------------------------
    // Whole contents of an existing file of at most maxSize bytes. Never creates
    // or changes a file.
    static bool readWholeFile(const QString &path, QByteArray *data, qint64 maxSize);
    // Replaces the file by exactly `data` (QSaveFile): a shorter save leaves no
    // old tail, a failed save leaves the old file intact.
    static bool writeWholeFile(const QString &path, const QByteArray &data, qint64 *written = nullptr);
    // A file opened read-only, owned by the caller; a missing file is returned
    // unopened and is not created. Write through writeWholeFile.
    static QFile *readFile(const QString &name);
    // A text file opened read-write; a missing one is created with initialText
    // (UTF-8) and positioned at its start.
    static QFile *openOrCreateFile(const QString &name, const QString &initialText);
};
