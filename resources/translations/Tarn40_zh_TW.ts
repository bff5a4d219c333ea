<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>Tarn-40</source>
        <extracomment>The product name; it stays the same in every language.</extracomment>
        <translation>Tarn-40</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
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
<context>
    <name>Vek::tr4cControlConnection</name>
    <message>
        <source>Format:</source>
        <translation>格式：</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>解析度：</translation>
    </message>
    <message>
        <source>FPS:</source>
        <translation>影格率：</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>已鎖定</translation>
    </message>
    <message>
        <source>Not Locked</source>
        <translation>未鎖定</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cControlFrameFormat</name>
    <message>
        <source>Frame format:</source>
        <translation>畫框格式：</translation>
    </message>
    <message>
        <source>4:3 Zoom</source>
        <translation>4:3 縮放</translation>
    </message>
    <message>
        <source>4:3 Anamorphic</source>
        <translation>4:3 變形</translation>
    </message>
    <message>
        <source>4:3 Letter box</source>
        <translation>4:3 信箱</translation>
    </message>
    <message>
        <source>16:9 Zoom</source>
        <translation>16:9 縮放</translation>
    </message>
    <message>
        <source>16:9 Anamorphic</source>
        <translation>16:9 變形</translation>
    </message>
    <message>
        <source>16:9 Letter box</source>
        <translation>16:9 信箱</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cControlGenlock</name>
    <message>
        <source>Enabled</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Enable genlock</source>
        <translation>啟用同步鎖相</translation>
    </message>
    <message>
        <source>Termination</source>
        <translation>終端匹配</translation>
    </message>
    <message>
        <source>Enable genlock termination</source>
        <translation>啟用同步鎖相終端匹配</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>格式：</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>解析度：</translation>
    </message>
    <message>
        <source>FPS:</source>
        <translation>影格率：</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>模式：</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cControlLegend</name>
    <message>
        <source>LEDs description</source>
        <translation>LED 說明</translation>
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
        <translation>不支援</translation>
    </message>
    <message>
        <source>No Signal</source>
        <translation>無訊號</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cControlMultiviewer</name>
    <message>
        <source>Use SDI Out</source>
        <translation>使用 SDI 輸出</translation>
    </message>
    <message>
        <source>Activate preview on SDI output</source>
        <translation>在 SDI 輸出上啟用預覽</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>交換</translation>
    </message>
    <message>
        <source>Swap track outputs</source>
        <translation>交換通道輸出</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cControlPositionSize</name>
    <message>
        <source>Horizontal position</source>
        <translation>水平位置</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>垂直位置</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cControlSignal</name>
    <message>
        <source>Format:</source>
        <translation>格式：</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>解析度：</translation>
    </message>
    <message>
        <source>FPS:</source>
        <translation>影格率：</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>模式：</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cControlStatusBarContent</name>
    <message>
        <source>Connect</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>中斷連線</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已連線</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>已中斷連線</translation>
    </message>
    <message>
        <source>Click to connect</source>
        <translation>按一下以連線</translation>
    </message>
    <message>
        <source>Reading device</source>
        <extracomment>The status while the program reads the device&apos;s settings after connecting.</extracomment>
        <translation>正在讀取裝置</translation>
    </message>
    <message>
        <source>Reading the device&apos;s settings: %1 of %2 answers received</source>
        <translation>正在讀取裝置的設定：已收到 %2 個回應中的 %1 個</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogAbout</name>
    <message>
        <source>About</source>
        <translation>關於</translation>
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
        <source>Tarn-40 configuration software. All rights reserved.</source>
        <translation>Tarn-40 設定軟體。保留所有權利。</translation>
    </message>
    <message>
        <source>Configuration</source>
        <extracomment>The subtitle beside the application&apos;s name: what the program is for.</extracomment>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogConfiguration</name>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogDeviceName</name>
    <message>
        <source>Device Name:</source>
        <translation>裝置名稱：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogFileFirmware</name>
    <message>
        <source>Firmware files (*.wntf)</source>
        <translation>韌體檔案 (*.wntf)</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogFileSession</name>
    <message>
        <source>Tarn-40 Session files (*.tarn40session)</source>
        <translation>Tarn-40 工作階段檔案 (*.tarn40session)</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogFirmware</name>
    <message>
        <source>Firmware file:</source>
        <translation>韌體檔案：</translation>
    </message>
    <message>
        <source>New firmware version:</source>
        <translation>新韌體版本：</translation>
    </message>
    <message>
        <source>Current firmware version:</source>
        <translation>目前韌體版本：</translation>
    </message>
    <message>
        <source>New firmware release date:</source>
        <translation>新韌體發佈日期：</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>狀態：</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogFramePositions</name>
    <message>
        <source>Frame positions</source>
        <translation>畫面位置</translation>
    </message>
    <message>
        <source>This dialog allows you set frames positions in default places.
Please select layout or cancel operation.</source>
        <translation>此對話框可將畫面位置設為預設位置。
請選擇版面配置或取消操作。</translation>
    </message>
    <message>
        <source>Grid 2x2</source>
        <translation>2x2 網格</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogMessageBox</name>
    <message>
        <source>Connection lost!
Do you want to reconnect?</source>
        <translation>連線已中斷！
是否重新連線？</translation>
    </message>
    <message>
        <source>Connection timeout</source>
        <translation>連線逾時</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel firmware update?</source>
        <translation>確定要取消韌體更新嗎？</translation>
    </message>
    <message>
        <source>Cancel confirmation</source>
        <translation>確認取消</translation>
    </message>
    <message>
        <source>Firmware update has failed.</source>
        <translation>韌體更新失敗。</translation>
    </message>
    <message>
        <source>Invalid firmware file</source>
        <translation>無效的韌體檔案</translation>
    </message>
    <message>
        <source>Firmware update is completed.</source>
        <translation>韌體更新已完成。</translation>
    </message>
    <message>
        <source>Firmware update is completed.
Please reset device.
Application will be closed</source>
        <translation>韌體更新已完成。
請重新啟動裝置。
應用程式將關閉</translation>
    </message>
    <message>
        <source>Current session is not saved.
Please select action.</source>
        <translation>目前的工作階段尚未儲存。
請選擇動作。</translation>
    </message>
    <message>
        <source>Session not saved</source>
        <translation>工作階段未儲存</translation>
    </message>
    <message>
        <source>The device could not be reached.
Do you want to try again?</source>
        <translation>無法連線到裝置。
是否重試？</translation>
    </message>
    <message>
        <source>Firmware update was cancelled.</source>
        <translation>韌體更新已取消。</translation>
    </message>
    <message>
        <source>The device restarts with its new firmware.
Do you want to connect to it again?</source>
        <translation>裝置正在以新韌體重新啟動。
是否重新連線到該裝置？</translation>
    </message>
    <message>
        <source>Device restarted</source>
        <translation>裝置已重新啟動</translation>
    </message>
    <message>
        <source>The device&apos;s firmware update service does not answer.
No firmware update was started.</source>
        <translation>裝置的韌體更新服務沒有回應。
未開始韌體更新。</translation>
    </message>
    <message>
        <source>The session could not be saved to &quot;&lt;b&gt;%1&lt;/b&gt;&quot;.&lt;br&gt;%2</source>
        <translation>無法將工作階段儲存到「&lt;b&gt;%1&lt;/b&gt;」。&lt;br&gt;%2</translation>
    </message>
    <message>
        <source>The session file &quot;&lt;b&gt;%1&lt;/b&gt;&quot; could not be loaded.&lt;br&gt;%2&lt;br&gt;The current session is kept.</source>
        <translation>無法載入工作階段檔案「&lt;b&gt;%1&lt;/b&gt;」。&lt;br&gt;%2&lt;br&gt;目前的工作階段保持不變。</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>儲存失敗</translation>
    </message>
    <message>
        <source>Load failed</source>
        <translation>載入失敗</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>檔案不存在。</translation>
    </message>
    <message>
        <source>The file is not readable.</source>
        <translation>檔案無法讀取。</translation>
    </message>
    <message>
        <source>Its elements are nested deeper than %1 levels.</source>
        <translation>其元素巢狀超過 %1 層。</translation>
    </message>
    <message>
        <source>It holds more than %1 elements.</source>
        <translation>其中元素超過 %1 個。</translation>
    </message>
    <message>
        <source>It is not a well-formed XML file (error in line %1).</source>
        <translation>它不是格式正確的 XML 檔案（第 %1 行有錯誤）。</translation>
    </message>
    <message>
        <source>It is not a session file.</source>
        <translation>它不是工作階段檔案。</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>未知的錯誤</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>無法讀取檔案：%1</translation>
    </message>
    <message>
        <source>It holds more &quot;%1&quot; items than a session has (the first extra one in line %2).</source>
        <translation>其中「%1」項目多於工作階段所具有的數量（第一個多餘項目在第 %2 行）。</translation>
    </message>
    <message>
        <source>Its text encoding &quot;%1&quot; is not supported.</source>
        <translation>不支援其文字編碼「%1」。</translation>
    </message>
    <message>
        <source>Its text is not valid %1 (error in line %2).</source>
        <translation>其文字不是有效的 %1（第 %2 行有錯誤）。</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>它不是一般檔案。</translation>
    </message>
    <message>
        <source>Some values of the session were out of range and were corrected.</source>
        <translation>工作階段中的部分數值超出範圍，已被更正。</translation>
    </message>
    <message>
        <source>Session loaded</source>
        <translation>工作階段已載入</translation>
    </message>
    <message>
        <source>The file is larger than any firmware file (%1).</source>
        <translation>檔案大於任何韌體檔案（%1）。</translation>
    </message>
    <message>
        <source>These background pictures of the session could not be read; their tracks show none:</source>
        <translation>無法讀取工作階段的以下背景圖片；相應軌道不顯示背景：</translation>
    </message>
    <message>
        <source>It is larger than any background picture (%1).</source>
        <translation>它大於任何背景圖片（%1）。</translation>
    </message>
    <message>
        <source>It is a link that leads nowhere or round in a loop.</source>
        <translation>它是一個不指向任何位置或形成迴圈的連結。</translation>
    </message>
    <message>
        <source>The file is larger than any session can be (%1).</source>
        <translation>檔案大於任何工作階段可能的大小（%1）。</translation>
    </message>
    <message>
        <source>It holds an element with more attributes than any element of a session has (line %1).</source>
        <translation>其中某個元素的屬性多於工作階段中任何元素所具有的數量（第 %1 行）。</translation>
    </message>
    <message>
        <source>It defines entities, which session files never do (line %1).</source>
        <translation>其中定義了實體，而工作階段檔案從不這樣做（第 %1 行）。</translation>
    </message>
    <message>
        <source>It holds no item of a session.</source>
        <translation>其中不包含任何工作階段項目。</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogNetwork</name>
    <message>
        <source>You can acquire network settings automatically using DHCP, provided your network supports this function. If not, you should use a static IP address, which you can obtain from your network administrator.</source>
        <translation>如果您的網路支援 DHCP，可以自動取得網路設定。否則，請使用靜態 IP 位址，該位址可向網路管理員取得。</translation>
    </message>
    <message>
        <source>Automatic configuration</source>
        <translation>自動設定</translation>
    </message>
    <message>
        <source>Static configuration</source>
        <translation>靜態設定</translation>
    </message>
    <message>
        <source>Static parameters</source>
        <translation>靜態參數</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP 位址：</translation>
    </message>
    <message>
        <source>IP mask:</source>
        <translation>IP 遮罩：</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>閘道：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogOutputSdi3g</name>
    <message>
        <source>Type A</source>
        <translation>A 型</translation>
    </message>
    <message>
        <source>Type B</source>
        <translation>B 型</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogPresetSave</name>
    <message>
        <source>All key settings will be overwritten. Choose name and slot which should be overwritten. Old settings will be deleted in chosen slot.</source>
        <translation>所有關鍵設定都將被覆寫。請選擇名稱和要覆寫的儲存位。所選儲存位中的舊設定將被刪除。</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>Select device slot</source>
        <translation>選擇裝置儲存位</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogRetrievingData</name>
    <message>
        <source>Retrieving data</source>
        <translation>正在擷取資料</translation>
    </message>
    <message>
        <source>Retrieving data...</source>
        <translation>正在擷取資料...</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogTransfer</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogTriggers</name>
    <message>
        <source>In this configuration panel you can select triggers to activate the animation for a particular frame. Also you can set the GPO output.</source>
        <translation>在此設定面板中，您可以選擇觸發某一畫面動畫的觸發訊號，還可以設定 GPO 輸出。</translation>
    </message>
    <message>
        <source>Animation triggers configuration</source>
        <translation>動畫觸發設定</translation>
    </message>
    <message>
        <source>Output GPO configuration</source>
        <translation>GPO 輸出設定</translation>
    </message>
    <message>
        <source>Frame %1:</source>
        <translation>畫面 %1：</translation>
    </message>
    <message>
        <source>GPO %1:</source>
        <translation>GPO %1：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cManagerFirmware</name>
    <message>
        <source>Connecting...</source>
        <translation>正在連線...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已連線</translation>
    </message>
    <message>
        <source>Writing FPGA: %1 of %2</source>
        <translation>正在寫入 FPGA：%1 / %2</translation>
    </message>
    <message>
        <source>Writing Block #%1: %2 of %3</source>
        <translation>正在寫入區塊 #%1：%2 / %3</translation>
    </message>
    <message>
        <source>Writing ARM: %1 of %2</source>
        <translation>正在寫入 ARM：%1 / %2</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>正在重新啟動...</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>正在中斷連線...</translation>
    </message>
    <message>
        <source>Looking for the device&apos;s firmware update service...</source>
        <translation>正在尋找裝置的韌體更新服務...</translation>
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
        <translation>訊號輸入 A</translation>
    </message>
    <message>
        <source>Signal Input B</source>
        <translation>訊號輸入 B</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>輸出格式</translation>
    </message>
    <message>
        <source>Multiviewer</source>
        <translation>多畫面監看</translation>
    </message>
    <message>
        <source>Genlock</source>
        <translation>同步鎖相</translation>
    </message>
    <message>
        <source>Select signal input type</source>
        <translation>選擇訊號輸入類型</translation>
    </message>
    <message>
        <source>Select signal output type</source>
        <translation>選擇訊號輸出類型</translation>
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
        <translation>輸入訊號 B</translation>
    </message>
    <message>
        <source>Input signal A</source>
        <translation>輸入訊號 A</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>已鎖定</translation>
    </message>
    <message>
        <source>Not Locked</source>
        <translation>未鎖定</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPageTrack</name>
    <message>
        <source>Multiviewer</source>
        <translation>多畫面監視器</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelArea</name>
    <message>
        <source>Single</source>
        <translation>單次</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>循環</translation>
    </message>
    <message>
        <source>Ping-Pong</source>
        <translation>往返</translation>
    </message>
    <message>
        <source>Trig. Loop</source>
        <translation>觸發循環</translation>
    </message>
    <message>
        <source>Trig. Ping-Pong</source>
        <translation>觸發往返</translation>
    </message>
    <message>
        <source>Trig. Double Ping-Pong</source>
        <translation>觸發雙往返</translation>
    </message>
    <message>
        <source>Motion mode:</source>
        <translation>運動模式：</translation>
    </message>
    <message>
        <source>Current position and size</source>
        <translation>目前位置和大小</translation>
    </message>
    <message>
        <source>Destination position and size</source>
        <translation>目標位置和大小</translation>
    </message>
    <message>
        <source>From Current</source>
        <translation>取自目前</translation>
    </message>
    <message>
        <source>Motion speed</source>
        <translation>運動速度</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Select motion type</source>
        <translation>選擇運動類型</translation>
    </message>
    <message>
        <source>Edit size and position of current area frame</source>
        <translation>編輯目前區域框的大小和位置</translation>
    </message>
    <message>
        <source>Edit size and position of destination area frame</source>
        <translation>編輯目標區域框的大小和位置</translation>
    </message>
    <message>
        <source>Set motion speed</source>
        <translation>設定運動速度</translation>
    </message>
    <message>
        <source>Activate motion</source>
        <translation>啟動運動</translation>
    </message>
    <message>
        <source>Stop motion</source>
        <translation>停止運動</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelAreaComplex</name>
    <message>
        <source>Frame</source>
        <translation>畫框</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelConfiguration</name>
    <message>
        <source>Change</source>
        <translation>變更</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelConfigurationDeviceName</name>
    <message>
        <source>Information about the device</source>
        <translation>裝置資訊</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱：</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelConfigurationFan</name>
    <message>
        <source>Fans speed</source>
        <translation>風扇轉速</translation>
    </message>
    <message>
        <source>Fan 1:</source>
        <translation>風扇 1：</translation>
    </message>
    <message>
        <source>Fan 2:</source>
        <translation>風扇 2：</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>轉/分</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelConfigurationFirmware</name>
    <message>
        <source>Firmware</source>
        <translation>韌體</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>韌體版本：</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelConfigurationNetwork</name>
    <message>
        <source>Network configuration</source>
        <translation>網路設定</translation>
    </message>
    <message>
        <source>MAC adress:</source>
        <translation>MAC 位址：</translation>
    </message>
    <message>
        <source>DHCP:</source>
        <extracomment>The protocol&apos;s name: stays the same in every language.</extracomment>
        <translation>DHCP：</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP 位址：</translation>
    </message>
    <message>
        <source>Net mask:</source>
        <translation>子網路遮罩：</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>閘道：</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已啟用</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已停用</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelConfigurationOutputSdi3g</name>
    <message>
        <source>SDI 3G output type</source>
        <translation>SDI 3G 輸出類型</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>類型：</translation>
    </message>
    <message>
        <source>Type A</source>
        <translation>A 型</translation>
    </message>
    <message>
        <source>Type B</source>
        <translation>B 型</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelConfigurationTemperature</name>
    <message>
        <source>Temperatures</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>FPGA:</source>
        <extracomment>The chip&apos;s name: stays the same in every language.</extracomment>
        <translation>FPGA：</translation>
    </message>
    <message>
        <source>Main board:</source>
        <translation>主機板：</translation>
    </message>
    <message>
        <source>LM63:</source>
        <extracomment>The sensor chip&apos;s name: stays the same in every language.</extracomment>
        <translation>LM63：</translation>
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
        <translation>觸發</translation>
    </message>
    <message>
        <source>Frame %1:</source>
        <translation>畫面 %1：</translation>
    </message>
    <message>
        <source>GPO %1:</source>
        <translation>GPO %1：</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelMultiviewer</name>
    <message>
        <source>Multiviewer:</source>
        <translation>多畫面監視器：</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>交換</translation>
    </message>
    <message>
        <source>Swap track outputs</source>
        <translation>交換軌道輸出</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Show current views for all frames</source>
        <translation>顯示所有畫框的目前視圖</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>運動</translation>
    </message>
    <message>
        <source>Show source, destination and transition areas for selected frame</source>
        <translation>顯示所選畫框的來源、目標和過渡區域</translation>
    </message>
    <message>
        <source>Quad view</source>
        <translation>四畫面</translation>
    </message>
    <message>
        <source>Show current views as quad output</source>
        <translation>以四畫面輸出顯示目前視圖</translation>
    </message>
    <message>
        <source>Full preview</source>
        <translation>完整預覽</translation>
    </message>
    <message>
        <source>Show all active areas for all frames</source>
        <translation>顯示所有畫框的全部活動區域</translation>
    </message>
    <message>
        <source>Load background</source>
        <translation>載入背景</translation>
    </message>
    <message>
        <source>Load background from device</source>
        <translation>從裝置載入背景</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelPresets</name>
    <message>
        <source>Preset 1</source>
        <translation>預設 1</translation>
    </message>
    <message>
        <source>Preset 2</source>
        <translation>預設 2</translation>
    </message>
    <message>
        <source>Preset 3</source>
        <translation>預設 3</translation>
    </message>
    <message>
        <source>Preset 4</source>
        <translation>預設 4</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>儲存預設</translation>
    </message>
    <message>
        <source>Default Positions</source>
        <translation>預設位置</translation>
    </message>
    <message>
        <source>Load preset</source>
        <translation>載入預設</translation>
    </message>
    <message>
        <source>Save current settings as selected preset</source>
        <translation>將目前設定儲存為所選預設</translation>
    </message>
    <message>
        <source>Set the default positions of the frames</source>
        <translation>將畫框設為預設位置</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cScreenContent1</name>
    <message>
        <source>Connection</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Channel A</source>
        <translation>通道 A</translation>
    </message>
    <message>
        <source>Channel B</source>
        <translation>通道 B</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cScreenMenu1</name>
    <message>
        <source>File</source>
        <translation>檔案</translation>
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
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>偵錯</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Load from file ...</source>
        <translation>從檔案載入 ...</translation>
    </message>
    <message>
        <source>Save to file ...</source>
        <translation>儲存到檔案 ...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英語</translation>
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
        <translation>日語</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>波蘭語</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Check update</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cSpeed3</name>
    <message>
        <source>Slow</source>
        <translation>慢速</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中速</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快速</translation>
    </message>
    <message>
        <source>Factor: %1</source>
        <translation>倍數：%1</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度：</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cWidgetDeviceDetails</name>
    <message>
        <source>Device</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>網路</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>裝置名稱：</translation>
    </message>
    <message>
        <source>Default Name:</source>
        <translation>預設名稱：</translation>
    </message>
    <message>
        <source>ARM:</source>
        <extracomment>A name; it stays the same in every language.</extracomment>
        <translation>ARM：</translation>
    </message>
    <message>
        <source>FPGA:</source>
        <extracomment>A name; it stays the same in every language.</extracomment>
        <translation>FPGA：</translation>
    </message>
    <message>
        <source>NIOS:</source>
        <extracomment>A name; it stays the same in every language.</extracomment>
        <translation>NIOS：</translation>
    </message>
    <message>
        <source>Hardware:</source>
        <translation>硬體：</translation>
    </message>
    <message>
        <source>MAC:</source>
        <extracomment>A name; it stays the same in every language.</extracomment>
        <translation>MAC：</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>位址：</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Vexa IP Address.</source>
        <translation>裝置 IP 位址。</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在載入...</translation>
    </message>
</context>
<context>
    <name>tr4cTypes</name>
    <message>
        <source>No Signal</source>
        <translation>無訊號</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>未連接</translation>
    </message>
    <message>
        <source>Progressive</source>
        <translation>逐行</translation>
    </message>
    <message>
        <source>Interlace</source>
        <translation>交錯</translation>
    </message>
</context>
</TS>
