#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace Vek {

// Everything the simulated device holds, as named items ("Name",
// "Input1/Type", "Track2/Frame3/StartLeft", …), numbered like the protocol
// (inputs, tracks, frames, multiviewers and GPOs from 1). Each item has the
// value range of its field on the wire, so a test can store any value the
// device could report; what a request may set is checked by the control
// handler. Each item belongs to one change-flag area of the device status.
//
// Kinds of item and the value types they take and give:
// - number: any integer in the item's range (qint64);
// - text: bytes up to the item's length (QByteArray; a QString is stored as UTF-8);
// - address: an IPv4 address in dotted text (QString);
// - MAC: six bytes in upper-case colon text (QString; also set from 6 raw bytes).
class simDeviceState
{
public:
    // Areas of the change flags, numbered like the device-status parameters.
    enum Area {
        Area_None = 0,
        Area_Inputs = 1,
        Area_Outputs = 2,
        Area_Genlock = 3,
        Area_Multiviewer = 4,
        Area_FirstFrame = 5, // track 1 frame 1; track 2 frame 4 is 12
        Area_TrackSelect = 13,
        Area_Sensors = 14,
        Area_Count = 15,
    };
    enum Kind {
        Kind_Number,
        Kind_Text,
        Kind_Address,
        Kind_Mac,
    };
    enum Result {
        Result_Refused = -1, // unknown item or a value it cannot hold
        Result_Unchanged = 0,
        Result_Changed = 1,
    };

    static constexpr int PresetCount = 4;

    // Defaults of a device that lives on the given loopback address.
    explicit simDeviceState(const QHostAddress& rAddress = QHostAddress(QStringLiteral("127.0.0.2")));

    void reset(const QHostAddress& rAddress);

    QStringList keys() const;
    bool contains(const QString& rKey) const;
    Kind kind(const QString& rKey) const;
    int area(const QString& rKey) const;

    QVariant value(const QString& rKey) const; // invalid for an unknown key
    qint64 number(const QString& rKey) const;  // 0 for an unknown key or another kind
    QByteArray text(const QString& rKey) const;
    quint32 address(const QString& rKey) const; // IPv4 value, most significant byte first
    QByteArray macAddress() const;              // the six bytes of "Mac"

    Result setValue(const QString& rKey, const QVariant& rValue);

    // The four stored presets: each holds every item marked as part of a preset.
    void savePreset(int iSlot);
    // Sets every preset item from the slot; returns the areas that changed.
    QSet<int> loadPreset(int iSlot);

    static QString frameKey(int iTrack, int iFrame, const char* pName);
    static int frameArea(int iTrack, int iFrame);

private:
    struct Item
    {
        Kind kind = Kind_Number;
        qint64 minimum = 0;
        qint64 maximum = 0;
        int area = Area_None;
        bool preset = false;
        QVariant value;
    };

    void declare(const QString& rKey, Kind eKind, qint64 iMinimum, qint64 iMaximum, int iArea, bool bPreset);
    void declareNumber(const QString& rKey, qint64 iMaximum, int iArea, bool bPreset);
    bool convert(const Item& rItem, const QVariant& rValue, QVariant& rStored) const;
    void setDefault(const QString& rKey, const QVariant& rValue);

    QMap<QString, Item> m_items;
    QVector<QHash<QString, QVariant>> m_presets;
};

} // namespace Vek
