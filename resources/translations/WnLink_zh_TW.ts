<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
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
        <translation>另一個執行個體正在執行。</translation>
    </message>
</context>
<context>
    <name>Vek::klControlDeviceDescription</name>
    <message>
        <source>Run program to fully control device</source>
        <translation>執行程式以完全控制裝置</translation>
    </message>
    <message>
        <source>The device is being used by another user.</source>
        <translation>該裝置正被其他使用者使用。</translation>
    </message>
    <message>
        <source>Device is locked</source>
        <translation>裝置已鎖定</translation>
    </message>
    <message>
        <source>The configuration program could not be started.

%1

%2</source>
        <translation>無法啟動設定程式。

%1

%2</translation>
    </message>
    <message>
        <source>Program not started</source>
        <translation>程式未啟動</translation>
    </message>
    <message>
        <source>The device %1 did not answer in time. Check that it is switched on and reachable, then try again.</source>
        <translation>裝置 %1 未及時回應。請檢查裝置是否已開啟且可以連線，然後再試一次。</translation>
    </message>
    <message>
        <source>Device does not answer</source>
        <translation>裝置無回應</translation>
    </message>
    <message>
        <source>A configuration program on this computer is using this device.</source>
        <translation>本電腦上的一個設定程式正在使用此裝置。</translation>
    </message>
    <message>
        <source>The device is being used by another user. Click to ask it again.</source>
        <translation>該裝置正被其他使用者使用。按一下可再次詢問該裝置。</translation>
    </message>
    <message>
        <source>Device is in use</source>
        <translation>裝置使用中</translation>
    </message>
</context>
<context>
    <name>Vek::klControlDeviceInfo</name>
    <message>
        <source>Address</source>
        <translation>位址</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>閘道</translation>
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
        <translation>韌體版本</translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation>更新韌體</translation>
    </message>
    <message>
        <source>On</source>
        <extracomment>DHCP switched on.</extracomment>
        <translation>開</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>DHCP switched off.</extracomment>
        <translation>關</translation>
    </message>
</context>
<context>
    <name>Vek::klControlDeviceItem</name>
    <message>
        <source>Available device</source>
        <translation>可用裝置</translation>
    </message>
    <message>
        <source>Connect to device to control presets</source>
        <translation>連線裝置以控制預設集</translation>
    </message>
    <message>
        <source>Available device. Another device uses the same address: give one of them a different address.</source>
        <translation>可用裝置。另一台裝置使用相同的位址：請為其中一台設定不同的位址。</translation>
    </message>
</context>
<context>
    <name>Vek::klControlDevicePresets</name>
    <message>
        <source>Select preset</source>
        <translation>選擇預設集</translation>
    </message>
    <message>
        <source>Preset 1</source>
        <translation>預設集 1</translation>
    </message>
    <message>
        <source>Preset 2</source>
        <translation>預設集 2</translation>
    </message>
    <message>
        <source>Preset 3</source>
        <translation>預設集 3</translation>
    </message>
    <message>
        <source>Preset 4</source>
        <translation>預設集 4</translation>
    </message>
</context>
<context>
    <name>Vek::klControlStatusBarContent</name>
    <message>
        <source>Network:</source>
        <translation>網路：</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>位址：</translation>
    </message>
    <message>
        <source>Broadcast:</source>
        <translation>廣播：</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>Found:</source>
        <translation>已找到：</translation>
    </message>
    <message>
        <source>Configured:</source>
        <translation>可設定：</translation>
    </message>
    <message>
        <source>Sharing an address:</source>
        <extracomment>Devices found whose address another device claims as well.</extracomment>
        <translation>共用位址：</translation>
    </message>
</context>
<context>
    <name>Vek::klDialogAbout</name>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Copyright (C) Halvorn. All rights reserved.</source>
        <translation>版權所有 (C) Halvorn。保留所有權利。</translation>
    </message>
    <message>
        <source>Application Version:</source>
        <translation>應用程式版本：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Device Manager</source>
        <extracomment>Beside the program&apos;s name in the about dialog.</extracomment>
        <translation>裝置管理員</translation>
    </message>
</context>
<context>
    <name>Vek::klManagerProcessControl</name>
    <message>
        <source>The program file does not exist.</source>
        <translation>程式檔案不存在。</translation>
    </message>
    <message>
        <source>The program file is not executable.</source>
        <translation>程式檔案無法執行。</translation>
    </message>
</context>
<context>
    <name>Vek::klModelTableNetwork</name>
    <message>
        <source>Ethernet</source>
        <translation>乙太網路</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>無線</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>已設定</translation>
    </message>
</context>
<context>
    <name>Vek::klPanelDevice</name>
    <message>
        <source>Presets</source>
        <translation>預設集</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>裝置資訊</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手冊</translation>
    </message>
    <message>
        <source>no name</source>
        <extracomment>Base of the name of a device that reports none and has no plug-in.</extracomment>
        <translation>無名稱</translation>
    </message>
</context>
<context>
    <name>Vek::klPanelDeviceSet</name>
    <message>
        <source>Available Devices</source>
        <translation>可用裝置</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Devices available in selected network</source>
        <translation>所選網路中的可用裝置</translation>
    </message>
    <message>
        <source>Refresh list of available devices</source>
        <translation>重新整理可用裝置清單</translation>
    </message>
    <message>
        <source>no name</source>
        <extracomment>Base of the name of a device that reports none and has no plug-in.</extracomment>
        <translation>無名稱</translation>
    </message>
</context>
<context>
    <name>Vek::klPanelNetworkSet</name>
    <message>
        <source>Available Networks</source>
        <translation>可用網路</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Available networks</source>
        <translation>可用網路</translation>
    </message>
    <message>
        <source>Refresh list of available networks</source>
        <translation>重新整理可用網路清單</translation>
    </message>
</context>
<context>
    <name>Vek::klPlugin_Tarn40</name>
    <message>
        <source>ARM:</source>
        <extracomment>Caption of a firmware version: the processor&apos;s name; it stays the same in every language.</extracomment>
        <translation>ARM：</translation>
    </message>
    <message>
        <source>FPGA:</source>
        <extracomment>Caption of a firmware version: the chip&apos;s name; it stays the same in every language.</extracomment>
        <translation>FPGA：</translation>
    </message>
    <message>
        <source>NIOS:</source>
        <extracomment>Caption of a firmware version: the processor&apos;s name; it stays the same in every language.</extracomment>
        <translation>NIOS：</translation>
    </message>
    <message>
        <source>Hardware:</source>
        <extracomment>Caption of the hardware version.</extracomment>
        <translation>硬體：</translation>
    </message>
</context>
<context>
    <name>Vek::klScreenMenu1</name>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英文</translation>
    </message>
    <message>
        <source>Chinese/People&apos;s Republic of China</source>
        <translation>中文/中華人民共和國</translation>
    </message>
    <message>
        <source>Chinese/Republic of China</source>
        <translation>中文/中華民國</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日文</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>波蘭文</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Check update</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
</context>
<context>
    <name>Vek::tcByteSizeFormatter</name>
    <message>
        <source>B</source>
        <translation>位元組</translation>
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
        <translation>選擇</translation>
    </message>
    <message>
        <source>Directory name:</source>
        <translation>目錄名稱：</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>選擇目錄</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>檔案名稱：</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>儲存檔案</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>檔案類型：</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>查詢位置：</translation>
    </message>
    <message>
        <source>No preview
available
for this file!</source>
        <translation>此檔案
無法
預覽！</translation>
    </message>
    <message>
        <source>No preview
available
for directories</source>
        <translation>目錄
無法
預覽</translation>
    </message>
    <message>
        <source>No preview
available</source>
        <translation>無法
預覽</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>無效的檔案名稱</translation>
    </message>
    <message>
        <source>File name &quot;&lt;b&gt;%1&lt;/b&gt;&quot; can not be used.&lt;p&gt;Try using another name, with fewer characters or no punctuation marks.</source>
        <translation>不能使用檔案名稱「&lt;b&gt;%1&lt;/b&gt;」。&lt;p&gt;請換一個字元較少或不含標點符號的名稱。</translation>
    </message>
    <message>
        <source>Path does not exist</source>
        <translation>路徑不存在</translation>
    </message>
    <message>
        <source>Path &quot;&lt;b&gt;%1&lt;/b&gt;&quot; does not exist.&lt;br&gt;Check path and try again.</source>
        <translation>路徑「&lt;b&gt;%1&lt;/b&gt;」不存在。&lt;br&gt;請檢查路徑後再試一次。</translation>
    </message>
    <message>
        <source>Directory not found</source>
        <translation>找不到目錄</translation>
    </message>
    <message>
        <source>Could not find directory &quot;&lt;b&gt;%1&lt;/b&gt;&quot;.&lt;br&gt;Check directory name and try again.</source>
        <translation>找不到目錄「&lt;b&gt;%1&lt;/b&gt;」。&lt;br&gt;請檢查目錄名稱後再試一次。</translation>
    </message>
    <message>
        <source>Careful</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Are you sure you want to overwrite &lt;p&gt;&lt;b&gt;</source>
        <translation>確定要覆寫 &lt;p&gt;&lt;b&gt;</translation>
    </message>
    <message>
        <source>File type mismatch</source>
        <translation>檔案類型不符</translation>
    </message>
    <message>
        <source>File name &quot;&lt;b&gt;%1&lt;/b&gt;&quot; does not match selected file type &quot;&lt;b&gt;%2&lt;/b&gt;&quot;.</source>
        <translation>檔案名稱「&lt;b&gt;%1&lt;/b&gt;」與所選檔案類型「&lt;b&gt;%2&lt;/b&gt;」不符。</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>找不到檔案</translation>
    </message>
    <message>
        <source>Could not find file &quot;&lt;b&gt;%1&lt;/b&gt;&quot;.&lt;br&gt;Check file name and try again.</source>
        <translation>找不到檔案「&lt;b&gt;%1&lt;/b&gt;」。&lt;br&gt;請檢查檔案名稱後再試一次。</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>新增資料夾</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &lt;p&gt;&lt;b&gt;</source>
        <translation>確定要刪除 &lt;p&gt;&lt;b&gt;</translation>
    </message>
    <message>
        <source>Not a folder</source>
        <translation>不是資料夾</translation>
    </message>
    <message>
        <source>&quot;&lt;b&gt;%1&lt;/b&gt;&quot; is a file, not a folder: nothing can be below it.&lt;br&gt;Check path and try again.</source>
        <translation>「&lt;b&gt;%1&lt;/b&gt;」是檔案，不是資料夾，其下不能有任何內容。&lt;br&gt;請檢查路徑後再試一次。</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>不是一般檔案</translation>
    </message>
    <message>
        <source>&quot;&lt;b&gt;%1&lt;/b&gt;&quot; is not a regular file but a pipe, a device, a socket or a link to nothing.&lt;br&gt;Choose a file.</source>
        <translation>「&lt;b&gt;%1&lt;/b&gt;」不是一般檔案，而是管道、裝置、通訊端或指向不存在目標的連結。&lt;br&gt;請選擇一個檔案。</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>檔案名稱太長</translation>
    </message>
    <message>
        <source>The name &quot;&lt;b&gt;%1&lt;/b&gt;&quot; is %2 bytes long; a file name in this folder can have at most %3 bytes.&lt;br&gt;Try a shorter name.</source>
        <translation>名稱「&lt;b&gt;%1&lt;/b&gt;」長 %2 位元組；此資料夾中的檔案名稱最多 %3 位元組。&lt;br&gt;請使用較短的名稱。</translation>
    </message>
</context>
<context>
    <name>Vek::tcFileSelector</name>
    <message>
        <source>File:</source>
        <translation>檔案：</translation>
    </message>
</context>
<context>
    <name>Vek::tcModelFileSystem</name>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>修改日期</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>電腦</translation>
    </message>
</context>
<context>
    <name>Vek::tcModelTableNetwork</name>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>介面</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>位址</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>廣播位址</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Network #%1</source>
        <translation>網路 #%1</translation>
    </message>
</context>
<context>
    <name>Vek::tcPointerChecker</name>
    <message>
        <source>No memory for allocation resources in %1.
Application will be closed.</source>
        <translation>%1 中沒有足夠的記憶體來配置資源。
應用程式將會關閉。</translation>
    </message>
    <message>
        <source>No memory for allocation resources.
Application will be closed.</source>
        <translation>沒有足夠的記憶體來配置資源。
應用程式將會關閉。</translation>
    </message>
</context>
<context>
    <name>Vek::tcUtilsMessageBoxFile</name>
    <message>
        <source>The settings could not be stored in &quot;&lt;b&gt;%1&lt;/b&gt;&quot;.&lt;br&gt;%2&lt;br&gt;The language and the other choices of this run are not kept.</source>
        <translation>無法將設定儲存到「&lt;b&gt;%1&lt;/b&gt;」。&lt;br&gt;%2&lt;br&gt;本次執行中選擇的語言和其他選項將不會保留。</translation>
    </message>
    <message>
        <source>Settings not stored</source>
        <translation>設定未儲存</translation>
    </message>
    <message>
        <source>The folder or the file is not writable.</source>
        <translation>資料夾或檔案無法寫入。</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>檔案名稱過長。</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>磁碟已滿。</translation>
    </message>
    <message>
        <source>The folder does not exist and cannot be created.</source>
        <translation>資料夾不存在且無法建立。</translation>
    </message>
    <message>
        <source>The name leads to a pipe, a device or a folder, not to a regular file; it was left as it is.</source>
        <translation>該名稱指向管道、裝置或資料夾，而不是一般檔案；它保持原樣未被更動。</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>未知的錯誤</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>無法寫入檔案：%1</translation>
    </message>
    <message>
        <source>The name is a link that leads nowhere or round in a loop; it was left as it is.</source>
        <translation>該名稱是一個不指向任何位置或形成迴圈的連結；它保持原樣未被更動。</translation>
    </message>
</context>
</TS>
