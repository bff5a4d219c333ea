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
    // Raised first and cleared last by a load.
    void setLoading(bool bLoading) { m_loading = bLoading; }

private:
    bool m_loading = false;
};

} // namespace Vek
