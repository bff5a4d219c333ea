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
    <message>
        <source>Information</source>
        <translation>情報</translation>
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
    <name>Vek::tcDialogFile</name>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Directory name:</source>
        <translation>ディレクトリ名:</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>ディレクトリの選択</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>ファイル名:</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ファイルの保存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>ファイルの種類:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>場所:</translation>
    </message>
    <message>
        <source>No preview
available
for this file!</source>
        <translation>このファイルは
プレビュー
できません!</translation>
    </message>
    <message>
        <source>No preview
available
for directories</source>
        <translation>ディレクトリは
プレビュー
できません</translation>
    </message>
    <message>
        <source>No preview
available</source>
        <translation>プレビュー
できません</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>無効なファイル名</translation>
    </message>
    <message>
        <source>File name &quot;&lt;b&gt;%1&lt;/b&gt;&quot; can not be used.&lt;p&gt;Try using another name, with fewer characters or no punctuation marks.</source>
        <translation>ファイル名「&lt;b&gt;%1&lt;/b&gt;」は使用できません。&lt;p&gt;文字数を減らすか、句読点を含まない別の名前を使ってください。</translation>
    </message>
    <message>
        <source>Path does not exist</source>
        <translation>パスが存在しません</translation>
    </message>
    <message>
        <source>Path &quot;&lt;b&gt;%1&lt;/b&gt;&quot; does not exist.&lt;br&gt;Check path and try again.</source>
        <translation>パス「&lt;b&gt;%1&lt;/b&gt;」は存在しません。&lt;br&gt;パスを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Directory not found</source>
        <translation>ディレクトリが見つかりません</translation>
    </message>
    <message>
        <source>Could not find directory &quot;&lt;b&gt;%1&lt;/b&gt;&quot;.&lt;br&gt;Check directory name and try again.</source>
        <translation>ディレクトリ「&lt;b&gt;%1&lt;/b&gt;」が見つかりません。&lt;br&gt;ディレクトリ名を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Careful</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Are you sure you want to overwrite &lt;p&gt;&lt;b&gt;</source>
        <translation>次のファイルを上書きしますか? &lt;p&gt;&lt;b&gt;</translation>
    </message>
    <message>
        <source>File type mismatch</source>
        <translation>ファイルの種類が一致しません</translation>
    </message>
    <message>
        <source>File name &quot;&lt;b&gt;%1&lt;/b&gt;&quot; does not match selected file type &quot;&lt;b&gt;%2&lt;/b&gt;&quot;.</source>
        <translation>ファイル名「&lt;b&gt;%1&lt;/b&gt;」は選択したファイルの種類「&lt;b&gt;%2&lt;/b&gt;」と一致しません。</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>ファイルが見つかりません</translation>
    </message>
    <message>
        <source>Could not find file &quot;&lt;b&gt;%1&lt;/b&gt;&quot;.&lt;br&gt;Check file name and try again.</source>
        <translation>ファイル「&lt;b&gt;%1&lt;/b&gt;」が見つかりません。&lt;br&gt;ファイル名を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &lt;p&gt;&lt;b&gt;</source>
        <translation>次の項目を削除しますか? &lt;p&gt;&lt;b&gt;</translation>
    </message>
    <message>
        <source>Not a folder</source>
        <translation>フォルダーではありません</translation>
    </message>
    <message>
        <source>&quot;&lt;b&gt;%1&lt;/b&gt;&quot; is a file, not a folder: nothing can be below it.&lt;br&gt;Check path and try again.</source>
        <translation>「&lt;b&gt;%1&lt;/b&gt;」はフォルダーではなくファイルのため、その下には何も置けません。&lt;br&gt;パスを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>&quot;&lt;b&gt;%1&lt;/b&gt;&quot; is not a regular file but a pipe, a device, a socket or a link to nothing.&lt;br&gt;Choose a file.</source>
        <translation>「&lt;b&gt;%1&lt;/b&gt;」は通常のファイルではなく、パイプ、デバイス、ソケット、または存在しない先へのリンクです。&lt;br&gt;ファイルを選んでください。</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>ファイル名が長すぎます</translation>
    </message>
    <message>
        <source>The name &quot;&lt;b&gt;%1&lt;/b&gt;&quot; is %2 bytes long; a file name in this folder can have at most %3 bytes.&lt;br&gt;Try a shorter name.</source>
        <translation>名前「&lt;b&gt;%1&lt;/b&gt;」は %2 バイトあります。このフォルダーのファイル名は最大 %3 バイトです。&lt;br&gt;短い名前をお試しください。</translation>
    </message>
</context>
<context>
    <name>Vek::tcFileSelector</name>
    <message>
        <source>File:</source>
        <translation>ファイル:</translation>
    </message>
</context>
<context>
    <name>Vek::tcModelFileSystem</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>コンピューター</translation>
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
    <name>Vek::tcUtilsMessageBoxFile</name>
    <message>
        <source>The settings could not be stored in &quot;&lt;b&gt;%1&lt;/b&gt;&quot;.&lt;br&gt;%2&lt;br&gt;The language and the other choices of this run are not kept.</source>
        <translation>設定を「&lt;b&gt;%1&lt;/b&gt;」に保存できませんでした。&lt;br&gt;%2&lt;br&gt;今回選んだ言語やその他の設定は保持されません。</translation>
    </message>
    <message>
        <source>Settings not stored</source>
        <translation>設定が保存されていません</translation>
    </message>
    <message>
        <source>The folder or the file is not writable.</source>
        <translation>フォルダーまたはファイルに書き込めません。</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>ファイル名が長すぎます。</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>ディスクがいっぱいです。</translation>
    </message>
    <message>
        <source>The folder does not exist and cannot be created.</source>
        <translation>フォルダーが存在せず、作成もできません。</translation>
    </message>
    <message>
        <source>The name leads to a pipe, a device or a folder, not to a regular file; it was left as it is.</source>
        <translation>この名前は通常のファイルではなく、パイプ、デバイス、またはフォルダーを指しています。そのまま変更していません。</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>ファイルを書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>The name is a link that leads nowhere or round in a loop; it was left as it is.</source>
        <translation>この名前はどこにもつながらないか、ループしているリンクです。そのまま変更していません。</translation>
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
    <name>Vek::tr4cControlFrameFormat</name>
    <message>
        <source>Frame format:</source>
        <translation>フレーム形式:</translation>
    </message>
    <message>
        <source>4:3 Zoom</source>
        <translation>4:3 ズーム</translation>
    </message>
    <message>
        <source>4:3 Anamorphic</source>
        <translation>4:3 アナモルフィック</translation>
    </message>
    <message>
        <source>4:3 Letter box</source>
        <translation>4:3 レターボックス</translation>
    </message>
    <message>
        <source>16:9 Zoom</source>
        <translation>16:9 ズーム</translation>
    </message>
    <message>
        <source>16:9 Anamorphic</source>
        <translation>16:9 アナモルフィック</translation>
    </message>
    <message>
        <source>16:9 Letter box</source>
        <translation>16:9 レターボックス</translation>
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
        <translation>幅</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cControlSignal</name>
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
    <message>
        <source>Click to connect</source>
        <translation>クリックして接続</translation>
    </message>
    <message>
        <source>Reading device</source>
        <extracomment>The status while the program reads the device&apos;s settings after connecting.</extracomment>
        <translation>デバイスを読み込み中</translation>
    </message>
    <message>
        <source>Reading the device&apos;s settings: %1 of %2 answers received</source>
        <translation>デバイスの設定を読み込み中: %2 件中 %1 件の応答を受信</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogAbout</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Application Version:</source>
        <translation>アプリケーションのバージョン：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Tarn-40 configuration software. All rights reserved.</source>
        <translation>Tarn-40 設定ソフトウェア。無断複写・転載を禁じます。</translation>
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
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogDeviceName</name>
    <message>
        <source>Device Name:</source>
        <translation>デバイス名：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogFileFirmware</name>
    <message>
        <source>Firmware files (*.wntf)</source>
        <translation>ファームウェア ファイル (*.wntf)</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogFileSession</name>
    <message>
        <source>Tarn-40 Session files (*.tarn40session)</source>
        <translation>Tarn-40 セッション ファイル (*.tarn40session)</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogFirmware</name>
    <message>
        <source>Firmware file:</source>
        <translation>ファームウェアファイル:</translation>
    </message>
    <message>
        <source>New firmware version:</source>
        <translation>新しいファームウェアのバージョン:</translation>
    </message>
    <message>
        <source>Current firmware version:</source>
        <translation>現在のファームウェアのバージョン:</translation>
    </message>
    <message>
        <source>New firmware release date:</source>
        <translation>新しいファームウェアのリリース日:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状態:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogFramePositions</name>
    <message>
        <source>Frame positions</source>
        <translation>フレームの位置</translation>
    </message>
    <message>
        <source>This dialog allows you set frames positions in default places.
Please select layout or cancel operation.</source>
        <translation>このダイアログでフレームを既定の位置に配置できます。
レイアウトを選択するか、操作をキャンセルしてください。</translation>
    </message>
    <message>
        <source>Grid 2x2</source>
        <translation>2x2 グリッド</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
    <message>
        <source>Are you sure you want to cancel firmware update?</source>
        <translation>ファームウェアの更新をキャンセルしてもよろしいですか？</translation>
    </message>
    <message>
        <source>Cancel confirmation</source>
        <translation>キャンセルの確認</translation>
    </message>
    <message>
        <source>Firmware update has failed.</source>
        <translation>ファームウェアの更新に失敗しました。</translation>
    </message>
    <message>
        <source>Invalid firmware file</source>
        <translation>無効なファームウェアファイル</translation>
    </message>
    <message>
        <source>Firmware update is completed.</source>
        <translation>ファームウェアの更新が完了しました。</translation>
    </message>
    <message>
        <source>Firmware update is completed.
Please reset device.
Application will be closed</source>
        <translation>ファームウェアの更新が完了しました。
デバイスをリセットしてください。
アプリケーションを終了します</translation>
    </message>
    <message>
        <source>Current session is not saved.
Please select action.</source>
        <translation>現在のセッションは保存されていません。
操作を選択してください。</translation>
    </message>
    <message>
        <source>Session not saved</source>
        <translation>セッション未保存</translation>
    </message>
    <message>
        <source>The device could not be reached.
Do you want to try again?</source>
        <translation>デバイスに接続できませんでした。
もう一度試しますか？</translation>
    </message>
    <message>
        <source>Firmware update was cancelled.</source>
        <translation>ファームウェアの更新は取り消されました。</translation>
    </message>
    <message>
        <source>The device restarts with its new firmware.
Do you want to connect to it again?</source>
        <translation>デバイスは新しいファームウェアで再起動しています。
もう一度接続しますか？</translation>
    </message>
    <message>
        <source>Device restarted</source>
        <translation>デバイスの再起動</translation>
    </message>
    <message>
        <source>The device&apos;s firmware update service does not answer.
No firmware update was started.</source>
        <translation>デバイスのファームウェア更新サービスが応答しません。
ファームウェアの更新は開始されませんでした。</translation>
    </message>
    <message>
        <source>The session could not be saved to &quot;&lt;b&gt;%1&lt;/b&gt;&quot;.&lt;br&gt;%2</source>
        <translation>セッションを「&lt;b&gt;%1&lt;/b&gt;」に保存できませんでした。&lt;br&gt;%2</translation>
    </message>
    <message>
        <source>The session file &quot;&lt;b&gt;%1&lt;/b&gt;&quot; could not be loaded.&lt;br&gt;%2&lt;br&gt;The current session is kept.</source>
        <translation>セッションファイル「&lt;b&gt;%1&lt;/b&gt;」を読み込めませんでした。&lt;br&gt;%2&lt;br&gt;現在のセッションはそのまま残ります。</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>保存に失敗しました</translation>
    </message>
    <message>
        <source>Load failed</source>
        <translation>読み込みに失敗しました</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>ファイルが存在しません。</translation>
    </message>
    <message>
        <source>The file is not readable.</source>
        <translation>ファイルを読み取れません。</translation>
    </message>
    <message>
        <source>Its elements are nested deeper than %1 levels.</source>
        <translation>要素の入れ子が %1 階層を超えています。</translation>
    </message>
    <message>
        <source>It holds more than %1 elements.</source>
        <translation>要素が %1 個を超えています。</translation>
    </message>
    <message>
        <source>It is not a well-formed XML file (error in line %1).</source>
        <translation>正しい形式の XML ファイルではありません（%1 行目にエラー）。</translation>
    </message>
    <message>
        <source>It is not a session file.</source>
        <translation>セッションファイルではありません。</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>ファイルを読み取れませんでした: %1</translation>
    </message>
    <message>
        <source>It holds more &quot;%1&quot; items than a session has (the first extra one in line %2).</source>
        <translation>セッションにある数より多くの「%1」項目を含んでいます（最初の余分な項目は %2 行目）。</translation>
    </message>
    <message>
        <source>Its text encoding &quot;%1&quot; is not supported.</source>
        <translation>テキストエンコーディング「%1」はサポートされていません。</translation>
    </message>
    <message>
        <source>Its text is not valid %1 (error in line %2).</source>
        <translation>テキストが有効な %1 ではありません（%2 行目にエラー）。</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>通常のファイルではありません。</translation>
    </message>
    <message>
        <source>Some values of the session were out of range and were corrected.</source>
        <translation>セッションの一部の値が範囲外だったため、修正されました。</translation>
    </message>
    <message>
        <source>Session loaded</source>
        <translation>セッションを読み込みました</translation>
    </message>
    <message>
        <source>The file is larger than any firmware file (%1).</source>
        <translation>ファイルがどのファームウェアファイルよりも大きくなっています (%1)。</translation>
    </message>
    <message>
        <source>These background pictures of the session could not be read; their tracks show none:</source>
        <translation>セッションの次の背景画像を読み込めませんでした。これらのトラックには背景が表示されません:</translation>
    </message>
    <message>
        <source>It is larger than any background picture (%1).</source>
        <translation>どの背景画像よりも大きくなっています (%1)。</translation>
    </message>
    <message>
        <source>It is a link that leads nowhere or round in a loop.</source>
        <translation>どこにもつながらないか、ループしているリンクです。</translation>
    </message>
    <message>
        <source>The file is larger than any session can be (%1).</source>
        <translation>ファイルがセッションとしてあり得る大きさ (%1) を超えています。</translation>
    </message>
    <message>
        <source>It holds an element with more attributes than any element of a session has (line %1).</source>
        <translation>セッションのどの要素よりも多くの属性を持つ要素を含んでいます（%1 行目）。</translation>
    </message>
    <message>
        <source>It defines entities, which session files never do (line %1).</source>
        <translation>エンティティを定義していますが、セッションファイルがそうすることはありません（%1 行目）。</translation>
    </message>
    <message>
        <source>It holds no item of a session.</source>
        <translation>セッションの項目を一つも含んでいません。</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogNetwork</name>
    <message>
        <source>You can acquire network settings automatically using DHCP, provided your network supports this function. If not, you should use a static IP address, which you can obtain from your network administrator.</source>
        <translation>ネットワークが DHCP に対応していれば、ネットワーク設定を自動的に取得できます。対応していない場合は、ネットワーク管理者から入手した固定 IP アドレスを使用してください。</translation>
    </message>
    <message>
        <source>Automatic configuration</source>
        <translation>自動設定</translation>
    </message>
    <message>
        <source>Static configuration</source>
        <translation>固定設定</translation>
    </message>
    <message>
        <source>Static parameters</source>
        <translation>固定パラメーター</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP アドレス：</translation>
    </message>
    <message>
        <source>IP mask:</source>
        <translation>IP マスク：</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>ゲートウェイ：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogOutputSdi3g</name>
    <message>
        <source>Type A</source>
        <translation>タイプ A</translation>
    </message>
    <message>
        <source>Type B</source>
        <translation>タイプ B</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogPresetSave</name>
    <message>
        <source>All key settings will be overwritten. Choose name and slot which should be overwritten. Old settings will be deleted in chosen slot.</source>
        <translation>すべての主要設定が上書きされます。名前と上書きするスロットを選んでください。選んだスロットの古い設定は削除されます。</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前：</translation>
    </message>
    <message>
        <source>Select device slot</source>
        <translation>デバイスのスロットを選択</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
    <name>Vek::tr4cDialogTransfer</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogTriggers</name>
    <message>
        <source>In this configuration panel you can select triggers to activate the animation for a particular frame. Also you can set the GPO output.</source>
        <translation>この設定パネルでは、各フレームのアニメーションを開始するトリガーを選択できます。GPO 出力も設定できます。</translation>
    </message>
    <message>
        <source>Animation triggers configuration</source>
        <translation>アニメーショントリガー設定</translation>
    </message>
    <message>
        <source>Output GPO configuration</source>
        <translation>GPO 出力設定</translation>
    </message>
    <message>
        <source>Frame %1:</source>
        <translation>フレーム %1：</translation>
    </message>
    <message>
        <source>GPO %1:</source>
        <translation>GPO %1：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cManagerFirmware</name>
    <message>
        <source>Connecting...</source>
        <translation>接続中...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続しました</translation>
    </message>
    <message>
        <source>Writing FPGA: %1 of %2</source>
        <translation>FPGA を書き込み中: %1 / %2</translation>
    </message>
    <message>
        <source>Writing Block #%1: %2 of %3</source>
        <translation>ブロック #%1 を書き込み中: %2 / %3</translation>
    </message>
    <message>
        <source>Writing ARM: %1 of %2</source>
        <translation>ARM を書き込み中: %1 / %2</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>再起動中...</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>切断中...</translation>
    </message>
    <message>
        <source>Looking for the device&apos;s firmware update service...</source>
        <translation>デバイスのファームウェア更新サービスを検索中...</translation>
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
        <translation>信号入力 A</translation>
    </message>
    <message>
        <source>Signal Input B</source>
        <translation>信号入力 B</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>出力フォーマット</translation>
    </message>
    <message>
        <source>Multiviewer</source>
        <translation>マルチビューア</translation>
    </message>
    <message>
        <source>Genlock</source>
        <translation>ゲンロック</translation>
    </message>
    <message>
        <source>Select signal input type</source>
        <translation>信号入力の種類を選択</translation>
    </message>
    <message>
        <source>Select signal output type</source>
        <translation>信号出力の種類を選択</translation>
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
        <translation>入力信号 B</translation>
    </message>
    <message>
        <source>Input signal A</source>
        <translation>入力信号 A</translation>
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
    <name>Vek::tr4cPageTrack</name>
    <message>
        <source>Multiviewer</source>
        <translation>マルチビューアー</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelArea</name>
    <message>
        <source>Single</source>
        <translation>1回</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>ループ</translation>
    </message>
    <message>
        <source>Ping-Pong</source>
        <translation>往復</translation>
    </message>
    <message>
        <source>Trig. Loop</source>
        <translation>トリガーループ</translation>
    </message>
    <message>
        <source>Trig. Ping-Pong</source>
        <translation>トリガー往復</translation>
    </message>
    <message>
        <source>Trig. Double Ping-Pong</source>
        <translation>トリガー二重往復</translation>
    </message>
    <message>
        <source>Motion mode:</source>
        <translation>モーションモード:</translation>
    </message>
    <message>
        <source>Current position and size</source>
        <translation>現在の位置とサイズ</translation>
    </message>
    <message>
        <source>Destination position and size</source>
        <translation>移動先の位置とサイズ</translation>
    </message>
    <message>
        <source>From Current</source>
        <translation>現在から</translation>
    </message>
    <message>
        <source>Motion speed</source>
        <translation>モーション速度</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Select motion type</source>
        <translation>モーションの種類を選択</translation>
    </message>
    <message>
        <source>Edit size and position of current area frame</source>
        <translation>現在のエリア枠のサイズと位置を編集</translation>
    </message>
    <message>
        <source>Edit size and position of destination area frame</source>
        <translation>移動先のエリア枠のサイズと位置を編集</translation>
    </message>
    <message>
        <source>Set motion speed</source>
        <translation>モーション速度を設定</translation>
    </message>
    <message>
        <source>Activate motion</source>
        <translation>モーションを開始</translation>
    </message>
    <message>
        <source>Stop motion</source>
        <translation>モーションを停止</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelAreaComplex</name>
    <message>
        <source>Frame</source>
        <translation>フレーム</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelConfiguration</name>
    <message>
        <source>Change</source>
        <translation>変更</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelConfigurationDeviceName</name>
    <message>
        <source>Information about the device</source>
        <translation>デバイス情報</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前：</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelConfigurationFan</name>
    <message>
        <source>Fans speed</source>
        <translation>ファン速度</translation>
    </message>
    <message>
        <source>Fan 1:</source>
        <translation>ファン 1：</translation>
    </message>
    <message>
        <source>Fan 2:</source>
        <translation>ファン 2：</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelConfigurationFirmware</name>
    <message>
        <source>Firmware</source>
        <translation>ファームウェア</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>ファームウェアのバージョン：</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelConfigurationNetwork</name>
    <message>
        <source>Network configuration</source>
        <translation>ネットワーク設定</translation>
    </message>
    <message>
        <source>MAC adress:</source>
        <translation>MAC アドレス：</translation>
    </message>
    <message>
        <source>DHCP:</source>
        <extracomment>The protocol&apos;s name: stays the same in every language.</extracomment>
        <translation>DHCP：</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP アドレス：</translation>
    </message>
    <message>
        <source>Net mask:</source>
        <translation>ネットマスク：</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>ゲートウェイ：</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelConfigurationOutputSdi3g</name>
    <message>
        <source>SDI 3G output type</source>
        <translation>SDI 3G 出力タイプ</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>タイプ：</translation>
    </message>
    <message>
        <source>Type A</source>
        <translation>タイプ A</translation>
    </message>
    <message>
        <source>Type B</source>
        <translation>タイプ B</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelConfigurationTemperature</name>
    <message>
        <source>Temperatures</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>FPGA:</source>
        <extracomment>The chip&apos;s name: stays the same in every language.</extracomment>
        <translation>FPGA：</translation>
    </message>
    <message>
        <source>Main board:</source>
        <translation>メインボード：</translation>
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
        <translation>トリガー</translation>
    </message>
    <message>
        <source>Frame %1:</source>
        <translation>フレーム %1：</translation>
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
        <translation>マルチビューアー:</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>入れ替え</translation>
    </message>
    <message>
        <source>Swap track outputs</source>
        <translation>トラック出力を入れ替える</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Show current views for all frames</source>
        <translation>すべてのフレームの現在の表示を表示</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>モーション</translation>
    </message>
    <message>
        <source>Show source, destination and transition areas for selected frame</source>
        <translation>選択したフレームの元、移動先、遷移エリアを表示</translation>
    </message>
    <message>
        <source>Quad view</source>
        <translation>4分割表示</translation>
    </message>
    <message>
        <source>Show current views as quad output</source>
        <translation>現在の表示を4分割出力で表示</translation>
    </message>
    <message>
        <source>Full preview</source>
        <translation>フルプレビュー</translation>
    </message>
    <message>
        <source>Show all active areas for all frames</source>
        <translation>すべてのフレームの有効なエリアをすべて表示</translation>
    </message>
    <message>
        <source>Load background</source>
        <translation>背景を読み込む</translation>
    </message>
    <message>
        <source>Load background from device</source>
        <translation>デバイスから背景を読み込む</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelPresets</name>
    <message>
        <source>Preset 1</source>
        <translation>プリセット 1</translation>
    </message>
    <message>
        <source>Preset 2</source>
        <translation>プリセット 2</translation>
    </message>
    <message>
        <source>Preset 3</source>
        <translation>プリセット 3</translation>
    </message>
    <message>
        <source>Preset 4</source>
        <translation>プリセット 4</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>プリセット保存</translation>
    </message>
    <message>
        <source>Default Positions</source>
        <translation>既定の位置</translation>
    </message>
    <message>
        <source>Load preset</source>
        <translation>プリセットを読み込む</translation>
    </message>
    <message>
        <source>Save current settings as selected preset</source>
        <translation>現在の設定を選択したプリセットとして保存</translation>
    </message>
    <message>
        <source>Set the default positions of the frames</source>
        <translation>フレームを既定の位置に設定</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cScreenContent1</name>
    <message>
        <source>Connection</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Channel A</source>
        <translation>チャンネル A</translation>
    </message>
    <message>
        <source>Channel B</source>
        <translation>チャンネル B</translation>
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
    <name>Vek::tr4cSpeed3</name>
    <message>
        <source>Slow</source>
        <translation>低速</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中速</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>Factor: %1</source>
        <translation>係数: %1</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度:</translation>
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
<context>
    <name>tr4cTypes</name>
    <message>
        <source>No Signal</source>
        <translation>信号なし</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>Progressive</source>
        <translation>順次走査</translation>
    </message>
    <message>
        <source>Interlace</source>
        <translation>飛越走査</translation>
    </message>
</context>
</TS>
