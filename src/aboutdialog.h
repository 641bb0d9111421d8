#pragma once
// The about box: program version, model title and build date, each behind its
// translated caption. The texts are taken once, when the box is built.

#include <QDialog>

namespace Ui {
class DAbout;
}

class DAbout : public QDialog {
    Q_OBJECT
public:
    explicit DAbout(QWidget *parent = nullptr);
    ~DAbout() override;

private:
    Ui::DAbout *ui;
};
