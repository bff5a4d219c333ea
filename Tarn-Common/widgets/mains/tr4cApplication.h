#pragma once

#include <QApplication>

namespace Vek {

// The configuration application's application object. Its constructor
// brings up everything that does not need the command line: names, meta
// types, converters, models, managers, look, settings and language.
class tr4cApplication : public QApplication
{
    Q_OBJECT
public:
    // The build number of this release; the version reads "1.0.<build>".
    static const int BuildNumber;

    tr4cApplication(int& argc, char** argv);

public slots:
    // Stores the settings, once, and says so when they cannot be: closing
    // the main window is the only way they are written.
    void slotLastWindowClosed();

private:
    void initialize();
    void initializeLook();
    void initializeLanguage();

    bool m_settingsStored = false;
};

} // namespace Vek
