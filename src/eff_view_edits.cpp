// Effects page edits: every control writes the shown return's record first,
// updates its read-out and sends one message built from the store. Nothing
// is written or sent while no return is shown.
#include "eff_view.h"

#include "alldata.h"
#include "buildcodes.h"
#include "communicationexecute.h"
#include "dcombobox.h"
#include "dslider.h"
#include "fxblockedits.h"
#include "fxparams.h"
#include "loadfxmode.h"
#include "uiservices.h"
#define EFF_VIEW_FORM_HEADER "ui_eff_view.h"
#include EFF_VIEW_FORM_HEADER

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QToolButton>

namespace {
QString labelText(const char *source) { return QCoreApplication::translate("QLabel", source); }

// The save menu's user presets 1..20.
constexpr int UserPresetCount = 20;
}  // namespace

void EFF_View::allSliderSlot_Vol(int row)
{
    // Row 0 is MAIN; the AUX rows go through the base's send slot.
    if (row != 0 || !isReady() || !words())
        return;
    const int value = ui->horizontalSlider_MAIN_VOL_SEND->value();
    words().set(FxWord::MainSend, value);
    AllData::setLevelLabel(ui->label_MAIN_VOL_SEND, value);
    sendFrame(BuildCode::ToLeft, 0, -1);
}

void EFF_View::on_comboBox_FootSW_currentIndexChanged(int index)
{
    const int shown = fxIndex();
    if (!isReady() || shown < 0 || index < 0 || index > 2)
        return;
    if (shown <= 1) {
        footSwitch12 = index + 1;
        sendFrameTo(BuildCode::FootSwitch, fx1Item, -1, -1);
    } else {
        footSwitch34 = index + 1;
        sendFrameTo(BuildCode::FootSwitch, lastFxItem, -1, -1);
    }
}

void EFF_View::on_toolButton_LoadMode_clicked()
{
    if (communication::CommunicationExecute::instance()->isOpen())
        UiServices::instance()->execDialog(loadFxMode);
    else
        UiServices::instance()->warning(this, ModelTitle, labelText("请先连接到设备!"));
}

void EFF_View::reloadImported() { LoadChannel(selectedItem); }

void EFF_View::SaveMenu_slot(int num)
{
    UiServices *services = UiServices::instance();
    if (num >= 1 && num <= UserPresetCount) {
        // Store the return's settings as user preset num in the console.
        if (!shownReturn())
            return;
        if (!LoadFxMode::linkOpen()) {
            services->warning(this, ModelTitle, labelText("请先连接到设备!"));
            return;
        }
        if (sendFrame(BuildCode::FxStorePreset, num + UserPresetCount, -1))
            services->information(this, ModelTitle, labelText("成功保存到效果模式%1!").arg(num));
    } else if (num == ExportId) {
        // The preset is built from selectedItem: only an effect return has one.
        if (!Store::isFxItem(selectedItem))
            return;
        // The preset of the return shown when the file dialog opened: a file
        // needs no link, and whatever the dialog's wait brought (another
        // return, a lost link) does not change what the user asked to save.
        const QByteArray preset = AllData::buildFxPreset();
        QString path = services->getSaveFileName(this, labelText("保存数据"), QStringLiteral("Data"),
                                                 QCoreApplication::translate("EFF_View", "Text Files(*.fx)"));
        if (path.isEmpty())
            return;
        // Without the suffix the import's filter would hide the file.
        if (QFileInfo(path).suffix().isEmpty())
            path += QStringLiteral(".fx");
        if (AllData::writeFxPreset(path, preset))
            services->about(nullptr, ModelTitle, labelText(SceneCodec::SaveDoneText));
        else
            services->information(this, ModelTitle, labelText(SceneCodec::SaveErrorText));
    } else if (num == ImportId) {
        loadFxMode->importPresetFile(this, "EFF_View");
    }
}
