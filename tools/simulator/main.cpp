// tarn40-sim: plays one or more devices on loopback addresses so that the
// suite can be tried and tested without hardware.

#include "tools/simulator/simDevice.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <memory>
#include <vector>

using namespace Vek;

namespace {

// The value is narrowed to 32 bits and padded to eight hex digits, so 258 prints as 0x00000102 and
// version words of different size line up.
QString versionText(qint64 iValue)
{
    return QStringLiteral("0x%1").arg(quint32(iValue), 8, 16, QLatin1Char('0'));
}

} // namespace

// Returns 2 when the command line is refused, 1 when a device cannot start, and otherwise the
// event loop's result. The numeric options are checked before the first device is made. Bind
// addresses are checked one by one in the loop, so a bad second address ends the program after the
// first device has already started.
int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tarn40-sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
            "Simulated Tarn-40 device: control protocol on TCP, discovery on UDP, loopback addresses only."));
    parser.addHelpOption();
    const QCommandLineOption bindOption(QStringLiteral("bind"),
                                        QStringLiteral("Address in 127.0.0.0/8 to play a device on; repeat for "
                                                       "several devices (default 127.0.0.2)."),
                                        QStringLiteral("address"));
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("TCP and UDP port (default 5002)."), QStringLiteral("port"),
                                        QString::number(simDevice::DefaultPort));
    // The default of 0 passes the check below, unlike a control port of 0, and stands for a port
    // the system chooses.
    const QCommandLineOption firmwarePortOption(
            QStringLiteral("firmware-port"),
            QStringLiteral("TCP port of the firmware service (default: one the system picks)."),
            QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption lengthOption(
            QStringLiteral("firmware-length"),
            QStringLiteral("What the payload-length field of firmware replies counts: \"payload\" or "
                           "\"header\" (payload and header, the default)."),
            QStringLiteral("mode"), QStringLiteral("header"));
    const QCommandLineOption rateOption(
            QStringLiteral("firmware-rate"),
            QStringLiteral("Bytes per second the firmware connections carry each way, as over a slow link "
                           "(default 0: unlimited)."),
            QStringLiteral("bytes"), QStringLiteral("0"));
    const QCommandLineOption latencyOption(
            QStringLiteral("latency"),
            QStringLiteral("Milliseconds each control answer leaves after its request, as a slow device's "
                           "(default 0)."),
            QStringLiteral("ms"), QStringLiteral("0"));
    const QCommandLineOption dropOption(
            QStringLiteral("drop-one-in"),
            QStringLiteral("Leave one control request in n unanswered, as a lossy device (default 0: none)."),
            QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption seedOption(
            QStringLiteral("drop-seed"),
            QStringLiteral("Drop requests by chance from this seed instead of exactly every n-th (default 0)."),
            QStringLiteral("seed"), QStringLiteral("0"));
    const QCommandLineOption verboseOption(QStringLiteral("verbose"), QStringLiteral("Print one line per request."));
    parser.addOption(bindOption);
    parser.addOption(portOption);
    parser.addOption(firmwarePortOption);
    parser.addOption(lengthOption);
    parser.addOption(rateOption);
    parser.addOption(latencyOption);
    parser.addOption(dropOption);
    parser.addOption(seedOption);
    parser.addOption(verboseOption);
    // On an unknown option or a request for help, process() prints its message and ends the
    // program itself. The code below therefore sees a command line that parsed.
    parser.process(application);

    QTextStream out(stdout);
    QTextStream err(stderr);

    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    // Zero is refused because the listening line below prints this very number as the port to
    // reach. The upper bound matters because start() gets the value as quint16: 70000 would
    // silently become 4464.
    if (!portOk || port == 0 || port > 65535) {
        err << "tarn40-sim: invalid port " << parser.value(portOption) << "\n";
        return 2;
    }
    const uint firmwarePort = parser.value(firmwarePortOption).toUInt(&portOk);
    // portOk was overwritten by the second conversion, so it now speaks for the firmware port
    // alone.
    if (!portOk || firmwarePort > 65535) {
        err << "tarn40-sim: invalid firmware port " << parser.value(firmwarePortOption) << "\n";
        return 2;
    }
    const QString lengthMode = parser.value(lengthOption);
    // The comparison is exact and case-sensitive, so "Header" is refused. Past this check there
    // are two possible modes, which lets the choice further down test for one of them.
    if (lengthMode != QLatin1String("payload") && lengthMode != QLatin1String("header")) {
        err << "tarn40-sim: invalid firmware length mode " << lengthMode << "\n";
        return 2;
    }
    bool rateOk = false;
    // Read as 64 bits, so rates beyond the range of an int are accepted. Zero is valid and means
    // no limit.
    const qint64 rate = parser.value(rateOption).toLongLong(&rateOk);
    if (!rateOk || rate < 0) {
        err << "tarn40-sim: invalid firmware rate " << parser.value(rateOption) << "\n";
        return 2;
    }
    bool latencyOk = false;
    const int latency = parser.value(latencyOption).toInt(&latencyOk);
    // The latency may be at most one minute; 60000 itself still passes.
    if (!latencyOk || latency < 0 || latency > 60000) {
        err << "tarn40-sim: invalid latency " << parser.value(latencyOption) << "\n";
        return 2;
    }
    bool dropOk = false;
    const int dropOneIn = parser.value(dropOption).toInt(&dropOk);
    if (!dropOk || dropOneIn < 0) {
        err << "tarn40-sim: invalid drop rate " << parser.value(dropOption) << "\n";
        return 2;
    }
    bool seedOk = false;
    // toUInt() fails on a minus sign as well as on text and overflow, so no range check is needed
    // after it.
    const quint32 dropSeed = parser.value(seedOption).toUInt(&seedOk);
    if (!seedOk) {
        err << "tarn40-sim: invalid drop seed " << parser.value(seedOption) << "\n";
        return 2;
    }
    QStringList addresses = parser.values(bindOption);
    if (addresses.isEmpty())
        addresses.append(QStringLiteral("127.0.0.2"));

    // A QObject can be neither copied nor moved, so the vector holds pointers. It is declared
    // after the application and the two streams, so the devices are destroyed before them.
    std::vector<std::unique_ptr<simDevice>> devices;
    // All devices share the same port numbers and are told apart by their address.
    for (const QString& text : addresses) {
        QHostAddress address;
        // The text is parsed first; isAllowedAddress() is asked only about an address that was
        // understood.
        if (!address.setAddress(text) || !simDevice::isAllowedAddress(address)) {
            err << "tarn40-sim: refusing to bind to " << text
                << ": only single addresses of 127.0.0.0/8 are allowed\n";
            return 2;
        }
        auto device = std::make_unique<simDevice>();
        // Leaving here also destroys the devices started in earlier rounds, so the program never
        // goes on with a part of the addresses asked for.
        if (!device->start(address, quint16(port), quint16(firmwarePort))) {
            err << "tarn40-sim: " << device->errorString() << "\n";
            return 1;
        }
        const simDeviceState& state = device->state();
        out << "tarn40-sim: device \"" << QString::fromUtf8(state.text(QStringLiteral("Name"))) << "\", model "
            << QString::fromUtf8(state.text(QStringLiteral("ModelName")))
            << QStringLiteral(" (%1:%2)")
                       .arg(state.number(QStringLiteral("VendorId")), 4, 16, QLatin1Char('0'))
                       .arg(state.number(QStringLiteral("ProductId")), 4, 16, QLatin1Char('0'))
            << ", MAC " << device->value(QStringLiteral("Mac")).toString() << ", firmware arm "
            << versionText(state.number(QStringLiteral("VersionArm"))) << " fpga "
            << versionText(state.number(QStringLiteral("VersionFpga"))) << "\n";
        out << "tarn40-sim: listening on " << address.toString() << " TCP " << port << " (control) and UDP "
            << port << " (discovery, also 127.255.255.255)\n";
        // These settings are made after start() but before exec() begins to deliver socket events,
        // so they are in place for the first request.
        device->setLatency(latency);
        device->setDropOneIn(dropOneIn, dropSeed);
        simFirmwareDevice& firmware = device->firmware();
        firmware.setLengthMode(lengthMode == QLatin1String("payload") ? simFirmwareMessage::LengthMode_PayloadOnly
                                                                      : simFirmwareMessage::LengthMode_HeaderIncluded);
        firmware.setLinkRate(rate);
        // The port is asked from the service instead of taken from the option, because with 0 the
        // number is known only after start().
        out << "tarn40-sim: firmware service on " << address.toString() << " UDP " << firmware.discoverPort()
            << " (discover) and TCP " << firmware.tcpPort() << "\n";
        // QTextStream buffers its output. Without the flush, a program waiting on a pipe for these
        // lines might not see them while exec() runs.
        out.flush();
        if (parser.isSet(verboseOption)) {
            // The lambda keeps a reference to out, which lives until main() returns and so
            // outlasts the senders. Each line is flushed so that the log can be followed live.
            QObject::connect(&firmware, &simFirmwareDevice::signalRequest, [&out](const simFirmwareLogEntry& rEntry) {
                out << rEntry.toString() << "\n";
                out.flush();
            });
            QObject::connect(device.get(), &simDevice::signalRequest, [&out](const simRequestLogEntry& rEntry) {
                out << rEntry.toString() << "\n";
                out.flush();
            });
        }
        // Moving the pointer leaves the device itself where it is, so the connections made above
        // stay valid.
        devices.push_back(std::move(device));
    }
    return application.exec();
}
