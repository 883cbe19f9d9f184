<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>FigureBrowser</name>
    <message>
        <source>Figures</source>
        <translation>Figuras</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Not solved</source>
        <translation>Sin resolver</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Resueltas</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>All series</source>
        <translation>Todas las series</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Search names and numbers</source>
        <translation>Buscar nombres y números</translation>
    </message>
    <message>
        <source>Search numbers</source>
        <translation>Buscar números</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Back to figure %1, where you left this puzzle</source>
        <translation>Volver a la figura %1, donde dejó este puzle</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation>%1 de %2 resueltas</translation>
    </message>
</context>
<context>
    <name>FigureCellDelegate</name>
    <message>
        <source>%1 (hints)</source>
        <translation>%1 (pistas)</translation>
    </message>
</context>
<context>
    <name>FigureListModel</name>
    <message>
        <source>%1, solved in %2</source>
        <translation>%1, resuelta en %2</translation>
    </message>
    <message>
        <source>%1, not solved</source>
        <translation>%1, sin resolver</translation>
    </message>
    <message>
        <source>ways found: %1 of %2</source>
        <translation>formas halladas: %1 de %2</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>%1
Path not found.
Please verify the correct path was given.</source>
        <translation>%1
No se encuentra la ruta.
Compruebe que la ruta indicada es correcta.</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Cannot open file %1.</source>
        <translation>No se puede abrir el archivo %1.</translation>
    </message>
    <message>
        <source>Cannot create file %1.</source>
        <translation>No se puede crear el archivo %1.</translation>
    </message>
    <message>
        <source>%1 is not a puzzle file.</source>
        <translation>%1 no es un archivo de puzle.</translation>
    </message>
</context>
<context>
    <name>GameApplication</name>
    <message>
        <source>There is not enough memory to finish this command.</source>
        <translation>No hay memoria suficiente para completar esta orden.</translation>
    </message>
    <message>
        <source>An unexpected error ended this command.</source>
        <translation>Un error inesperado interrumpió esta orden.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Navigation</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>Ayuda de %1</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Confirmation</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>PraiseBox</name>
    <message>
        <source>Time: %1</source>
        <translation>Tiempo: %1</translation>
    </message>
    <message>
        <source>New best time!</source>
        <translation>¡Nuevo mejor tiempo!</translation>
    </message>
    <message>
        <source>Best: %1</source>
        <translation>Mejor: %1</translation>
    </message>
    <message>
        <source>A new way!</source>
        <translation>¡Una forma nueva!</translation>
    </message>
</context>
<context>
    <name>StatusBarPanels</name>
    <message>
        <source>Current Figure: %1</source>
        <translation>Figura actual: %1</translation>
    </message>
    <message>
        <source>Figures: %1</source>
        <translation>Figuras: %1</translation>
    </message>
    <message>
        <source>Puzzle: %1</source>
        <translation>Puzle: %1</translation>
    </message>
    <message>
        <source>Game: %1</source>
        <translation>Partida: %1</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Version 1.7</source>
        <translation>Versión 1.7</translation>
    </message>
    <message>
        <source>January 07, 2003</source>
        <translation>7 de enero de 2003</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Author :</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Home :</source>
        <translation>Página web:</translation>
    </message>
    <message>
        <source>EMail :</source>
        <translation>Correo:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Browse Figures</source>
        <translation>Explorar figuras</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>J&amp;ugar</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Cargar partida</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Guardar partida</translation>
    </message>
    <message>
        <source>Previous Figure</source>
        <translation>Figura anterior</translation>
    </message>
    <message>
        <source>Next Figure</source>
        <translation>Figura siguiente</translation>
    </message>
    <message>
        <source>Default Puzzle</source>
        <translation>Puzle predeterminado</translation>
    </message>
    <message>
        <source>Load Puzzle</source>
        <translation>Cargar puzle</translation>
    </message>
    <message>
        <source>New Puzzle</source>
        <translation>Nuevo puzle</translation>
    </message>
    <message>
        <source>Save Puzzle</source>
        <translation>Guardar puzle</translation>
    </message>
    <message>
        <source>Add Figure</source>
        <translation>Añadir figura</translation>
    </message>
    <message>
        <source>Update Figure</source>
        <translation>Actualizar figura</translation>
    </message>
    <message>
        <source>Delete Figure</source>
        <translation>Eliminar figura</translation>
    </message>
    <message>
        <source>Enable Music</source>
        <translation>Activar música</translation>
    </message>
    <message>
        <source>Enable Sound</source>
        <translation>Activar sonido</translation>
    </message>
    <message>
        <source>Select Skin</source>
        <translation>Seleccionar aspecto</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Página de inicio</translation>
    </message>
    <message>
        <source>Other Products</source>
        <translation>Otros productos</translation>
    </message>
    <message>
        <source>EMail to Author</source>
        <translation>Escribir al autor</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>Select Puzzle</source>
        <translation>Seleccionar puzle</translation>
    </message>
    <message>
        <source>Puzzle Wizard</source>
        <translation>Asistente de puzles</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>&amp;Web</source>
        <translation>&amp;Web</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Exit %1?</source>
        <translation>¿Salir de %1?</translation>
    </message>
    <message>
        <source>Figure does not exist!
Use Puzzle Wizard to edit puzzle.</source>
        <translation>¡La figura no existe!
Use el asistente de puzles para editar el puzle.</translation>
    </message>
    <message>
        <source>%1?</source>
        <translation>¿%1?</translation>
    </message>
    <message>
        <source>You must Save Puzzle before!</source>
        <translation>¡Primero debe guardar el puzle!</translation>
    </message>
    <message>
        <source>Excellent job!</source>
        <translation>¡Excelente trabajo!</translation>
    </message>
    <message>
        <source>Nice result!</source>
        <translation>¡Buen resultado!</translation>
    </message>
    <message>
        <source>Clever idea!</source>
        <translation>¡Idea ingeniosa!</translation>
    </message>
    <message>
        <source>Puzzle %1 does not exist!</source>
        <translation>¡El puzle %1 no existe!</translation>
    </message>
    <message>
        <source>The puzzle that comes with the game was not found at %1.</source>
        <translation>No se encontró el puzle que acompaña al juego en %1.</translation>
    </message>
    <message>
        <source>A new puzzle has been started instead: make figures of your own with the Puzzle Wizard.</source>
        <translation>En su lugar se ha empezado un puzle nuevo: cree sus propias figuras con el Asistente de puzles.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Undo Move</source>
        <translation>Deshacer movimiento</translation>
    </message>
    <message>
        <source>Redo Move</source>
        <translation>Rehacer movimiento</translation>
    </message>
    <message>
        <source>Reset Tiles</source>
        <translation>Restablecer piezas</translation>
    </message>
</context>
<context>
    <name>UnsavedChangesBox</name>
    <message>
        <source>Do you want to save the changes to the puzzle %1?</source>
        <translation>¿Desea guardar los cambios del puzle %1?</translation>
    </message>
    <message>
        <source>The figures you added, updated or deleted are lost if you do not save them.</source>
        <translation>Las figuras que ha añadido, actualizado o eliminado se perderán si no las guarda.</translation>
    </message>
    <message>
        <source>The game last ended with changes to the puzzle %1 that were not saved.</source>
        <translation>La última vez el juego terminó con cambios sin guardar en el puzle %1.</translation>
    </message>
    <message>
        <source>Do you want to restore them? If you discard them, they are gone for good; if you cancel, you are asked again at the next start.</source>
        <translation>¿Desea restaurarlos? Si los descarta, se perderán para siempre; si cancela, se le volverá a preguntar en el próximo inicio.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
</context>
<context>
    <name>WebLinks</name>
    <message>
        <source>No web browser could be started. The address is:
%1</source>
        <translation>No se pudo iniciar ningún navegador web. La dirección es:
%1</translation>
    </message>
    <message>
        <source>No mail program could be started. Please write to:
%1
Subject: %2</source>
        <translation>No se pudo iniciar ningún programa de correo. Escriba a:
%1
Asunto: %2</translation>
    </message>
</context>
</TS>
