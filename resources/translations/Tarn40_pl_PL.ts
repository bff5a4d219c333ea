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
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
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
    <name>Vek::tr4cControlFrameFormat</name>
    <message>
        <source>Frame format:</source>
        <translation>Format ramki:</translation>
    </message>
    <message>
        <source>4:3 Zoom</source>
        <translation>4:3 Powiększenie</translation>
    </message>
    <message>
        <source>4:3 Anamorphic</source>
        <translation>4:3 Anamorficzny</translation>
    </message>
    <message>
        <source>4:3 Letter box</source>
        <translation>4:3 Letterbox</translation>
    </message>
    <message>
        <source>16:9 Zoom</source>
        <translation>16:9 Powiększenie</translation>
    </message>
    <message>
        <source>16:9 Anamorphic</source>
        <translation>16:9 Anamorficzny</translation>
    </message>
    <message>
        <source>16:9 Letter box</source>
        <translation>16:9 Letterbox</translation>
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
        <translation>Standard:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Rozdz.:</translation>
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
    <name>Vek::tr4cControlSignal</name>
    <message>
        <source>Format:</source>
        <translation>Standard:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Rozdz.:</translation>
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
    <message>
        <source>Click to connect</source>
        <translation>Kliknij, aby połączyć</translation>
    </message>
    <message>
        <source>Reading device</source>
        <extracomment>The status while the program reads the device&apos;s settings after connecting.</extracomment>
        <translation>Odczyt urządzenia</translation>
    </message>
    <message>
        <source>Reading the device&apos;s settings: %1 of %2 answers received</source>
        <translation>Odczyt ustawień urządzenia: otrzymano %1 z %2 odpowiedzi</translation>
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
    <message>
        <source>Configuration</source>
        <extracomment>The subtitle beside the application&apos;s name: what the program is for.</extracomment>
        <translation>Konfiguracja</translation>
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
    <name>Vek::tr4cDialogFileFirmware</name>
    <message>
        <source>Firmware files (*.wntf)</source>
        <translation>Pliki oprogramowania układowego (*.wntf)</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogFileSession</name>
    <message>
        <source>Tarn-40 Session files (*.tarn40session)</source>
        <translation>Pliki sesji Tarn-40 (*.tarn40session)</translation>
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
        <source>Invalid firmware file</source>
        <translation>Nieprawidłowy plik oprogramowania układowego</translation>
    </message>
    <message>
        <source>Firmware update is completed.</source>
        <translation>Aktualizacja oprogramowania zakończona.</translation>
    </message>
    <message>
        <source>Firmware update is completed.
Please reset device.
Application will be closed</source>
        <translation>Aktualizacja oprogramowania zakończona.
Uruchom urządzenie ponownie.
Aplikacja zostanie zamknięta</translation>
    </message>
    <message>
        <source>Current session is not saved.
Please select action.</source>
        <translation>Bieżąca sesja nie została zapisana.
Wybierz działanie.</translation>
    </message>
    <message>
        <source>Session not saved</source>
        <translation>Sesja nie została zapisana</translation>
    </message>
    <message>
        <source>The device could not be reached.
Do you want to try again?</source>
        <translation>Nie można połączyć się z urządzeniem.
Czy chcesz spróbować ponownie?</translation>
    </message>
    <message>
        <source>Firmware update was cancelled.</source>
        <translation>Aktualizacja oprogramowania układowego została anulowana.</translation>
    </message>
    <message>
        <source>The device restarts with its new firmware.
Do you want to connect to it again?</source>
        <translation>Urządzenie uruchamia się ponownie z nowym oprogramowaniem układowym.
Czy chcesz ponownie się z nim połączyć?</translation>
    </message>
    <message>
        <source>Device restarted</source>
        <translation>Urządzenie uruchomione ponownie</translation>
    </message>
    <message>
        <source>The device&apos;s firmware update service does not answer.
No firmware update was started.</source>
        <translation>Usługa aktualizacji oprogramowania układowego urządzenia nie odpowiada.
Aktualizacja nie została rozpoczęta.</translation>
    </message>
    <message>
        <source>The session could not be saved to &quot;&lt;b&gt;%1&lt;/b&gt;&quot;.&lt;br&gt;%2</source>
        <translation>Nie można zapisać sesji do „&lt;b&gt;%1&lt;/b&gt;”.&lt;br&gt;%2</translation>
    </message>
    <message>
        <source>The session file &quot;&lt;b&gt;%1&lt;/b&gt;&quot; could not be loaded.&lt;br&gt;%2&lt;br&gt;The current session is kept.</source>
        <translation>Nie można wczytać pliku sesji „&lt;b&gt;%1&lt;/b&gt;”.&lt;br&gt;%2&lt;br&gt;Bieżąca sesja pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Zapis nie powiódł się</translation>
    </message>
    <message>
        <source>Load failed</source>
        <translation>Wczytanie nie powiodło się</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Plik nie istnieje.</translation>
    </message>
    <message>
        <source>The file is not readable.</source>
        <translation>Pliku nie można odczytać.</translation>
    </message>
    <message>
        <source>Its elements are nested deeper than %1 levels.</source>
        <translation>Jego elementy są zagnieżdżone głębiej niż na %1 poziomów.</translation>
    </message>
    <message>
        <source>It holds more than %1 elements.</source>
        <translation>Zawiera więcej niż %1 elementów.</translation>
    </message>
    <message>
        <source>It is not a well-formed XML file (error in line %1).</source>
        <translation>Nie jest to poprawny plik XML (błąd w wierszu %1).</translation>
    </message>
    <message>
        <source>It is not a session file.</source>
        <translation>Nie jest to plik sesji.</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>nieznany błąd</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>Nie można odczytać pliku: %1</translation>
    </message>
    <message>
        <source>It holds more &quot;%1&quot; items than a session has (the first extra one in line %2).</source>
        <translation>Zawiera więcej elementów „%1” niż ma sesja (pierwszy nadmiarowy w wierszu %2).</translation>
    </message>
    <message>
        <source>Its text encoding &quot;%1&quot; is not supported.</source>
        <translation>Jego kodowanie tekstu „%1” nie jest obsługiwane.</translation>
    </message>
    <message>
        <source>Its text is not valid %1 (error in line %2).</source>
        <translation>Jego tekst nie jest poprawnym tekstem %1 (błąd w wierszu %2).</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>To nie jest zwykły plik.</translation>
    </message>
    <message>
        <source>Some values of the session were out of range and were corrected.</source>
        <translation>Niektóre wartości sesji były poza zakresem i zostały poprawione.</translation>
    </message>
    <message>
        <source>Session loaded</source>
        <translation>Sesja wczytana</translation>
    </message>
    <message>
        <source>The file is larger than any firmware file (%1).</source>
        <translation>Plik jest większy niż jakikolwiek plik oprogramowania układowego (%1).</translation>
    </message>
    <message>
        <source>These background pictures of the session could not be read; their tracks show none:</source>
        <translation>Nie można było odczytać tych obrazów tła sesji; ich ścieżki nie pokazują tła:</translation>
    </message>
    <message>
        <source>It is larger than any background picture (%1).</source>
        <translation>Jest większy niż jakikolwiek obraz tła (%1).</translation>
    </message>
    <message>
        <source>It is a link that leads nowhere or round in a loop.</source>
        <translation>To dowiązanie, które nigdzie nie prowadzi lub tworzy pętlę.</translation>
    </message>
    <message>
        <source>The file is larger than any session can be (%1).</source>
        <translation>Plik jest większy, niż może być jakakolwiek sesja (%1).</translation>
    </message>
    <message>
        <source>It holds an element with more attributes than any element of a session has (line %1).</source>
        <translation>Zawiera element o większej liczbie atrybutów niż jakikolwiek element sesji (wiersz %1).</translation>
    </message>
    <message>
        <source>It defines entities, which session files never do (line %1).</source>
        <translation>Definiuje encje, czego pliki sesji nigdy nie robią (wiersz %1).</translation>
    </message>
    <message>
        <source>It holds no item of a session.</source>
        <translation>Nie zawiera żadnego elementu sesji.</translation>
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
    <name>Vek::tr4cManagerFirmware</name>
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
        <source>Looking for the device&apos;s firmware update service...</source>
        <translation>Wyszukiwanie usługi aktualizacji oprogramowania układowego urządzenia...</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPageConnection</name>
    <message>
        <source>PAL</source>
        <extracomment>A signal format; it stays the same in every language.</extracomment>
        <translation>PAL</translation>
    </message>
    <message>
        <source>NTSC</source>
        <extracomment>A signal format; it stays the same in every language.</extracomment>
        <translation>NTSC</translation>
    </message>
    <message>
        <source>PAL 16:9</source>
        <extracomment>A signal format; it stays the same in every language.</extracomment>
        <translation>PAL 16:9</translation>
    </message>
    <message>
        <source>NTSC 16:9</source>
        <extracomment>A signal format; it stays the same in every language.</extracomment>
        <translation>NTSC 16:9</translation>
    </message>
    <message>
        <source>720p50</source>
        <extracomment>A signal format; it stays the same in every language.</extracomment>
        <translation>720p50</translation>
    </message>
    <message>
        <source>720p59.94</source>
        <extracomment>A signal format; it stays the same in every language.</extracomment>
        <translation>720p59.94</translation>
    </message>
    <message>
        <source>720p60</source>
        <extracomment>A signal format; it stays the same in every language.</extracomment>
        <translation>720p60</translation>
    </message>
    <message>
        <source>1080p25</source>
        <extracomment>A signal format; it stays the same in every language.</extracomment>
        <translation>1080p25</translation>
    </message>
    <message>
        <source>1080p29.97</source>
        <extracomment>A signal format; it stays the same in every language.</extracomment>
        <translation>1080p29.97</translation>
    </message>
    <message>
        <source>1080p30</source>
        <extracomment>A signal format; it stays the same in every language.</extracomment>
        <translation>1080p30</translation>
    </message>
    <message>
        <source>1080i50</source>
        <extracomment>A signal format; it stays the same in every language.</extracomment>
        <translation>1080i50</translation>
    </message>
    <message>
        <source>1080i59.94</source>
        <extracomment>A signal format; it stays the same in every language.</extracomment>
        <translation>1080i59.94</translation>
    </message>
    <message>
        <source>1080i60</source>
        <extracomment>A signal format; it stays the same in every language.</extracomment>
        <translation>1080i60</translation>
    </message>
    <message>
        <source>1080p50</source>
        <extracomment>A signal format; it stays the same in every language.</extracomment>
        <translation>1080p50</translation>
    </message>
    <message>
        <source>1080p59.94</source>
        <extracomment>A signal format; it stays the same in every language.</extracomment>
        <translation>1080p59.94</translation>
    </message>
    <message>
        <source>1080p60</source>
        <extracomment>A signal format; it stays the same in every language.</extracomment>
        <translation>1080p60</translation>
    </message>
    <message>
        <source>Signal Input A</source>
        <translation>Wejście sygnału A</translation>
    </message>
    <message>
        <source>Signal Input B</source>
        <translation>Wejście sygnału B</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Format wyjściowy</translation>
    </message>
    <message>
        <source>Multiviewer</source>
        <translation>Podgląd wielokanałowy</translation>
    </message>
    <message>
        <source>Genlock</source>
        <translation>Synchronizacja genlock</translation>
    </message>
    <message>
        <source>Select signal input type</source>
        <translation>Wybierz typ wejścia sygnału</translation>
    </message>
    <message>
        <source>Select signal output type</source>
        <translation>Wybierz typ wyjścia sygnału</translation>
    </message>
    <message>
        <source>4xSDI</source>
        <extracomment>A connector type; it stays the same in every language.</extracomment>
        <translation>4xSDI</translation>
    </message>
    <message>
        <source>1xSDI</source>
        <extracomment>A connector type; it stays the same in every language.</extracomment>
        <translation>1xSDI</translation>
    </message>
    <message>
        <source>HDMI</source>
        <extracomment>A connector type; it stays the same in every language.</extracomment>
        <translation>HDMI</translation>
    </message>
    <message>
        <source>DP</source>
        <translation>DP</translation>
    </message>
    <message>
        <source>Input signal B</source>
        <translation>Wejście B</translation>
    </message>
    <message>
        <source>Input signal A</source>
        <translation>Wejście A</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Zablok.</translation>
    </message>
    <message>
        <source>Not Locked</source>
        <translation>Niezablok.</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPageTrack</name>
    <message>
        <source>Multiviewer</source>
        <translation>Podgląd wielokanałowy</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelArea</name>
    <message>
        <source>Single</source>
        <translation>Pojedynczo</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Pętla</translation>
    </message>
    <message>
        <source>Ping-Pong</source>
        <translation>Ping-pong</translation>
    </message>
    <message>
        <source>Trig. Loop</source>
        <translation>Pętla wyzw.</translation>
    </message>
    <message>
        <source>Trig. Ping-Pong</source>
        <translation>Ping-pong wyzw.</translation>
    </message>
    <message>
        <source>Trig. Double Ping-Pong</source>
        <translation>Podwójny ping-pong wyzw.</translation>
    </message>
    <message>
        <source>Motion mode:</source>
        <translation>Tryb ruchu:</translation>
    </message>
    <message>
        <source>Current position and size</source>
        <translation>Bieżąca pozycja i rozmiar</translation>
    </message>
    <message>
        <source>Destination position and size</source>
        <translation>Docelowa pozycja i rozmiar</translation>
    </message>
    <message>
        <source>From Current</source>
        <translation>Z bieżącej</translation>
    </message>
    <message>
        <source>Motion speed</source>
        <translation>Prędkość ruchu</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Select motion type</source>
        <translation>Wybierz rodzaj ruchu</translation>
    </message>
    <message>
        <source>Edit size and position of current area frame</source>
        <translation>Edytuj rozmiar i pozycję bieżącej ramki obszaru</translation>
    </message>
    <message>
        <source>Edit size and position of destination area frame</source>
        <translation>Edytuj rozmiar i pozycję docelowej ramki obszaru</translation>
    </message>
    <message>
        <source>Set motion speed</source>
        <translation>Ustaw prędkość ruchu</translation>
    </message>
    <message>
        <source>Activate motion</source>
        <translation>Uruchom ruch</translation>
    </message>
    <message>
        <source>Stop motion</source>
        <translation>Zatrzymaj ruch</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelAreaComplex</name>
    <message>
        <source>Frame</source>
        <translation>Ramka</translation>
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
    <name>Vek::tr4cPanelMultiviewer</name>
    <message>
        <source>Multiviewer:</source>
        <translation>Podgląd wielokanałowy:</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Zamień</translation>
    </message>
    <message>
        <source>Swap track outputs</source>
        <translation>Zamień wyjścia ścieżek</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Show current views for all frames</source>
        <translation>Pokaż bieżące widoki wszystkich ramek</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Ruch</translation>
    </message>
    <message>
        <source>Show source, destination and transition areas for selected frame</source>
        <translation>Pokaż obszar źródłowy, docelowy i przejścia wybranej ramki</translation>
    </message>
    <message>
        <source>Quad view</source>
        <translation>Widok poczwórny</translation>
    </message>
    <message>
        <source>Show current views as quad output</source>
        <translation>Pokaż bieżące widoki jako wyjście poczwórne</translation>
    </message>
    <message>
        <source>Full preview</source>
        <translation>Pełny podgląd</translation>
    </message>
    <message>
        <source>Show all active areas for all frames</source>
        <translation>Pokaż wszystkie aktywne obszary wszystkich ramek</translation>
    </message>
    <message>
        <source>Load background</source>
        <translation>Wczytaj tło</translation>
    </message>
    <message>
        <source>Load background from device</source>
        <translation>Wczytaj tło z urządzenia</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelPresets</name>
    <message>
        <source>Preset 1</source>
        <translation>Ustawienie 1</translation>
    </message>
    <message>
        <source>Preset 2</source>
        <translation>Ustawienie 2</translation>
    </message>
    <message>
        <source>Preset 3</source>
        <translation>Ustawienie 3</translation>
    </message>
    <message>
        <source>Preset 4</source>
        <translation>Ustawienie 4</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Zapisz ustawienie</translation>
    </message>
    <message>
        <source>Default Positions</source>
        <translation>Domyślne położenia</translation>
    </message>
    <message>
        <source>Load preset</source>
        <translation>Wczytaj ustawienie</translation>
    </message>
    <message>
        <source>Save current settings as selected preset</source>
        <translation>Zapisz bieżące ustawienia jako wybrane ustawienie</translation>
    </message>
    <message>
        <source>Set the default positions of the frames</source>
        <translation>Ustaw domyślne położenia ramek</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cScreenContent1</name>
    <message>
        <source>Connection</source>
        <translation>Połączenie</translation>
    </message>
    <message>
        <source>Channel A</source>
        <translation>Kanał A</translation>
    </message>
    <message>
        <source>Channel B</source>
        <translation>Kanał B</translation>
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
<context>
    <name>tr4cTypes</name>
    <message>
        <source>No Signal</source>
        <translation>Brak sygnału</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Niestandardowy</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Nie podłączono</translation>
    </message>
    <message>
        <source>Progressive</source>
        <translation>Progresywny</translation>
    </message>
    <message>
        <source>Interlace</source>
        <translation>Z przeplotem</translation>
    </message>
</context>
</TS>
