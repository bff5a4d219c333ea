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
</TS>
