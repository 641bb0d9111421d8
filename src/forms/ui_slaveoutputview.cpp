// A C++ form, not uic output: included through a macro so that AUTOUIC does
// not go looking for a designer file.
#define SLAVEOUTPUTVIEW_FORM_HEADER "ui_slaveoutputview.h"
#include SLAVEOUTPUTVIEW_FORM_HEADER

#include "containersheets.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using namespace InputStrips;
using namespace BusStrips;

namespace {
// Translation context for tr, retranslateDelay and retranslateLimiter.
constexpr char Context[] = "SlaveOutputView";

QString tr(const char *source) { return QCoreApplication::translate(Context, source); }

constexpr char RuleLook[] = "color: rgb(0, 0, 0);";
constexpr char TitleLook[] = "QLabel\n{\n\tborder:0px;\n\tcolor: rgb(255, 255, 255);\n}";
constexpr char DelayLabelLook[] = "QLabel{\n\tborder:0px;\n\tcolor:rgb(150,150,150);\n\tborder-radius:0px;\n}\n";

// Look of the delay section. Its layout name reappears as the member verticalLayout_33, which
// setupUi stores and hands to addDelayRows.
const BusForm::DelaySectionLook delayLook = {275, false, "verticalLayout_33", 100, 50, 100, 10, DelayLabelLook};
}  // namespace

// The scroll area joins verticalLayout_3 after the title row and the button bar, so it sits at the
// bottom. retranslateUi then needs the limiter struct that setupLimiterSection stores.
void Ui_SlaveOutputView::setupUi(QWidget *SlaveOutputView)
{
    if (SlaveOutputView->objectName().isEmpty())
        SlaveOutputView->setObjectName(QStringLiteral("SlaveOutputView"));
    // Height is pinned at 380; width is 769 or more.
    SlaveOutputView->resize(859, 380);
    SlaveOutputView->setMinimumSize(769, 380);
    SlaveOutputView->setMaximumSize(NoLimit, 380);

    verticalLayout_3 = new QVBoxLayout(SlaveOutputView);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(2);
    verticalLayout_3->setContentsMargins(5, 5, 5, 2);

    setupTitleRow(SlaveOutputView);
    setupButtonBar(SlaveOutputView);

    // The scrolled row's contents start 1660 wide. Their heights are then fixed: 295 for the area
    // and at least 275 inside.
    setupScrolledRow(SlaveOutputView, QRect(0, 0, 1660, 276));
    scrollArea->setMinimumSize(0, 295);
    scrollArea->setMaximumSize(NoLimit, 295);
    scrollAreaWidgetContents->setMinimumSize(0, 275);

    verticalLayout_33 = setupDelayFrame(delayLook);
    addDelayRows(verticalLayout_33, delayLook);
    setupDelayEq(QSize(1150, 275), QSize(1150, NoLimit), unitOutputBandRow);
    BUS_BAND_STRIPS_1_11(BUS_BAND_ASSIGN)
    setupLimiterSection();

    verticalLayout_3->addWidget(scrollArea);

    retranslateUi(SlaveOutputView);
    QMetaObject::connectSlotsByName(SlaveOutputView);
}

void Ui_SlaveOutputView::setupTitleRow(QWidget *page)
{
    const TitleRow t = buildTitleRow(page, {"horizontalLayout", "verticalLayout", "verticalLayout_2", RuleLook, TitleLook});
    horizontalLayout = t.row;
    verticalLayout = t.left;
    verticalLayout_2 = t.right;
    takeTitleRow(*this, t);
    verticalLayout_3->addLayout(horizontalLayout);
}

void Ui_SlaveOutputView::setupButtonBar(QWidget *page)
{
    // setupCopyBar makes frame and horizontalLayout_2, which are used next. The monitor button is
    // added before closeButtonBar puts the bar into verticalLayout_3.
    setupCopyBar(page, 5);
    toolButton_ToPFLS_SW =
        toolButton(frame, "toolButton_ToPFLS_SW", QSize(75, 30), QLatin1String(ContainerSheet::StripPfl));
    toolButton_ToPFLS_SW->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    horizontalLayout_2->addWidget(toolButton_ToPFLS_SW);
    closeButtonBar(verticalLayout_3, 50);
}

// The limiter is built inside frame_limiter, which setupLimiterFrame creates, and its parts are
// copied into this form's members. The whole LimiterSection is kept in limiter for
// retranslateLimiter.
void Ui_SlaveOutputView::setupLimiterSection()
{
    setupLimiterFrame(QSize(272, 275), QSize(292, NoLimit));
    limiter = buildLimiter(frame_limiter, "verticalLayout_23", "horizontalLayout_26", 5);
    verticalLayout_23 = limiter.outer;
    horizontalLayout_26 = limiter.header;
    label_T_COMP = limiter.title;
    toolButton_comp_sw = limiter.compSwitch;
    verticalSpacer_4 = limiter.topSpacer;
    takeLimiterRows(*this, limiter.rows);

    horizontalLayout_24->addWidget(frame_limiter);
}

// Only the title and monitor texts are set here; retranslateDelay and retranslateLimiter handle
// their own sections.
void Ui_SlaveOutputView::retranslateUi(QWidget *SlaveOutputView)
{
    SlaveOutputView->setWindowTitle(tr("Form"));
    label_title->setText(tr("输出"));
    toolButton_ToPFLS_SW->setText(tr("从机监听"));
    retranslateDelay(Context);
    retranslateLimiter(limiter, Context);
}
