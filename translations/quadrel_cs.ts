<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>FigureBrowser</name>
    <message>
        <source>Figures</source>
        <translation>Obrazce</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>Not solved</source>
        <translation>Nevyřešené</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Vyřešené</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>All series</source>
        <translation>Všechny série</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Search names and numbers</source>
        <translation>Hledat názvy a čísla</translation>
    </message>
    <message>
        <source>Search numbers</source>
        <translation>Hledat čísla</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>Back to figure %1, where you left this puzzle</source>
        <translation>Zpět na obrazec %1, kde jste tento hlavolam opustili</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation>Vyřešeno %1 z %2</translation>
    </message>
</context>
<context>
    <name>FigureCellDelegate</name>
    <message>
        <source>%1 (hints)</source>
        <translation>%1 (nápovědy)</translation>
    </message>
</context>
<context>
    <name>FigureListModel</name>
    <message>
        <source>%1, solved in %2</source>
        <translation>%1, vyřešeno za %2</translation>
    </message>
    <message>
        <source>%1, not solved</source>
        <translation>%1, nevyřešeno</translation>
    </message>
    <message>
        <source>ways found: %1 of %2</source>
        <translation>nalezené způsoby: %1 z %2</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>%1
Path not found.
Please verify the correct path was given.</source>
        <translation>%1
Cesta nebyla nalezena.
Ověřte, zda byla zadána správná cesta.</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Hry</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Cannot open file %1.</source>
        <translation>Soubor %1 nelze otevřít.</translation>
    </message>
    <message>
        <source>Cannot create file %1.</source>
        <translation>Soubor %1 nelze vytvořit.</translation>
    </message>
    <message>
        <source>%1 is not a puzzle file.</source>
        <translation>%1 není soubor hlavolamu.</translation>
    </message>
</context>
<context>
    <name>GameApplication</name>
    <message>
        <source>There is not enough memory to finish this command.</source>
        <translation>Pro dokončení tohoto příkazu není dost paměti.</translation>
    </message>
    <message>
        <source>An unexpected error ended this command.</source>
        <translation>Neočekávaná chyba ukončila tento příkaz.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Navigation</source>
        <translation>Navigace</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Obsah</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vpřed</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>Nápověda %1</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Confirmation</source>
        <translation>Potvrzení</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
</context>
<context>
    <name>PraiseBox</name>
    <message>
        <source>Time: %1</source>
        <translation>Čas: %1</translation>
    </message>
    <message>
        <source>New best time!</source>
        <translation>Nový nejlepší čas!</translation>
    </message>
    <message>
        <source>Best: %1</source>
        <translation>Nejlepší: %1</translation>
    </message>
    <message>
        <source>A new way!</source>
        <translation>Nový způsob!</translation>
    </message>
</context>
<context>
    <name>StatusBarPanels</name>
    <message>
        <source>Current Figure: %1</source>
        <translation>Aktuální obrazec: %1</translation>
    </message>
    <message>
        <source>Figures: %1</source>
        <translation>Obrazce: %1</translation>
    </message>
    <message>
        <source>Puzzle: %1</source>
        <translation>Hlavolam: %1</translation>
    </message>
    <message>
        <source>Game: %1</source>
        <translation>Hra: %1</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Version 1.7</source>
        <translation>Verze 1.7</translation>
    </message>
    <message>
        <source>January 07, 2003</source>
        <translation>7. ledna 2003</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>O aplikaci %1</translation>
    </message>
    <message>
        <source>Author :</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Home :</source>
        <translation>Web:</translation>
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
        <translation>Procházet obrazce</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>H&amp;rát</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nová hra</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Načíst hru</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Uložit hru</translation>
    </message>
    <message>
        <source>Previous Figure</source>
        <translation>Předchozí obrazec</translation>
    </message>
    <message>
        <source>Next Figure</source>
        <translation>Další obrazec</translation>
    </message>
    <message>
        <source>Default Puzzle</source>
        <translation>Výchozí hlavolam</translation>
    </message>
    <message>
        <source>Load Puzzle</source>
        <translation>Načíst hlavolam</translation>
    </message>
    <message>
        <source>New Puzzle</source>
        <translation>Nový hlavolam</translation>
    </message>
    <message>
        <source>Save Puzzle</source>
        <translation>Uložit hlavolam</translation>
    </message>
    <message>
        <source>Add Figure</source>
        <translation>Přidat obrazec</translation>
    </message>
    <message>
        <source>Update Figure</source>
        <translation>Aktualizovat obrazec</translation>
    </message>
    <message>
        <source>Delete Figure</source>
        <translation>Smazat obrazec</translation>
    </message>
    <message>
        <source>Enable Music</source>
        <translation>Zapnout hudbu</translation>
    </message>
    <message>
        <source>Enable Sound</source>
        <translation>Zapnout zvuky</translation>
    </message>
    <message>
        <source>Select Skin</source>
        <translation>Vybrat vzhled</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Domovská stránka</translation>
    </message>
    <message>
        <source>Other Products</source>
        <translation>Další produkty</translation>
    </message>
    <message>
        <source>EMail to Author</source>
        <translation>Napsat autorovi</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Obsah</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Hra</translation>
    </message>
    <message>
        <source>Select Puzzle</source>
        <translation>Vybrat hlavolam</translation>
    </message>
    <message>
        <source>Puzzle Wizard</source>
        <translation>Průvodce hlavolamy</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>&amp;Web</source>
        <translation>&amp;Web</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>Exit %1?</source>
        <translation>Ukončit %1?</translation>
    </message>
    <message>
        <source>Figure does not exist!
Use Puzzle Wizard to edit puzzle.</source>
        <translation>Obrazec neexistuje!
Upravte hlavolam pomocí průvodce hlavolamy.</translation>
    </message>
    <message>
        <source>%1?</source>
        <translation>%1?</translation>
    </message>
    <message>
        <source>You must Save Puzzle before!</source>
        <translation>Nejprve musíte uložit hlavolam!</translation>
    </message>
    <message>
        <source>Excellent job!</source>
        <translation>Výborná práce!</translation>
    </message>
    <message>
        <source>Nice result!</source>
        <translation>Pěkný výsledek!</translation>
    </message>
    <message>
        <source>Clever idea!</source>
        <translation>Chytrý nápad!</translation>
    </message>
    <message>
        <source>Puzzle %1 does not exist!</source>
        <translation>Hlavolam %1 neexistuje!</translation>
    </message>
    <message>
        <source>The puzzle that comes with the game was not found at %1.</source>
        <translation>Hlavolam dodávaný se hrou nebyl nalezen v umístění %1.</translation>
    </message>
    <message>
        <source>A new puzzle has been started instead: make figures of your own with the Puzzle Wizard.</source>
        <translation>Místo něj byl založen nový hlavolam: vytvořte si vlastní obrazce pomocí Průvodce hlavolamy.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Rada</translation>
    </message>
    <message>
        <source>Undo Move</source>
        <translation>Vrátit tah</translation>
    </message>
    <message>
        <source>Redo Move</source>
        <translation>Opakovat tah</translation>
    </message>
    <message>
        <source>Reset Tiles</source>
        <translation>Vrátit dílky</translation>
    </message>
</context>
<context>
    <name>UnsavedChangesBox</name>
    <message>
        <source>Do you want to save the changes to the puzzle %1?</source>
        <translation>Chcete uložit změny v hlavolamu %1?</translation>
    </message>
    <message>
        <source>The figures you added, updated or deleted are lost if you do not save them.</source>
        <translation>Obrazce, které jste přidali, aktualizovali nebo odstranili, budou ztraceny, pokud je neuložíte.</translation>
    </message>
    <message>
        <source>The game last ended with changes to the puzzle %1 that were not saved.</source>
        <translation>Hra naposledy skončila s neuloženými změnami v hlavolamu %1.</translation>
    </message>
    <message>
        <source>Do you want to restore them? If you discard them, they are gone for good; if you cancel, you are asked again at the next start.</source>
        <translation>Chcete je obnovit? Pokud je zahodíte, budou nenávratně ztraceny; pokud zrušíte, budete se znovu dotázáni při příštím spuštění.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnovit</translation>
    </message>
</context>
<context>
    <name>WebLinks</name>
    <message>
        <source>No web browser could be started. The address is:
%1</source>
        <translation>Nepodařilo se spustit webový prohlížeč. Adresa je:
%1</translation>
    </message>
    <message>
        <source>No mail program could be started. Please write to:
%1
Subject: %2</source>
        <translation>Nepodařilo se spustit poštovní program. Napište prosím na:
%1
Předmět: %2</translation>
    </message>
</context>
</TS>
