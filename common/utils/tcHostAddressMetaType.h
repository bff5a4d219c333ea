#pragma once

#include <QHostAddress>
#include <QMetaType>

// Qt 5 does not declare QHostAddress as a meta type; data items and queued
// signals hold it in variants under the name "QHostAddress". Include this
// header instead of declaring it again.
Q_DECLARE_METATYPE(QHostAddress)
