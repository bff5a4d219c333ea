#pragma once

#include <QFrame>

class QGridLayout;

namespace Vek {

class klPageMain;

// The main window's central frame around the main page.
class klScreenContent1 : public QFrame
{
    Q_OBJECT
public:
    explicit klScreenContent1(QWidget* parent);
    ~klScreenContent1() override;

    void retranslate();

private:
    QGridLayout* m_layout = nullptr;
    klPageMain* m_page = nullptr;
};

} // namespace Vek
