<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>Tarn-40</source>
        <extracomment>The product name; it stays the same in every language.</extracomment>
        <translation>Tarn-40</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
</context>
<context>
    <name>Vek::tcByteSizeFormatter</name>
    <message>
        <source>B</source>
        <translation>字节</translation>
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
        <translation>选择</translation>
    </message>
    <message>
        <source>Directory name:</source>
        <translation>目录名：</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>选择目录</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>文件名：</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>文件类型：</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>查找范围：</translation>
    </message>
    <message>
        <source>No preview
available
for this file!</source>
        <translation>此文件
无法
预览！</translation>
    </message>
    <message>
        <source>No preview
available
for directories</source>
        <translation>目录
无法
预览</translation>
    </message>
    <message>
        <source>No preview
available</source>
        <translation>无法
预览</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>无效的文件名</translation>
    </message>
    <message>
        <source>File name &quot;&lt;b&gt;%1&lt;/b&gt;&quot; can not be used.&lt;p&gt;Try using another name, with fewer characters or no punctuation marks.</source>
        <translation>不能使用文件名“&lt;b&gt;%1&lt;/b&gt;”。&lt;p&gt;请换一个字符更少或不含标点符号的名称。</translation>
    </message>
    <message>
        <source>Path does not exist</source>
        <translation>路径不存在</translation>
    </message>
    <message>
        <source>Path &quot;&lt;b&gt;%1&lt;/b&gt;&quot; does not exist.&lt;br&gt;Check path and try again.</source>
        <translation>路径“&lt;b&gt;%1&lt;/b&gt;”不存在。&lt;br&gt;请检查路径后重试。</translation>
    </message>
    <message>
        <source>Directory not found</source>
        <translation>找不到目录</translation>
    </message>
    <message>
        <source>Could not find directory &quot;&lt;b&gt;%1&lt;/b&gt;&quot;.&lt;br&gt;Check directory name and try again.</source>
        <translation>找不到目录“&lt;b&gt;%1&lt;/b&gt;”。&lt;br&gt;请检查目录名后重试。</translation>
    </message>
    <message>
        <source>Careful</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Are you sure you want to overwrite &lt;p&gt;&lt;b&gt;</source>
        <translation>确定要覆盖 &lt;p&gt;&lt;b&gt;</translation>
    </message>
    <message>
        <source>File type mismatch</source>
        <translation>文件类型不匹配</translation>
    </message>
    <message>
        <source>File name &quot;&lt;b&gt;%1&lt;/b&gt;&quot; does not match selected file type &quot;&lt;b&gt;%2&lt;/b&gt;&quot;.</source>
        <translation>文件名“&lt;b&gt;%1&lt;/b&gt;”与所选文件类型“&lt;b&gt;%2&lt;/b&gt;”不匹配。</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>找不到文件</translation>
    </message>
    <message>
        <source>Could not find file &quot;&lt;b&gt;%1&lt;/b&gt;&quot;.&lt;br&gt;Check file name and try again.</source>
        <translation>找不到文件“&lt;b&gt;%1&lt;/b&gt;”。&lt;br&gt;请检查文件名后重试。</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &lt;p&gt;&lt;b&gt;</source>
        <translation>确定要删除 &lt;p&gt;&lt;b&gt;</translation>
    </message>
    <message>
        <source>Not a folder</source>
        <translation>不是文件夹</translation>
    </message>
    <message>
        <source>&quot;&lt;b&gt;%1&lt;/b&gt;&quot; is a file, not a folder: nothing can be below it.&lt;br&gt;Check path and try again.</source>
        <translation>“&lt;b&gt;%1&lt;/b&gt;”是文件，不是文件夹，其下不能有任何内容。&lt;br&gt;请检查路径后重试。</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>&quot;&lt;b&gt;%1&lt;/b&gt;&quot; is not a regular file but a pipe, a device, a socket or a link to nothing.&lt;br&gt;Choose a file.</source>
        <translation>“&lt;b&gt;%1&lt;/b&gt;”不是普通文件，而是管道、设备、套接字或指向不存在目标的链接。&lt;br&gt;请选择一个文件。</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>文件名太长</translation>
    </message>
    <message>
        <source>The name &quot;&lt;b&gt;%1&lt;/b&gt;&quot; is %2 bytes long; a file name in this folder can have at most %3 bytes.&lt;br&gt;Try a shorter name.</source>
        <translation>名称“&lt;b&gt;%1&lt;/b&gt;”长 %2 字节；此文件夹中的文件名最多 %3 字节。&lt;br&gt;请使用较短的名称。</translation>
    </message>
</context>
<context>
    <name>Vek::tcFileSelector</name>
    <message>
        <source>File:</source>
        <translation>文件：</translation>
    </message>
</context>
<context>
    <name>Vek::tcModelFileSystem</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>修改日期</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>计算机</translation>
    </message>
</context>
<context>
    <name>Vek::tcModelTableNetwork</name>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>接口</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>广播地址</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Network #%1</source>
        <translation>网络 #%1</translation>
    </message>
</context>
<context>
    <name>Vek::tcPointerChecker</name>
    <message>
        <source>No memory for allocation resources in %1.
Application will be closed.</source>
        <translation>%1 中没有足够的内存来分配资源。
应用程序将关闭。</translation>
    </message>
    <message>
        <source>No memory for allocation resources.
Application will be closed.</source>
        <translation>没有足够的内存来分配资源。
应用程序将关闭。</translation>
    </message>
</context>
<context>
    <name>Vek::tcUtilsMessageBoxFile</name>
    <message>
        <source>The settings could not be stored in &quot;&lt;b&gt;%1&lt;/b&gt;&quot;.&lt;br&gt;%2&lt;br&gt;The language and the other choices of this run are not kept.</source>
        <translation>无法将设置保存到“&lt;b&gt;%1&lt;/b&gt;”。&lt;br&gt;%2&lt;br&gt;本次运行中选择的语言和其他选项将不会保留。</translation>
    </message>
    <message>
        <source>Settings not stored</source>
        <translation>设置未保存</translation>
    </message>
    <message>
        <source>The folder or the file is not writable.</source>
        <translation>文件夹或文件不可写。</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>文件名过长。</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>磁盘已满。</translation>
    </message>
    <message>
        <source>The folder does not exist and cannot be created.</source>
        <translation>文件夹不存在且无法创建。</translation>
    </message>
    <message>
        <source>The name leads to a pipe, a device or a folder, not to a regular file; it was left as it is.</source>
        <translation>该名称指向管道、设备或文件夹，而不是普通文件；它保持原样未被改动。</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>无法写入文件：%1</translation>
    </message>
    <message>
        <source>The name is a link that leads nowhere or round in a loop; it was left as it is.</source>
        <translation>该名称是一个不指向任何位置或形成循环的链接；它保持原样未被改动。</translation>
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
        <translation>分辨率：</translation>
    </message>
    <message>
        <source>FPS:</source>
        <translation>帧率：</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>已锁定</translation>
    </message>
    <message>
        <source>Not Locked</source>
        <translation>未锁定</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cControlFrameFormat</name>
    <message>
        <source>Frame format:</source>
        <translation>画框格式：</translation>
    </message>
    <message>
        <source>4:3 Zoom</source>
        <translation>4:3 缩放</translation>
    </message>
    <message>
        <source>4:3 Anamorphic</source>
        <translation>4:3 变形</translation>
    </message>
    <message>
        <source>4:3 Letter box</source>
        <translation>4:3 信箱</translation>
    </message>
    <message>
        <source>16:9 Zoom</source>
        <translation>16:9 缩放</translation>
    </message>
    <message>
        <source>16:9 Anamorphic</source>
        <translation>16:9 变形</translation>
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
        <translation>启用</translation>
    </message>
    <message>
        <source>Enable genlock</source>
        <translation>启用同步锁相</translation>
    </message>
    <message>
        <source>Termination</source>
        <translation>终端匹配</translation>
    </message>
    <message>
        <source>Enable genlock termination</source>
        <translation>启用同步锁相终端匹配</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>格式：</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>分辨率：</translation>
    </message>
    <message>
        <source>FPS:</source>
        <translation>帧率：</translation>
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
        <translation>LED 说明</translation>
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
        <translation>不支持</translation>
    </message>
    <message>
        <source>No Signal</source>
        <translation>无信号</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cControlMultiviewer</name>
    <message>
        <source>Use SDI Out</source>
        <translation>使用 SDI 输出</translation>
    </message>
    <message>
        <source>Activate preview on SDI output</source>
        <translation>在 SDI 输出上启用预览</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>交换</translation>
    </message>
    <message>
        <source>Swap track outputs</source>
        <translation>交换通道输出</translation>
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
        <translation>宽度</translation>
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
        <translation>分辨率：</translation>
    </message>
    <message>
        <source>FPS:</source>
        <translation>帧率：</translation>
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
        <translation>连接</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>已断开</translation>
    </message>
    <message>
        <source>Click to connect</source>
        <translation>单击以连接</translation>
    </message>
    <message>
        <source>Reading device</source>
        <extracomment>The status while the program reads the device&apos;s settings after connecting.</extracomment>
        <translation>正在读取设备</translation>
    </message>
    <message>
        <source>Reading the device&apos;s settings: %1 of %2 answers received</source>
        <translation>正在读取设备的设置：已收到 %2 个应答中的 %1 个</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogAbout</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Application Version:</source>
        <translation>应用程序版本：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Tarn-40 configuration software. All rights reserved.</source>
        <translation>Tarn-40 配置软件。保留所有权利。</translation>
    </message>
    <message>
        <source>Configuration</source>
        <extracomment>The subtitle beside the application&apos;s name: what the program is for.</extracomment>
        <translation>配置</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogConfiguration</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogDeviceName</name>
    <message>
        <source>Device Name:</source>
        <translation>设备名称：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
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
        <translation>固件文件 (*.wntf)</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogFileSession</name>
    <message>
        <source>Tarn-40 Session files (*.tarn40session)</source>
        <translation>Tarn-40 会话文件 (*.tarn40session)</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogFirmware</name>
    <message>
        <source>Firmware file:</source>
        <translation>固件文件：</translation>
    </message>
    <message>
        <source>New firmware version:</source>
        <translation>新固件版本：</translation>
    </message>
    <message>
        <source>Current firmware version:</source>
        <translation>当前固件版本：</translation>
    </message>
    <message>
        <source>New firmware release date:</source>
        <translation>新固件发布日期：</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状态：</translation>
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
        <translation>画面位置</translation>
    </message>
    <message>
        <source>This dialog allows you set frames positions in default places.
Please select layout or cancel operation.</source>
        <translation>此对话框可将画面位置设为默认位置。
请选择布局或取消操作。</translation>
    </message>
    <message>
        <source>Grid 2x2</source>
        <translation>2x2 网格</translation>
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
        <translation>连接已断开！
是否重新连接？</translation>
    </message>
    <message>
        <source>Connection timeout</source>
        <translation>连接超时</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel firmware update?</source>
        <translation>确定要取消固件更新吗？</translation>
    </message>
    <message>
        <source>Cancel confirmation</source>
        <translation>确认取消</translation>
    </message>
    <message>
        <source>Firmware update has failed.</source>
        <translation>固件更新失败。</translation>
    </message>
    <message>
        <source>Invalid firmware file</source>
        <translation>无效的固件文件</translation>
    </message>
    <message>
        <source>Firmware update is completed.</source>
        <translation>固件更新已完成。</translation>
    </message>
    <message>
        <source>Firmware update is completed.
Please reset device.
Application will be closed</source>
        <translation>固件更新已完成。
请重启设备。
应用程序将关闭</translation>
    </message>
    <message>
        <source>Current session is not saved.
Please select action.</source>
        <translation>当前会话尚未保存。
请选择操作。</translation>
    </message>
    <message>
        <source>Session not saved</source>
        <translation>会话未保存</translation>
    </message>
    <message>
        <source>The device could not be reached.
Do you want to try again?</source>
        <translation>无法连接到设备。
是否重试？</translation>
    </message>
    <message>
        <source>Firmware update was cancelled.</source>
        <translation>固件更新已取消。</translation>
    </message>
    <message>
        <source>The device restarts with its new firmware.
Do you want to connect to it again?</source>
        <translation>设备正在以新固件重新启动。
是否重新连接到该设备？</translation>
    </message>
    <message>
        <source>Device restarted</source>
        <translation>设备已重新启动</translation>
    </message>
    <message>
        <source>The device&apos;s firmware update service does not answer.
No firmware update was started.</source>
        <translation>设备的固件更新服务没有响应。
未开始固件更新。</translation>
    </message>
    <message>
        <source>The session could not be saved to &quot;&lt;b&gt;%1&lt;/b&gt;&quot;.&lt;br&gt;%2</source>
        <translation>无法将会话保存到“&lt;b&gt;%1&lt;/b&gt;”。&lt;br&gt;%2</translation>
    </message>
    <message>
        <source>The session file &quot;&lt;b&gt;%1&lt;/b&gt;&quot; could not be loaded.&lt;br&gt;%2&lt;br&gt;The current session is kept.</source>
        <translation>无法加载会话文件“&lt;b&gt;%1&lt;/b&gt;”。&lt;br&gt;%2&lt;br&gt;当前会话保持不变。</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>保存失败</translation>
    </message>
    <message>
        <source>Load failed</source>
        <translation>加载失败</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>文件不存在。</translation>
    </message>
    <message>
        <source>The file is not readable.</source>
        <translation>文件不可读。</translation>
    </message>
    <message>
        <source>Its elements are nested deeper than %1 levels.</source>
        <translation>其元素嵌套超过 %1 层。</translation>
    </message>
    <message>
        <source>It holds more than %1 elements.</source>
        <translation>其中元素超过 %1 个。</translation>
    </message>
    <message>
        <source>It is not a well-formed XML file (error in line %1).</source>
        <translation>它不是格式正确的 XML 文件（第 %1 行出错）。</translation>
    </message>
    <message>
        <source>It is not a session file.</source>
        <translation>它不是会话文件。</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>无法读取文件：%1</translation>
    </message>
    <message>
        <source>It holds more &quot;%1&quot; items than a session has (the first extra one in line %2).</source>
        <translation>其中“%1”项多于会话所具有的数量（第一个多余项在第 %2 行）。</translation>
    </message>
    <message>
        <source>Its text encoding &quot;%1&quot; is not supported.</source>
        <translation>不支持其文本编码“%1”。</translation>
    </message>
    <message>
        <source>Its text is not valid %1 (error in line %2).</source>
        <translation>其文本不是有效的 %1（第 %2 行出错）。</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>它不是普通文件。</translation>
    </message>
    <message>
        <source>Some values of the session were out of range and were corrected.</source>
        <translation>会话中的部分数值超出范围，已被更正。</translation>
    </message>
    <message>
        <source>Session loaded</source>
        <translation>会话已加载</translation>
    </message>
    <message>
        <source>The file is larger than any firmware file (%1).</source>
        <translation>文件大于任何固件文件（%1）。</translation>
    </message>
    <message>
        <source>These background pictures of the session could not be read; their tracks show none:</source>
        <translation>无法读取会话的以下背景图片；相应轨道不显示背景：</translation>
    </message>
    <message>
        <source>It is larger than any background picture (%1).</source>
        <translation>它大于任何背景图片（%1）。</translation>
    </message>
    <message>
        <source>It is a link that leads nowhere or round in a loop.</source>
        <translation>它是一个不指向任何位置或形成循环的链接。</translation>
    </message>
    <message>
        <source>The file is larger than any session can be (%1).</source>
        <translation>文件大于任何会话可能的大小（%1）。</translation>
    </message>
    <message>
        <source>It holds an element with more attributes than any element of a session has (line %1).</source>
        <translation>其中某个元素的属性多于会话中任何元素所具有的数量（第 %1 行）。</translation>
    </message>
    <message>
        <source>It defines entities, which session files never do (line %1).</source>
        <translation>其中定义了实体，而会话文件从不这样做（第 %1 行）。</translation>
    </message>
    <message>
        <source>It holds no item of a session.</source>
        <translation>其中不包含任何会话项。</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cDialogNetwork</name>
    <message>
        <source>You can acquire network settings automatically using DHCP, provided your network supports this function. If not, you should use a static IP address, which you can obtain from your network administrator.</source>
        <translation>如果您的网络支持 DHCP，可以自动获取网络设置。否则，请使用静态 IP 地址，该地址可向网络管理员获取。</translation>
    </message>
    <message>
        <source>Automatic configuration</source>
        <translation>自动配置</translation>
    </message>
    <message>
        <source>Static configuration</source>
        <translation>静态配置</translation>
    </message>
    <message>
        <source>Static parameters</source>
        <translation>静态参数</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP 地址：</translation>
    </message>
    <message>
        <source>IP mask:</source>
        <translation>IP 掩码：</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>网关：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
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
        <translation>保存</translation>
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
        <translation>所有关键设置都将被覆盖。请选择名称和要覆盖的存储位。所选存储位中的旧设置将被删除。</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Select device slot</source>
        <translation>选择设备存储位</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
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
        <translation>正在获取数据</translation>
    </message>
    <message>
        <source>Retrieving data...</source>
        <translation>正在获取数据...</translation>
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
        <translation>在此配置面板中，您可以选择触发某一画面动画的触发信号，还可以设置 GPO 输出。</translation>
    </message>
    <message>
        <source>Animation triggers configuration</source>
        <translation>动画触发配置</translation>
    </message>
    <message>
        <source>Output GPO configuration</source>
        <translation>GPO 输出配置</translation>
    </message>
    <message>
        <source>Frame %1:</source>
        <translation>画面 %1：</translation>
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
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cManagerFirmware</name>
    <message>
        <source>Connecting...</source>
        <translation>正在连接...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Writing FPGA: %1 of %2</source>
        <translation>正在写入 FPGA：%1 / %2</translation>
    </message>
    <message>
        <source>Writing Block #%1: %2 of %3</source>
        <translation>正在写入块 #%1：%2 / %3</translation>
    </message>
    <message>
        <source>Writing ARM: %1 of %2</source>
        <translation>正在写入 ARM：%1 / %2</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>正在重新启动...</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>正在断开连接...</translation>
    </message>
    <message>
        <source>Looking for the device&apos;s firmware update service...</source>
        <translation>正在查找设备的固件更新服务...</translation>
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
        <translation>信号输入 A</translation>
    </message>
    <message>
        <source>Signal Input B</source>
        <translation>信号输入 B</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>输出格式</translation>
    </message>
    <message>
        <source>Multiviewer</source>
        <translation>多画面监视</translation>
    </message>
    <message>
        <source>Genlock</source>
        <translation>同步锁相</translation>
    </message>
    <message>
        <source>Select signal input type</source>
        <translation>选择信号输入类型</translation>
    </message>
    <message>
        <source>Select signal output type</source>
        <translation>选择信号输出类型</translation>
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
        <translation>输入信号 B</translation>
    </message>
    <message>
        <source>Input signal A</source>
        <translation>输入信号 A</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>已锁定</translation>
    </message>
    <message>
        <source>Not Locked</source>
        <translation>未锁定</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPageTrack</name>
    <message>
        <source>Multiviewer</source>
        <translation>多画面监视器</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelArea</name>
    <message>
        <source>Single</source>
        <translation>单次</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>循环</translation>
    </message>
    <message>
        <source>Ping-Pong</source>
        <translation>往返</translation>
    </message>
    <message>
        <source>Trig. Loop</source>
        <translation>触发循环</translation>
    </message>
    <message>
        <source>Trig. Ping-Pong</source>
        <translation>触发往返</translation>
    </message>
    <message>
        <source>Trig. Double Ping-Pong</source>
        <translation>触发双往返</translation>
    </message>
    <message>
        <source>Motion mode:</source>
        <translation>运动模式：</translation>
    </message>
    <message>
        <source>Current position and size</source>
        <translation>当前位置和大小</translation>
    </message>
    <message>
        <source>Destination position and size</source>
        <translation>目标位置和大小</translation>
    </message>
    <message>
        <source>From Current</source>
        <translation>取自当前</translation>
    </message>
    <message>
        <source>Motion speed</source>
        <translation>运动速度</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Select motion type</source>
        <translation>选择运动类型</translation>
    </message>
    <message>
        <source>Edit size and position of current area frame</source>
        <translation>编辑当前区域框的大小和位置</translation>
    </message>
    <message>
        <source>Edit size and position of destination area frame</source>
        <translation>编辑目标区域框的大小和位置</translation>
    </message>
    <message>
        <source>Set motion speed</source>
        <translation>设置运动速度</translation>
    </message>
    <message>
        <source>Activate motion</source>
        <translation>启动运动</translation>
    </message>
    <message>
        <source>Stop motion</source>
        <translation>停止运动</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelAreaComplex</name>
    <message>
        <source>Frame</source>
        <translation>画框</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelConfiguration</name>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelConfigurationDeviceName</name>
    <message>
        <source>Information about the device</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelConfigurationFan</name>
    <message>
        <source>Fans speed</source>
        <translation>风扇转速</translation>
    </message>
    <message>
        <source>Fan 1:</source>
        <translation>风扇 1：</translation>
    </message>
    <message>
        <source>Fan 2:</source>
        <translation>风扇 2：</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>转/分</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelConfigurationFirmware</name>
    <message>
        <source>Firmware</source>
        <translation>固件</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>固件版本：</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelConfigurationNetwork</name>
    <message>
        <source>Network configuration</source>
        <translation>网络配置</translation>
    </message>
    <message>
        <source>MAC adress:</source>
        <translation>MAC 地址：</translation>
    </message>
    <message>
        <source>DHCP:</source>
        <extracomment>The protocol&apos;s name: stays the same in every language.</extracomment>
        <translation>DHCP：</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP 地址：</translation>
    </message>
    <message>
        <source>Net mask:</source>
        <translation>子网掩码：</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>网关：</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelConfigurationOutputSdi3g</name>
    <message>
        <source>SDI 3G output type</source>
        <translation>SDI 3G 输出类型</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型：</translation>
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
        <translation>温度</translation>
    </message>
    <message>
        <source>FPGA:</source>
        <extracomment>The chip&apos;s name: stays the same in every language.</extracomment>
        <translation>FPGA：</translation>
    </message>
    <message>
        <source>Main board:</source>
        <translation>主板：</translation>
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
        <translation>触发</translation>
    </message>
    <message>
        <source>Frame %1:</source>
        <translation>画面 %1：</translation>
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
        <translation>多画面监视器：</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>交换</translation>
    </message>
    <message>
        <source>Swap track outputs</source>
        <translation>交换轨道输出</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Show current views for all frames</source>
        <translation>显示所有画框的当前视图</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>运动</translation>
    </message>
    <message>
        <source>Show source, destination and transition areas for selected frame</source>
        <translation>显示所选画框的源、目标和过渡区域</translation>
    </message>
    <message>
        <source>Quad view</source>
        <translation>四画面</translation>
    </message>
    <message>
        <source>Show current views as quad output</source>
        <translation>以四画面输出显示当前视图</translation>
    </message>
    <message>
        <source>Full preview</source>
        <translation>完整预览</translation>
    </message>
    <message>
        <source>Show all active areas for all frames</source>
        <translation>显示所有画框的全部活动区域</translation>
    </message>
    <message>
        <source>Load background</source>
        <translation>加载背景</translation>
    </message>
    <message>
        <source>Load background from device</source>
        <translation>从设备加载背景</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cPanelPresets</name>
    <message>
        <source>Preset 1</source>
        <translation>预设 1</translation>
    </message>
    <message>
        <source>Preset 2</source>
        <translation>预设 2</translation>
    </message>
    <message>
        <source>Preset 3</source>
        <translation>预设 3</translation>
    </message>
    <message>
        <source>Preset 4</source>
        <translation>预设 4</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>保存预设</translation>
    </message>
    <message>
        <source>Default Positions</source>
        <translation>默认位置</translation>
    </message>
    <message>
        <source>Load preset</source>
        <translation>加载预设</translation>
    </message>
    <message>
        <source>Save current settings as selected preset</source>
        <translation>将当前设置保存为所选预设</translation>
    </message>
    <message>
        <source>Set the default positions of the frames</source>
        <translation>将画框设为默认位置</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cScreenContent1</name>
    <message>
        <source>Connection</source>
        <translation>连接</translation>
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
        <translation>文件</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>调试</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Load from file ...</source>
        <translation>从文件加载 ...</translation>
    </message>
    <message>
        <source>Save to file ...</source>
        <translation>保存到文件 ...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>Chinese/People&apos;s Republic of China</source>
        <translation>中文/中华人民共和国</translation>
    </message>
    <message>
        <source>Chinese/Republic of China</source>
        <translation>中文/中华民国</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>波兰语</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Check update</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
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
        <translation>倍数：%1</translation>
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
        <translation>设备</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>设备名称：</translation>
    </message>
    <message>
        <source>Default Name:</source>
        <translation>默认名称：</translation>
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
        <translation>硬件：</translation>
    </message>
    <message>
        <source>MAC:</source>
        <extracomment>A name; it stays the same in every language.</extracomment>
        <translation>MAC：</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>地址：</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Vexa IP Address.</source>
        <translation>设备 IP 地址。</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在加载...</translation>
    </message>
</context>
<context>
    <name>tr4cTypes</name>
    <message>
        <source>No Signal</source>
        <translation>无信号</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Progressive</source>
        <translation>逐行</translation>
    </message>
    <message>
        <source>Interlace</source>
        <translation>隔行</translation>
    </message>
</context>
</TS>
