<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>Tarn-40</source>
        <extracomment>The product name; it stays the same in every language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::tcByteSizeFormatter</name>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::tcDialogFile</name>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No preview
available
for this file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No preview
available
for directories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No preview
available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name &quot;&lt;b&gt;%1&lt;/b&gt;&quot; can not be used.&lt;p&gt;Try using another name, with fewer characters or no punctuation marks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path &quot;&lt;b&gt;%1&lt;/b&gt;&quot; does not exist.&lt;br&gt;Check path and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not find directory &quot;&lt;b&gt;%1&lt;/b&gt;&quot;.&lt;br&gt;Check directory name and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Careful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to overwrite &lt;p&gt;&lt;b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File type mismatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name &quot;&lt;b&gt;%1&lt;/b&gt;&quot; does not match selected file type &quot;&lt;b&gt;%2&lt;/b&gt;&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not find file &quot;&lt;b&gt;%1&lt;/b&gt;&quot;.&lt;br&gt;Check file name and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete &lt;p&gt;&lt;b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;&lt;b&gt;%1&lt;/b&gt;&quot; is a file, not a folder: nothing can be below it.&lt;br&gt;Check path and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;&lt;b&gt;%1&lt;/b&gt;&quot; is not a regular file but a pipe, a device, a socket or a link to nothing.&lt;br&gt;Choose a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name &quot;&lt;b&gt;%1&lt;/b&gt;&quot; is %2 bytes long; a file name in this folder can have at most %3 bytes.&lt;br&gt;Try a shorter name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::tcFileSelector</name>
    <message>
        <source>File:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::tcModelFileSystem</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::tcModelTableNetwork</name>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network #%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
<context>
    <name>Vek::tcUtilsMessageBoxFile</name>
    <message>
        <source>The settings could not be stored in &quot;&lt;b&gt;%1&lt;/b&gt;&quot;.&lt;br&gt;%2&lt;br&gt;The language and the other choices of this run are not kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings not stored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder or the file is not writable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder does not exist and cannot be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name leads to a pipe, a device or a folder, not to a regular file; it was left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name is a link that leads nowhere or round in a loop; it was left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::tr4cControlConnection</name>
    <message>
        <source>Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FPS:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Locked</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::tr4cControlFrameFormat</name>
    <message>
        <source>Frame format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4:3 Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4:3 Anamorphic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4:3 Letter box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16:9 Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16:9 Anamorphic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16:9 Letter box</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::tr4cControlGenlock</name>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable genlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Termination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable genlock termination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FPS:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::tr4cControlLegend</name>
    <message>
        <source>LEDs description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3840x2160</source>
        <extracomment>A resolution; it stays the same in every language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1920x1080p</source>
        <extracomment>A resolution; it stays the same in every language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1920x1080i</source>
        <extracomment>A resolution; it stays the same in every language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1280x720</source>
        <extracomment>A resolution; it stays the same in every language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Signal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::tr4cControlMultiviewer</name>
    <message>
        <source>Use SDI Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate preview on SDI output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap track outputs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::tr4cControlPositionSize</name>
    <message>
        <source>Horizontal position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::tr4cControlSignal</name>
    <message>
        <source>Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FPS:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::tr4cControlStatusBarContent</name>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading device</source>
        <extracomment>The status while the program reads the device&apos;s settings after connecting.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the device&apos;s settings: %1 of %2 answers received</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogAbout</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarn-40 configuration software. All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <extracomment>The subtitle beside the application&apos;s name: what the program is for.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogConfiguration</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogDeviceName</name>
    <message>
        <source>Device Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogFileFirmware</name>
    <message>
        <source>Firmware files (*.wntf)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogFileSession</name>
    <message>
        <source>Tarn-40 Session files (*.tarn40session)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogFirmware</name>
    <message>
        <source>Firmware file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New firmware version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current firmware version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New firmware release date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogFramePositions</name>
    <message>
        <source>Frame positions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This dialog allows you set frames positions in default places.
Please select layout or cancel operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid 2x2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogMessageBox</name>
    <message>
        <source>Connection lost!
Do you want to reconnect?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to cancel firmware update?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware update has failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid firmware file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware update is completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware update is completed.
Please reset device.
Application will be closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current session is not saved.
Please select action.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device could not be reached.
Do you want to try again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware update was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device restarts with its new firmware.
Do you want to connect to it again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device restarted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device&apos;s firmware update service does not answer.
No firmware update was started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The session could not be saved to &quot;&lt;b&gt;%1&lt;/b&gt;&quot;.&lt;br&gt;%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The session file &quot;&lt;b&gt;%1&lt;/b&gt;&quot; could not be loaded.&lt;br&gt;%2&lt;br&gt;The current session is kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not readable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its elements are nested deeper than %1 levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It holds more than %1 elements.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a well-formed XML file (error in line %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a session file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It holds more &quot;%1&quot; items than a session has (the first extra one in line %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its text encoding &quot;%1&quot; is not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its text is not valid %1 (error in line %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some values of the session were out of range and were corrected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is larger than any firmware file (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These background pictures of the session could not be read; their tracks show none:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is larger than any background picture (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a link that leads nowhere or round in a loop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is larger than any session can be (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It holds an element with more attributes than any element of a session has (line %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It defines entities, which session files never do (line %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It holds no item of a session.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogNetwork</name>
    <message>
        <source>You can acquire network settings automatically using DHCP, provided your network supports this function. If not, you should use a static IP address, which you can obtain from your network administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Static configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Static parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP mask:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogOutputSdi3g</name>
    <message>
        <source>Type A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogPresetSave</name>
    <message>
        <source>All key settings will be overwritten. Choose name and slot which should be overwritten. Old settings will be deleted in chosen slot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select device slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogRetrievingData</name>
    <message>
        <source>Retrieving data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retrieving data...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogTransfer</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogTriggers</name>
    <message>
        <source>In this configuration panel you can select triggers to activate the animation for a particular frame. Also you can set the GPO output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation triggers configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output GPO configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPO %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::tr4cManagerFirmware</name>
    <message>
        <source>Connecting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing FPGA: %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing Block #%1: %2 of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing ARM: %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for the device&apos;s firmware update service...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPageConnection</name>
    <message>
        <source>PAL</source>
        <extracomment>A signal format; it stays the same in every language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTSC</source>
        <extracomment>A signal format; it stays the same in every language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAL 16:9</source>
        <extracomment>A signal format; it stays the same in every language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTSC 16:9</source>
        <extracomment>A signal format; it stays the same in every language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>720p50</source>
        <extracomment>A signal format; it stays the same in every language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>720p59.94</source>
        <extracomment>A signal format; it stays the same in every language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>720p60</source>
        <extracomment>A signal format; it stays the same in every language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1080p25</source>
        <extracomment>A signal format; it stays the same in every language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1080p29.97</source>
        <extracomment>A signal format; it stays the same in every language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1080p30</source>
        <extracomment>A signal format; it stays the same in every language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1080i50</source>
        <extracomment>A signal format; it stays the same in every language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1080i59.94</source>
        <extracomment>A signal format; it stays the same in every language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1080i60</source>
        <extracomment>A signal format; it stays the same in every language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1080p50</source>
        <extracomment>A signal format; it stays the same in every language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1080p59.94</source>
        <extracomment>A signal format; it stays the same in every language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1080p60</source>
        <extracomment>A signal format; it stays the same in every language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal Input A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal Input B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiviewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select signal input type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select signal output type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4xSDI</source>
        <extracomment>A connector type; it stays the same in every language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1xSDI</source>
        <extracomment>A connector type; it stays the same in every language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDMI</source>
        <extracomment>A connector type; it stays the same in every language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input signal B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input signal A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Locked</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPageTrack</name>
    <message>
        <source>Multiviewer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelArea</name>
    <message>
        <source>Single</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ping-Pong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trig. Loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trig. Ping-Pong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trig. Double Ping-Pong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current position and size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination position and size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select motion type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit size and position of current area frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit size and position of destination area frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set motion speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop motion</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelAreaComplex</name>
    <message>
        <source>Frame</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelConfiguration</name>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelConfigurationDeviceName</name>
    <message>
        <source>Information about the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelConfigurationFan</name>
    <message>
        <source>Fans speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RPM</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelConfigurationFirmware</name>
    <message>
        <source>Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelConfigurationNetwork</name>
    <message>
        <source>Network configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC adress:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DHCP:</source>
        <extracomment>The protocol&apos;s name: stays the same in every language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net mask:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelConfigurationOutputSdi3g</name>
    <message>
        <source>SDI 3G output type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type B</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelConfigurationTemperature</name>
    <message>
        <source>Temperatures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FPGA:</source>
        <extracomment>The chip&apos;s name: stays the same in every language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main board:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LM63:</source>
        <extracomment>The sensor chip&apos;s name: stays the same in every language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;deg;C</source>
        <extracomment>The unit sign: stays the same in every language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelConfigurationTriggers</name>
    <message>
        <source>Triggers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPO %1:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelMultiviewer</name>
    <message>
        <source>Multiviewer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap track outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show current views for all frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show source, destination and transition areas for selected frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quad view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show current views as quad output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all active areas for all frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load background from device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelPresets</name>
    <message>
        <source>Preset 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Positions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save current settings as selected preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the default positions of the frames</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::tr4cScreenContent1</name>
    <message>
        <source>Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel B</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::tr4cScreenMenu1</name>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load from file ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to file ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese/People&apos;s Republic of China</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese/Republic of China</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::tr4cSpeed3</name>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factor: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::tr4cWidgetDeviceDetails</name>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ARM:</source>
        <extracomment>A name; it stays the same in every language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FPGA:</source>
        <extracomment>A name; it stays the same in every language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIOS:</source>
        <extracomment>A name; it stays the same in every language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC:</source>
        <extracomment>A name; it stays the same in every language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Vexa IP Address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tr4cTypes</name>
    <message>
        <source>No Signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progressive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interlace</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
