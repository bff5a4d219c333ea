<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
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
        <translation>乙太網路</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>無線</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>已設定</translation>
    </message>
</context>
<context>
    <name>Vek::klPlugin_Tarn40</name>
    <message>
        <source>ARM:</source>
        <extracomment>Caption of a firmware version: the processor&apos;s name; it stays the same in every language.</extracomment>
        <translation>ARM：</translation>
    </message>
    <message>
        <source>FPGA:</source>
        <extracomment>Caption of a firmware version: the chip&apos;s name; it stays the same in every language.</extracomment>
        <translation>FPGA：</translation>
    </message>
    <message>
        <source>NIOS:</source>
        <extracomment>Caption of a firmware version: the processor&apos;s name; it stays the same in every language.</extracomment>
        <translation>NIOS：</translation>
    </message>
    <message>
        <source>Hardware:</source>
        <extracomment>Caption of the hardware version.</extracomment>
        <translation>硬體：</translation>
    </message>
</context>
<context>
    <name>Vek::tcByteSizeFormatter</name>
    <message>
        <source>B</source>
        <translation>位元組</translation>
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
        <translation>檔案：</translation>
    </message>
</context>
<context>
    <name>Vek::tcModelTableNetwork</name>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>介面</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>位址</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>廣播位址</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Network #%1</source>
        <translation>網路 #%1</translation>
    </message>
</context>
<context>
    <name>Vek::tcPointerChecker</name>
    <message>
        <source>No memory for allocation resources in %1.
Application will be closed.</source>
        <translation>%1 中沒有足夠的記憶體來配置資源。
應用程式將會關閉。</translation>
    </message>
    <message>
        <source>No memory for allocation resources.
Application will be closed.</source>
        <translation>沒有足夠的記憶體來配置資源。
應用程式將會關閉。</translation>
    </message>
</context>
</TS>
