<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <translation>Nicht gelöst</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Gelöst</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>All series</source>
        <translation>Alle Serien</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Search names and numbers</source>
        <translation>Namen und Nummern suchen</translation>
    </message>
    <message>
        <source>Search numbers</source>
        <translation>Nummern suchen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Back to figure %1, where you left this puzzle</source>
        <translation>Zurück zu Figur %1, wo Sie dieses Puzzle verlassen haben</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation>%1 von %2 gelöst</translation>
    </message>
</context>
<context>
    <name>FigureCellDelegate</name>
    <message>
        <source>%1 (hints)</source>
        <translation>%1 (Tipps)</translation>
    </message>
</context>
<context>
    <name>FigureListModel</name>
    <message>
        <source>%1, solved in %2</source>
        <translation>%1, gelöst in %2</translation>
    </message>
    <message>
        <source>%1, not solved</source>
        <translation>%1, nicht gelöst</translation>
    </message>
    <message>
        <source>ways found: %1 of %2</source>
        <translation>Lösungswege: %1 von %2</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>%1
Path not found.
Please verify the correct path was given.</source>
        <translation>%1
Pfad nicht gefunden.
Bitte prüfen Sie, ob der Pfad richtig angegeben wurde.</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Cannot open file %1.</source>
        <translation>Die Datei %1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Cannot create file %1.</source>
        <translation>Die Datei %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>%1 is not a puzzle file.</source>
        <translation>%1 ist keine Puzzle-Datei.</translation>
    </message>
</context>
<context>
    <name>GameApplication</name>
    <message>
        <source>There is not enough memory to finish this command.</source>
        <translation>Es ist nicht genug Speicher vorhanden, um diesen Befehl abzuschließen.</translation>
    </message>
    <message>
        <source>An unexpected error ended this command.</source>
        <translation>Ein unerwarteter Fehler hat diesen Befehl abgebrochen.</translation>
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
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>%1 – Hilfe</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>PraiseBox</name>
    <message>
        <source>Time: %1</source>
        <translation>Zeit: %1</translation>
    </message>
    <message>
        <source>New best time!</source>
        <translation>Neue Bestzeit!</translation>
    </message>
    <message>
        <source>Best: %1</source>
        <translation>Bestzeit: %1</translation>
    </message>
    <message>
        <source>A new way!</source>
        <translation>Ein neuer Lösungsweg!</translation>
    </message>
</context>
<context>
    <name>StatusBarPanels</name>
    <message>
        <source>Current Figure: %1</source>
        <translation>Aktuelle Figur: %1</translation>
    </message>
    <message>
        <source>Figures: %1</source>
        <translation>Figuren: %1</translation>
    </message>
    <message>
        <source>Puzzle: %1</source>
        <translation>Puzzle: %1</translation>
    </message>
    <message>
        <source>Game: %1</source>
        <translation>Spiel: %1</translation>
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
        <translation>07. Januar 2003</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Author :</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Home :</source>
        <translation>Homepage:</translation>
    </message>
    <message>
        <source>EMail :</source>
        <translation>E-Mail:</translation>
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
        <translation>Figuren durchsuchen</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>S&amp;pielen</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Spiel laden</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Spiel speichern</translation>
    </message>
    <message>
        <source>Previous Figure</source>
        <translation>Vorherige Figur</translation>
    </message>
    <message>
        <source>Next Figure</source>
        <translation>Nächste Figur</translation>
    </message>
    <message>
        <source>Default Puzzle</source>
        <translation>Standardpuzzle</translation>
    </message>
    <message>
        <source>Load Puzzle</source>
        <translation>Puzzle laden</translation>
    </message>
    <message>
        <source>New Puzzle</source>
        <translation>Neues Puzzle</translation>
    </message>
    <message>
        <source>Save Puzzle</source>
        <translation>Puzzle speichern</translation>
    </message>
    <message>
        <source>Add Figure</source>
        <translation>Figur hinzufügen</translation>
    </message>
    <message>
        <source>Update Figure</source>
        <translation>Figur aktualisieren</translation>
    </message>
    <message>
        <source>Delete Figure</source>
        <translation>Figur löschen</translation>
    </message>
    <message>
        <source>Enable Music</source>
        <translation>Musik einschalten</translation>
    </message>
    <message>
        <source>Enable Sound</source>
        <translation>Soundeffekte einschalten</translation>
    </message>
    <message>
        <source>Select Skin</source>
        <translation>Skin auswählen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>Other Products</source>
        <translation>Weitere Produkte</translation>
    </message>
    <message>
        <source>EMail to Author</source>
        <translation>E-Mail an den Autor</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>Select Puzzle</source>
        <translation>Puzzle auswählen</translation>
    </message>
    <message>
        <source>Puzzle Wizard</source>
        <translation>Puzzle-Assistent</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>&amp;Web</source>
        <translation>&amp;Web</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Exit %1?</source>
        <translation>%1 beenden?</translation>
    </message>
    <message>
        <source>Figure does not exist!
Use Puzzle Wizard to edit puzzle.</source>
        <translation>Figur existiert nicht!
Bearbeiten Sie das Puzzle mit dem Puzzle-Assistenten.</translation>
    </message>
    <message>
        <source>%1?</source>
        <translation>%1?</translation>
    </message>
    <message>
        <source>You must Save Puzzle before!</source>
        <translation>Sie müssen zuerst das Puzzle speichern!</translation>
    </message>
    <message>
        <source>Excellent job!</source>
        <translation>Ausgezeichnet!</translation>
    </message>
    <message>
        <source>Nice result!</source>
        <translation>Schönes Ergebnis!</translation>
    </message>
    <message>
        <source>Clever idea!</source>
        <translation>Clevere Idee!</translation>
    </message>
    <message>
        <source>Puzzle %1 does not exist!</source>
        <translation>Das Puzzle %1 existiert nicht!</translation>
    </message>
    <message>
        <source>The puzzle that comes with the game was not found at %1.</source>
        <translation>Das Puzzle, das mit dem Spiel geliefert wird, wurde unter %1 nicht gefunden.</translation>
    </message>
    <message>
        <source>A new puzzle has been started instead: make figures of your own with the Puzzle Wizard.</source>
        <translation>Stattdessen wurde ein neues Puzzle begonnen: Erstellen Sie mit dem Puzzle-Assistenten eigene Figuren.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Undo Move</source>
        <translation>Zug rückgängig</translation>
    </message>
    <message>
        <source>Redo Move</source>
        <translation>Zug wiederholen</translation>
    </message>
    <message>
        <source>Reset Tiles</source>
        <translation>Teile zurücksetzen</translation>
    </message>
</context>
<context>
    <name>UnsavedChangesBox</name>
    <message>
        <source>Do you want to save the changes to the puzzle %1?</source>
        <translation>Möchten Sie die Änderungen am Puzzle %1 speichern?</translation>
    </message>
    <message>
        <source>The figures you added, updated or deleted are lost if you do not save them.</source>
        <translation>Die Figuren, die Sie hinzugefügt, geändert oder gelöscht haben, gehen verloren, wenn Sie sie nicht speichern.</translation>
    </message>
    <message>
        <source>The game last ended with changes to the puzzle %1 that were not saved.</source>
        <translation>Das Spiel wurde zuletzt mit nicht gespeicherten Änderungen am Puzzle %1 beendet.</translation>
    </message>
    <message>
        <source>Do you want to restore them? If you discard them, they are gone for good; if you cancel, you are asked again at the next start.</source>
        <translation>Möchten Sie sie wiederherstellen? Wenn Sie sie verwerfen, sind sie endgültig verloren; wenn Sie abbrechen, werden Sie beim nächsten Start erneut gefragt.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
</context>
<context>
    <name>WebLinks</name>
    <message>
        <source>No web browser could be started. The address is:
%1</source>
        <translation>Es konnte kein Webbrowser gestartet werden. Die Adresse lautet:
%1</translation>
    </message>
    <message>
        <source>No mail program could be started. Please write to:
%1
Subject: %2</source>
        <translation>Es konnte kein E-Mail-Programm gestartet werden. Bitte schreiben Sie an:
%1
Betreff: %2</translation>
    </message>
</context>
</TS>
