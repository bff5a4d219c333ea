#pragma once

#include "Tarn-Common/widgets/controls/tr4cViewPacing.h"

#include <QList>
#include <QString>

class QObject;

namespace Vek {

// The application utilities that reach the windows: the start-up wiring
// finds widgets and actions among them by class and object name.
class tr4cUtilsApplicationGui
{
public:
    // Connects the menu actions, the runtime and backend models' signals
    // and the firmware transfer to the widgets, dialogs and managers, in
    // the table's order (widgets before the communicator, so the widgets
    // refreshed at once see a signal before the communicator acts on it);
    // run once at start-up after the main window and the dialogs exist. A
    // first-found receiver that is missing is reported as "no receiver for
    // sender:".
    static void wireGui();

    // A row of the models' table as it stands: the receiver is a widget
    // class with an object name (empty for any); signal and slot are
    // SIGNAL() and SLOT() texts. The rows made per track are not among them.
    struct ModelRow
    {
        int number;
        bool backend;
        const char* signal;
        const char* receiverClass;
        const char* receiverName;
        const char* slot;
        tr4cViewPacing::Refresh refresh;
    };
    static QList<ModelRow> modelRows();

    // The first object of the class (a qualified name such as
    // "Vek::tr4cScreen1") and object name (empty for any) among the
    // top-level widgets: each window itself, else the first one Qt's child
    // search meets below it; the application object is searched last when
    // asked for.
    static QObject* findTopLevelWidget(const char* pClassName, const QString& rName = QString(),
                                       bool bWithApplication = false);
    // Every such object: each window without a parent that matches, then
    // its matching descendants; each object once.
    static QList<QObject*> findAllWidgets(const char* pClassName, const QString& rName = QString());
};

} // namespace Vek
