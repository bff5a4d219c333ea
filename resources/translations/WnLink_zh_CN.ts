<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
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
        <translation>以太网</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>无线</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>已配置</translation>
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
        <translation>硬件：</translation>
    </message>
</context>
<context>
    <name>Vek::tcByteSizeFormatter</name>
    <message>
        <source>B</source>
        <translation>字节</translation>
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
        <translation>文件：</translation>
    </message>
</context>
<context>
    <name>Vek::tcModelTableNetwork</name>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>接口</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>广播地址</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Network #%1</source>
        <translation>网络 #%1</translation>
    </message>
</context>
<context>
    <name>Vek::tcPointerChecker</name>
    <message>
        <source>No memory for allocation resources in %1.
Application will be closed.</source>
        <translation>%1 中没有足够的内存来分配资源。
应用程序将关闭。</translation>
    </message>
    <message>
        <source>No memory for allocation resources.
Application will be closed.</source>
        <translation>没有足够的内存来分配资源。
应用程序将关闭。</translation>
    </message>
</context>
</TS>
