// A C++ form, not uic output: included through a macro so that AUTOUIC does
// not go looking for a designer file.
#define SLAVE_SEND_FORM_HEADER "ui_slave_send.h"
#include SLAVE_SEND_FORM_HEADER

#include "containersheets.h"
#include "containerstrips.h"
#include "dslider.h"
#include "inputsheets.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Context for every text of this form; SlaveSendBase::RetranslateLabels looks up the effect
// captions under the same context, so both reach the same translation entries.
constexpr char Context[] = "Slave_Send";
// A free function, so building and relabelling the form needs no QObject.
QString tr(const char *source) { return QCoreApplication::translate(Context, source); }

using ContainerForm::named;

// The dialog's own rule, then the grey labels and horizontal faders of the input forms.
QString dialogSheet()
{
    // The object-name selector limits the background and border to the dialog itself; the appended
    // input-form rules style the children. If the dialog already carries another object name,
    // setupUi keeps it and this first rule matches nothing.
    return QStringLiteral("QDialog#Slave_Send\n{\n\tbackground-color: rgb(60, 60, 60);\n\tborder:0px;\n}\n")
           + QString::fromUtf8(InputSheet::GreyLabelText) + QString::fromUtf8(InputSheet::HorizontalFader);
}

// Object names of the switches, indexed 0..7 in the same order as outputSwitch and the switches
// array in setupUi.
const char *const SwitchNames[8] = {"toolButton_to_SUB1", "toolButton_to_SUB2", "toolButton_to_SUB3",
                                    "toolButton_to_SUB4", "toolButton_to_SUB5", "toolButton_to_SUB6",
                                    "toolButton_to_SUB7", "toolButton_to_SUB8"};
// Source captions, passed through tr in retranslateUi so a translation can replace them; entry k
// labels switch k.
const char *const SwitchTexts[8] = {"OUT1", "OUT2", "OUT3", "OUT4", "OUT5", "OUT6", "OUT7", "OUT8"};

// Callers pass only k in 0..7, since the name table is read without a check. The input-form switch
// sheet set here is replaced per routing state by SlaveSendBase::UpdateButtonStyle.
QToolButton *outputSwitchButton(QDialog *parent, int k)
{
    auto *b = named(new QToolButton(parent), SwitchNames[k]);
    b->setFixedSize(50, 30);
    b->setStyleSheet(QString::fromUtf8(InputSheet::Switch));
    return b;
}

// Used for both the effect captions and their level read-outs; the transparent sheet lets the
// dialog background show through.
QLabel *clearLabel(QDialog *parent, const char *name, QSize min, QSize max)
{
    auto *l = named(new QLabel(parent), name);
    l->setMinimumSize(min);
    l->setMaximumSize(max);
    l->setStyleSheet(QString::fromUtf8(InputSheet::TransparentLabel));
    return l;
}

// Horizontal effect-send fader with range 0..250; showEffectSend writes the stored send word
// straight into it, and the slider clamps any value outside that range.
DSlider *sendFader(QDialog *parent, const char *name)
{
    auto *s = named(new DSlider(parent), name);
    s->setMinimumSize(250, 20);
    s->setMaximumSize(300, 20);
    s->setFocusPolicy(Qt::WheelFocus);
    s->setRange(0, 250);
    s->setOrientation(Qt::Horizontal);
    return s;
}

}  // namespace

// Reads the member pointers on every call, so it is only valid after setupUi has created the
// switches; any k outside 0..7 gives nullptr.
QToolButton *Ui_Slave_Send::outputSwitch(int k) const
{
    QToolButton *const all[8] = {toolButton_to_SUB1, toolButton_to_SUB2, toolButton_to_SUB3, toolButton_to_SUB4,
                                 toolButton_to_SUB5, toolButton_to_SUB6, toolButton_to_SUB7, toolButton_to_SUB8};
    return k >= 0 && k < 8 ? all[k] : nullptr;
}

// Builds the form top-down: a title row between two expanding spacers, then a column holding a
// spacer, the monitor switch row, two rows of four output switches and the two effect-send
// columns. It ends by setting texts and connecting slots by name, so every object name must be set
// before those calls.
void Ui_Slave_Send::setupUi(QDialog *Slave_Send)
{
    // A name the caller already gave is kept; only an unnamed dialog gets the default that the
    // stylesheet selector expects.
    if (Slave_Send->objectName().isEmpty())
        Slave_Send->setObjectName(QStringLiteral("Slave_Send"));
    Slave_Send->resize(272, 284);
    Slave_Send->setStyleSheet(dialogSheet());
    verticalLayout_2 = new QVBoxLayout(Slave_Send);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer);
    label_T_SEND = named(new QLabel(Slave_Send), "label_T_SEND");
    label_T_SEND->setMinimumSize(0, 30);
    // 16777215 is Qt's maximum widget size, so the width is unbounded while the height stays
    // pinned at 30.
    label_T_SEND->setMaximumSize(16777215, 30);
    QFont titleFont;
    titleFont.setFamily(QString::fromUtf8("方正兰亭黑简体"));
    titleFont.setPointSize(11);
    titleFont.setBold(true);
    // Weight 75 is Qt 5's bold weight, matching setBold above.
    titleFont.setWeight(75);
    label_T_SEND->setFont(titleFont);
    label_T_SEND->setStyleSheet(QString::fromUtf8(InputSheet::BorderlessLabel));
    label_T_SEND->setAlignment(Qt::AlignCenter);
    horizontalLayout->addWidget(label_T_SEND);
    horizontalSpacer_2 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer_2);
    verticalLayout_2->addLayout(horizontalLayout);

    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalSpacer = new QSpacerItem(20, 17, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout->addItem(verticalSpacer);

    horizontalLayout_20 = new QHBoxLayout();
    horizontalLayout_20->setObjectName(QStringLiteral("horizontalLayout_20"));
    horizontalLayout_20->setContentsMargins(20, 6, 20, 6);
    toolButton_ToPFLS_SW = named(new QToolButton(Slave_Send), "toolButton_ToPFLS_SW");
    toolButton_ToPFLS_SW->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    toolButton_ToPFLS_SW->setFixedSize(75, 30);
    toolButton_ToPFLS_SW->setStyleSheet(QString::fromUtf8(ContainerSheet::StripPfl));
    horizontalLayout_20->addWidget(toolButton_ToPFLS_SW);
    horizontalSpacer_3 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_20->addItem(horizontalSpacer_3);
    verticalLayout->addLayout(horizontalLayout_20);

    horizontalLayout_14 = new QHBoxLayout();
    horizontalLayout_14->setObjectName(QStringLiteral("horizontalLayout_14"));
    horizontalLayout_15 = new QHBoxLayout();
    horizontalLayout_15->setObjectName(QStringLiteral("horizontalLayout_15"));
    // Pointers to the members so the loop can assign them; switches 0..3 fill the first row and
    // 4..7 the second.
    QToolButton **switches[8] = {&toolButton_to_SUB1, &toolButton_to_SUB2, &toolButton_to_SUB3, &toolButton_to_SUB4,
                                 &toolButton_to_SUB5, &toolButton_to_SUB6, &toolButton_to_SUB7, &toolButton_to_SUB8};
    for (int k = 0; k < 8; ++k) {
        *switches[k] = outputSwitchButton(Slave_Send, k);
        (k < 4 ? horizontalLayout_14 : horizontalLayout_15)->addWidget(*switches[k]);
    }
    verticalLayout->addLayout(horizontalLayout_14);
    verticalLayout->addLayout(horizontalLayout_15);

    // One caption, read-out and fader per effect send.
    struct SendRow {
        // Each layout or widget member is paired with its object name; the loop assigns through
        // these pointers.
        QVBoxLayout **column;
        const char *columnName;
        QHBoxLayout **row;
        const char *rowName;
        QLabel **caption;
        const char *captionName;
        QLabel **readout;
        const char *readoutName;
        DSlider **fader;
        const char *faderName;
    };
    // Entry 0 builds the effect 1 members and entry 1 the effect 2 members; the fader names let
    // connectSlotsByName bind the two valueChanged slots of SlaveSendBase.
    const SendRow rows[2] = {
        {&verticalLayout_37, "verticalLayout_37", &horizontalLayout_39, "horizontalLayout_39", &label_T_Fx1,
         "label_T_Fx1", &label_EFF1_VOL_SEND, "label_EFF1_VOL_SEND", &horizontalSlider_EFF1_VOL_SEND,
         "horizontalSlider_EFF1_VOL_SEND"},
        {&verticalLayout_38, "verticalLayout_38", &horizontalLayout_40, "horizontalLayout_40", &label_T_Fx2,
         "label_T_Fx2", &label_EFF2_VOL_SEND, "label_EFF2_VOL_SEND", &horizontalSlider_EFF2_VOL_SEND,
         "horizontalSlider_EFF2_VOL_SEND"}};
    for (const SendRow &r : rows) {
        *r.column = new QVBoxLayout();
        (*r.column)->setObjectName(QString::fromLatin1(r.columnName));
        (*r.column)->setSpacing(1);
        *r.row = new QHBoxLayout();
        (*r.row)->setObjectName(QString::fromLatin1(r.rowName));
        (*r.row)->setSpacing(0);
        *r.caption = clearLabel(Slave_Send, r.captionName, QSize(80, 0), QSize(80, 20));
        *r.readout = clearLabel(Slave_Send, r.readoutName, QSize(20, 20), QSize(160, 20));
        (*r.row)->addWidget(*r.caption);
        (*r.row)->addWidget(*r.readout);
        (*r.column)->addLayout(*r.row);
        *r.fader = sendFader(Slave_Send, r.faderName);
        (*r.column)->addWidget(*r.fader);
        // Appended after the switch rows, so both effect columns sit below OUT1..OUT8.
        verticalLayout->addLayout(*r.column);
    }
    verticalLayout_2->addLayout(verticalLayout);

    // These texts are placeholders: RetranslateLabels replaces the title and captions, and
    // showEffectSend replaces the read-outs.
    retranslateUi(Slave_Send);
    // Binds on_<object>_<signal> slots of the dialog. The output switches have no such slots; they
    // reach the dialog through the button group built in its constructor.
    QMetaObject::connectSlotsByName(Slave_Send);
}

void Ui_Slave_Send::retranslateUi(QDialog *Slave_Send)
{
    Slave_Send->setWindowTitle(tr("Dialog"));
    label_T_SEND->setText(tr("到主机派送"));
    toolButton_ToPFLS_SW->setText(tr("从机监听"));
    // Goes through outputSwitch, so it must run only after all eight switches exist.
    for (int k = 0; k < 8; ++k)
        outputSwitch(k)->setText(tr(SwitchTexts[k]));
    label_T_Fx1->setText(tr("效果1："));
    // Shown only until the dialog fills from the store and sets the level text.
    label_EFF1_VOL_SEND->setText(tr("100Hz"));
    label_T_Fx2->setText(tr("效果2："));
    label_EFF2_VOL_SEND->setText(tr("100Hz"));
}
