<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>Wn-Link</source>
        <extracomment>The product name; it stays the same in every language.</extracomment>
        <translation>Wn-Link</translation>
    </message>
</context>
<context>
    <name>Vek::klModelTableNetwork</name>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet przewodowy</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>Bezprzewodowa</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Skonfigurowana</translation>
    </message>
</context>
<context>
    <name>Vek::klPlugin_Tarn40</name>
    <message>
        <source>ARM:</source>
        <extracomment>Caption of a firmware version: the processor&apos;s name; it stays the same in every language.</extracomment>
        <translation>ARM:</translation>
    </message>
    <message>
        <source>FPGA:</source>
        <extracomment>Caption of a firmware version: the chip&apos;s name; it stays the same in every language.</extracomment>
        <translation>FPGA:</translation>
    </message>
    <message>
        <source>NIOS:</source>
        <extracomment>Caption of a firmware version: the processor&apos;s name; it stays the same in every language.</extracomment>
        <translation>NIOS:</translation>
    </message>
    <message>
        <source>Hardware:</source>
        <extracomment>Caption of the hardware version.</extracomment>
        <translation>Sprzęt:</translation>
    </message>
</context>
<context>
    <name>Vek::tcByteSizeFormatter</name>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>PB</source>
        <translation>PB</translation>
    </message>
    <message>
        <source>EB</source>
        <translation>EB</translation>
    </message>
</context>
<context>
    <name>Vek::tcFileSelector</name>
    <message>
        <source>File:</source>
        <translation>Plik:</translation>
    </message>
</context>
<context>
    <name>Vek::tcModelTableNetwork</name>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfejs</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Adres rozgłoszeniowy</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Network #%1</source>
        <translation>Sieć nr %1</translation>
    </message>
</context>
<context>
    <name>Vek::tcPointerChecker</name>
    <message>
        <source>No memory for allocation resources in %1.
Application will be closed.</source>
        <translation>Brak pamięci na przydzielenie zasobów w %1.
Aplikacja zostanie zamknięta.</translation>
    </message>
    <message>
        <source>No memory for allocation resources.
Application will be closed.</source>
        <translation>Brak pamięci na przydzielenie zasobów.
Aplikacja zostanie zamknięta.</translation>
    </message>
</context>
</TS>
