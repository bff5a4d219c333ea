<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>Wn-Link</source>
        <extracomment>The product name; it stays the same in every language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::klApplication</name>
    <message>
        <source>Another instance is running.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::klControlDeviceDescription</name>
    <message>
        <source>Run program to fully control device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is being used by another user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device is locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration program could not be started.

%1

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program not started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device %1 did not answer in time. Check that it is switched on and reachable, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device does not answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A configuration program on this computer is using this device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is being used by another user. Click to ask it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device is in use</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::klControlDeviceInfo</name>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DHCP</source>
        <extracomment>The protocol&apos;s name; it stays the same in every language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <extracomment>DHCP switched on.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>DHCP switched off.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::klControlDeviceItem</name>
    <message>
        <source>Available device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect to device to control presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available device. Another device uses the same address: give one of them a different address.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::klControlDevicePresets</name>
    <message>
        <source>Select preset</source>
        <translation type="unfinished"></translation>
    </message>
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
</context>
<context>
    <name>Vek::klControlStatusBarContent</name>
    <message>
        <source>Network:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broadcast:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configured:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharing an address:</source>
        <extracomment>Devices found whose address another device claims as well.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::klDialogAbout</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright (C) Halvorn. All rights reserved.</source>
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
        <source>Device Manager</source>
        <extracomment>Beside the program&apos;s name in the about dialog.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::klManagerProcessControl</name>
    <message>
        <source>The program file does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program file is not executable.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::klModelTableNetwork</name>
    <message>
        <source>Ethernet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configured</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::klPanelDevice</name>
    <message>
        <source>Presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no name</source>
        <extracomment>Base of the name of a device that reports none and has no plug-in.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::klPanelDeviceSet</name>
    <message>
        <source>Available Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices available in selected network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh list of available devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no name</source>
        <extracomment>Base of the name of a device that reports none and has no plug-in.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::klPanelNetworkSet</name>
    <message>
        <source>Available Networks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available networks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh list of available networks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::klPlugin_Tarn40</name>
    <message>
        <source>ARM:</source>
        <extracomment>Caption of a firmware version: the processor&apos;s name; it stays the same in every language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FPGA:</source>
        <extracomment>Caption of a firmware version: the chip&apos;s name; it stays the same in every language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIOS:</source>
        <extracomment>Caption of a firmware version: the processor&apos;s name; it stays the same in every language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware:</source>
        <extracomment>Caption of the hardware version.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vek::klScreenMenu1</name>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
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
        <source>Help</source>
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
</TS>
