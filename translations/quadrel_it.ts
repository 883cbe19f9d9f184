<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>FigureBrowser</name>
    <message>
        <source>Figures</source>
        <translation>Figure</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>Not solved</source>
        <translation>Non risolte</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Risolte</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>All series</source>
        <translation>Tutte le serie</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Search names and numbers</source>
        <translation>Cerca nomi e numeri</translation>
    </message>
    <message>
        <source>Search numbers</source>
        <translation>Cerca numeri</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Back to figure %1, where you left this puzzle</source>
        <translation>Torna alla figura %1, dove hai lasciato questo puzzle</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation>%1 di %2 risolte</translation>
    </message>
</context>
<context>
    <name>FigureCellDelegate</name>
    <message>
        <source>%1 (hints)</source>
        <translation>%1 (suggerimenti)</translation>
    </message>
</context>
<context>
    <name>FigureListModel</name>
    <message>
        <source>%1, solved in %2</source>
        <translation>%1, risolta in %2</translation>
    </message>
    <message>
        <source>%1, not solved</source>
        <translation>%1, non risolta</translation>
    </message>
    <message>
        <source>ways found: %1 of %2</source>
        <translation>modi trovati: %1 di %2</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>%1
Path not found.
Please verify the correct path was given.</source>
        <translation>%1
Percorso non trovato.
Verifica che il percorso indicato sia corretto.</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partite</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Cannot open file %1.</source>
        <translation>Impossibile aprire il file %1.</translation>
    </message>
    <message>
        <source>Cannot create file %1.</source>
        <translation>Impossibile creare il file %1.</translation>
    </message>
    <message>
        <source>%1 is not a puzzle file.</source>
        <translation>%1 non è un file di puzzle.</translation>
    </message>
</context>
<context>
    <name>GameApplication</name>
    <message>
        <source>There is not enough memory to finish this command.</source>
        <translation>Memoria insufficiente per completare questo comando.</translation>
    </message>
    <message>
        <source>An unexpected error ended this command.</source>
        <translation>Un errore imprevisto ha interrotto questo comando.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Navigation</source>
        <translation>Navigazione</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommario</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>Guida di %1</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Confirmation</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>PraiseBox</name>
    <message>
        <source>Time: %1</source>
        <translation>Tempo: %1</translation>
    </message>
    <message>
        <source>New best time!</source>
        <translation>Nuovo record!</translation>
    </message>
    <message>
        <source>Best: %1</source>
        <translation>Migliore: %1</translation>
    </message>
    <message>
        <source>A new way!</source>
        <translation>Un modo nuovo!</translation>
    </message>
</context>
<context>
    <name>StatusBarPanels</name>
    <message>
        <source>Current Figure: %1</source>
        <translation>Figura attuale: %1</translation>
    </message>
    <message>
        <source>Figures: %1</source>
        <translation>Figure: %1</translation>
    </message>
    <message>
        <source>Puzzle: %1</source>
        <translation>Puzzle: %1</translation>
    </message>
    <message>
        <source>Game: %1</source>
        <translation>Partita: %1</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Version 1.7</source>
        <translation>Versione 1.7</translation>
    </message>
    <message>
        <source>January 07, 2003</source>
        <translation>7 gennaio 2003</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>Author :</source>
        <translation>Autore:</translation>
    </message>
    <message>
        <source>Home :</source>
        <translation>Sito web:</translation>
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
        <translation>Sfoglia figure</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>Gio&amp;ca</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Carica partita</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Salva partita</translation>
    </message>
    <message>
        <source>Previous Figure</source>
        <translation>Figura precedente</translation>
    </message>
    <message>
        <source>Next Figure</source>
        <translation>Figura successiva</translation>
    </message>
    <message>
        <source>Default Puzzle</source>
        <translation>Puzzle predefinito</translation>
    </message>
    <message>
        <source>Load Puzzle</source>
        <translation>Carica puzzle</translation>
    </message>
    <message>
        <source>New Puzzle</source>
        <translation>Nuovo puzzle</translation>
    </message>
    <message>
        <source>Save Puzzle</source>
        <translation>Salva puzzle</translation>
    </message>
    <message>
        <source>Add Figure</source>
        <translation>Aggiungi figura</translation>
    </message>
    <message>
        <source>Update Figure</source>
        <translation>Aggiorna figura</translation>
    </message>
    <message>
        <source>Delete Figure</source>
        <translation>Elimina figura</translation>
    </message>
    <message>
        <source>Enable Music</source>
        <translation>Attiva musica</translation>
    </message>
    <message>
        <source>Enable Sound</source>
        <translation>Attiva suoni</translation>
    </message>
    <message>
        <source>Select Skin</source>
        <translation>Scegli aspetto</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Home page</translation>
    </message>
    <message>
        <source>Other Products</source>
        <translation>Altri prodotti</translation>
    </message>
    <message>
        <source>EMail to Author</source>
        <translation>Scrivi all&apos;autore</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommario</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gioco</translation>
    </message>
    <message>
        <source>Select Puzzle</source>
        <translation>Scegli puzzle</translation>
    </message>
    <message>
        <source>Puzzle Wizard</source>
        <translation>Creazione guidata puzzle</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>&amp;Web</source>
        <translation>&amp;Web</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Exit %1?</source>
        <translation>Uscire da %1?</translation>
    </message>
    <message>
        <source>Figure does not exist!
Use Puzzle Wizard to edit puzzle.</source>
        <translation>La figura non esiste!
Usa la creazione guidata puzzle per modificare il puzzle.</translation>
    </message>
    <message>
        <source>%1?</source>
        <translation>%1?</translation>
    </message>
    <message>
        <source>You must Save Puzzle before!</source>
        <translation>Prima devi salvare il puzzle!</translation>
    </message>
    <message>
        <source>Excellent job!</source>
        <translation>Ottimo lavoro!</translation>
    </message>
    <message>
        <source>Nice result!</source>
        <translation>Bel risultato!</translation>
    </message>
    <message>
        <source>Clever idea!</source>
        <translation>Idea geniale!</translation>
    </message>
    <message>
        <source>Puzzle %1 does not exist!</source>
        <translation>Il puzzle %1 non esiste!</translation>
    </message>
    <message>
        <source>The puzzle that comes with the game was not found at %1.</source>
        <translation>Il puzzle fornito con il gioco non è stato trovato in %1.</translation>
    </message>
    <message>
        <source>A new puzzle has been started instead: make figures of your own with the Puzzle Wizard.</source>
        <translation>Al suo posto è stato iniziato un nuovo puzzle: crea le tue figure con la Creazione guidata puzzle.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Undo Move</source>
        <translation>Annulla mossa</translation>
    </message>
    <message>
        <source>Redo Move</source>
        <translation>Ripeti mossa</translation>
    </message>
    <message>
        <source>Reset Tiles</source>
        <translation>Riposiziona pezzi</translation>
    </message>
</context>
<context>
    <name>UnsavedChangesBox</name>
    <message>
        <source>Do you want to save the changes to the puzzle %1?</source>
        <translation>Salvare le modifiche al puzzle %1?</translation>
    </message>
    <message>
        <source>The figures you added, updated or deleted are lost if you do not save them.</source>
        <translation>Le figure aggiunte, aggiornate o eliminate andranno perse se non vengono salvate.</translation>
    </message>
    <message>
        <source>The game last ended with changes to the puzzle %1 that were not saved.</source>
        <translation>L&apos;ultima volta il gioco è terminato con modifiche al puzzle %1 non salvate.</translation>
    </message>
    <message>
        <source>Do you want to restore them? If you discard them, they are gone for good; if you cancel, you are asked again at the next start.</source>
        <translation>Ripristinarle? Se le scarti, andranno perse per sempre; se annulli, la domanda verrà riproposta al prossimo avvio.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
</context>
<context>
    <name>WebLinks</name>
    <message>
        <source>No web browser could be started. The address is:
%1</source>
        <translation>Impossibile avviare un browser web. L&apos;indirizzo è:
%1</translation>
    </message>
    <message>
        <source>No mail program could be started. Please write to:
%1
Subject: %2</source>
        <translation>Impossibile avviare un programma di posta. Scrivi a:
%1
Oggetto: %2</translation>
    </message>
</context>
</TS>
