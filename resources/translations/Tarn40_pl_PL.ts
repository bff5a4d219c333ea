<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>Tarn-40</source>
        <extracomment>The product name; it stays the same in every language.</extracomment>
        <translation>Tarn-40</translation>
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
<context>
    <name>Vek::tr4cControlPositionSize</name>
    <message>
        <source>Horizontal position</source>
        <translation>Położenie poziome</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>Położenie pionowe</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cControlStatusBarContent</name>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Rozłącz</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogFramePositions</name>
    <message>
        <source>Frame positions</source>
        <translation>Położenie ramek</translation>
    </message>
    <message>
        <source>This dialog allows you set frames positions in default places.
Please select layout or cancel operation.</source>
        <translation>To okno pozwala ustawić ramki w domyślnych położeniach.
Wybierz układ lub anuluj operację.</translation>
    </message>
    <message>
        <source>Grid 2x2</source>
        <translation>Siatka 2x2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogMessageBox</name>
    <message>
        <source>Connection lost!
Do you want to reconnect?</source>
        <translation>Utracono połączenie!
Czy chcesz połączyć ponownie?</translation>
    </message>
    <message>
        <source>Connection timeout</source>
        <translation>Przekroczono czas połączenia</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogRetrievingData</name>
    <message>
        <source>Retrieving data</source>
        <translation>Pobieranie danych</translation>
    </message>
    <message>
        <source>Retrieving data...</source>
        <translation>Pobieranie danych...</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cScreenMenu1</name>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debugowanie</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Load from file ...</source>
        <translation>Wczytaj z pliku ...</translation>
    </message>
    <message>
        <source>Save to file ...</source>
        <translation>Zapisz do pliku ...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Angielski</translation>
    </message>
    <message>
        <source>Chinese/People&apos;s Republic of China</source>
        <translation>Chiński/Chińska Republika Ludowa</translation>
    </message>
    <message>
        <source>Chinese/Republic of China</source>
        <translation>Chiński/Republika Chińska</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japoński</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>Check update</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cSpeed3</name>
    <message>
        <source>Slow</source>
        <translation>Wolno</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średnio</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Szybko</translation>
    </message>
    <message>
        <source>Factor: %1</source>
        <translation>Współczynnik: %1</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Prędkość:</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Vexa IP Address.</source>
        <translation>Adres IP urządzenia.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wczytywanie...</translation>
    </message>
</context>
</TS>
