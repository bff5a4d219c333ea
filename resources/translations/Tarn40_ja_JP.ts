<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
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
