#pragma once

#include <QObject>

namespace Vek {

// Manager of session files; so far it never loads one, so it is never
// loading.
class tr4cManagerSession : public QObject
{
    Q_OBJECT
public:
    explicit tr4cManagerSession(QObject* parent);

    // True while a session file is being loaded.
    bool isLoading() const { return m_loading; }

private:
    bool m_loading = false;
};

} // namespace Vek
