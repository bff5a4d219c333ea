<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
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
