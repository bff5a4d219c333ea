#include "Link/Link-Common/widgets/pages/klScreenContent1.h"

#include "Link/Link-Common/widgets/pages/klPageMain.h"
#include "common/utils/tcPointerChecker.h"

#include <QGridLayout>

namespace Vek {

klScreenContent1::klScreenContent1(QWidget* parent) : QFrame(parent)
{
    tcPointerChecker checker(this);
    checker.add(m_layout);
    checker.add(m_page);
    m_layout = new QGridLayout(this);
    m_page = new klPageMain(this);
    checker.check();

    m_layout->setContentsMargins(2, 2, 2, 2);
    m_layout->setSpacing(2);
    m_layout->addWidget(m_page);
    setMinimumHeight(700);
    retranslate();
}

klScreenContent1::~klScreenContent1() = default;

void klScreenContent1::retranslate()
{
    m_page->retranslate();
}

} // namespace Vek
