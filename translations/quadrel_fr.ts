<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>HelpWindow</name>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>Aide de %1</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Version 1.7</source>
        <translation>Version 1.7</translation>
    </message>
    <message>
        <source>January 07, 2003</source>
        <translation>7 janvier 2003</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Author :</source>
        <translation>Auteur :</translation>
    </message>
    <message>
        <source>Home :</source>
        <translation>Site web :</translation>
    </message>
    <message>
        <source>EMail :</source>
        <translation>Courriel :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
