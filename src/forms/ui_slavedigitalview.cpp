// A C++ form, not uic output: included through a macro so that AUTOUIC does
// not go looking for a designer file.
#define SLAVEDIGITALVIEW_FORM_HEADER "ui_slavedigitalview.h"
#include SLAVEDIGITALVIEW_FORM_HEADER

#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dslider.h"
#include "inputsheets.h"

#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using namespace InputStrips;
using namespace InputPanels;

namespace {
// Builds the expander's digital input page entirely in code. setupUi creates the outer vertical
// layout, then calls setupTitle and setupSendBar, which append their rows to it, and finally adds
// a scroll area holding the equaliser panel and the limiter panel from the shared builders. The
// builders' widgets are then copied into the form's named pointers. retranslateUi sets every
// visible text and dereferences those pointers, so it only works after setupUi has built them;
// sendButton maps an index 0..7 to the eight send pointers.
constexpr char Context[] = "SlaveDigitalView";

// Every string of this form is looked up under the same Context, which is also handed to the
// equaliser and limiter retranslate helpers so their captions share it.
QString tr(const char *source) { return QCoreApplication::translate(Context, source); }

constexpr char RuleSheet[] = "color: rgb(0, 0, 0);";
constexpr char TitleSheet[] = "QLabel{\n\tborder:0px;\n\tcolor: rgb(255, 255, 255);\n}";
constexpr char PlayerButton[] =
    "QToolButton\n{\n    border-radius: 6px;\n\tborder: 1px solid gray;\n\tbackground-color: rgb(100, 200, 100);\n}\n\n"
    "QToolButton:hover\n{\n\t\n\tbackground-color: rgb(125, 248, 123);\n}\n\n\nQToolButton:pressed\n{\n"
    "\tbackground-color: rgba(230, 230, 230,0);\n}";
constexpr char TitleFamily[] = "方正兰亭黑简体";

const EqPanelNames eqNames = {"label_EQ_T", "label_HPF_T", "label_LPF_T", "label_GAIN_T", "label_FREQ_T", "label_Q_T",
                              "label_22", NoLimit, 0, false, InputSheet::HorizontalFader, InputSheet::TransparentLabel,
                              false, 15, 12, false};

// The aggregate fills the title, caption and value names (each name list ends in nullptr);
// rowCount and kneeButtons are set afterwards, giving the four rows that setupUi reads back as
// rows[0..3].
CompPanelNames limiterNames()
{
    CompPanelNames n = {"label_COMP_T",
                        {"label_Attack_T", "label_Release_T", "label_Limit_T", "label_Ratio_T", nullptr},
                        {"label_Start_time", "label_release", "label_Limiter", "label_ratio", nullptr},
                        100,
                        InputSheet::TransparentLabel};
    n.rowCount = 4;
    n.kneeButtons = false;
    return n;
}
// Captions in the same row order as the limiter's names, nullptr-terminated like them;
// retranslateCompPanel receives this table.
const char *const limiterCaptions[5] = {"启动时间：", "释放时间：", "阀值：", "比率：", nullptr};

}  // namespace

void Ui_SlaveDigitalView::setupUi(QWidget *page)
{
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("SlaveDigitalView"));
    // Minimum and maximum height are both 380, so the page only grows in width, from 690 upwards.
    page->resize(918, 380);
    page->setMinimumSize(690, 380);
    page->setMaximumSize(NoLimit, 380);

    // verticalLayout_3 has to exist before setupTitle and setupSendBar run, since both append to
    // it; the call order stacks title, send bar and scroll area from top to bottom.
    verticalLayout_3 = vbox("verticalLayout_3", 2);
    page->setLayout(verticalLayout_3);
    verticalLayout_3->setContentsMargins(5, 5, 5, 2);

    setupTitle(page);
    setupSendBar(page);

    scrollArea = new QScrollArea(page);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    // Equal minimum and maximum pin the scroll area at 295 high, leaving room for the contents'
    // 275-pixel minimum.
    scrollArea->setMinimumHeight(295);
    scrollArea->setMaximumHeight(295);
    scrollArea->setStyleSheet(QLatin1String(InputSheet::GreyLabelText));
    scrollArea->setWidgetResizable(true);
    scrollAreaWidgetContents = new QWidget();
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setMinimumSize(0, 275);
    scrollAreaWidgetContents->setStyleSheet(QLatin1String(InputSheet::BlackCanvas));
    scrollArea->setWidget(scrollAreaWidgetContents);  // placed first: its children are styled once, where they stay
    horizontalLayout_24 = hbox("horizontalLayout_24", 2);
    scrollAreaWidgetContents->setLayout(horizontalLayout_24);
    horizontalLayout_24->setContentsMargins(2, 2, 2, 2);

    eq = buildEqPanel(scrollAreaWidgetContents, eqNames);
    // The inherited EqBandMembers fields receive the band widgets of eq here; the labels not
    // handled by it are assigned one by one below.
    takeBandMembers(*this, eq);
    // Fixed width of 858 for the equaliser; the limiter is fixed at 272 the same way.
    eq.frame->setMinimumWidth(858);
    eq.frame->setMaximumWidth(858);
    label_EQ_T = eq.title;
    label_HPF_T = eq.cut[0].caption;
    label_LPF_T = eq.cut[1].caption;
    label_GAIN_T = eq.gainCaption;
    label_FREQ_T = eq.freqCaption;
    label_Q_T = eq.qCaption;
    // label_22 is the number label of the fifth band, bands[4].
    label_22 = eq.bands[4].number;
    horizontalLayout_24->addWidget(eq.frame);

    comp = buildCompPanel(scrollAreaWidgetContents, limiterNames());
    takeCompMembers(*this, comp);
    comp.frame->setMinimumWidth(272);
    comp.frame->setMaximumWidth(272);
    label_COMP_T = comp.title;
    label_Attack_T = comp.rows[0].caption;
    label_Release_T = comp.rows[1].caption;
    label_Limit_T = comp.rows[2].caption;
    label_Ratio_T = comp.rows[3].caption;
    horizontalLayout_24->addWidget(comp.frame);
    addHSpacer(horizontalLayout_24, 40, 20);

    verticalLayout_3->addWidget(scrollArea);

    // retranslateUi runs only now, because it uses label_title, MP3_USB, the send buttons and both
    // panels; connectSlotsByName comes last so every named child already exists.
    retranslateUi(page);
    QMetaObject::connectSlotsByName(page);
}

void Ui_SlaveDigitalView::setupTitle(QWidget *page)
{
    const TitleRow t = buildTitleRow(page, {"horizontalLayout", "verticalLayout", "verticalLayout_2", RuleSheet, TitleSheet});
    horizontalLayout = t.row;
    verticalLayout = t.left;
    verticalLayout_2 = t.right;
    takeTitleRow(*this, t);
    verticalLayout_3->addLayout(horizontalLayout);
}

void Ui_SlaveDigitalView::setupSendBar(QWidget *page)
{
    frame = panelFrame(page, "frame", true);
    frame->setMinimumHeight(36);
    frame->setMaximumHeight(36);
    horizontalLayout_8 = hbox("horizontalLayout_8", 20);
    frame->setLayout(horizontalLayout_8);
    horizontalLayout_8->setContentsMargins(10, 0, 10, 0);

    MP3_USB = toolButton(frame, "MP3_USB", QSize(50, 30), QLatin1String(PlayerButton));
    horizontalLayout_8->addWidget(MP3_USB);
    addHSpacer(horizontalLayout_8, 100, 20);

    frame_send_2 = panelFrame(frame, "frame_send_2", true);
    frame_send_2->setMinimumSize(400, 30);
    frame_send_2->setMaximumSize(500, 35);
    frame_send_2->setStyleSheet(QLatin1String(InputSheet::ButtonTray));
    horizontalLayout_11 = hbox("horizontalLayout_11", 1);
    frame_send_2->setLayout(horizontalLayout_11);
    horizontalLayout_11->setContentsMargins(1, 1, 1, 1);
    const QString sw = QLatin1String(InputSheet::Switch);
    // Holding the members' addresses lets the loop assign each one; for n = 0 the name becomes
    // "toolButton_to_SUB1" and the result lands in toolButton_to_SUB1.
    QToolButton **sends[8] = {&toolButton_to_SUB1, &toolButton_to_SUB2, &toolButton_to_SUB3, &toolButton_to_SUB4,
                              &toolButton_to_SUB5, &toolButton_to_SUB6, &toolButton_to_SUB7, &toolButton_to_SUB8};
    for (int n = 0; n < 8; ++n) {
        const QByteArray name = "toolButton_to_SUB" + QByteArray::number(n + 1);
        *sends[n] = toolButton(frame_send_2, name.constData(), QSize(50, 30), sw);
        horizontalLayout_11->addWidget(*sends[n]);
    }
    horizontalLayout_8->addWidget(frame_send_2);
    verticalLayout_3->addWidget(frame);
}

void Ui_SlaveDigitalView::retranslateUi(QWidget *page)
{
    page->setWindowTitle(tr("Form"));
    label_title->setText(tr("数字通道"));
    MP3_USB->setText(tr("MP3"));
    // Button n gets outs[n]; for example n = 2 sets the third send button to "OUT3".
    static const char *const outs[8] = {"OUT1", "OUT2", "OUT3", "OUT4", "OUT5", "OUT6", "OUT7", "OUT8"};
    for (int n = 0; n < 8; ++n)
        sendButton(n)->setText(tr(outs[n]));
    retranslateEqPanel(eq, Context);
    retranslateCompPanel(comp, limiterCaptions, Context);
}

QToolButton *Ui_SlaveDigitalView::sendButton(int n) const
{
    // The array is rebuilt from the current member pointers on each call; any n outside 0..7, such
    // as 8 or -1, returns nullptr.
    QToolButton *const sends[8] = {toolButton_to_SUB1, toolButton_to_SUB2, toolButton_to_SUB3, toolButton_to_SUB4,
                                   toolButton_to_SUB5, toolButton_to_SUB6, toolButton_to_SUB7, toolButton_to_SUB8};
    return (n >= 0 && n < 8) ? sends[n] : nullptr;
}
