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
    <name>StatusBarPanels</name>
    <message>
        <source>Current Figure: %1</source>
        <translation>Figure actuelle : %1</translation>
    </message>
    <message>
        <source>Figures: %1</source>
        <translation>Figures : %1</translation>
    </message>
    <message>
        <source>Puzzle: %1</source>
        <translation>Puzzle : %1</translation>
    </message>
    <message>
        <source>Game: %1</source>
        <translation>Partie : %1</translation>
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
        <translation>J&amp;ouer</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Charger une partie</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Enregistrer la partie</translation>
    </message>
    <message>
        <source>Previous Figure</source>
        <translation>Figure précédente</translation>
    </message>
    <message>
        <source>Next Figure</source>
        <translation>Figure suivante</translation>
    </message>
    <message>
        <source>Default Puzzle</source>
        <translation>Puzzle par défaut</translation>
    </message>
    <message>
        <source>Load Puzzle</source>
        <translation>Charger un puzzle</translation>
    </message>
    <message>
        <source>New Puzzle</source>
        <translation>Nouveau puzzle</translation>
    </message>
    <message>
        <source>Save Puzzle</source>
        <translation>Enregistrer le puzzle</translation>
    </message>
    <message>
        <source>Add Figure</source>
        <translation>Ajouter une figure</translation>
    </message>
    <message>
        <source>Update Figure</source>
        <translation>Mettre à jour la figure</translation>
    </message>
    <message>
        <source>Delete Figure</source>
        <translation>Supprimer la figure</translation>
    </message>
    <message>
        <source>Enable Music</source>
        <translation>Activer la musique</translation>
    </message>
    <message>
        <source>Enable Sound</source>
        <translation>Activer les sons</translation>
    </message>
    <message>
        <source>Select Skin</source>
        <translation>Choisir l&apos;habillage</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Page d&apos;accueil</translation>
    </message>
    <message>
        <source>Other Products</source>
        <translation>Autres produits</translation>
    </message>
    <message>
        <source>EMail to Author</source>
        <translation>Écrire à l&apos;auteur</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>Select Puzzle</source>
        <translation>Choisir le puzzle</translation>
    </message>
    <message>
        <source>Puzzle Wizard</source>
        <translation>Assistant de puzzle</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>&amp;Web</source>
        <translation>&amp;Web</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Undo Move</source>
        <translation>Annuler le coup</translation>
    </message>
    <message>
        <source>Redo Move</source>
        <translation>Rétablir le coup</translation>
    </message>
    <message>
        <source>Reset Tiles</source>
        <translation>Replacer les pièces</translation>
    </message>
</context>
</TS>
