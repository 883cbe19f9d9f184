<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>FigureBrowser</name>
    <message>
        <source>Figures</source>
        <translation>Figures</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Not solved</source>
        <translation>Non résolues</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Résolues</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>All series</source>
        <translation>Toutes les séries</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Search names and numbers</source>
        <translation>Chercher noms et numéros</translation>
    </message>
    <message>
        <source>Search numbers</source>
        <translation>Chercher des numéros</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Back to figure %1, where you left this puzzle</source>
        <translation>Retour à la figure %1, où vous avez quitté ce puzzle</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation>%1 sur %2 résolues</translation>
    </message>
</context>
<context>
    <name>FigureCellDelegate</name>
    <message>
        <source>%1 (hints)</source>
        <translation>%1 (indices)</translation>
    </message>
</context>
<context>
    <name>FigureListModel</name>
    <message>
        <source>%1, solved in %2</source>
        <translation>%1, résolue en %2</translation>
    </message>
    <message>
        <source>%1, not solved</source>
        <translation>%1, non résolue</translation>
    </message>
    <message>
        <source>ways found: %1 of %2</source>
        <translation>façons trouvées : %1 sur %2</translation>
    </message>
</context>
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
    <name>PraiseBox</name>
    <message>
        <source>Time: %1</source>
        <translation>Temps : %1</translation>
    </message>
    <message>
        <source>New best time!</source>
        <translation>Nouveau record !</translation>
    </message>
    <message>
        <source>Best: %1</source>
        <translation>Record : %1</translation>
    </message>
    <message>
        <source>A new way!</source>
        <translation>Une nouvelle façon !</translation>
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
<context>
    <name>TMainForm</name>
    <message>
        <source>Browse Figures</source>
        <translation>Parcourir les figures</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jouer</translation>
    </message>
</context>
</TS>
