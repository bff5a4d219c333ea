<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>Wn-Link</source>
        <extracomment>The product name; it stays the same in every language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::klModelTableNetwork</name>
    <message>
        <source>Ethernet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configured</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::klPlugin_Tarn40</name>
    <message>
        <source>ARM:</source>
        <extracomment>Caption of a firmware version: the processor&apos;s name; it stays the same in every language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FPGA:</source>
        <extracomment>Caption of a firmware version: the chip&apos;s name; it stays the same in every language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIOS:</source>
        <extracomment>Caption of a firmware version: the processor&apos;s name; it stays the same in every language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware:</source>
        <extracomment>Caption of the hardware version.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::tcByteSizeFormatter</name>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::tcFileSelector</name>
    <message>
        <source>File:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::tcModelTableNetwork</name>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network #%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::tcPointerChecker</name>
    <message>
        <source>No memory for allocation resources in %1.
Application will be closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No memory for allocation resources.
Application will be closed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
