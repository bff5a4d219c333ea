<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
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
        <translation>另一个实例正在运行。</translation>
    </message>
</context>
<context>
    <name>Vek::klControlDeviceDescription</name>
    <message>
        <source>Run program to fully control device</source>
        <translation>运行程序以完全控制设备</translation>
    </message>
    <message>
        <source>The device is being used by another user.</source>
        <translation>该设备正被其他用户使用。</translation>
    </message>
    <message>
        <source>Device is locked</source>
        <translation>设备已锁定</translation>
    </message>
    <message>
        <source>The configuration program could not be started.

%1

%2</source>
        <translation>无法启动配置程序。

%1

%2</translation>
    </message>
    <message>
        <source>Program not started</source>
        <translation>程序未启动</translation>
    </message>
    <message>
        <source>The device %1 did not answer in time. Check that it is switched on and reachable, then try again.</source>
        <translation>设备 %1 未及时应答。请检查设备是否已开启且可以访问，然后重试。</translation>
    </message>
    <message>
        <source>Device does not answer</source>
        <translation>设备无应答</translation>
    </message>
    <message>
        <source>A configuration program on this computer is using this device.</source>
        <translation>本计算机上的一个配置程序正在使用此设备。</translation>
    </message>
    <message>
        <source>The device is being used by another user. Click to ask it again.</source>
        <translation>该设备正被其他用户使用。单击可再次询问该设备。</translation>
    </message>
    <message>
        <source>Device is in use</source>
        <translation>设备正在使用中</translation>
    </message>
</context>
<context>
    <name>Vek::klControlDeviceInfo</name>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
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
        <translation>固件版本</translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation>更新固件</translation>
    </message>
    <message>
        <source>On</source>
        <extracomment>DHCP switched on.</extracomment>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>DHCP switched off.</extracomment>
        <translation>关</translation>
    </message>
</context>
<context>
    <name>Vek::klControlDeviceItem</name>
    <message>
        <source>Available device</source>
        <translation>可用设备</translation>
    </message>
    <message>
        <source>Connect to device to control presets</source>
        <translation>连接设备以控制预设</translation>
    </message>
    <message>
        <source>Available device. Another device uses the same address: give one of them a different address.</source>
        <translation>可用设备。另一台设备使用相同的地址：请为其中一台设置不同的地址。</translation>
    </message>
</context>
<context>
    <name>Vek::klControlDevicePresets</name>
    <message>
        <source>Select preset</source>
        <translation>选择预设</translation>
    </message>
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
</context>
<context>
    <name>Vek::klControlStatusBarContent</name>
    <message>
        <source>Network:</source>
        <translation>网络：</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>地址：</translation>
    </message>
    <message>
        <source>Broadcast:</source>
        <translation>广播：</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Found:</source>
        <translation>已找到：</translation>
    </message>
    <message>
        <source>Configured:</source>
        <translation>可配置：</translation>
    </message>
    <message>
        <source>Sharing an address:</source>
        <extracomment>Devices found whose address another device claims as well.</extracomment>
        <translation>共用地址：</translation>
    </message>
</context>
<context>
    <name>Vek::klDialogAbout</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Copyright (C) Halvorn. All rights reserved.</source>
        <translation>版权所有 (C) Halvorn。保留所有权利。</translation>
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
        <source>Device Manager</source>
        <extracomment>Beside the program&apos;s name in the about dialog.</extracomment>
        <translation>设备管理器</translation>
    </message>
</context>
<context>
    <name>Vek::klManagerProcessControl</name>
    <message>
        <source>The program file does not exist.</source>
        <translation>程序文件不存在。</translation>
    </message>
    <message>
        <source>The program file is not executable.</source>
        <translation>程序文件不可执行。</translation>
    </message>
</context>
<context>
    <name>Vek::klModelTableNetwork</name>
    <message>
        <source>Ethernet</source>
        <translation>以太网</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>无线</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>已配置</translation>
    </message>
</context>
<context>
    <name>Vek::klPanelDevice</name>
    <message>
        <source>Presets</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手册</translation>
    </message>
    <message>
        <source>no name</source>
        <extracomment>Base of the name of a device that reports none and has no plug-in.</extracomment>
        <translation>无名称</translation>
    </message>
</context>
<context>
    <name>Vek::klPanelDeviceSet</name>
    <message>
        <source>Available Devices</source>
        <translation>可用设备</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Devices available in selected network</source>
        <translation>所选网络中的可用设备</translation>
    </message>
    <message>
        <source>Refresh list of available devices</source>
        <translation>刷新可用设备列表</translation>
    </message>
    <message>
        <source>no name</source>
        <extracomment>Base of the name of a device that reports none and has no plug-in.</extracomment>
        <translation>无名称</translation>
    </message>
</context>
<context>
    <name>Vek::klPanelNetworkSet</name>
    <message>
        <source>Available Networks</source>
        <translation>可用网络</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Available networks</source>
        <translation>可用网络</translation>
    </message>
    <message>
        <source>Refresh list of available networks</source>
        <translation>刷新可用网络列表</translation>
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
        <translation>硬件：</translation>
    </message>
</context>
<context>
    <name>Vek::klScreenMenu1</name>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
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
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Check update</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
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
</TS>
