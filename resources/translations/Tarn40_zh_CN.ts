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
    <name>Vek::tcFileSelector</name>
    <message>
        <source>File:</source>
        <translation>文件：</translation>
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
    <name>Vek::tr4cControlStatusBarContent</name>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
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
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Invalid firmware file</source>
        <translation>无效的固件文件</translation>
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
    <name>Vek::tr4cInterfaceFirmwareUpdate_Widgets</name>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
</context>
<context>
    <name>Vek::tr4cManagerFirmware</name>
    <message>
        <source>Firmware update has failed.</source>
        <translation>固件更新失败。</translation>
    </message>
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
        <source>Firmware update is completed.</source>
        <translation>固件更新已完成。</translation>
    </message>
    <message>
        <source>Firmware update is completed.
Please reset device.
Application will be closed</source>
        <translation>固件更新已完成。
请重置设备。
应用程序将关闭</translation>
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
</TS>
