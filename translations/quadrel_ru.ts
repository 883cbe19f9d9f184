<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>FigureBrowser</name>
    <message>
        <source>Figures</source>
        <translation>Фигуры</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Not solved</source>
        <translation>Не решённые</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Решённые</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>All series</source>
        <translation>Все серии</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Серия</translation>
    </message>
    <message>
        <source>Search names and numbers</source>
        <translation>Поиск по названиям и номерам</translation>
    </message>
    <message>
        <source>Search numbers</source>
        <translation>Поиск по номерам</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Back to figure %1, where you left this puzzle</source>
        <translation>Вернуться к фигуре %1, на которой вы оставили эту головоломку</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation>Решено %1 из %2</translation>
    </message>
</context>
<context>
    <name>FigureCellDelegate</name>
    <message>
        <source>%1 (hints)</source>
        <translation>%1 (подсказки)</translation>
    </message>
</context>
<context>
    <name>FigureListModel</name>
    <message>
        <source>%1, solved in %2</source>
        <translation>%1, решена за %2</translation>
    </message>
    <message>
        <source>%1, not solved</source>
        <translation>%1, не решена</translation>
    </message>
    <message>
        <source>ways found: %1 of %2</source>
        <translation>найдено способов: %1 из %2</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>%1
Path not found.
Please verify the correct path was given.</source>
        <translation>%1
Путь не найден.
Проверьте правильность указанного пути.</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Игры</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Cannot open file %1.</source>
        <translation>Не удаётся открыть файл %1.</translation>
    </message>
    <message>
        <source>Cannot create file %1.</source>
        <translation>Не удаётся создать файл %1.</translation>
    </message>
    <message>
        <source>%1 is not a puzzle file.</source>
        <translation>%1 не является файлом головоломки.</translation>
    </message>
</context>
<context>
    <name>GameApplication</name>
    <message>
        <source>There is not enough memory to finish this command.</source>
        <translation>Недостаточно памяти для выполнения этой команды.</translation>
    </message>
    <message>
        <source>An unexpected error ended this command.</source>
        <translation>Непредвиденная ошибка прервала выполнение этой команды.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Navigation</source>
        <translation>Навигация</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Содержание</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>Справка %1</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Confirmation</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>PraiseBox</name>
    <message>
        <source>Time: %1</source>
        <translation>Время: %1</translation>
    </message>
    <message>
        <source>New best time!</source>
        <translation>Новый рекорд!</translation>
    </message>
    <message>
        <source>Best: %1</source>
        <translation>Лучшее: %1</translation>
    </message>
    <message>
        <source>A new way!</source>
        <translation>Новый способ!</translation>
    </message>
</context>
<context>
    <name>StatusBarPanels</name>
    <message>
        <source>Current Figure: %1</source>
        <translation>Текущая фигура: %1</translation>
    </message>
    <message>
        <source>Figures: %1</source>
        <translation>Фигуры: %1</translation>
    </message>
    <message>
        <source>Puzzle: %1</source>
        <translation>Головоломка: %1</translation>
    </message>
    <message>
        <source>Game: %1</source>
        <translation>Игра: %1</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Version 1.7</source>
        <translation>Версия 1.7</translation>
    </message>
    <message>
        <source>January 07, 2003</source>
        <translation>7 января 2003 г.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
    <message>
        <source>Author :</source>
        <translation>Автор:</translation>
    </message>
    <message>
        <source>Home :</source>
        <translation>Сайт:</translation>
    </message>
    <message>
        <source>EMail :</source>
        <translation>Эл. почта:</translation>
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
        <translation>Обзор фигур</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>И&amp;грать</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Загрузить игру</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Сохранить игру</translation>
    </message>
    <message>
        <source>Previous Figure</source>
        <translation>Предыдущая фигура</translation>
    </message>
    <message>
        <source>Next Figure</source>
        <translation>Следующая фигура</translation>
    </message>
    <message>
        <source>Default Puzzle</source>
        <translation>Стандартная головоломка</translation>
    </message>
    <message>
        <source>Load Puzzle</source>
        <translation>Загрузить головоломку</translation>
    </message>
    <message>
        <source>New Puzzle</source>
        <translation>Новая головоломка</translation>
    </message>
    <message>
        <source>Save Puzzle</source>
        <translation>Сохранить головоломку</translation>
    </message>
    <message>
        <source>Add Figure</source>
        <translation>Добавить фигуру</translation>
    </message>
    <message>
        <source>Update Figure</source>
        <translation>Обновить фигуру</translation>
    </message>
    <message>
        <source>Delete Figure</source>
        <translation>Удалить фигуру</translation>
    </message>
    <message>
        <source>Enable Music</source>
        <translation>Включить музыку</translation>
    </message>
    <message>
        <source>Enable Sound</source>
        <translation>Включить звуки</translation>
    </message>
    <message>
        <source>Select Skin</source>
        <translation>Выбрать оформление</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Домашняя страница</translation>
    </message>
    <message>
        <source>Other Products</source>
        <translation>Другие продукты</translation>
    </message>
    <message>
        <source>EMail to Author</source>
        <translation>Написать автору</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Содержание</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>Select Puzzle</source>
        <translation>Выбрать головоломку</translation>
    </message>
    <message>
        <source>Puzzle Wizard</source>
        <translation>Мастер головоломок</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>&amp;Web</source>
        <translation>&amp;Веб</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Exit %1?</source>
        <translation>Выйти из %1?</translation>
    </message>
    <message>
        <source>Figure does not exist!
Use Puzzle Wizard to edit puzzle.</source>
        <translation>Такой фигуры нет!
Измените головоломку с помощью мастера головоломок.</translation>
    </message>
    <message>
        <source>%1?</source>
        <translation>%1?</translation>
    </message>
    <message>
        <source>You must Save Puzzle before!</source>
        <translation>Сначала сохраните головоломку!</translation>
    </message>
    <message>
        <source>Excellent job!</source>
        <translation>Отличная работа!</translation>
    </message>
    <message>
        <source>Nice result!</source>
        <translation>Хороший результат!</translation>
    </message>
    <message>
        <source>Clever idea!</source>
        <translation>Остроумная идея!</translation>
    </message>
    <message>
        <source>Puzzle %1 does not exist!</source>
        <translation>Головоломка %1 не найдена!</translation>
    </message>
    <message>
        <source>The puzzle that comes with the game was not found at %1.</source>
        <translation>Головоломка, поставляемая с игрой, не найдена по пути %1.</translation>
    </message>
    <message>
        <source>A new puzzle has been started instead: make figures of your own with the Puzzle Wizard.</source>
        <translation>Вместо неё начата новая головоломка: создавайте свои фигуры с помощью Мастера головоломок.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Undo Move</source>
        <translation>Отменить ход</translation>
    </message>
    <message>
        <source>Redo Move</source>
        <translation>Повторить ход</translation>
    </message>
    <message>
        <source>Reset Tiles</source>
        <translation>Вернуть детали</translation>
    </message>
</context>
<context>
    <name>UnsavedChangesBox</name>
    <message>
        <source>Do you want to save the changes to the puzzle %1?</source>
        <translation>Сохранить изменения в головоломке %1?</translation>
    </message>
    <message>
        <source>The figures you added, updated or deleted are lost if you do not save them.</source>
        <translation>Добавленные, изменённые или удалённые фигуры будут потеряны, если их не сохранить.</translation>
    </message>
    <message>
        <source>The game last ended with changes to the puzzle %1 that were not saved.</source>
        <translation>В прошлый раз игра завершилась с несохранёнными изменениями в головоломке %1.</translation>
    </message>
    <message>
        <source>Do you want to restore them? If you discard them, they are gone for good; if you cancel, you are asked again at the next start.</source>
        <translation>Восстановить их? Если отказаться от них, они будут потеряны навсегда; если отменить, вопрос будет задан снова при следующем запуске.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
</context>
<context>
    <name>WebLinks</name>
    <message>
        <source>No web browser could be started. The address is:
%1</source>
        <translation>Не удалось запустить веб-браузер. Адрес:
%1</translation>
    </message>
    <message>
        <source>No mail program could be started. Please write to:
%1
Subject: %2</source>
        <translation>Не удалось запустить почтовую программу. Напишите по адресу:
%1
Тема: %2</translation>
    </message>
</context>
</TS>
