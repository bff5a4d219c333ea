<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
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
        <translation>イーサネット</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>無線</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>設定済み</translation>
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
        <translation>ハードウェア：</translation>
    </message>
</context>
<context>
    <name>Vek::tcByteSizeFormatter</name>
    <message>
        <source>B</source>
        <translation>バイト</translation>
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
        <translation>ファイル:</translation>
    </message>
</context>
<context>
    <name>Vek::tcModelTableNetwork</name>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>インターフェース</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>ブロードキャスト</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Network #%1</source>
        <translation>ネットワーク #%1</translation>
    </message>
</context>
<context>
    <name>Vek::tcPointerChecker</name>
    <message>
        <source>No memory for allocation resources in %1.
Application will be closed.</source>
        <translation>%1 でリソースを割り当てるためのメモリが不足しています。
アプリケーションを終了します。</translation>
    </message>
    <message>
        <source>No memory for allocation resources.
Application will be closed.</source>
        <translation>リソースを割り当てるためのメモリが不足しています。
アプリケーションを終了します。</translation>
    </message>
</context>
</TS>
