<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>FigureBrowser</name>
    <message>
        <source>Figures</source>
        <translation>Figury</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Not solved</source>
        <translation>Nierozwiązane</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Rozwiązane</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>All series</source>
        <translation>Wszystkie serie</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Seria</translation>
    </message>
    <message>
        <source>Search names and numbers</source>
        <translation>Szukaj nazw i numerów</translation>
    </message>
    <message>
        <source>Search numbers</source>
        <translation>Szukaj numerów</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>Back to figure %1, where you left this puzzle</source>
        <translation>Wróć do figury %1, na której przerwano tę układankę</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation>Rozwiązano %1 z %2</translation>
    </message>
</context>
<context>
    <name>FigureCellDelegate</name>
    <message>
        <source>%1 (hints)</source>
        <translation>%1 (podpowiedzi)</translation>
    </message>
</context>
<context>
    <name>FigureListModel</name>
    <message>
        <source>%1, solved in %2</source>
        <translation>%1, rozwiązana w %2</translation>
    </message>
    <message>
        <source>%1, not solved</source>
        <translation>%1, nierozwiązana</translation>
    </message>
    <message>
        <source>ways found: %1 of %2</source>
        <translation>znalezione sposoby: %1 z %2</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>%1
Path not found.
Please verify the correct path was given.</source>
        <translation>%1
Nie znaleziono ścieżki.
Sprawdź, czy podano poprawną ścieżkę.</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Gry</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Cannot open file %1.</source>
        <translation>Nie można otworzyć pliku %1.</translation>
    </message>
    <message>
        <source>Cannot create file %1.</source>
        <translation>Nie można utworzyć pliku %1.</translation>
    </message>
    <message>
        <source>%1 is not a puzzle file.</source>
        <translation>%1 nie jest plikiem układanki.</translation>
    </message>
</context>
<context>
    <name>GameApplication</name>
    <message>
        <source>There is not enough memory to finish this command.</source>
        <translation>Za mało pamięci, aby dokończyć to polecenie.</translation>
    </message>
    <message>
        <source>An unexpected error ended this command.</source>
        <translation>Nieoczekiwany błąd przerwał to polecenie.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Navigation</source>
        <translation>Nawigacja</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Spis treści</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>%1 – Pomoc</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Confirmation</source>
        <translation>Potwierdzenie</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
</context>
<context>
    <name>PraiseBox</name>
    <message>
        <source>Time: %1</source>
        <translation>Czas: %1</translation>
    </message>
    <message>
        <source>New best time!</source>
        <translation>Nowy najlepszy czas!</translation>
    </message>
    <message>
        <source>Best: %1</source>
        <translation>Najlepszy: %1</translation>
    </message>
    <message>
        <source>A new way!</source>
        <translation>Nowy sposób!</translation>
    </message>
</context>
<context>
    <name>StatusBarPanels</name>
    <message>
        <source>Current Figure: %1</source>
        <translation>Bieżąca figura: %1</translation>
    </message>
    <message>
        <source>Figures: %1</source>
        <translation>Figury: %1</translation>
    </message>
    <message>
        <source>Puzzle: %1</source>
        <translation>Układanka: %1</translation>
    </message>
    <message>
        <source>Game: %1</source>
        <translation>Gra: %1</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Version 1.7</source>
        <translation>Wersja 1.7</translation>
    </message>
    <message>
        <source>January 07, 2003</source>
        <translation>7 stycznia 2003</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>Author :</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Home :</source>
        <translation>Strona:</translation>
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
        <translation>Przeglądaj figury</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>G&amp;raj</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Wczytaj grę</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Zapisz grę</translation>
    </message>
    <message>
        <source>Previous Figure</source>
        <translation>Poprzednia figura</translation>
    </message>
    <message>
        <source>Next Figure</source>
        <translation>Następna figura</translation>
    </message>
    <message>
        <source>Default Puzzle</source>
        <translation>Domyślna układanka</translation>
    </message>
    <message>
        <source>Load Puzzle</source>
        <translation>Wczytaj układankę</translation>
    </message>
    <message>
        <source>New Puzzle</source>
        <translation>Nowa układanka</translation>
    </message>
    <message>
        <source>Save Puzzle</source>
        <translation>Zapisz układankę</translation>
    </message>
    <message>
        <source>Add Figure</source>
        <translation>Dodaj figurę</translation>
    </message>
    <message>
        <source>Update Figure</source>
        <translation>Aktualizuj figurę</translation>
    </message>
    <message>
        <source>Delete Figure</source>
        <translation>Usuń figurę</translation>
    </message>
    <message>
        <source>Enable Music</source>
        <translation>Włącz muzykę</translation>
    </message>
    <message>
        <source>Enable Sound</source>
        <translation>Włącz dźwięki</translation>
    </message>
    <message>
        <source>Select Skin</source>
        <translation>Wybierz skórkę</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Strona domowa</translation>
    </message>
    <message>
        <source>Other Products</source>
        <translation>Inne produkty</translation>
    </message>
    <message>
        <source>EMail to Author</source>
        <translation>Napisz do autora</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Spis treści</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>Select Puzzle</source>
        <translation>Wybierz układankę</translation>
    </message>
    <message>
        <source>Puzzle Wizard</source>
        <translation>Kreator układanek</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>&amp;Web</source>
        <translation>&amp;WWW</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Exit %1?</source>
        <translation>Zakończyć %1?</translation>
    </message>
    <message>
        <source>Figure does not exist!
Use Puzzle Wizard to edit puzzle.</source>
        <translation>Figura nie istnieje!
Użyj kreatora układanek, aby edytować układankę.</translation>
    </message>
    <message>
        <source>%1?</source>
        <translation>%1?</translation>
    </message>
    <message>
        <source>You must Save Puzzle before!</source>
        <translation>Najpierw musisz zapisać układankę!</translation>
    </message>
    <message>
        <source>Excellent job!</source>
        <translation>Świetna robota!</translation>
    </message>
    <message>
        <source>Nice result!</source>
        <translation>Niezły wynik!</translation>
    </message>
    <message>
        <source>Clever idea!</source>
        <translation>Sprytny pomysł!</translation>
    </message>
    <message>
        <source>Puzzle %1 does not exist!</source>
        <translation>Układanka %1 nie istnieje!</translation>
    </message>
    <message>
        <source>The puzzle that comes with the game was not found at %1.</source>
        <translation>Nie znaleziono układanki dołączonej do gry w lokalizacji %1.</translation>
    </message>
    <message>
        <source>A new puzzle has been started instead: make figures of your own with the Puzzle Wizard.</source>
        <translation>Zamiast niej rozpoczęto nową układankę: utwórz własne figury za pomocą Kreatora układanek.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Podpowiedź</translation>
    </message>
    <message>
        <source>Undo Move</source>
        <translation>Cofnij ruch</translation>
    </message>
    <message>
        <source>Redo Move</source>
        <translation>Ponów ruch</translation>
    </message>
    <message>
        <source>Reset Tiles</source>
        <translation>Przywróć elementy</translation>
    </message>
</context>
<context>
    <name>UnsavedChangesBox</name>
    <message>
        <source>Do you want to save the changes to the puzzle %1?</source>
        <translation>Czy zapisać zmiany w układance %1?</translation>
    </message>
    <message>
        <source>The figures you added, updated or deleted are lost if you do not save them.</source>
        <translation>Dodane, zaktualizowane lub usunięte figury zostaną utracone, jeśli ich nie zapiszesz.</translation>
    </message>
    <message>
        <source>The game last ended with changes to the puzzle %1 that were not saved.</source>
        <translation>Ostatnio gra zakończyła się z niezapisanymi zmianami w układance %1.</translation>
    </message>
    <message>
        <source>Do you want to restore them? If you discard them, they are gone for good; if you cancel, you are asked again at the next start.</source>
        <translation>Czy je przywrócić? Jeśli je odrzucisz, zostaną utracone na zawsze; jeśli anulujesz, pytanie pojawi się ponownie przy następnym uruchomieniu.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
</context>
<context>
    <name>WebLinks</name>
    <message>
        <source>No web browser could be started. The address is:
%1</source>
        <translation>Nie udało się uruchomić przeglądarki internetowej. Adres:
%1</translation>
    </message>
    <message>
        <source>No mail program could be started. Please write to:
%1
Subject: %2</source>
        <translation>Nie udało się uruchomić programu pocztowego. Napisz na adres:
%1
Temat: %2</translation>
    </message>
</context>
</TS>
