// The UI seam: the process-wide instance, its scoped replacement and the
// recording fake that GUI tests rely on to never block.
#include "uiservices.h"

#include <QDialog>
#include <QTimer>
#include <QtTest>

class TestUiServices : public QObject {
    Q_OBJECT
private slots:
    void defaultIsQtAndScopeRestores();
    void fakeRecordsBoxesAndAnswers();
    void fakeFileDialogsAndExec();
    void qtExecRunsDialogModally();
};

// Scopes nest like a stack. Each ScopedUiServices puts its fake in place, and when it goes out of
// scope it brings back whatever was in place before it, ending at the default Qt instance.
void TestUiServices::defaultIsQtAndScopeRestores()
{
    UiServices *real = UiServices::instance();
    QVERIFY(dynamic_cast<QtUiServices *>(real));
    // The fakes are declared before the scopes so they outlive the scopes that point at them.
    RecordingUiServices outer, inner;
    {
        ScopedUiServices a(&outer);
        QCOMPARE(UiServices::instance(), static_cast<UiServices *>(&outer));
        {
            ScopedUiServices b(&inner);
            QCOMPARE(UiServices::instance(), static_cast<UiServices *>(&inner));
        }
        QCOMPARE(UiServices::instance(), static_cast<UiServices *>(&outer));
    }
    QCOMPARE(UiServices::instance(), real);
}

void TestUiServices::fakeRecordsBoxesAndAnswers()
{
    RecordingUiServices fake;
    ScopedUiServices scope(&fake);
    UiServices *ui = UiServices::instance();
    // With no answer set, warning returns Ok; question returns whatever questionAnswer holds.
    QCOMPARE(ui->warning(nullptr, "T1", "w"), QMessageBox::Ok);
    fake.questionAnswer = QMessageBox::No;
    QCOMPARE(ui->question(nullptr, "T2", "q?"), QMessageBox::No);
    ui->about(nullptr, "T3", "done");
    QCOMPARE(fake.boxes.size(), 3);
    QCOMPARE(fake.boxes[0].kind, UiServices::Warning);
    QCOMPARE(fake.boxes[1].kind, UiServices::Question);
    QCOMPARE(fake.boxes[1].title, QString("T2"));
    // A question box is recorded with Yes and No as its buttons.
    QCOMPARE(fake.boxes[1].buttons, QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::No));
    QCOMPARE(fake.boxes[2].kind, UiServices::About);
    QCOMPARE(fake.texts(), QStringList({"w", "q?", "done"}));
    fake.clear();
    QVERIFY(fake.boxes.isEmpty());
}

void TestUiServices::fakeFileDialogsAndExec()
{
    RecordingUiServices fake;
    ScopedUiServices scope(&fake);
    fake.openFileName = "/tmp/a.dr";
    QCOMPARE(UiServices::instance()->getOpenFileName(nullptr, "open", "data", "(*.dr)"), QString("/tmp/a.dr"));
    // No saveFileName was set, so the save request answers an empty string, yet it is still
    // recorded.
    QCOMPARE(UiServices::instance()->getSaveFileName(nullptr, "save", "Data", "*.fx"), QString());
    QCOMPARE(fake.fileRequests.size(), 2);
    QVERIFY(!fake.fileRequests[0].save);
    QVERIFY(fake.fileRequests[1].save);
    QCOMPARE(fake.fileRequests[1].filter, QString("*.fx"));

    QDialog dialog;
    // Without onExec the fake rejects without showing the dialog; with it, the handler's result is
    // passed back, and the dialog is still never shown.
    QCOMPARE(UiServices::instance()->execDialog(&dialog), int(QDialog::Rejected));
    fake.onExec = [](QDialog *d) {
        d->accept();
        return d->result();
    };
    QCOMPARE(UiServices::instance()->execDialog(&dialog), int(QDialog::Accepted));
    QCOMPARE(fake.dialogs, QStringList({"QDialog", "QDialog"}));
    QVERIFY(!dialog.isVisible());
}

void TestUiServices::qtExecRunsDialogModally()
{
    QDialog dialog;
    // The zero-delay timer fires only once the real instance's modal event loop runs, so reaching
    // Accepted shows execDialog really ran one.
    QTimer::singleShot(0, &dialog, &QDialog::accept);
    QCOMPARE(UiServices::instance()->execDialog(&dialog), int(QDialog::Accepted));
}

QTEST_MAIN(TestUiServices)
#include "tst_uiservices.moc"
