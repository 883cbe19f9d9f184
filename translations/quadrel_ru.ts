<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>HelpWindow</name>
    <message>
        <source>Navigation</source>
        <translation>Навигация</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Содержание</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>Справка %1</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Version 1.7</source>
        <translation>Версия 1.7</translation>
    </message>
    <message>
        <source>January 07, 2003</source>
        <translation>7 января 2003 г.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
    <message>
        <source>Author :</source>
        <translation>Автор:</translation>
    </message>
    <message>
        <source>Home :</source>
        <translation>Сайт:</translation>
    </message>
    <message>
        <source>EMail :</source>
        <translation>Эл. почта:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
