// Every route a user has through the program, end to end: the real main window
// against console-sim on 127.0.0.1 (both expander units, the media player,
// moving meters), one connection shared by all rows. Each row opens its page
// or dialog the way a user does (menu entry, title-strip meter, home button,
// overview ENTER, unit menu, unit strip), checks that it shows, makes one edit
// whose exact bytes must reach the simulator, and lets the simulator report one
// change of its own that must show on the page without any frame sent back.
//
// Looking at the program: with VANTREL_SHOT_DIR set every row saves a picture
// of what it opened there. VANTREL_SHOT_MODEL (K32, K24, K20) and
// VANTREL_SHOT_LANGUAGE (zh, en) pick the model and the language of the run;
// K32 and Chinese otherwise.
#include "tst_e2e_connection_sim.h"

#include "K_feedbackdialog.h"
#include "K_selectview.h"
#include "alldata.h"
#include "auto_mixer.h"
#include "buildcodes.h"
#include "communicationexecute.h"
#include "dca.h"
#include "dcombobox.h"
#include "dslider.h"
#include "frame.h"
#include "load_save.h"
#include "mainview.h"
#include "mainwindow.h"
#include "portenumerator.h"
#include "slaveA_mainview.h"
#include "slaveA_selectview.h"
#include "slaveB_mainview.h"
#include "slaveB_selectview.h"
#include "slaveinputview.h"
#include "slavetitelalllevel.h"
#include "storefixture.h"
#include "titelalllevel.h"
#include "uiservices.h"
#include "vumeterbase.h"
// Form headers by macro, so that the build does not look for .ui files of them.
#define MAINVIEW_FORM_HEADER "ui_mainview.h"
#include MAINVIEW_FORM_HEADER
#define SELECTVIEW_FORM_HEADER "ui_selectview.h"
#include SELECTVIEW_FORM_HEADER
#define SLAVESELECTVIEW_FORM_HEADER "ui_slaveselectview.h"
#include SLAVESELECTVIEW_FORM_HEADER
#define SLAVEMAINVIEW_FORM_HEADER "ui_slavemainview.h"
#include SLAVEMAINVIEW_FORM_HEADER
#define SLAVEINPUTVIEW_FORM_HEADER "ui_slaveinputview.h"
#include SLAVEINPUTVIEW_FORM_HEADER

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

namespace {
// Indexed like kModels and by the same 0, 1, 2 that chosenModel returns; initTestCase copies the
// chosen entry into ModelTitle before the window is built.
const char *const kTitles[3] = {"32-Digital Mixer", "24-Digital Mixer", "20-Digital Mixer"};
// Each name goes to the simulator's --model argument and into every picture's file name.
const char *const kModels[3] = {"K32", "K24", "K20"};
// Its lower-case hex form, "fa", is left out of the pattern that catches frames the program sends
// back after a report, so heartbeats never count as a reply.
const int kHeartbeat = 0xFA;  // the program's heartbeat, one byte

// Reads VANTREL_SHOT_MODEL without regard to case, so "k20" gives 2; any other value, and an unset
// variable, gives 0 (K32).
int chosenModel()
{
    // An unset variable gives an empty string, which matches neither name.
    const QString m = qEnvironmentVariable("VANTREL_SHOT_MODEL").toUpper();
    return m == QLatin1String("K24") ? 1 : m == QLatin1String("K20") ? 2 : 0;
}
// Only "en", in any case, gives 1 (English, en.qm); anything else gives 0 and loads ch.qm.
int chosenLanguage() { return qEnvironmentVariable("VANTREL_SHOT_LANGUAGE").toLower() == QLatin1String("en") ? 1 : 0; }

// Each int becomes one byte, in the order given, so the result can be compared with the hex
// payloads in the simulator's log.
QByteArray bytes(std::initializer_list<int> list)
{
    // Built fresh on each call; callers append or compare the result.
    QByteArray out;
    for (int b : list)
        out.append(static_cast<char>(b));
    return out;
}
// A console parameter edit as it travels, wrapped for a unit when unit > 0.
QByteArray param(int unit, int id, int item, int value)
{
    // A bare edit is three bytes: parameter id, item, value.
    const QByteArray edit = bytes({id, item, value});
    // For unit 2 the result is five bytes: MsgByte::Unit, 2, then the three bytes of the edit;
    // unit 0 (the console's own page) leaves the edit bare.
    return unit > 0 ? bytes({MsgByte::Unit, unit}) + edit : edit;
}
// A value next to the shown one, inside 0..249.
int nextTo(int value) { return value < 200 ? value + 7 : value - 7; }
// A value next to the shown one, inside 0..max.
int nextIn(int value, int max) { return value + 5 <= max ? value + 5 : value - 5; }
}  // namespace

// Rows share one window, one simulator and one connection made in initTestCase. route_data names
// each row of the table built by buildRoutes, and route opens the row's page, saves its picture,
// makes its edit and checks its report. Rows depend on their order: several rows expect the page
// that the previous row left on screen.
class TestE2eRoutes : public QObject {
    Q_OBJECT

    // One row: how the user gets there, what must show, the edit and the report.
    struct Edit {
        std::function<void()> act;  // the user's edit
        QByteArray sent;            // its payload at the simulator
        QByteArray report;          // the console's own change, sent by the simulator
        std::function<bool()> shows;  // the page shows the report
    };
    // A route with an empty edit ends its row once the page is shown and its picture is saved.
    struct Route {
        // Used as the row's tag, and, lower-cased with spaces turned to hyphens, in the picture's
        // file name.
        QByteArray name;
        std::function<QWidget *()> open;  // what to look at; nullptr when the route failed
        std::function<Edit()> edit;       // none for a route without console traffic
    };

    // Lives from initTestCase to cleanupTestCase, so the settings file the window reads stays in
    // the current directory for the whole run; resetting it restores the previous directory.
    std::unique_ptr<E2eWorkDir> work;
    RecordingUiServices ui;
    // Makes ui the program's UiServices for the whole run; cleanupTestCase resets it only after
    // the window is deleted.
    std::unique_ptr<ScopedUiServices> scopedUi;
    std::unique_ptr<E2eSim> sim;
    // Installed application-wide and handed to the window; cleanupTestCase removes it before
    // destroying it.
    std::unique_ptr<QTranslator> translator;
    // Owned by the test and deleted in cleanupTestCase; closing it does not delete it, because
    // initTestCase clears WA_DeleteOnClose.
    MainWindow *window = nullptr;
    int model = 0;
    int language = 0;
    QString shotDir;
    QVector<Route> routes;
    // Cleared by route and execDialog before a route opens; only the onExec hook sets it.
    bool execRan = false;  // a dialog ran through UiServices, shot while it ran
    // The file name the onExec hook saves a running dialog under; route sets it before calling
    // open.
    QString execShot;

    // The shared link, used here only to close it in its own thread at the end of the run.
    communication::CommunicationExecute *link() { return communication::CommunicationExecute::instance(); }
    // With no name, returns whatever first match findChild gives for T; the callers use it for
    // types they treat as a single instance in the window.
    template <class T> T *child(const char *name = nullptr)
    {
        return name ? window->findChild<T *>(QLatin1String(name)) : window->findChild<T *>();
    }
    QAction *action(const char *name) { return child<QAction>(name); }
    // Null when the shown strip is not a TitelAllLevel; pressMeter and home check for that.
    TitelAllLevel *strip() { return qobject_cast<TitelAllLevel *>(window->shownStrip()); }
    MainView *mainView() { return child<MainView>(); }
    K_SelectView *overview() { return child<K_SelectView>(); }
    // Unit 1 gives A's container; any other value gives B's.
    SlaveMainViewBase *unitContainer(int unit)
    {
        return unit == 1 ? static_cast<SlaveMainViewBase *>(child<SlaveAmainview>())
                         : static_cast<SlaveMainViewBase *>(child<SlaveBmainview>());
    }
    // Same choice as unitContainer: 1 is A, anything else B.
    SlaveSelectViewBase *unitOverview(int unit)
    {
        return unit == 1 ? static_cast<SlaveSelectViewBase *>(child<SlaveAselectview>())
                         : static_cast<SlaveSelectViewBase *>(child<SlaveBselectview>());
    }

    // Does nothing unless VANTREL_SHOT_DIR was set and a widget was given, so runs without that
    // variable save no pictures.
    void save(QWidget *w, const QString &name)
    {
        if (shotDir.isEmpty() || !w)
            return;
        // Pending layout and paint events are handled first, so the grab shows the page as it now
        // stands.
        QCoreApplication::processEvents();
        // For example "<dir>/K32-zh-03-strip-digital-input.png": model, language, then the row's
        // shot name.
        const QString file = QStringLiteral("%1/%2-%3-%4.png")
                                 .arg(shotDir, QLatin1String(kModels[model]),
                                      language == 1 ? QStringLiteral("en") : QStringLiteral("zh"), name);
        // A failed save fails the row and returns from save only; the caller goes on.
        QVERIFY2(w->grab().save(file), qPrintable(file));
    }

    // ---- ways in -------------------------------------------------------
    QWidget *pressMeter(int item)
    {
        // Gives null when there is no strip of this kind, no meter for the item, or the meter is
        // hidden.
        VumeterBase *meter = strip() ? strip()->meterForItem(item) : nullptr;
        if (!meter || !meter->isVisible())
            return nullptr;
        // A press and a release at the meter's centre make one click.
        QTest::mousePress(meter, Qt::LeftButton, Qt::NoModifier, meter->rect().center());
        QTest::mouseRelease(meter, Qt::LeftButton, Qt::NoModifier, meter->rect().center());
        // Returns the window, not the page; the caller checks which page opened.
        return window;
    }
    QWidget *home()
    {
        // Null when the shown strip is not a TitelAllLevel or has no home button.
        QPushButton *button = strip() ? strip()->homeButton() : nullptr;
        if (!button)
            return nullptr;
        button->click();
        return window;
    }
    QWidget *overviewEnter(QToolButton *enter)
    {
        // Goes home first unless the overview is already shown; the button pointer was computed by
        // the caller before this call.
        if (window->shownPage() != overview())
            home();
        // A missing or hidden ENTER button fails the route rather than being clicked.
        if (!enter || !enter->isVisible())
            return nullptr;
        enter->click();
        return window;
    }
    // Hands back the dialog it was given whatever the action did; callers check its visibility.
    QWidget *menuDialog(const char *entry, QWidget *dialog)
    {
        action(entry)->trigger();
        return dialog;
    }
    // Passes only when UiServices recorded a dialog of this class and the onExec hook saw it
    // visible.
    QWidget *execDialog(const char *entry, const char *className)
    {
        // Cleared first, so an earlier row's dialog cannot make this one pass.
        ui.dialogs.clear();
        execRan = false;
        action(entry)->trigger();
        // The dialog lived on the stack of the entry's slot: it was looked at while it ran.
        return ui.dialogs.contains(QLatin1String(className)) && execRan ? window : nullptr;
    }

    // ---- edits ---------------------------------------------------------
    // The console page's fader of the side that shows `item`.
    Edit containerFader(int item, bool outputSide)
    {
        // The edit moves the shown value by one step and the report by another, so shows() can
        // only succeed once the report arrives, not the edit: at 100 the edit sends 107 and the
        // report 114; at 230, 223 and then 216.
        Ui_MainView *f = mainView()->form();
        DSlider *slider = outputSide ? f->horizontalSlider_Output : f->horizontalSlider_Input;
        // nextTo keeps the value inside 0..249: below 200 it adds 7, otherwise it subtracts 7.
        const int v = nextTo(slider->value());
        const int r = nextTo(v);
        return {[slider, v] { slider->setValue(v); }, param(0, ParamId::Fader, item, v),
                param(0, ParamId::Fader, item, r), [slider, r] { return slider->value() == r; }};
    }
    Edit unitContainerFader(int unit, int item, bool outputSide)
    {
        // The same two steps on the unit's container, with the edit wrapped for the unit by param.
        Ui_Slavemainview *f = unitContainer(unit)->form();
        DSlider *slider = outputSide ? f->horizontalSlider_Output : f->horizontalSlider_Input;
        const int v = nextTo(slider->value());
        const int r = nextTo(v);
        return {[slider, v] { slider->setValue(v); }, param(unit, ParamId::Fader, item, v),
                param(unit, ParamId::Fader, item, r), [slider, r] { return slider->value() == r; }};
    }
    // The gain slider of the unit's input page, which shows `item`.
    Edit unitInputGain(int unit, int item)
    {
        // Reaches the unit's input page through the container, not through what is shown.
        auto *page = qobject_cast<SlaveInputViewBase *>(unitContainer(unit)->page(SlaveMainViewBase::InputPage));
        DSlider *slider = page->form()->horizontalSlider_Gain;
        // nextIn uses the slider's own maximum; with 58 out of 60 the edit sends 53 (58 + 5 would
        // pass 60) and the report 58.
        const int v = nextIn(slider->value(), slider->maximum());
        const int r = nextIn(v, slider->maximum());
        return {[slider, v] { slider->setValue(v); }, param(unit, ParamId::Gain, item, v),
                param(unit, ParamId::Gain, item, r), [slider, r] { return slider->value() == r; }};
    }
    // The edit is sent as item 0 whatever the slider, so the caller must pass the slider of that
    // item.
    Edit overviewFader(DSlider *slider, int item)
    {
        const int v = nextTo(slider->value());
        const int r = nextTo(v);
        return {[slider, v] { slider->setValue(v); }, param(0, ParamId::Fader, item, v),
                param(0, ParamId::Fader, item, r), [slider, r] { return slider->value() == r; }};
    }

    // ---- the table -----------------------------------------------------
    void buildRoutes()
    {
        // A page counts as open only when all four hold: the main view is the shown page, its
        // current page is the requested kind, the item is on its input or output side, and that
        // page is visible.
        auto onPage = [this](int item, MainView::PageKind kind) -> QWidget * {
            MainView *v = mainView();
            const bool ok = window->shownPage() == v && v->currentPage() == v->page(kind) &&
                            (v->inputItem() == item || v->outputItem() == item) && v->currentPage()->isVisible();
            return ok ? window : nullptr;
        };
        // item is a function, so the item number is read when the row runs, not when the table is
        // built.
        auto meterRoute = [this, onPage](const char *name, std::function<int()> item, MainView::PageKind kind,
                                         bool outputSide) {
            routes.append({name,
                           [this, item, kind, onPage]() -> QWidget * {
                               // The same item() drives the meter press and the page check.
                               return pressMeter(item()) ? onPage(item(), kind) : nullptr;
                           },
                           [this, item, outputSide] { return containerFader(item(), outputSide); }});
        };
        // The ENTER button is fetched through a function when the row runs, since the overview's
        // form is looked up anew each time.
        auto enterRoute = [this, onPage](const char *name, std::function<QToolButton *()> enter,
                                         std::function<int()> item, MainView::PageKind kind, bool outputSide) {
            routes.append({name,
                           [this, enter, item, kind, onPage]() -> QWidget * {
                               return overviewEnter(enter()) ? onPage(item(), kind) : nullptr;
                           },
                           [this, item, outputSide] { return containerFader(item(), outputSide); }});
        };
        // Looks the overview up on every call.
        auto selectForm = [this] { return overview()->form(); };

        // The console's pages through the title strip's meters.
        meterRoute("strip mono input", [] { return 0; }, MainView::MonoPage, false);
        meterRoute("strip stereo input", [] { return stereo1Item; }, MainView::StereoPage, false);
        meterRoute("strip digital input", [] { return digitalItem; }, MainView::DigitalPage, false);
        meterRoute("strip effect return", [] { return fx1Item; }, MainView::FxPage, false);
        // Bus rows pass true, so containerFader moves the output slider.
        meterRoute("strip AUX bus", [] { return auxItem[0]; }, MainView::AuxPage, true);
        meterRoute("strip MAIN", [] { return mainItem; }, MainView::MainPage, true);
        // The home button: the overview, its meters moving.
        routes.append({"strip home to overview",
                       [this]() -> QWidget * {
                           // Fails unless the home button exists and leads to the overview.
                           if (!home() || window->shownPage() != overview())
                               return nullptr;
                           // The meters move: two looks at the strip's first meter differ.
                           const double before = strip()->meter(0)->leftValue();
                           // Needs the simulator's moving meters (--meters 10); a meter that does
                           // not change within three seconds fails the row.
                           if (!QTest::qWaitFor([&] { return strip()->meter(0)->leftValue() != before; }, 3000))
                               return nullptr;
                           // A further 300 ms pass before the picture is taken.
                           QTest::qWait(300);
                           return window;
                       },
                       [this] { return overviewFader(overview()->form()->mono[0].fader, 0); }});

        // The overview's ENTER buttons.
        enterRoute("overview ENTER mono", [selectForm] { return selectForm()->mono[1].enter; }, [] { return 1; },
                   MainView::MonoPage, false);
        enterRoute("overview ENTER stereo", [selectForm] { return selectForm()->stereo[0].enter; },
                   [] { return stereo1Item; }, MainView::StereoPage, false);
        enterRoute("overview ENTER digital", [selectForm] { return selectForm()->digital.enter; },
                   [] { return digitalItem; }, MainView::DigitalPage, false);
        enterRoute("overview ENTER effect return", [selectForm] { return selectForm()->fx[0].enter; },
                   [] { return fx1Item; }, MainView::FxPage, false);
        enterRoute("overview ENTER AUX bus",
                   [this, selectForm] {
                       // all_Button_allOut_slot(0) is called before the bus's ENTER button is
                       // fetched, and so before overviewEnter goes home.
                       overview()->all_Button_allOut_slot(0);
                       return selectForm()->bus(0)->enter;
                   },
                   [] { return auxItem[0]; }, MainView::AuxPage, true);
        enterRoute("overview ENTER MAIN",
                   [this, selectForm] {
                       // Same step for the main bus before its ENTER button is fetched.
                       overview()->all_Button_allOut_slot(Ui_K_SelectView::MainBus);
                       return selectForm()->bus(Ui_K_SelectView::MainBus)->enter;
                   },
                   [] { return mainItem; }, MainView::MainPage, true);
        routes.append({"overview ENTER DCA",
                       [this, selectForm]() -> QWidget * {
                           // Hidden first, so its visibility afterwards shows that this ENTER
                           // click opened it.
                           DCA *dca = child<DCA>();
                           dca->hide();
                           return overviewEnter(selectForm()->dca[0].enter) && dca->isVisible() ? dca : nullptr;
                       },
                       [this] { return dcaFader(); }});

        // The menu's dialogs.
        routes.append({"menu DCA",
                       [this]() -> QWidget * {
                           // Hidden first for the same reason: the menu entry must be what makes
                           // it visible.
                           DCA *dca = child<DCA>();
                           dca->hide();
                           return menuDialog("actionDca", dca)->isVisible() ? dca : nullptr;
                       },
                       [this] { return dcaFader(); }});
        routes.append({"menu feedback",
                       [this]() -> QWidget * {
                           auto *d = child<K_FeedBackDialog>();
                           return menuDialog("actionFeedback", d)->isVisible() ? d : nullptr;
                       },
                       {}});
        routes.append({"menu auto-mixer",
                       [this]() -> QWidget * {
                           auto *d = child<Auto_Mixer>();
                           return menuDialog("actionAutoMix", d)->isVisible() ? d : nullptr;
                       },
                       {}});
        // Store and recall both open the same Load_Save child; each row passes only if its entry
        // shows it.
        routes.append({"menu scene memory store",
                       [this]() -> QWidget * {
                           auto *d = child<Load_Save>();
                           return menuDialog("actionSave", d)->isVisible() ? d : nullptr;
                       },
                       {}});
        routes.append({"menu scene memory recall",
                       [this]() -> QWidget * {
                           auto *d = child<Load_Save>();
                           return menuDialog("actionLoad", d)->isVisible() ? d : nullptr;
                       },
                       {}});
        // The network and about dialogs run through UiServices and are shot by the onExec hook
        // while they run.
        routes.append({"menu network", [this] { return execDialog("actionNetwork", "NetWorkDialog"); }, {}});
        routes.append({"menu about", [this] { return execDialog("actionAbout", "DAbout"); }, {}});
        // While connected the model choice asks for the disconnect first.
        routes.append({"menu model choice",
                       [this]() -> QWidget * {
                           // Cleared, so the last box can only come from this trigger; the row
                           // passes when the window stays visible and that box is of the About
                           // kind.
                           ui.clear();
                           action("actionModel")->trigger();
                           return window->isVisible() && !ui.boxes.isEmpty() && ui.boxes.last().kind == UiServices::About
                                      ? window
                                      : nullptr;
                       },
                       {}});

        // The units: the menu, the unit's overview, its pages through its title strip.
        for (int unit = 1; unit <= 2; ++unit)
            addUnitRoutes(unit);

        // The language, both ways; the run's own language comes back last.
        routes.append({"menu language other",
                       [this]() -> QWidget * { return switchLanguage(1 - language) ? window : nullptr; }, {}});
        routes.append({"menu language back",
                       [this]() -> QWidget * { return switchLanguage(language) ? window : nullptr; }, {}});
    }

    Edit dcaFader()
    {
        DCA *dca = child<DCA>();
        auto *slider = dca->findChild<DSlider *>(QStringLiteral("horizontalSlider_DCA"));
        const int group = dca->findChild<QToolButton *>(QStringLiteral("toolButton_DCA1"))->isChecked() ? 0 : -1;
        const int item = dcaItem[qMax(group, 0)];
        const int v = nextTo(slider->value());
        const int r = nextTo(v);
        return {[slider, v] { slider->setValue(v); }, param(0, ParamId::Fader, item, v),
                param(0, ParamId::Fader, item, r), [slider, r] { return slider->value() == r; }};
    }

    void addUnitRoutes(int unit)
    {
        // The letter goes into the row names, for example "unit B strip output".
        const QByteArray u = unit == 1 ? "A" : "B";
        auto name = [u](const char *what) { return "unit " + u + " " + what; };
        routes.append({name("menu to unit overview"),
                       [this, unit]() -> QWidget * {
                           // Goes home unless the console's overview or unit A's overview is
                           // shown.
                           if (window->shownPage() != overview() && window->shownPage() != unitOverview(1))
                               home();
                           QAction *entry = action(unit == 1 ? "actionUnitA" : "actionUnitB");
                           // Fails only when both the unit's entry and the unit menu are hidden.
                           if (!entry->isVisible() && !child<QMenu>("menuUnits")->menuAction()->isVisible())
                               return nullptr;
                           entry->trigger();
                           // The window is disabled while the unit's data loads; five seconds
                           // without it coming back fails the row.
                           if (!QTest::qWaitFor([this] { return window->isEnabled(); }, 5000))
                               return nullptr;
                           // Both the shown page and unitMode must name this unit.
                           return window->shownPage() == unitOverview(unit) && unitMode == unit ? window : nullptr;
                       },
                       [this, unit] {
                           // The edit and report go to unitInputItem, the item of the overview's
                           // first channel fader.
                           DSlider *slider = unitOverview(unit)->form()->channel[0].fader;
                           const int v = nextTo(slider->value());
                           const int r = nextTo(v);
                           return Edit{[slider, v] { slider->setValue(v); },
                                       param(unit, ParamId::Fader, unitInputItem, v),
                                       param(unit, ParamId::Fader, unitInputItem, r),
                                       [slider, r] { return slider->value() == r; }};
                       }});
        // Same four conditions as onPage, on the unit's container.
        auto unitPage = [this, unit](int item, SlaveMainViewBase::PageKind kind) -> QWidget * {
            SlaveMainViewBase *c = unitContainer(unit);
            const bool ok = window->shownPage() == c && c->currentPage() == c->page(kind) &&
                            (c->inputItem() == item || c->outputItem() == item) && c->currentPage()->isVisible();
            return ok ? window : nullptr;
        };
        // The unit's input page: first the container's fader over it, then
        // the page's own gain slider.
        routes.append({name("strip input"),
                       [this, unitPage] {
                           // The same item is used for the meter press, the page check and the
                           // fader edit.
                           return pressMeter(unitInputItem + 2) ? unitPage(unitInputItem + 2,
                                                                          SlaveMainViewBase::InputPage)
                                                                : nullptr;
                       },
                       [this, unit] { return unitContainerFader(unit, unitInputItem + 2, false); }});
        // Does not navigate: it passes only if the previous row left the unit's input page
        // showing.
        routes.append({name("input page gain"),
                       [unitPage] { return unitPage(unitInputItem + 2, SlaveMainViewBase::InputPage); },
                       [this, unit] { return unitInputGain(unit, unitInputItem + 2); }});
        routes.append({name("strip effect return"),
                       [this, unitPage] {
                           return pressMeter(unitFx1Item) ? unitPage(unitFx1Item, SlaveMainViewBase::EffectsPage)
                                                          : nullptr;
                       },
                       [this, unit] { return unitContainerFader(unit, unitFx1Item, false); }});
        // Output rows move the container's output slider.
        routes.append({name("strip output"),
                       [this, unitPage] {
                           return pressMeter(unitOutputItem[0]) ? unitPage(unitOutputItem[0],
                                                                           SlaveMainViewBase::OutputPage)
                                                                : nullptr;
                       },
                       [this, unit] { return unitContainerFader(unit, unitOutputItem[0], true); }});
        // From a unit page, home must lead to that unit's overview.
        routes.append({name("strip home to unit overview"),
                       [this, unit]() -> QWidget * {
                           return home() && window->shownPage() == unitOverview(unit) ? window : nullptr;
                       },
                       {}});
        // Does not go home: it relies on the previous row having left the unit's overview shown.
        routes.append({name("overview ENTER effect return"),
                       [this, unit, unitPage]() -> QWidget * {
                           QToolButton *enter = unitOverview(unit)->form()->fx[0].enter;
                           if (!enter->isVisible())
                               return nullptr;
                           enter->click();
                           return unitPage(unitFx1Item, SlaveMainViewBase::EffectsPage);
                       },
                       {}});
    }

    // Passes when the connect entry reads the disconnect label of the target language within two
    // seconds, which also shows the link is still up, and the window reports that language.
    bool switchLanguage(int to)
    {
        action(to == 1 ? "actionEnglish" : "actionChinese")->trigger();
        const QString expected = to == 1 ? QStringLiteral("Disconnect") : QStringLiteral("断开");
        const bool ok = QTest::qWaitFor([&] { return action("actionConnect")->text() == expected; }, 2000);
        // Prints the label actually seen, to tell a wrong language from a lost connection.
        if (!ok)
            qWarning("connect entry reads %s", qPrintable(action("actionConnect")->text()));
        return ok && window->currentLanguage() == to;
    }

private slots:
    // Settings, UiServices, timing and port enumerator are all set before the window is built,
    // since the window reads them when it starts; the connection is made once here and serves
    // every row.
    void initTestCase()
    {
        model = chosenModel();
        language = chosenLanguage();
        shotDir = qEnvironmentVariable("VANTREL_SHOT_DIR");
        work = std::make_unique<E2eWorkDir>();
        scopedUi = std::make_unique<ScopedUiServices>(&ui);
        // Dialogs run through UiServices are looked at while they run, never block.
        ui.onExec = [this](QDialog *d) {
            d->show();
            QCoreApplication::processEvents();
            execRan = d->isVisible();
            save(d, execShot);
            d->hide();
            return int(QDialog::Rejected);
        };
        // The downloads get six seconds here, against four by default.
        MainWindow::setConnectionTiming(e2eTiming(6000));
        MainWindow::setPortEnumerator(std::make_shared<communication::FixedPortEnumerator>(QStringList()));

        sim = std::make_unique<E2eSim>();
        // --commands lets the test send "report" lines on the simulator's standard input.
        QVERIFY(sim->start({QStringLiteral("--model"), QLatin1String(kModels[model]), QStringLiteral("--units"),
                            QStringLiteral("A,B"), QStringLiteral("--player"), QStringLiteral("--meters"),
                            QStringLiteral("10"), QStringLiteral("--commands")}));
        StoreFixture::reset(model);
        ModelTitle = QLatin1String(kTitles[model]);
        VersionText = QStringLiteral("1.0.0");
        // Written before the window exists, so it picks up the simulator's port; the next check
        // confirms the loopback address.
        work->pointAt(sim->port());
        window = new MainWindow;
        // Closing the window then leaves it alive; cleanupTestCase deletes it.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        QCOMPARE(NetworkTarget.ip, QStringLiteral("127.0.0.1"));  // never the console's own address
        translator = std::make_unique<QTranslator>();
        QVERIFY(translator->load(language == 1 ? QStringLiteral(":/translations/en.qm")
                                               : QStringLiteral(":/translations/ch.qm")));
        // Installed before setTranslator, so the window is handed a translator that is already
        // active.
        QCoreApplication::installTranslator(translator.get());
        window->setTranslator(translator.get(), language);
        window->resize(1600, 900);  // the virtual screen of scripts/run.sh
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Taken before connecting.
        save(window, QStringLiteral("00-disconnected"));

        action("actionConnect")->trigger();
        // Connected alone is not enough: the window must also be enabled again and the unit menu
        // shown before the routes are built.
        QTRY_COMPARE_WITH_TIMEOUT(window->connectionPhase(), ConnectionPhase::Connected, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(window->isEnabled(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(child<QMenu>("menuUnits")->menuAction()->isVisible(), 5000);
        // route_data builds the table itself if it runs first; its isEmpty check keeps it from
        // being built twice.
        buildRoutes();
    }

    void cleanupTestCase()
    {
        // The connect entry toggles, so triggering it while connected disconnects.
        if (window) {
            action("actionConnect")->trigger();
            QTRY_COMPARE_WITH_TIMEOUT(window->connectionPhase(), ConnectionPhase::Disconnected, 3000);
        }
        // A blocking queued call runs Close in the link's own thread and waits for it to finish
        // before the window is deleted.
        QMetaObject::invokeMethod(link(), "Close", Qt::BlockingQueuedConnection);
        // Deleted before the translator, the simulator and the settings go.
        delete window;
        window = nullptr;
        QCoreApplication::removeTranslator(translator.get());
        translator.reset();
        sim.reset();
        MainWindow::setPortEnumerator(nullptr);
        MainWindow::setConnectionTiming(ConnectionTiming());
        scopedUi.reset();
        work.reset();
    }

    // Rows in the order a user might walk them: each starts where the last ended.
    void route_data()
    {
        QTest::addColumn<int>("row");
        // Builds the table on demand, so rows exist whichever of initTestCase and route_data runs
        // first.
        if (routes.isEmpty())
            buildRoutes();
        for (int i = 0; i < routes.size(); ++i)
            QTest::newRow(routes[i].name.constData()) << i;
    }
    void route()
    {
        QFETCH(int, row);
        const Route &r = routes[row];
        // Row number plus one, padded to two digits, then the name: row 2, "strip digital input",
        // gives "03-strip-digital-input".
        const QString shot = QStringLiteral("%1-%2").arg(row + 1, 2, 10, QLatin1Char('0')).arg(
            QString::fromLatin1(r.name).toLower().replace(QLatin1Char(' '), QLatin1Char('-')));
        execShot = shot;
        execRan = false;
        // Null means the route did not reach its page.
        QWidget *shown = r.open();
        QVERIFY2(shown, "the route does not lead to its page");
        QVERIFY(shown->isVisible());
        // A dialog run through UiServices was already saved by onExec while it ran.
        if (!execRan)
            save(shown, shot);
        // Rows without console traffic end here.
        if (!r.edit)
            return;

        // The edit: its exact bytes reach the simulator.
        const Edit e = r.edit();
        // Lower case, as the simulator's log writes payloads.
        const QString sentHex = QString::fromLatin1(e.sent.toHex());
        // Counted before the edit, so exactly one new frame with these bytes must arrive.
        const int before = sim->received(sentHex.toLatin1().constData());
        e.act();
        QTRY_VERIFY2_WITH_TIMEOUT(sim->received(sentHex.toLatin1().constData()) == before + 1,
                                  qPrintable(QStringLiteral("not received: %1").arg(sentHex)), 3000);

        // The report: shown on the page, nothing sent back but heartbeats and,
        // for a unit's message, the transfer-complete notice every unit message gets.
        QTest::qWait(100);  // the echo of the edit has come back
        // Matches every frame the program sends except heartbeats and the notice that follows each
        // unit message; a negative lookahead keeps those two out.
        const QString rx = QStringLiteral(" RX frame seq=\\d+ (?!(%1|%2)( |$))")
                               .arg(QString::number(kHeartbeat, 16),
                                    QString::fromLatin1(bytes({MsgByte::Notice, 0x7F}).toHex()));
        // Taken after the echo has settled, so only frames sent after the report are counted.
        const int rxBefore = sim->count(rx);
        // The simulator sends the report as the console's own change.
        QVERIFY(sim->command("report " + e.report.toHex()));
        QTRY_VERIFY2_WITH_TIMEOUT(e.shows(), qPrintable(QStringLiteral("report not shown: %1")
                                                            .arg(QString::fromLatin1(e.report.toHex()))),
                                  3000);
        // Leaves time for any frame sent back in answer to the report to reach the log.
        QTest::qWait(200);
        // An unchanged count means the page took the report without sending anything back.
        QCOMPARE(sim->count(rx), rxBefore);
        QVERIFY(window->isEnabled());
    }
};

// Builds a full application, as the window and its dialogs are widgets.
QTEST_MAIN(TestE2eRoutes)
#include "tst_e2e_routes.moc"
