<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>FigureBrowser</name>
    <message>
        <source>Figures</source>
        <translation>Figuren</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Not solved</source>
        <translation>Niet opgelost</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Opgelost</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>All series</source>
        <translation>Alle series</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Search names and numbers</source>
        <translation>Namen en nummers zoeken</translation>
    </message>
    <message>
        <source>Search numbers</source>
        <translation>Nummers zoeken</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Verder</translation>
    </message>
    <message>
        <source>Back to figure %1, where you left this puzzle</source>
        <translation>Terug naar figuur %1, waar u deze puzzel verliet</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation>%1 van %2 opgelost</translation>
    </message>
</context>
<context>
    <name>FigureCellDelegate</name>
    <message>
        <source>%1 (hints)</source>
        <translation>%1 (hints)</translation>
    </message>
</context>
<context>
    <name>FigureListModel</name>
    <message>
        <source>%1, solved in %2</source>
        <translation>%1, opgelost in %2</translation>
    </message>
    <message>
        <source>%1, not solved</source>
        <translation>%1, niet opgelost</translation>
    </message>
    <message>
        <source>ways found: %1 of %2</source>
        <translation>manieren gevonden: %1 van %2</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>%1
Path not found.
Please verify the correct path was given.</source>
        <translation>%1
Pad niet gevonden.
Controleer of het juiste pad is opgegeven.</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spellen</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Cannot open file %1.</source>
        <translation>Kan bestand %1 niet openen.</translation>
    </message>
    <message>
        <source>Cannot create file %1.</source>
        <translation>Kan bestand %1 niet aanmaken.</translation>
    </message>
    <message>
        <source>%1 is not a puzzle file.</source>
        <translation>%1 is geen puzzelbestand.</translation>
    </message>
</context>
<context>
    <name>GameApplication</name>
    <message>
        <source>There is not enough memory to finish this command.</source>
        <translation>Er is onvoldoende geheugen om deze opdracht te voltooien.</translation>
    </message>
    <message>
        <source>An unexpected error ended this command.</source>
        <translation>Een onverwachte fout heeft deze opdracht afgebroken.</translation>
    </message>
</context>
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
    <name>MessageBoxes</name>
    <message>
        <source>Confirmation</source>
        <translation>Bevestiging</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
</context>
<context>
    <name>PraiseBox</name>
    <message>
        <source>Time: %1</source>
        <translation>Tijd: %1</translation>
    </message>
    <message>
        <source>New best time!</source>
        <translation>Nieuwe beste tijd!</translation>
    </message>
    <message>
        <source>Best: %1</source>
        <translation>Beste: %1</translation>
    </message>
    <message>
        <source>A new way!</source>
        <translation>Een nieuwe manier!</translation>
    </message>
</context>
<context>
    <name>StatusBarPanels</name>
    <message>
        <source>Current Figure: %1</source>
        <translation>Huidige figuur: %1</translation>
    </message>
    <message>
        <source>Figures: %1</source>
        <translation>Figuren: %1</translation>
    </message>
    <message>
        <source>Puzzle: %1</source>
        <translation>Puzzel: %1</translation>
    </message>
    <message>
        <source>Game: %1</source>
        <translation>Spel: %1</translation>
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
<context>
    <name>TMainForm</name>
    <message>
        <source>Browse Figures</source>
        <translation>Figuren bekijken</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>S&amp;pelen</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Spel laden</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Spel opslaan</translation>
    </message>
    <message>
        <source>Previous Figure</source>
        <translation>Vorige figuur</translation>
    </message>
    <message>
        <source>Next Figure</source>
        <translation>Volgende figuur</translation>
    </message>
    <message>
        <source>Default Puzzle</source>
        <translation>Standaardpuzzel</translation>
    </message>
    <message>
        <source>Load Puzzle</source>
        <translation>Puzzel laden</translation>
    </message>
    <message>
        <source>New Puzzle</source>
        <translation>Nieuwe puzzel</translation>
    </message>
    <message>
        <source>Save Puzzle</source>
        <translation>Puzzel opslaan</translation>
    </message>
    <message>
        <source>Add Figure</source>
        <translation>Figuur toevoegen</translation>
    </message>
    <message>
        <source>Update Figure</source>
        <translation>Figuur bijwerken</translation>
    </message>
    <message>
        <source>Delete Figure</source>
        <translation>Figuur verwijderen</translation>
    </message>
    <message>
        <source>Enable Music</source>
        <translation>Muziek inschakelen</translation>
    </message>
    <message>
        <source>Enable Sound</source>
        <translation>Geluid inschakelen</translation>
    </message>
    <message>
        <source>Select Skin</source>
        <translation>Skin kiezen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>Other Products</source>
        <translation>Andere producten</translation>
    </message>
    <message>
        <source>EMail to Author</source>
        <translation>E-mail aan de auteur</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>Select Puzzle</source>
        <translation>Puzzel kiezen</translation>
    </message>
    <message>
        <source>Puzzle Wizard</source>
        <translation>Puzzelwizard</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>&amp;Web</source>
        <translation>&amp;Web</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Exit %1?</source>
        <translation>%1 afsluiten?</translation>
    </message>
    <message>
        <source>Figure does not exist!
Use Puzzle Wizard to edit puzzle.</source>
        <translation>Figuur bestaat niet!
Gebruik de puzzelwizard om de puzzel te bewerken.</translation>
    </message>
    <message>
        <source>%1?</source>
        <translation>%1?</translation>
    </message>
    <message>
        <source>You must Save Puzzle before!</source>
        <translation>U moet eerst de puzzel opslaan!</translation>
    </message>
    <message>
        <source>Excellent job!</source>
        <translation>Uitstekend gedaan!</translation>
    </message>
    <message>
        <source>Nice result!</source>
        <translation>Mooi resultaat!</translation>
    </message>
    <message>
        <source>Clever idea!</source>
        <translation>Slim bedacht!</translation>
    </message>
    <message>
        <source>Puzzle %1 does not exist!</source>
        <translation>Puzzel %1 bestaat niet!</translation>
    </message>
    <message>
        <source>The puzzle that comes with the game was not found at %1.</source>
        <translation>De puzzel die bij het spel hoort, is niet gevonden op %1.</translation>
    </message>
    <message>
        <source>A new puzzle has been started instead: make figures of your own with the Puzzle Wizard.</source>
        <translation>In plaats daarvan is een nieuwe puzzel begonnen: maak uw eigen figuren met de Puzzelwizard.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Undo Move</source>
        <translation>Zet ongedaan maken</translation>
    </message>
    <message>
        <source>Redo Move</source>
        <translation>Zet opnieuw doen</translation>
    </message>
    <message>
        <source>Reset Tiles</source>
        <translation>Stukken terugzetten</translation>
    </message>
</context>
<context>
    <name>UnsavedChangesBox</name>
    <message>
        <source>Do you want to save the changes to the puzzle %1?</source>
        <translation>Wilt u de wijzigingen in de puzzel %1 opslaan?</translation>
    </message>
    <message>
        <source>The figures you added, updated or deleted are lost if you do not save them.</source>
        <translation>De figuren die u hebt toegevoegd, bijgewerkt of verwijderd gaan verloren als u ze niet opslaat.</translation>
    </message>
    <message>
        <source>The game last ended with changes to the puzzle %1 that were not saved.</source>
        <translation>Het spel is de vorige keer beëindigd met niet-opgeslagen wijzigingen in de puzzel %1.</translation>
    </message>
    <message>
        <source>Do you want to restore them? If you discard them, they are gone for good; if you cancel, you are asked again at the next start.</source>
        <translation>Wilt u ze herstellen? Als u ze verwerpt, zijn ze voorgoed verloren; als u annuleert, wordt het u bij de volgende start opnieuw gevraagd.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
</context>
<context>
    <name>WebLinks</name>
    <message>
        <source>No web browser could be started. The address is:
%1</source>
        <translation>Er kon geen webbrowser worden gestart. Het adres is:
%1</translation>
    </message>
    <message>
        <source>No mail program could be started. Please write to:
%1
Subject: %2</source>
        <translation>Er kon geen e-mailprogramma worden gestart. Schrijf naar:
%1
Onderwerp: %2</translation>
    </message>
</context>
</TS>
