#pragma once
// The level title strip of one expander unit (1 = A, 2 = B). Until the strip is
// built this is an empty strip with its interface; SlaveTitelalllevelA and
// SlaveTitelalllevelB fix the unit.

#include <QWidget>

class SlaveTitelalllevelBase : public QWidget {
    Q_OBJECT
public:
    int unit() const { return m_unit; }

signals:
    // A meter was pressed: its unit item number.
    void enterInterface(int item);
    // The strip's home button: back to the unit's overview.
    void enterMain();

public slots:
    // Copies the unit's meter words into the strip's meters.
    void setLevelValue();

protected:
    SlaveTitelalllevelBase(int unit, QWidget *parent);

private:
    int m_unit;
};
