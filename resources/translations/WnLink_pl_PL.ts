<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>Wn-Link</source>
        <extracomment>The product name; it stays the same in every language.</extracomment>
        <translation>Wn-Link</translation>
    </message>
</context>
<context>
    <name>Vek::klApplication</name>
    <message>
        <source>Another instance is running.</source>
        <translation>Inna kopia programu jest już uruchomiona.</translation>
    </message>
</context>
<context>
    <name>Vek::klControlDeviceDescription</name>
    <message>
        <source>Run program to fully control device</source>
        <translation>Uruchom program, aby w pełni sterować urządzeniem</translation>
    </message>
    <message>
        <source>The device is being used by another user.</source>
        <translation>Urządzenie jest używane przez innego użytkownika.</translation>
    </message>
    <message>
        <source>Device is locked</source>
        <translation>Urządzenie jest zablokowane</translation>
    </message>
    <message>
        <source>The configuration program could not be started.

%1

%2</source>
        <translation>Nie można uruchomić programu konfiguracyjnego.

%1

%2</translation>
    </message>
    <message>
        <source>Program not started</source>
        <translation>Program nie został uruchomiony</translation>
    </message>
    <message>
        <source>The device %1 did not answer in time. Check that it is switched on and reachable, then try again.</source>
        <translation>Urządzenie %1 nie odpowiedziało na czas. Sprawdź, czy jest włączone i osiągalne, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Device does not answer</source>
        <translation>Urządzenie nie odpowiada</translation>
    </message>
    <message>
        <source>A configuration program on this computer is using this device.</source>
        <translation>Program konfiguracyjny na tym komputerze używa tego urządzenia.</translation>
    </message>
    <message>
        <source>The device is being used by another user. Click to ask it again.</source>
        <translation>Urządzenie jest używane przez innego użytkownika. Kliknij, aby zapytać je ponownie.</translation>
    </message>
    <message>
        <source>Device is in use</source>
        <translation>Urządzenie jest w użyciu</translation>
    </message>
</context>
<context>
    <name>Vek::klControlDeviceInfo</name>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Brama</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>DHCP</source>
        <extracomment>The protocol&apos;s name; it stays the same in every language.</extracomment>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Wersja oprogramowania</translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation>Aktualizuj oprogramowanie układowe</translation>
    </message>
    <message>
        <source>On</source>
        <extracomment>DHCP switched on.</extracomment>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>DHCP switched off.</extracomment>
        <translation>Wył.</translation>
    </message>
</context>
<context>
    <name>Vek::klControlDeviceItem</name>
    <message>
        <source>Available device</source>
        <translation>Dostępne urządzenie</translation>
    </message>
    <message>
        <source>Connect to device to control presets</source>
        <translation>Połącz z urządzeniem, aby sterować presetami</translation>
    </message>
    <message>
        <source>Available device. Another device uses the same address: give one of them a different address.</source>
        <translation>Dostępne urządzenie. Inne urządzenie używa tego samego adresu: nadaj jednemu z nich inny adres.</translation>
    </message>
</context>
<context>
    <name>Vek::klControlDevicePresets</name>
    <message>
        <source>Select preset</source>
        <translation>Wybierz preset</translation>
    </message>
    <message>
        <source>Preset 1</source>
        <translation>Preset nr 1</translation>
    </message>
    <message>
        <source>Preset 2</source>
        <translation>Preset nr 2</translation>
    </message>
    <message>
        <source>Preset 3</source>
        <translation>Preset nr 3</translation>
    </message>
    <message>
        <source>Preset 4</source>
        <translation>Preset nr 4</translation>
    </message>
</context>
<context>
    <name>Vek::klControlStatusBarContent</name>
    <message>
        <source>Network:</source>
        <translation>Sieć:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>Broadcast:</source>
        <translation>Rozgłoszenie:</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Urządzenia</translation>
    </message>
    <message>
        <source>Found:</source>
        <translation>Znalezione:</translation>
    </message>
    <message>
        <source>Configured:</source>
        <translation>Konfigurowalne:</translation>
    </message>
    <message>
        <source>Sharing an address:</source>
        <extracomment>Devices found whose address another device claims as well.</extracomment>
        <translation>Wspólny adres:</translation>
    </message>
</context>
<context>
    <name>Vek::klDialogAbout</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Copyright (C) Halvorn. All rights reserved.</source>
        <translation>Copyright (C) Halvorn. Wszelkie prawa zastrzeżone.</translation>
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
        <source>Device Manager</source>
        <extracomment>Beside the program&apos;s name in the about dialog.</extracomment>
        <translation>Menedżer urządzeń</translation>
    </message>
</context>
<context>
    <name>Vek::klManagerProcessControl</name>
    <message>
        <source>The program file does not exist.</source>
        <translation>Plik programu nie istnieje.</translation>
    </message>
    <message>
        <source>The program file is not executable.</source>
        <translation>Pliku programu nie można wykonać.</translation>
    </message>
</context>
<context>
    <name>Vek::klModelTableNetwork</name>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet przewodowy</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>Bezprzewodowa</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Skonfigurowana</translation>
    </message>
</context>
<context>
    <name>Vek::klPanelDevice</name>
    <message>
        <source>Presets</source>
        <translation>Presety</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>Informacje o urządzeniu</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Instrukcja</translation>
    </message>
    <message>
        <source>no name</source>
        <extracomment>Base of the name of a device that reports none and has no plug-in.</extracomment>
        <translation>bez nazwy</translation>
    </message>
</context>
<context>
    <name>Vek::klPanelDeviceSet</name>
    <message>
        <source>Available Devices</source>
        <translation>Dostępne urządzenia</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Devices available in selected network</source>
        <translation>Urządzenia dostępne w wybranej sieci</translation>
    </message>
    <message>
        <source>Refresh list of available devices</source>
        <translation>Odśwież listę dostępnych urządzeń</translation>
    </message>
    <message>
        <source>no name</source>
        <extracomment>Base of the name of a device that reports none and has no plug-in.</extracomment>
        <translation>bez nazwy</translation>
    </message>
</context>
<context>
    <name>Vek::klPanelNetworkSet</name>
    <message>
        <source>Available Networks</source>
        <translation>Dostępne sieci</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Available networks</source>
        <translation>Dostępne sieci</translation>
    </message>
    <message>
        <source>Refresh list of available networks</source>
        <translation>Odśwież listę dostępnych sieci</translation>
    </message>
</context>
<context>
    <name>Vek::klPlugin_Tarn40</name>
    <message>
        <source>ARM:</source>
        <extracomment>Caption of a firmware version: the processor&apos;s name; it stays the same in every language.</extracomment>
        <translation>ARM:</translation>
    </message>
    <message>
        <source>FPGA:</source>
        <extracomment>Caption of a firmware version: the chip&apos;s name; it stays the same in every language.</extracomment>
        <translation>FPGA:</translation>
    </message>
    <message>
        <source>NIOS:</source>
        <extracomment>Caption of a firmware version: the processor&apos;s name; it stays the same in every language.</extracomment>
        <translation>NIOS:</translation>
    </message>
    <message>
        <source>Hardware:</source>
        <extracomment>Caption of the hardware version.</extracomment>
        <translation>Sprzęt:</translation>
    </message>
</context>
<context>
    <name>Vek::klScreenMenu1</name>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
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
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Check update</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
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
    <name>Vek::tcDialogFile</name>
    <message>
        <source>Select</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Directory name:</source>
        <translation>Nazwa katalogu:</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Wybierz katalog</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nazwa pliku:</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Zapisz plik</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Pliki typu:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Szukaj w:</translation>
    </message>
    <message>
        <source>No preview
available
for this file!</source>
        <translation>Podgląd
niedostępny
dla tego pliku!</translation>
    </message>
    <message>
        <source>No preview
available
for directories</source>
        <translation>Podgląd
niedostępny
dla katalogów</translation>
    </message>
    <message>
        <source>No preview
available</source>
        <translation>Podgląd
niedostępny</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nieprawidłowa nazwa pliku</translation>
    </message>
    <message>
        <source>File name &quot;&lt;b&gt;%1&lt;/b&gt;&quot; can not be used.&lt;p&gt;Try using another name, with fewer characters or no punctuation marks.</source>
        <translation>Nie można użyć nazwy pliku „&lt;b&gt;%1&lt;/b&gt;”.&lt;p&gt;Spróbuj innej nazwy, krótszej lub bez znaków interpunkcyjnych.</translation>
    </message>
    <message>
        <source>Path does not exist</source>
        <translation>Ścieżka nie istnieje</translation>
    </message>
    <message>
        <source>Path &quot;&lt;b&gt;%1&lt;/b&gt;&quot; does not exist.&lt;br&gt;Check path and try again.</source>
        <translation>Ścieżka „&lt;b&gt;%1&lt;/b&gt;” nie istnieje.&lt;br&gt;Sprawdź ścieżkę i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Directory not found</source>
        <translation>Nie znaleziono katalogu</translation>
    </message>
    <message>
        <source>Could not find directory &quot;&lt;b&gt;%1&lt;/b&gt;&quot;.&lt;br&gt;Check directory name and try again.</source>
        <translation>Nie można znaleźć katalogu „&lt;b&gt;%1&lt;/b&gt;”.&lt;br&gt;Sprawdź nazwę katalogu i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Careful</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Are you sure you want to overwrite &lt;p&gt;&lt;b&gt;</source>
        <translation>Czy na pewno zastąpić &lt;p&gt;&lt;b&gt;</translation>
    </message>
    <message>
        <source>File type mismatch</source>
        <translation>Niezgodny typ pliku</translation>
    </message>
    <message>
        <source>File name &quot;&lt;b&gt;%1&lt;/b&gt;&quot; does not match selected file type &quot;&lt;b&gt;%2&lt;/b&gt;&quot;.</source>
        <translation>Nazwa pliku „&lt;b&gt;%1&lt;/b&gt;” nie pasuje do wybranego typu pliku „&lt;b&gt;%2&lt;/b&gt;”.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Nie znaleziono pliku</translation>
    </message>
    <message>
        <source>Could not find file &quot;&lt;b&gt;%1&lt;/b&gt;&quot;.&lt;br&gt;Check file name and try again.</source>
        <translation>Nie można znaleźć pliku „&lt;b&gt;%1&lt;/b&gt;”.&lt;br&gt;Sprawdź nazwę pliku i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nowy folder</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &lt;p&gt;&lt;b&gt;</source>
        <translation>Czy na pewno usunąć &lt;p&gt;&lt;b&gt;</translation>
    </message>
    <message>
        <source>Not a folder</source>
        <translation>To nie jest folder</translation>
    </message>
    <message>
        <source>&quot;&lt;b&gt;%1&lt;/b&gt;&quot; is a file, not a folder: nothing can be below it.&lt;br&gt;Check path and try again.</source>
        <translation>„&lt;b&gt;%1&lt;/b&gt;” jest plikiem, a nie folderem: nic nie może się pod nim znajdować.&lt;br&gt;Sprawdź ścieżkę i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>To nie jest zwykły plik</translation>
    </message>
    <message>
        <source>&quot;&lt;b&gt;%1&lt;/b&gt;&quot; is not a regular file but a pipe, a device, a socket or a link to nothing.&lt;br&gt;Choose a file.</source>
        <translation>„&lt;b&gt;%1&lt;/b&gt;” nie jest zwykłym plikiem, lecz potokiem, urządzeniem, gniazdem lub dowiązaniem donikąd.&lt;br&gt;Wybierz plik.</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nazwa pliku za długa</translation>
    </message>
    <message>
        <source>The name &quot;&lt;b&gt;%1&lt;/b&gt;&quot; is %2 bytes long; a file name in this folder can have at most %3 bytes.&lt;br&gt;Try a shorter name.</source>
        <translation>Nazwa „&lt;b&gt;%1&lt;/b&gt;” ma %2 bajtów; nazwa pliku w tym folderze może mieć najwyżej %3 bajtów.&lt;br&gt;Spróbuj krótszej nazwy.</translation>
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
    <name>Vek::tcModelFileSystem</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data modyfikacji</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Komputer</translation>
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
    <name>Vek::tcUtilsMessageBoxFile</name>
    <message>
        <source>The settings could not be stored in &quot;&lt;b&gt;%1&lt;/b&gt;&quot;.&lt;br&gt;%2&lt;br&gt;The language and the other choices of this run are not kept.</source>
        <translation>Nie można zapisać ustawień w „&lt;b&gt;%1&lt;/b&gt;”.&lt;br&gt;%2&lt;br&gt;Język i inne wybory z tego uruchomienia nie zostaną zachowane.</translation>
    </message>
    <message>
        <source>Settings not stored</source>
        <translation>Nie zapisano ustawień</translation>
    </message>
    <message>
        <source>The folder or the file is not writable.</source>
        <translation>Folder lub plik nie jest zapisywalny.</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>Nazwa pliku jest za długa.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Dysk jest pełny.</translation>
    </message>
    <message>
        <source>The folder does not exist and cannot be created.</source>
        <translation>Folder nie istnieje i nie można go utworzyć.</translation>
    </message>
    <message>
        <source>The name leads to a pipe, a device or a folder, not to a regular file; it was left as it is.</source>
        <translation>Nazwa prowadzi do potoku, urządzenia lub folderu, a nie do zwykłego pliku; pozostawiono go bez zmian.</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>nieznany błąd</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>Nie można zapisać pliku: %1</translation>
    </message>
    <message>
        <source>The name is a link that leads nowhere or round in a loop; it was left as it is.</source>
        <translation>Nazwa jest dowiązaniem, które nigdzie nie prowadzi lub tworzy pętlę; pozostawiono je bez zmian.</translation>
    </message>
</context>
</TS>
