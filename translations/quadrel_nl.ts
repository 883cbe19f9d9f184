<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>HelpWindow</name>
    <message>
        <source>Navigation</source>
        <translation>Navigatie</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vooruit</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>%1 – Help</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Version 1.7</source>
        <translation>Versie 1.7</translation>
    </message>
    <message>
        <source>January 07, 2003</source>
        <translation>7 januari 2003</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>Author :</source>
        <translation>Auteur:</translation>
    </message>
    <message>
        <source>Home :</source>
        <translation>Website:</translation>
    </message>
    <message>
        <source>EMail :</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
