<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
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
        <translation>バイト</translation>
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
        <translation>種類</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>インターフェース</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>ブロードキャスト</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Network #%1</source>
        <translation>ネットワーク #%1</translation>
    </message>
</context>
<context>
    <name>Vek::tcPointerChecker</name>
    <message>
        <source>No memory for allocation resources in %1.
Application will be closed.</source>
        <translation>%1 でリソースを割り当てるためのメモリが不足しています。
アプリケーションを終了します。</translation>
    </message>
    <message>
        <source>No memory for allocation resources.
Application will be closed.</source>
        <translation>リソースを割り当てるためのメモリが不足しています。
アプリケーションを終了します。</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cControlConnection</name>
    <message>
        <source>Format:</source>
        <translation>フォーマット:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>解像度:</translation>
    </message>
    <message>
        <source>FPS:</source>
        <translation>フレームレート:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>モード:</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>Not Locked</source>
        <translation>未ロック</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cControlGenlock</name>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Enable genlock</source>
        <translation>ゲンロックを有効にする</translation>
    </message>
    <message>
        <source>Termination</source>
        <translation>終端</translation>
    </message>
    <message>
        <source>Enable genlock termination</source>
        <translation>ゲンロック終端を有効にする</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>フォーマット:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>解像度:</translation>
    </message>
    <message>
        <source>FPS:</source>
        <translation>フレームレート:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>モード:</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cControlLegend</name>
    <message>
        <source>LEDs description</source>
        <translation>LEDの説明</translation>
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
        <translation>非対応</translation>
    </message>
    <message>
        <source>No Signal</source>
        <translation>信号なし</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cControlMultiviewer</name>
    <message>
        <source>Use SDI Out</source>
        <translation>SDI出力を使用</translation>
    </message>
    <message>
        <source>Activate preview on SDI output</source>
        <translation>SDI出力でプレビューを有効にする</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>入れ替え</translation>
    </message>
    <message>
        <source>Swap track outputs</source>
        <translation>トラック出力を入れ替える</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cControlStatusBarContent</name>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>切断済み</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogMessageBox</name>
    <message>
        <source>Connection lost!
Do you want to reconnect?</source>
        <translation>接続が切断されました！
再接続しますか？</translation>
    </message>
    <message>
        <source>Connection timeout</source>
        <translation>接続タイムアウト</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogRetrievingData</name>
    <message>
        <source>Retrieving data</source>
        <translation>データを取得中</translation>
    </message>
    <message>
        <source>Retrieving data...</source>
        <translation>データを取得中...</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cScreenMenu1</name>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>デバッグ</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Load from file ...</source>
        <translation>ファイルから読み込む ...</translation>
    </message>
    <message>
        <source>Save to file ...</source>
        <translation>ファイルに保存 ...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>Chinese/People&apos;s Republic of China</source>
        <translation>中国語/中華人民共和国</translation>
    </message>
    <message>
        <source>Chinese/Republic of China</source>
        <translation>中国語/中華民国</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>ポーランド語</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Check update</source>
        <translation>更新を確認</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cWidgetDeviceDetails</name>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>デバイス名:</translation>
    </message>
    <message>
        <source>Default Name:</source>
        <translation>既定の名前:</translation>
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
        <translation>ハードウェア:</translation>
    </message>
    <message>
        <source>MAC:</source>
        <extracomment>A name; it stays the same in every language.</extracomment>
        <translation>MAC:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>アドレス:</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Vexa IP Address.</source>
        <translation>デバイスの IP アドレス。</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
</context>
</TS>
