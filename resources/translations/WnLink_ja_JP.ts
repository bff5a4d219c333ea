<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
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
        <translation>別のインスタンスが実行中です。</translation>
    </message>
</context>
<context>
    <name>Vek::klControlDeviceDescription</name>
    <message>
        <source>Run program to fully control device</source>
        <translation>プログラムを起動してデバイスを完全に制御します</translation>
    </message>
    <message>
        <source>The device is being used by another user.</source>
        <translation>このデバイスは別のユーザーが使用中です。</translation>
    </message>
    <message>
        <source>Device is locked</source>
        <translation>デバイスはロックされています</translation>
    </message>
    <message>
        <source>The configuration program could not be started.

%1

%2</source>
        <translation>設定プログラムを起動できませんでした。

%1

%2</translation>
    </message>
    <message>
        <source>Program not started</source>
        <translation>プログラムを起動できません</translation>
    </message>
    <message>
        <source>The device %1 did not answer in time. Check that it is switched on and reachable, then try again.</source>
        <translation>デバイス %1 から時間内に応答がありませんでした。電源が入っていて接続できることを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Device does not answer</source>
        <translation>デバイスが応答しません</translation>
    </message>
    <message>
        <source>A configuration program on this computer is using this device.</source>
        <translation>このコンピューター上の設定プログラムがこのデバイスを使用しています。</translation>
    </message>
    <message>
        <source>The device is being used by another user. Click to ask it again.</source>
        <translation>このデバイスは別のユーザーが使用中です。クリックするとデバイスに再度問い合わせます。</translation>
    </message>
    <message>
        <source>Device is in use</source>
        <translation>デバイスは使用中です</translation>
    </message>
</context>
<context>
    <name>Vek::klControlDeviceInfo</name>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>ゲートウェイ</translation>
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
        <translation>ファームウェアのバージョン</translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation>ファームウェアを更新</translation>
    </message>
    <message>
        <source>On</source>
        <extracomment>DHCP switched on.</extracomment>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>DHCP switched off.</extracomment>
        <translation>オフ</translation>
    </message>
</context>
<context>
    <name>Vek::klControlDeviceItem</name>
    <message>
        <source>Available device</source>
        <translation>利用可能なデバイス</translation>
    </message>
    <message>
        <source>Connect to device to control presets</source>
        <translation>デバイスに接続してプリセットを操作します</translation>
    </message>
    <message>
        <source>Available device. Another device uses the same address: give one of them a different address.</source>
        <translation>利用可能なデバイス。別のデバイスが同じアドレスを使用しています: どちらかに別のアドレスを設定してください。</translation>
    </message>
</context>
<context>
    <name>Vek::klControlDevicePresets</name>
    <message>
        <source>Select preset</source>
        <translation>プリセットを選択</translation>
    </message>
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
</context>
<context>
    <name>Vek::klControlStatusBarContent</name>
    <message>
        <source>Network:</source>
        <translation>ネットワーク:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>アドレス:</translation>
    </message>
    <message>
        <source>Broadcast:</source>
        <translation>ブロードキャスト:</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Found:</source>
        <translation>検出:</translation>
    </message>
    <message>
        <source>Configured:</source>
        <translation>設定可能:</translation>
    </message>
    <message>
        <source>Sharing an address:</source>
        <extracomment>Devices found whose address another device claims as well.</extracomment>
        <translation>アドレス共有:</translation>
    </message>
</context>
<context>
    <name>Vek::klDialogAbout</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Copyright (C) Halvorn. All rights reserved.</source>
        <translation>Copyright (C) Halvorn. 無断複製・転載を禁じます。</translation>
    </message>
    <message>
        <source>Application Version:</source>
        <translation>アプリケーションのバージョン:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Device Manager</source>
        <extracomment>Beside the program&apos;s name in the about dialog.</extracomment>
        <translation>デバイスマネージャー</translation>
    </message>
</context>
<context>
    <name>Vek::klManagerProcessControl</name>
    <message>
        <source>The program file does not exist.</source>
        <translation>プログラムファイルが存在しません。</translation>
    </message>
    <message>
        <source>The program file is not executable.</source>
        <translation>プログラムファイルを実行できません。</translation>
    </message>
</context>
<context>
    <name>Vek::klModelTableNetwork</name>
    <message>
        <source>Ethernet</source>
        <translation>イーサネット</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>無線</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>設定済み</translation>
    </message>
</context>
<context>
    <name>Vek::klPanelDevice</name>
    <message>
        <source>Presets</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>デバイス情報</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>マニュアル</translation>
    </message>
    <message>
        <source>no name</source>
        <extracomment>Base of the name of a device that reports none and has no plug-in.</extracomment>
        <translation>名前なし</translation>
    </message>
</context>
<context>
    <name>Vek::klPanelDeviceSet</name>
    <message>
        <source>Available Devices</source>
        <translation>利用可能なデバイス</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Devices available in selected network</source>
        <translation>選択したネットワークで利用可能なデバイス</translation>
    </message>
    <message>
        <source>Refresh list of available devices</source>
        <translation>利用可能なデバイスの一覧を更新</translation>
    </message>
    <message>
        <source>no name</source>
        <extracomment>Base of the name of a device that reports none and has no plug-in.</extracomment>
        <translation>名前なし</translation>
    </message>
</context>
<context>
    <name>Vek::klPanelNetworkSet</name>
    <message>
        <source>Available Networks</source>
        <translation>利用可能なネットワーク</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Available networks</source>
        <translation>利用可能なネットワーク</translation>
    </message>
    <message>
        <source>Refresh list of available networks</source>
        <translation>利用可能なネットワークの一覧を更新</translation>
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
        <translation>ハードウェア：</translation>
    </message>
</context>
<context>
    <name>Vek::klScreenMenu1</name>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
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
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Check update</source>
        <translation>更新を確認</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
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
</TS>
