#include "eff_view.h"

#include "store.h"

#include <QToolButton>

EFF_View::EFF_View(Chartview *chart, QWidget *parent) : QWidget(parent), m_chart(chart)
{
    setObjectName(QStringLiteral("EFF_View"));
    toolButton_ExpandA = new QToolButton(this);
    toolButton_ExpandA->setObjectName(QStringLiteral("toolButton_ExpandA"));
    toolButton_ExpandB = new QToolButton(this);
    toolButton_ExpandB->setObjectName(QStringLiteral("toolButton_ExpandB"));
}

EFF_View::~EFF_View() = default;

void EFF_View::LoadChannel(int item)
{
    if (Store::isFxItem(item))
        m_shownItem = item;
}

// Effect data arrived: the effect blocks would be reloaded from the store here.
void EFF_View::onParamInit() { ++m_paramInits; }

void EFF_View::setSynchronized(int, int, int, int, int, int, int) {}
