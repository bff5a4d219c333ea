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
    <name>Vek::tr4cControlConnection</name>
    <message>
        <source>Format:</source>
        <translation>Format sygnału:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Rozdzielczość:</translation>
    </message>
    <message>
        <source>FPS:</source>
        <translation>Kl./s:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Tryb:</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Zablokowany</translation>
    </message>
    <message>
        <source>Not Locked</source>
        <translation>Niezablokowany</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cControlGenlock</name>
    <message>
        <source>Enabled</source>
        <translation>Włączony</translation>
    </message>
    <message>
        <source>Enable genlock</source>
        <translation>Włącz genlock</translation>
    </message>
    <message>
        <source>Termination</source>
        <translation>Terminacja</translation>
    </message>
    <message>
        <source>Enable genlock termination</source>
        <translation>Włącz terminację genlocka</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format sygnału:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Rozdzielczość:</translation>
    </message>
    <message>
        <source>FPS:</source>
        <translation>Kl./s:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Tryb:</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cControlLegend</name>
    <message>
        <source>LEDs description</source>
        <translation>Opis diod LED</translation>
    </message>
    <message>
        <source>3840x2160</source>
        <extracomment>A resolution; it stays the same in every language.</extracomment>
        <translation>3840x2160</translation>
    </message>
    <message>
        <source>1920x1080p</source>
        <extracomment>A resolution; it stays the same in every language.</extracomment>
        <translation>1920x1080p</translation>
    </message>
    <message>
        <source>1920x1080i</source>
        <extracomment>A resolution; it stays the same in every language.</extracomment>
        <translation>1920x1080i</translation>
    </message>
    <message>
        <source>1280x720</source>
        <extracomment>A resolution; it stays the same in every language.</extracomment>
        <translation>1280x720</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>Nieobsługiwany</translation>
    </message>
    <message>
        <source>No Signal</source>
        <translation>Brak sygnału</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cControlMultiviewer</name>
    <message>
        <source>Use SDI Out</source>
        <translation>Użyj wyjścia SDI</translation>
    </message>
    <message>
        <source>Activate preview on SDI output</source>
        <translation>Włącz podgląd na wyjściu SDI</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Zamień</translation>
    </message>
    <message>
        <source>Swap track outputs</source>
        <translation>Zamień wyjścia ścieżek</translation>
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
    <message>
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Rozłączono</translation>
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
    <name>Vek::tr4cWidgetDeviceDetails</name>
    <message>
        <source>Device</source>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Wersje</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nazwa urządzenia:</translation>
    </message>
    <message>
        <source>Default Name:</source>
        <translation>Nazwa domyślna:</translation>
    </message>
    <message>
        <source>ARM:</source>
        <extracomment>A name; it stays the same in every language.</extracomment>
        <translation>ARM:</translation>
    </message>
    <message>
        <source>FPGA:</source>
        <extracomment>A name; it stays the same in every language.</extracomment>
        <translation>FPGA:</translation>
    </message>
    <message>
        <source>NIOS:</source>
        <extracomment>A name; it stays the same in every language.</extracomment>
        <translation>NIOS:</translation>
    </message>
    <message>
        <source>Hardware:</source>
        <translation>Sprzęt:</translation>
    </message>
    <message>
        <source>MAC:</source>
        <extracomment>A name; it stays the same in every language.</extracomment>
        <translation>MAC:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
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
