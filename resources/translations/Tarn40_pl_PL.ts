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
    <name>Vek::tcFileSelector</name>
    <message>
        <source>File:</source>
        <translation>Plik:</translation>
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
    <name>Vek::tr4cDialogAbout</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Application Version:</source>
        <translation>Wersja aplikacji:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Tarn-40 configuration software. All rights reserved.</source>
        <translation>Oprogramowanie konfiguracyjne Tarn-40. Wszelkie prawa zastrzeżone.</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogConfiguration</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogDeviceName</name>
    <message>
        <source>Device Name:</source>
        <translation>Nazwa urządzenia:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogFirmware</name>
    <message>
        <source>Firmware file:</source>
        <translation>Plik oprogramowania:</translation>
    </message>
    <message>
        <source>New firmware version:</source>
        <translation>Nowa wersja oprogramowania:</translation>
    </message>
    <message>
        <source>Current firmware version:</source>
        <translation>Bieżąca wersja oprogramowania:</translation>
    </message>
    <message>
        <source>New firmware release date:</source>
        <translation>Data wydania nowego oprogramowania:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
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
    <message>
        <source>Are you sure you want to cancel firmware update?</source>
        <translation>Czy na pewno chcesz anulować aktualizację oprogramowania układowego?</translation>
    </message>
    <message>
        <source>Cancel confirmation</source>
        <translation>Potwierdzenie anulowania</translation>
    </message>
    <message>
        <source>Firmware update has failed.</source>
        <translation>Aktualizacja oprogramowania układowego nie powiodła się.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Invalid firmware file</source>
        <translation>Nieprawidłowy plik oprogramowania układowego</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogNetwork</name>
    <message>
        <source>You can acquire network settings automatically using DHCP, provided your network supports this function. If not, you should use a static IP address, which you can obtain from your network administrator.</source>
        <translation>Ustawienia sieci można uzyskać automatycznie przez DHCP, jeśli sieć obsługuje tę funkcję. W przeciwnym razie należy użyć statycznego adresu IP, który można uzyskać od administratora sieci.</translation>
    </message>
    <message>
        <source>Automatic configuration</source>
        <translation>Konfiguracja automatyczna</translation>
    </message>
    <message>
        <source>Static configuration</source>
        <translation>Konfiguracja statyczna</translation>
    </message>
    <message>
        <source>Static parameters</source>
        <translation>Parametry statyczne</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>Adres IP:</translation>
    </message>
    <message>
        <source>IP mask:</source>
        <translation>Maska IP:</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>Brama:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogOutputSdi3g</name>
    <message>
        <source>Type A</source>
        <translation>Typ A</translation>
    </message>
    <message>
        <source>Type B</source>
        <translation>Typ B</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogPresetSave</name>
    <message>
        <source>All key settings will be overwritten. Choose name and slot which should be overwritten. Old settings will be deleted in chosen slot.</source>
        <translation>Wszystkie kluczowe ustawienia zostaną nadpisane. Wybierz nazwę i gniazdo do nadpisania. Stare ustawienia w wybranym gnieździe zostaną usunięte.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Select device slot</source>
        <translation>Wybierz gniazdo urządzenia</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
    <name>Vek::tr4cDialogTransfer</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogTriggers</name>
    <message>
        <source>In this configuration panel you can select triggers to activate the animation for a particular frame. Also you can set the GPO output.</source>
        <translation>W tym panelu można wybrać wyzwalacze uruchamiające animację danej ramki. Można też ustawić wyjście GPO.</translation>
    </message>
    <message>
        <source>Animation triggers configuration</source>
        <translation>Konfiguracja wyzwalaczy animacji</translation>
    </message>
    <message>
        <source>Output GPO configuration</source>
        <translation>Konfiguracja wyjść GPO</translation>
    </message>
    <message>
        <source>Frame %1:</source>
        <translation>Ramka %1:</translation>
    </message>
    <message>
        <source>GPO %1:</source>
        <translation>GPO nr %1:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cInterfaceFirmwareUpdate_Widgets</name>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cManagerFirmware</name>
    <message>
        <source>Firmware update has failed.</source>
        <translation>Aktualizacja oprogramowania sprzętowego nie powiodła się.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Łączenie...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>Writing FPGA: %1 of %2</source>
        <translation>Zapisywanie FPGA: %1 z %2</translation>
    </message>
    <message>
        <source>Writing Block #%1: %2 of %3</source>
        <translation>Zapisywanie bloku nr %1: %2 z %3</translation>
    </message>
    <message>
        <source>Writing ARM: %1 of %2</source>
        <translation>Zapisywanie ARM: %1 z %2</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>Ponowne uruchamianie...</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Rozłączanie...</translation>
    </message>
    <message>
        <source>Firmware update is completed.</source>
        <translation>Aktualizacja oprogramowania sprzętowego została zakończona.</translation>
    </message>
    <message>
        <source>Firmware update is completed.
Please reset device.
Application will be closed</source>
        <translation>Aktualizacja oprogramowania sprzętowego została zakończona.
Zresetuj urządzenie.
Aplikacja zostanie zamknięta</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelConfiguration</name>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelConfigurationDeviceName</name>
    <message>
        <source>Information about the device</source>
        <translation>Informacje o urządzeniu</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelConfigurationFan</name>
    <message>
        <source>Fans speed</source>
        <translation>Prędkość wentylatorów</translation>
    </message>
    <message>
        <source>Fan 1:</source>
        <translation>Wentylator 1:</translation>
    </message>
    <message>
        <source>Fan 2:</source>
        <translation>Wentylator 2:</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>obr./min</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelConfigurationFirmware</name>
    <message>
        <source>Firmware</source>
        <translation>Oprogramowanie układowe</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Wersja oprogramowania układowego:</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelConfigurationNetwork</name>
    <message>
        <source>Network configuration</source>
        <translation>Konfiguracja sieci</translation>
    </message>
    <message>
        <source>MAC adress:</source>
        <translation>Adres MAC:</translation>
    </message>
    <message>
        <source>DHCP:</source>
        <extracomment>The protocol&apos;s name: stays the same in every language.</extracomment>
        <translation>DHCP:</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>Adres IP:</translation>
    </message>
    <message>
        <source>Net mask:</source>
        <translation>Maska sieci:</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>Brama:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Wyłączone</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelConfigurationOutputSdi3g</name>
    <message>
        <source>SDI 3G output type</source>
        <translation>Typ wyjścia SDI 3G</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Type A</source>
        <translation>Typ A</translation>
    </message>
    <message>
        <source>Type B</source>
        <translation>Typ B</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelConfigurationTemperature</name>
    <message>
        <source>Temperatures</source>
        <translation>Temperatury</translation>
    </message>
    <message>
        <source>FPGA:</source>
        <extracomment>The chip&apos;s name: stays the same in every language.</extracomment>
        <translation>FPGA:</translation>
    </message>
    <message>
        <source>Main board:</source>
        <translation>Płyta główna:</translation>
    </message>
    <message>
        <source>LM63:</source>
        <extracomment>The sensor chip&apos;s name: stays the same in every language.</extracomment>
        <translation>LM63:</translation>
    </message>
    <message>
        <source>&amp;deg;C</source>
        <extracomment>The unit sign: stays the same in every language.</extracomment>
        <translation>&amp;deg;C</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelConfigurationTriggers</name>
    <message>
        <source>Triggers</source>
        <translation>Wyzwalacze</translation>
    </message>
    <message>
        <source>Frame %1:</source>
        <translation>Ramka %1:</translation>
    </message>
    <message>
        <source>GPO %1:</source>
        <translation>GPO nr %1:</translation>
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
