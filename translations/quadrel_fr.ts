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
        <translation>façons trouvées&#xa0;: %1 sur %2</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>%1
Path not found.
Please verify the correct path was given.</source>
        <translation>%1
Chemin introuvable.
Vérifiez que le chemin indiqué est correct.</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Cannot open file %1.</source>
        <translation>Impossible d&apos;ouvrir le fichier %1.</translation>
    </message>
    <message>
        <source>Cannot create file %1.</source>
        <translation>Impossible de créer le fichier %1.</translation>
    </message>
    <message>
        <source>%1 is not a puzzle file.</source>
        <translation>%1 n&apos;est pas un fichier de puzzle.</translation>
    </message>
</context>
<context>
    <name>GameApplication</name>
    <message>
        <source>There is not enough memory to finish this command.</source>
        <translation>La mémoire est insuffisante pour terminer cette commande.</translation>
    </message>
    <message>
        <source>An unexpected error ended this command.</source>
        <translation>Une erreur inattendue a interrompu cette commande.</translation>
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
    <name>MessageBoxes</name>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>PraiseBox</name>
    <message>
        <source>Time: %1</source>
        <translation>Temps&#xa0;: %1</translation>
    </message>
    <message>
        <source>New best time!</source>
        <translation>Nouveau record&#xa0;!</translation>
    </message>
    <message>
        <source>Best: %1</source>
        <translation>Record&#xa0;: %1</translation>
    </message>
    <message>
        <source>A new way!</source>
        <translation>Une nouvelle façon&#xa0;!</translation>
    </message>
</context>
<context>
    <name>StatusBarPanels</name>
    <message>
        <source>Current Figure: %1</source>
        <translation>Figure actuelle&#xa0;: %1</translation>
    </message>
    <message>
        <source>Figures: %1</source>
        <translation>Figures&#xa0;: %1</translation>
    </message>
    <message>
        <source>Puzzle: %1</source>
        <translation>Puzzle&#xa0;: %1</translation>
    </message>
    <message>
        <source>Game: %1</source>
        <translation>Partie&#xa0;: %1</translation>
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
        <translation>Auteur&#xa0;:</translation>
    </message>
    <message>
        <source>Home :</source>
        <translation>Site web&#xa0;:</translation>
    </message>
    <message>
        <source>EMail :</source>
        <translation>Courriel&#xa0;:</translation>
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
        <source>Exit %1?</source>
        <translation>Quitter %1&#xa0;?</translation>
    </message>
    <message>
        <source>Figure does not exist!
Use Puzzle Wizard to edit puzzle.</source>
        <translation>La figure n&apos;existe pas&#xa0;!
Utilisez l&apos;assistant de puzzle pour modifier le puzzle.</translation>
    </message>
    <message>
        <source>%1?</source>
        <translation>%1&#xa0;?</translation>
    </message>
    <message>
        <source>You must Save Puzzle before!</source>
        <translation>Vous devez d&apos;abord enregistrer le puzzle&#xa0;!</translation>
    </message>
    <message>
        <source>Excellent job!</source>
        <translation>Excellent travail&#xa0;!</translation>
    </message>
    <message>
        <source>Nice result!</source>
        <translation>Beau résultat&#xa0;!</translation>
    </message>
    <message>
        <source>Clever idea!</source>
        <translation>Bonne idée&#xa0;!</translation>
    </message>
    <message>
        <source>Puzzle %1 does not exist!</source>
        <translation>Le puzzle %1 n&apos;existe pas&#xa0;!</translation>
    </message>
    <message>
        <source>The puzzle that comes with the game was not found at %1.</source>
        <translation>Le puzzle fourni avec le jeu est introuvable à l&apos;emplacement %1.</translation>
    </message>
    <message>
        <source>A new puzzle has been started instead: make figures of your own with the Puzzle Wizard.</source>
        <translation>Un nouveau puzzle a été commencé à la place&#xa0;: créez vos propres figures avec l&apos;Assistant de puzzle.</translation>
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
<context>
    <name>UnsavedChangesBox</name>
    <message>
        <source>Do you want to save the changes to the puzzle %1?</source>
        <translation>Voulez-vous enregistrer les modifications du puzzle %1&#xa0;?</translation>
    </message>
    <message>
        <source>The figures you added, updated or deleted are lost if you do not save them.</source>
        <translation>Les figures que vous avez ajoutées, modifiées ou supprimées seront perdues si vous ne les enregistrez pas.</translation>
    </message>
    <message>
        <source>The game last ended with changes to the puzzle %1 that were not saved.</source>
        <translation>La dernière fois, le jeu s&apos;est terminé avec des modifications du puzzle %1 qui n&apos;avaient pas été enregistrées.</translation>
    </message>
    <message>
        <source>Do you want to restore them? If you discard them, they are gone for good; if you cancel, you are asked again at the next start.</source>
        <translation>Voulez-vous les restaurer&#xa0;? Si vous les abandonnez, elles seront perdues définitivement&#xa0;; si vous annulez, la question vous sera reposée au prochain démarrage.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
</context>
<context>
    <name>WebLinks</name>
    <message>
        <source>No web browser could be started. The address is:
%1</source>
        <translation>Aucun navigateur web n&apos;a pu être lancé. L&apos;adresse est&#xa0;:
%1</translation>
    </message>
    <message>
        <source>No mail program could be started. Please write to:
%1
Subject: %2</source>
        <translation>Aucun logiciel de messagerie n&apos;a pu être lancé. Veuillez écrire à&#xa0;:
%1
Objet&#xa0;: %2</translation>
    </message>
</context>
</TS>
