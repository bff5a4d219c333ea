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
</TS>
