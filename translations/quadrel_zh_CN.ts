<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>HelpWindow</name>
    <message>
        <source>Navigation</source>
        <translation>导航</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>%1 帮助</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Version 1.7</source>
        <translation>版本 1.7</translation>
    </message>
    <message>
        <source>January 07, 2003</source>
        <translation>2003年1月7日</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>Author :</source>
        <translation>作者：</translation>
    </message>
    <message>
        <source>Home :</source>
        <translation>主页：</translation>
    </message>
    <message>
        <source>EMail :</source>
        <translation>电子邮件：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
</TS>
