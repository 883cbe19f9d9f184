<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>HelpWindow</name>
    <message>
        <source>Navigation</source>
        <translation>Gezinme</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>İçindekiler</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>%1 Yardımı</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Version 1.7</source>
        <translation>Sürüm 1.7</translation>
    </message>
    <message>
        <source>January 07, 2003</source>
        <translation>7 Ocak 2003</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 Hakkında</translation>
    </message>
    <message>
        <source>Author :</source>
        <translation>Yazar:</translation>
    </message>
    <message>
        <source>Home :</source>
        <translation>Web sitesi:</translation>
    </message>
    <message>
        <source>EMail :</source>
        <translation>E-posta:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
</TS>
