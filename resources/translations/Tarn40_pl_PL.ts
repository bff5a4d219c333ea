<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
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
