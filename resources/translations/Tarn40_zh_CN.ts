<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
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
