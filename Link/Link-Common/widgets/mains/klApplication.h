#pragma once

#include "Link/Link-Common/widgets/mains/klSingleApplication.h"

namespace Vek {

// WnLink's application object. Its constructor refuses a second copy of
// the program and then brings up names, meta types, converters, builders,
// look, settings and language.
class klApplication : public klSingleApplication
{
    Q_OBJECT
public:
    // The build number of this release; the version reads "1.0.<build>".
    static const int BuildNumber;

    // Does not return when another copy runs: the process ends with 0.
    klApplication(int& argc, char** argv);
    ~klApplication() override;

    void initialize();

public slots:
    // Stores the settings, once, and says so when they cannot be: closing
    // the main window is the only way they are written.
    void slotLastWindowClosed();

private:
    void refuseSecondCopy();
    void initializeLanguage();

    bool m_settingsStored = false;
};

} // namespace Vek
