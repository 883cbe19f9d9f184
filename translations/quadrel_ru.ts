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
    <name>FigureName</name>
    <message>
        <source>Zigzag</source>
        <translation>Зигзаг</translation>
    </message>
    <message>
        <source>Lightning</source>
        <translation>Молния</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Крюк</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Флаг</translation>
    </message>
    <message>
        <source>Signpost</source>
        <translation>Указатель</translation>
    </message>
    <message>
        <source>Footstool</source>
        <translation>Скамеечка</translation>
    </message>
    <message>
        <source>Long Rectangle</source>
        <translation>Длинный прямоугольник</translation>
    </message>
    <message>
        <source>Plug</source>
        <translation>Штепсель</translation>
    </message>
    <message>
        <source>Wide Trapezoid</source>
        <translation>Широкая трапеция</translation>
    </message>
    <message>
        <source>Pendant</source>
        <translation>Кулон</translation>
    </message>
    <message>
        <source>Ramp</source>
        <translation>Пандус</translation>
    </message>
    <message>
        <source>Trapezoid</source>
        <translation>Трапеция</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>Параллелограмм</translation>
    </message>
    <message>
        <source>Chevron</source>
        <translation>Шеврон</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Ромб</translation>
    </message>
    <message>
        <source>Bow Tie</source>
        <translation>Галстук-бабочка</translation>
    </message>
    <message>
        <source>Podium</source>
        <translation>Пьедестал</translation>
    </message>
    <message>
        <source>Rhomboid</source>
        <translation>Ромбоид</translation>
    </message>
    <message>
        <source>Bench</source>
        <translation>Скамейка</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Шестиугольник</translation>
    </message>
    <message>
        <source>Arch</source>
        <translation>Арка</translation>
    </message>
    <message>
        <source>Staircase</source>
        <translation>Лестница</translation>
    </message>
    <message>
        <source>Right Triangle</source>
        <translation>Прямоугольный треугольник</translation>
    </message>
    <message>
        <source>Big Triangle</source>
        <translation>Большой треугольник</translation>
    </message>
    <message>
        <source>Letter E</source>
        <translation>Буква E</translation>
    </message>
    <message>
        <source>Letter G</source>
        <translation>Буква G</translation>
    </message>
    <message>
        <source>Letter N</source>
        <translation>Буква N</translation>
    </message>
    <message>
        <source>Letter Z</source>
        <translation>Буква Z</translation>
    </message>
    <message>
        <source>Digit 3</source>
        <translation>Цифра 3</translation>
    </message>
    <message>
        <source>Digit 5</source>
        <translation>Цифра 5</translation>
    </message>
    <message>
        <source>Digit 7</source>
        <translation>Цифра 7</translation>
    </message>
    <message>
        <source>Letter C</source>
        <translation>Буква C</translation>
    </message>
    <message>
        <source>Letter U</source>
        <translation>Буква U</translation>
    </message>
    <message>
        <source>Letter Y</source>
        <translation>Буква Y</translation>
    </message>
    <message>
        <source>Letter T</source>
        <translation>Буква T</translation>
    </message>
    <message>
        <source>Digit 4</source>
        <translation>Цифра 4</translation>
    </message>
    <message>
        <source>Letter L</source>
        <translation>Буква L</translation>
    </message>
    <message>
        <source>Letter J</source>
        <translation>Буква J</translation>
    </message>
    <message>
        <source>Letter X</source>
        <translation>Буква X</translation>
    </message>
    <message>
        <source>Letter R</source>
        <translation>Буква R</translation>
    </message>
    <message>
        <source>Letter M</source>
        <translation>Буква M</translation>
    </message>
    <message>
        <source>Digit 1</source>
        <translation>Цифра 1</translation>
    </message>
    <message>
        <source>Letter A</source>
        <translation>Буква A</translation>
    </message>
    <message>
        <source>Letter S</source>
        <translation>Буква S</translation>
    </message>
    <message>
        <source>Digit 2</source>
        <translation>Цифра 2</translation>
    </message>
    <message>
        <source>Letter F</source>
        <translation>Буква F</translation>
    </message>
    <message>
        <source>Letter H</source>
        <translation>Буква H</translation>
    </message>
    <message>
        <source>Letter I</source>
        <translation>Буква I</translation>
    </message>
    <message>
        <source>Letter K</source>
        <translation>Буква K</translation>
    </message>
    <message>
        <source>Letter V</source>
        <translation>Буква V</translation>
    </message>
    <message>
        <source>Letter P</source>
        <translation>Буква P</translation>
    </message>
    <message>
        <source>Letter D</source>
        <translation>Буква D</translation>
    </message>
    <message>
        <source>Crescent Moon</source>
        <translation>Полумесяц</translation>
    </message>
    <message>
        <source>Greater-Than Sign</source>
        <translation>Знак «больше»</translation>
    </message>
    <message>
        <source>Candy Cane</source>
        <translation>Леденцовая трость</translation>
    </message>
    <message>
        <source>Hourglass</source>
        <translation>Песочные часы</translation>
    </message>
    <message>
        <source>Lightning Bolt</source>
        <translation>Разряд молнии</translation>
    </message>
    <message>
        <source>Arrow pointing up</source>
        <translation>Стрелка вверх</translation>
    </message>
    <message>
        <source>Return Arrow</source>
        <translation>Стрелка ввода</translation>
    </message>
    <message>
        <source>Crown</source>
        <translation>Корона</translation>
    </message>
    <message>
        <source>Arrowhead</source>
        <translation>Наконечник стрелы</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Крест</translation>
    </message>
    <message>
        <source>Music Note</source>
        <translation>Нота</translation>
    </message>
    <message>
        <source>Check Mark</source>
        <translation>Галочка</translation>
    </message>
    <message>
        <source>Frog</source>
        <translation>Лягушка</translation>
    </message>
    <message>
        <source>Dinosaur</source>
        <translation>Динозавр</translation>
    </message>
    <message>
        <source>Donkey</source>
        <translation>Осёл</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>Лиса</translation>
    </message>
    <message>
        <source>Deer</source>
        <translation>Олень</translation>
    </message>
    <message>
        <source>Sitting Cat</source>
        <translation>Сидящая кошка</translation>
    </message>
    <message>
        <source>Eagle</source>
        <translation>Орёл</translation>
    </message>
    <message>
        <source>Walking Cat</source>
        <translation>Идущая кошка</translation>
    </message>
    <message>
        <source>Goose</source>
        <translation>Гусь</translation>
    </message>
    <message>
        <source>Camel</source>
        <translation>Верблюд</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <translation>Кролик</translation>
    </message>
    <message>
        <source>Horse</source>
        <translation>Лошадь</translation>
    </message>
    <message>
        <source>Swan</source>
        <translation>Лебедь</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>Меч-рыба</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Тюлень</translation>
    </message>
    <message>
        <source>Bat</source>
        <translation>Летучая мышь</translation>
    </message>
    <message>
        <source>Arching Cat</source>
        <translation>Кошка, выгнувшая спину</translation>
    </message>
    <message>
        <source>Turtle</source>
        <translation>Черепаха</translation>
    </message>
    <message>
        <source>Angelfish</source>
        <translation>Скалярия</translation>
    </message>
    <message>
        <source>Cat Lying Down</source>
        <translation>Лежащая кошка</translation>
    </message>
    <message>
        <source>Elephant</source>
        <translation>Слон</translation>
    </message>
    <message>
        <source>Kangaroo</source>
        <translation>Кенгуру</translation>
    </message>
    <message>
        <source>Stretching Cat</source>
        <translation>Потягивающаяся кошка</translation>
    </message>
    <message>
        <source>Bird</source>
        <translation>Птица</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Мышь</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Кошка</translation>
    </message>
    <message>
        <source>Squirrel</source>
        <translation>Белка</translation>
    </message>
    <message>
        <source>Giraffe</source>
        <translation>Жираф</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Сова</translation>
    </message>
    <message>
        <source>Duck</source>
        <translation>Утка</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>Медведь</translation>
    </message>
    <message>
        <source>Dog</source>
        <translation>Собака</translation>
    </message>
    <message>
        <source>Penguin</source>
        <translation>Пингвин</translation>
    </message>
    <message>
        <source>Sitting Dog</source>
        <translation>Сидящая собака</translation>
    </message>
    <message>
        <source>Snail</source>
        <translation>Улитка</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation>Рыба</translation>
    </message>
    <message>
        <source>Waiter</source>
        <translation>Официант</translation>
    </message>
    <message>
        <source>Porter</source>
        <translation>Носильщик</translation>
    </message>
    <message>
        <source>Handstand</source>
        <translation>Стойка на руках</translation>
    </message>
    <message>
        <source>Rainy Day</source>
        <translation>Дождливый день</translation>
    </message>
    <message>
        <source>Hurdler</source>
        <translation>Барьерист</translation>
    </message>
    <message>
        <source>Walker</source>
        <translation>Пешеход</translation>
    </message>
    <message>
        <source>Scarecrow</source>
        <translation>Пугало</translation>
    </message>
    <message>
        <source>Kicker</source>
        <translation>Футболист</translation>
    </message>
    <message>
        <source>Skater</source>
        <translation>Конькобежец</translation>
    </message>
    <message>
        <source>Dancer</source>
        <translation>Танцор</translation>
    </message>
    <message>
        <source>Torch Bearer</source>
        <translation>Факелоносец</translation>
    </message>
    <message>
        <source>Pushing</source>
        <translation>Толкание</translation>
    </message>
    <message>
        <source>Cheerleader</source>
        <translation>Чирлидер</translation>
    </message>
    <message>
        <source>Swimmer</source>
        <translation>Пловец</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>Читатель</translation>
    </message>
    <message>
        <source>Runner</source>
        <translation>Бегун</translation>
    </message>
    <message>
        <source>Archer</source>
        <translation>Лучник</translation>
    </message>
    <message>
        <source>Seated</source>
        <translation>На стуле</translation>
    </message>
    <message>
        <source>Weightlifter</source>
        <translation>Штангист</translation>
    </message>
    <message>
        <source>Skier</source>
        <translation>Лыжник</translation>
    </message>
    <message>
        <source>Fencer</source>
        <translation>Фехтовальщик</translation>
    </message>
    <message>
        <source>Sitting</source>
        <translation>Сидящий</translation>
    </message>
    <message>
        <source>Jumper</source>
        <translation>Прыгун</translation>
    </message>
    <message>
        <source>Waving</source>
        <translation>Взмах рукой</translation>
    </message>
    <message>
        <source>Kneeling</source>
        <translation>На коленях</translation>
    </message>
    <message>
        <source>Yoga</source>
        <translation>Йога</translation>
    </message>
    <message>
        <source>Candle</source>
        <translation>Свеча</translation>
    </message>
    <message>
        <source>Hammer</source>
        <translation>Молоток</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Кубок</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Стол</translation>
    </message>
    <message>
        <source>Candlestick</source>
        <translation>Подсвечник</translation>
    </message>
    <message>
        <source>Table Lamp</source>
        <translation>Настольная лампа</translation>
    </message>
    <message>
        <source>Teapot</source>
        <translation>Чайник</translation>
    </message>
    <message>
        <source>Dumbbell</source>
        <translation>Гантель</translation>
    </message>
    <message>
        <source>Slingshot</source>
        <translation>Рогатка</translation>
    </message>
    <message>
        <source>Anvil</source>
        <translation>Наковальня</translation>
    </message>
    <message>
        <source>Funnel</source>
        <translation>Воронка</translation>
    </message>
    <message>
        <source>Hand Bell</source>
        <translation>Колокольчик</translation>
    </message>
    <message>
        <source>Chair</source>
        <translation>Стул</translation>
    </message>
    <message>
        <source>Double Axe</source>
        <translation>Двойной топор</translation>
    </message>
    <message>
        <source>Axe</source>
        <translation>Топор</translation>
    </message>
    <message>
        <source>Sword</source>
        <translation>Меч</translation>
    </message>
    <message>
        <source>Umbrella</source>
        <translation>Зонт</translation>
    </message>
    <message>
        <source>Saucepan</source>
        <translation>Ковшик</translation>
    </message>
    <message>
        <source>Rolling Pin</source>
        <translation>Скалка</translation>
    </message>
    <message>
        <source>Bed</source>
        <translation>Кровать</translation>
    </message>
    <message>
        <source>Screwdriver</source>
        <translation>Отвёртка</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Дрель</translation>
    </message>
    <message>
        <source>Direction Sign</source>
        <translation>Дорожный указатель</translation>
    </message>
    <message>
        <source>Top Hat</source>
        <translation>Цилиндр</translation>
    </message>
    <message>
        <source>Boot</source>
        <translation>Сапог</translation>
    </message>
    <message>
        <source>Cup and Saucer</source>
        <translation>Чашка с блюдцем</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Знамя</translation>
    </message>
    <message>
        <source>Goblet</source>
        <translation>Бокал</translation>
    </message>
    <message>
        <source>Bottle</source>
        <translation>Бутылка</translation>
    </message>
    <message>
        <source>Television</source>
        <translation>Телевизор</translation>
    </message>
    <message>
        <source>Shovel</source>
        <translation>Лопата</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Карандаш</translation>
    </message>
    <message>
        <source>Kitchen Knife</source>
        <translation>Кухонный нож</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Ключ</translation>
    </message>
    <message>
        <source>Tower</source>
        <translation>Башня</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Замок</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Дом</translation>
    </message>
    <message>
        <source>Lighthouse</source>
        <translation>Маяк</translation>
    </message>
    <message>
        <source>Church</source>
        <translation>Церковь</translation>
    </message>
    <message>
        <source>Barn and Silo</source>
        <translation>Амбар и силосная башня</translation>
    </message>
    <message>
        <source>Circus Tent</source>
        <translation>Цирковой шатёр</translation>
    </message>
    <message>
        <source>Factory</source>
        <translation>Завод</translation>
    </message>
    <message>
        <source>Skyscraper</source>
        <translation>Небоскрёб</translation>
    </message>
    <message>
        <source>Pagoda</source>
        <translation>Пагода</translation>
    </message>
    <message>
        <source>Chalet</source>
        <translation>Шале</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Пирамида</translation>
    </message>
    <message>
        <source>Tent</source>
        <translation>Палатка</translation>
    </message>
    <message>
        <source>Igloo</source>
        <translation>Иглу</translation>
    </message>
    <message>
        <source>Tractor</source>
        <translation>Трактор</translation>
    </message>
    <message>
        <source>Hot-Air Balloon</source>
        <translation>Воздушный шар</translation>
    </message>
    <message>
        <source>Airplane</source>
        <translation>Самолёт</translation>
    </message>
    <message>
        <source>Tank</source>
        <translation>Танк</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>Подводная лодка</translation>
    </message>
    <message>
        <source>Tram</source>
        <translation>Трамвай</translation>
    </message>
    <message>
        <source>Bulldozer</source>
        <translation>Бульдозер</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Ракета</translation>
    </message>
    <message>
        <source>Excavator</source>
        <translation>Экскаватор</translation>
    </message>
    <message>
        <source>Sailboat</source>
        <translation>Парусник</translation>
    </message>
    <message>
        <source>Canoe</source>
        <translation>Каноэ</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Вертолёт</translation>
    </message>
    <message>
        <source>Tugboat</source>
        <translation>Буксир</translation>
    </message>
    <message>
        <source>Locomotive</source>
        <translation>Локомотив</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Автобус</translation>
    </message>
    <message>
        <source>Longship</source>
        <translation>Ладья викингов</translation>
    </message>
    <message>
        <source>Steamship</source>
        <translation>Пароход</translation>
    </message>
    <message>
        <source>Truck</source>
        <translation>Грузовик</translation>
    </message>
    <message>
        <source>Airship</source>
        <translation>Дирижабль</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Автомобиль</translation>
    </message>
    <message>
        <source>Sailing Ship</source>
        <translation>Парусное судно</translation>
    </message>
    <message>
        <source>Yacht</source>
        <translation>Яхта</translation>
    </message>
    <message>
        <source>Paper Boat</source>
        <translation>Бумажный кораблик</translation>
    </message>
    <message>
        <source>Airliner</source>
        <translation>Авиалайнер</translation>
    </message>
    <message>
        <source>Racing Car</source>
        <translation>Гоночная машина</translation>
    </message>
    <message>
        <source>Motorboat</source>
        <translation>Моторная лодка</translation>
    </message>
    <message>
        <source>Fir Tree</source>
        <translation>Ёлка</translation>
    </message>
    <message>
        <source>Cactus</source>
        <translation>Кактус</translation>
    </message>
    <message>
        <source>Potted Plant</source>
        <translation>Комнатное растение</translation>
    </message>
    <message>
        <source>Tulip in a Pot</source>
        <translation>Тюльпан в горшке</translation>
    </message>
    <message>
        <source>Mushroom</source>
        <translation>Гриб</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Дерево</translation>
    </message>
    <message>
        <source>Leaf</source>
        <translation>Лист</translation>
    </message>
    <message>
        <source>Mesa</source>
        <translation>Меза</translation>
    </message>
    <message>
        <source>Doorstop</source>
        <translation>Дверной упор</translation>
    </message>
    <message>
        <source>Long Hexagon</source>
        <translation>Длинный шестиугольник</translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation>Пятиугольник</translation>
    </message>
    <message>
        <source>Anchor Post</source>
        <translation>Анкерный столб</translation>
    </message>
    <message>
        <source>Keyhole Post</source>
        <translation>Столбик с замочной скважиной</translation>
    </message>
    <message>
        <source>Pennant</source>
        <translation>Вымпел</translation>
    </message>
    <message>
        <source>Ratchet</source>
        <translation>Храповик</translation>
    </message>
    <message>
        <source>Torn Flag</source>
        <translation>Рваный флаг</translation>
    </message>
    <message>
        <source>Totem</source>
        <translation>Тотем</translation>
    </message>
    <message>
        <source>Twin Peaks</source>
        <translation>Вершины-близнецы</translation>
    </message>
    <message>
        <source>Comb</source>
        <translation>Расчёска</translation>
    </message>
    <message>
        <source>Zipper</source>
        <translation>Застёжка-молния</translation>
    </message>
    <message>
        <source>Icicle</source>
        <translation>Сосулька</translation>
    </message>
    <message>
        <source>Sawtooth</source>
        <translation>Зуб пилы</translation>
    </message>
    <message>
        <source>Knotted Mast</source>
        <translation>Узловатая мачта</translation>
    </message>
    <message>
        <source>Stacked Wedges</source>
        <translation>Стопка клиньев</translation>
    </message>
    <message>
        <source>Twin Arrows</source>
        <translation>Двойная стрелка</translation>
    </message>
    <message>
        <source>Crossed Gable</source>
        <translation>Скрещённый фронтон</translation>
    </message>
    <message>
        <source>Spiked Rampart</source>
        <translation>Вал с шипами</translation>
    </message>
    <message>
        <source>Forked Slide</source>
        <translation>Раздвоенная горка</translation>
    </message>
    <message>
        <source>Serrated Plume</source>
        <translation>Зубчатый плюмаж</translation>
    </message>
    <message>
        <source>Horned Block</source>
        <translation>Рогатый блок</translation>
    </message>
    <message>
        <source>Plunging Arrow</source>
        <translation>Пикирующая стрела</translation>
    </message>
    <message>
        <source>Crowned Barge</source>
        <translation>Баржа с короной</translation>
    </message>
    <message>
        <source>Folded Dart</source>
        <translation>Сложенный дротик</translation>
    </message>
    <message>
        <source>Pointed Crossbar</source>
        <translation>Острая перекладина</translation>
    </message>
    <message>
        <source>Jointed Arm</source>
        <translation>Шарнирная рука</translation>
    </message>
    <message>
        <source>Winged Peg</source>
        <translation>Крылатый колышек</translation>
    </message>
    <message>
        <source>Spiked Spool</source>
        <translation>Катушка с шипом</translation>
    </message>
    <message>
        <source>Compass Needle</source>
        <translation>Стрелка компаса</translation>
    </message>
    <message>
        <source>Curling Wave</source>
        <translation>Закрученная волна</translation>
    </message>
    <message>
        <source>Gliding Swift</source>
        <translation>Парящий стриж</translation>
    </message>
    <message>
        <source>Webbed Foot</source>
        <translation>Перепончатая лапа</translation>
    </message>
    <message>
        <source>Hunched Raven</source>
        <translation>Сгорбленный ворон</translation>
    </message>
    <message>
        <source>Curled Seahorse</source>
        <translation>Изогнутый морской конёк</translation>
    </message>
    <message>
        <source>Leaky Faucet</source>
        <translation>Капающий кран</translation>
    </message>
    <message>
        <source>Bitten Crown</source>
        <translation>Надкушенная корона</translation>
    </message>
    <message>
        <source>Gliding Ray</source>
        <translation>Парящий скат</translation>
    </message>
    <message>
        <source>Twisted Hook</source>
        <translation>Кривой крюк</translation>
    </message>
    <message>
        <source>Pointing Hand</source>
        <translation>Указующая рука</translation>
    </message>
    <message>
        <source>Swooping Hawk</source>
        <translation>Пикирующий ястреб</translation>
    </message>
    <message>
        <source>Crouching Ox</source>
        <translation>Притаившийся бык</translation>
    </message>
    <message>
        <source>Flapping Crow</source>
        <translation>Взлетающая ворона</translation>
    </message>
    <message>
        <source>Darting Swift</source>
        <translation>Стремительный стриж</translation>
    </message>
    <message>
        <source>Jagged Chimney</source>
        <translation>Зубчатая труба</translation>
    </message>
    <message>
        <source>Climbing Lizard</source>
        <translation>Ползущая ящерица</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>Кронштейн</translation>
    </message>
    <message>
        <source>Kicking Boot</source>
        <translation>Пинающий сапог</translation>
    </message>
    <message>
        <source>Hooked Periscope</source>
        <translation>Крючковатый перископ</translation>
    </message>
    <message>
        <source>Bent Spindle</source>
        <translation>Гнутое веретено</translation>
    </message>
    <message>
        <source>Leaning Flame</source>
        <translation>Косое пламя</translation>
    </message>
    <message>
        <source>Pointed Mitten</source>
        <translation>Острая варежка</translation>
    </message>
    <message>
        <source>Parrot Beak</source>
        <translation>Клюв попугая</translation>
    </message>
    <message>
        <source>Birdhouse</source>
        <translation>Скворечник</translation>
    </message>
    <message>
        <source>Crested Heron</source>
        <translation>Хохлатая цапля</translation>
    </message>
    <message>
        <source>Chimney Arrow</source>
        <translation>Стрелка с трубой</translation>
    </message>
    <message>
        <source>Ruffled Crest</source>
        <translation>Взъерошенный хохолок</translation>
    </message>
    <message>
        <source>Crank Handle</source>
        <translation>Заводная рукоять</translation>
    </message>
    <message>
        <source>Twisted Pedestal</source>
        <translation>Кручёный постамент</translation>
    </message>
    <message>
        <source>Perched Heron</source>
        <translation>Сидящая цапля</translation>
    </message>
    <message>
        <source>Leaning Pine</source>
        <translation>Наклонная сосна</translation>
    </message>
    <message>
        <source>Bent Quill</source>
        <translation>Изогнутое перо</translation>
    </message>
    <message>
        <source>Notched Post</source>
        <translation>Столбик с вырезом</translation>
    </message>
    <message>
        <source>Splintered Mast</source>
        <translation>Расщеплённая мачта</translation>
    </message>
    <message>
        <source>Split Helmet</source>
        <translation>Расколотый шлем</translation>
    </message>
    <message>
        <source>Knotted Branch</source>
        <translation>Сучковатая ветка</translation>
    </message>
    <message>
        <source>Forked Tiller</source>
        <translation>Раздвоенный румпель</translation>
    </message>
    <message>
        <source>Spurred Post</source>
        <translation>Столб со шпорой</translation>
    </message>
    <message>
        <source>Bent Wrench</source>
        <translation>Гнутый ключ</translation>
    </message>
    <message>
        <source>Jagged Stack</source>
        <translation>Зубчатая стопка</translation>
    </message>
    <message>
        <source>Pointing Mitten</source>
        <translation>Указующая варежка</translation>
    </message>
    <message>
        <source>Gaping Jaw</source>
        <translation>Раскрытая пасть</translation>
    </message>
    <message>
        <source>Swallowtail Post</source>
        <translation>Столб «ласточкин хвост»</translation>
    </message>
    <message>
        <source>Jagged Wing</source>
        <translation>Зубчатое крыло</translation>
    </message>
    <message>
        <source>Ski Jump</source>
        <translation>Трамплин</translation>
    </message>
    <message>
        <source>Split Crown</source>
        <translation>Расколотая корона</translation>
    </message>
    <message>
        <source>Forked Root</source>
        <translation>Раздвоенный корень</translation>
    </message>
    <message>
        <source>Jagged Keel</source>
        <translation>Зубчатый киль</translation>
    </message>
    <message>
        <source>Lean-to Shed</source>
        <translation>Пристройка</translation>
    </message>
    <message>
        <source>Crooked Seat</source>
        <translation>Кривое сиденье</translation>
    </message>
    <message>
        <source>Winged Helmet</source>
        <translation>Крылатый шлем</translation>
    </message>
    <message>
        <source>Leaning Gable</source>
        <translation>Кривой фронтон</translation>
    </message>
    <message>
        <source>Finned Barge</source>
        <translation>Баржа с плавником</translation>
    </message>
    <message>
        <source>Weathervane</source>
        <translation>Флюгер</translation>
    </message>
    <message>
        <source>Stacked Chevrons</source>
        <translation>Стопка шевронов</translation>
    </message>
    <message>
        <source>Crowned Gate</source>
        <translation>Коронованные ворота</translation>
    </message>
    <message>
        <source>Crouching Gargoyle</source>
        <translation>Притаившаяся горгулья</translation>
    </message>
    <message>
        <source>Perched Parrot</source>
        <translation>Сидящий попугай</translation>
    </message>
    <message>
        <source>Broken Battlement</source>
        <translation>Обломанный зубец</translation>
    </message>
    <message>
        <source>Potbelly Stove</source>
        <translation>Печка-буржуйка</translation>
    </message>
    <message>
        <source>Alert Hare</source>
        <translation>Настороженный заяц</translation>
    </message>
    <message>
        <source>Nesting Hen</source>
        <translation>Наседка</translation>
    </message>
    <message>
        <source>Swallowtail</source>
        <translation>Ласточкин хвост</translation>
    </message>
    <message>
        <source>Bent Periscope</source>
        <translation>Изогнутый перископ</translation>
    </message>
    <message>
        <source>Tumbling Blocks</source>
        <translation>Падающие кубики</translation>
    </message>
    <message>
        <source>Hanging Tag</source>
        <translation>Висячая бирка</translation>
    </message>
    <message>
        <source>Darting Minnow</source>
        <translation>Юркий пескарь</translation>
    </message>
    <message>
        <source>Spouted Crate</source>
        <translation>Ящик с носиком</translation>
    </message>
    <message>
        <source>Balanced Diamond</source>
        <translation>Балансирующий ромб</translation>
    </message>
    <message>
        <source>Horned Ramp</source>
        <translation>Рогатый пандус</translation>
    </message>
    <message>
        <source>Wide Boomerang</source>
        <translation>Широкий бумеранг</translation>
    </message>
    <message>
        <source>Perched Falcon</source>
        <translation>Сидящий сокол</translation>
    </message>
    <message>
        <source>Leaping Salmon</source>
        <translation>Прыгающий лосось</translation>
    </message>
    <message>
        <source>Feathered Dart</source>
        <translation>Оперённый дротик</translation>
    </message>
    <message>
        <source>Bottle Opener</source>
        <translation>Открывалка</translation>
    </message>
    <message>
        <source>Wavy Chimney</source>
        <translation>Волнистая труба</translation>
    </message>
    <message>
        <source>Bitten Block</source>
        <translation>Надкушенный блок</translation>
    </message>
    <message>
        <source>Leaning Bastion</source>
        <translation>Накренившийся бастион</translation>
    </message>
    <message>
        <source>Zigzag Pillar</source>
        <translation>Колонна-зигзаг</translation>
    </message>
    <message>
        <source>Low Slipper</source>
        <translation>Плоский тапок</translation>
    </message>
    <message>
        <source>Crane Arm</source>
        <translation>Стрела крана</translation>
    </message>
    <message>
        <source>Stepped Plinth</source>
        <translation>Ступенчатый цоколь</translation>
    </message>
    <message>
        <source>Peaked Cap</source>
        <translation>Кепка</translation>
    </message>
    <message>
        <source>Notched Crate</source>
        <translation>Надрезанный ящик</translation>
    </message>
    <message>
        <source>Ruffled Feather</source>
        <translation>Взъерошенное перо</translation>
    </message>
    <message>
        <source>Desk Stapler</source>
        <translation>Степлер</translation>
    </message>
    <message>
        <source>Sprouting Shoot</source>
        <translation>Прорастающий побег</translation>
    </message>
    <message>
        <source>Forked Post</source>
        <translation>Раздвоенный столб</translation>
    </message>
    <message>
        <source>Twin Barbs</source>
        <translation>Двойной крючок</translation>
    </message>
    <message>
        <source>Broken Shield</source>
        <translation>Разбитый щит</translation>
    </message>
    <message>
        <source>Swinging Ladle</source>
        <translation>Качающийся половник</translation>
    </message>
    <message>
        <source>Wind Sock</source>
        <translation>Ветровой конус</translation>
    </message>
    <message>
        <source>Shepherd&apos;s Crook</source>
        <translation>Пастуший посох</translation>
    </message>
    <message>
        <source>Periscope</source>
        <translation>Перископ</translation>
    </message>
    <message>
        <source>Docked Barge</source>
        <translation>Баржа у причала</translation>
    </message>
    <message>
        <source>Crumbled Wall</source>
        <translation>Обвалившаяся стена</translation>
    </message>
    <message>
        <source>Crab Claw</source>
        <translation>Клешня краба</translation>
    </message>
    <message>
        <source>Beaked Mound</source>
        <translation>Холм с клювом</translation>
    </message>
    <message>
        <source>Snouted Wedge</source>
        <translation>Клин с мордой</translation>
    </message>
    <message>
        <source>Horned Roof</source>
        <translation>Рогатая крыша</translation>
    </message>
    <message>
        <source>Tilted Kettle</source>
        <translation>Наклонный чайник</translation>
    </message>
    <message>
        <source>Leaning Pawn</source>
        <translation>Наклонная пешка</translation>
    </message>
    <message>
        <source>Tilted Pillar</source>
        <translation>Покосившийся столб</translation>
    </message>
    <message>
        <source>Sloping Awning</source>
        <translation>Косой навес</translation>
    </message>
    <message>
        <source>Slanted Lever</source>
        <translation>Наклонный рычаг</translation>
    </message>
    <message>
        <source>Bent Ladle</source>
        <translation>Гнутый половник</translation>
    </message>
    <message>
        <source>Jagged Roof</source>
        <translation>Зубчатая крыша</translation>
    </message>
    <message>
        <source>Beaked Nut</source>
        <translation>Гайка с клювом</translation>
    </message>
    <message>
        <source>Tailed Gourd</source>
        <translation>Тыква с хвостиком</translation>
    </message>
    <message>
        <source>Tilted Dustpan</source>
        <translation>Наклонный совок</translation>
    </message>
    <message>
        <source>Tilted Pinwheel</source>
        <translation>Наклонная вертушка</translation>
    </message>
    <message>
        <source>Crooked Rattle</source>
        <translation>Кривая погремушка</translation>
    </message>
    <message>
        <source>Toothed Ramp</source>
        <translation>Зубчатый склон</translation>
    </message>
    <message>
        <source>Lopsided Tower</source>
        <translation>Кривая башня</translation>
    </message>
    <message>
        <source>Leaning Torch</source>
        <translation>Наклонный факел</translation>
    </message>
    <message>
        <source>Bent Wing</source>
        <translation>Изогнутое крыло</translation>
    </message>
    <message>
        <source>Stout Pawn</source>
        <translation>Пузатая пешка</translation>
    </message>
    <message>
        <source>Jagged Barge</source>
        <translation>Зубчатая баржа</translation>
    </message>
    <message>
        <source>Creeping Slug</source>
        <translation>Ползущий слизень</translation>
    </message>
    <message>
        <source>Slanted Ski</source>
        <translation>Наклонная лыжа</translation>
    </message>
    <message>
        <source>Leaning Lectern</source>
        <translation>Наклонная кафедра</translation>
    </message>
    <message>
        <source>Split Chisel</source>
        <translation>Расщеплённое долото</translation>
    </message>
    <message>
        <source>Plumb Bob</source>
        <translation>Отвес</translation>
    </message>
    <message>
        <source>Notched Spindle</source>
        <translation>Зубчатое веретено</translation>
    </message>
    <message>
        <source>Blunt Arrowhead</source>
        <translation>Тупой наконечник</translation>
    </message>
    <message>
        <source>Stepped Sail</source>
        <translation>Ступенчатый парус</translation>
    </message>
    <message>
        <source>Sloping Trough</source>
        <translation>Покатый жёлоб</translation>
    </message>
    <message>
        <source>Hooked Sack</source>
        <translation>Мешок с крючком</translation>
    </message>
    <message>
        <source>Notched Lantern</source>
        <translation>Фонарь с выемкой</translation>
    </message>
    <message>
        <source>Drooping Anvil</source>
        <translation>Поникшая наковальня</translation>
    </message>
    <message>
        <source>Playground Slide</source>
        <translation>Горка</translation>
    </message>
    <message>
        <source>Notched Chute</source>
        <translation>Жёлоб с зарубкой</translation>
    </message>
    <message>
        <source>Notched Cone</source>
        <translation>Надрезанный рожок</translation>
    </message>
    <message>
        <source>Tumbling Block</source>
        <translation>Падающий блок</translation>
    </message>
    <message>
        <source>Crooked Beak</source>
        <translation>Кривой клюв</translation>
    </message>
    <message>
        <source>Finned Sled</source>
        <translation>Сани с плавником</translation>
    </message>
    <message>
        <source>Strapped Helmet</source>
        <translation>Шлем с ремешком</translation>
    </message>
    <message>
        <source>Chipped Bowl</source>
        <translation>Щербатая миска</translation>
    </message>
    <message>
        <source>Pointed Chest</source>
        <translation>Остроконечный сундук</translation>
    </message>
    <message>
        <source>Perched Dove</source>
        <translation>Сидящий голубь</translation>
    </message>
    <message>
        <source>Drowsy Whale</source>
        <translation>Сонный кит</translation>
    </message>
    <message>
        <source>Crested Beak</source>
        <translation>Хохлатый клюв</translation>
    </message>
    <message>
        <source>Crested Slipper</source>
        <translation>Тапок с гребнем</translation>
    </message>
    <message>
        <source>Eared Column</source>
        <translation>Столбик с ушками</translation>
    </message>
    <message>
        <source>Folded Ribbon</source>
        <translation>Сложенная лента</translation>
    </message>
    <message>
        <source>Speech Bubble</source>
        <translation>Речевое облачко</translation>
    </message>
    <message>
        <source>Serpent Column</source>
        <translation>Змеиная колонна</translation>
    </message>
    <message>
        <source>Stranded Ferry</source>
        <translation>Паром на мели</translation>
    </message>
    <message>
        <source>Waving Mitten</source>
        <translation>Машущая варежка</translation>
    </message>
    <message>
        <source>Split Bud</source>
        <translation>Лопнувший бутон</translation>
    </message>
    <message>
        <source>Split Lantern</source>
        <translation>Расколотый фонарь</translation>
    </message>
    <message>
        <source>Slumped Chimney</source>
        <translation>Покосившаяся труба</translation>
    </message>
    <message>
        <source>Spire</source>
        <translation>Шпиль</translation>
    </message>
    <message>
        <source>Stake</source>
        <translation>Кол</translation>
    </message>
    <message>
        <source>Hooked Roof</source>
        <translation>Крыша-крюк</translation>
    </message>
    <message>
        <source>Swallowtail Slab</source>
        <translation>Плита «ласточкин хвост»</translation>
    </message>
    <message>
        <source>Slanted Hood</source>
        <translation>Косой капюшон</translation>
    </message>
    <message>
        <source>Sloped Chimney</source>
        <translation>Скошенная труба</translation>
    </message>
    <message>
        <source>Luggage Tag</source>
        <translation>Багажная бирка</translation>
    </message>
    <message>
        <source>Chipped Steeple</source>
        <translation>Щербатый шпиль</translation>
    </message>
    <message>
        <source>Sliding Ribbon</source>
        <translation>Скользящая лента</translation>
    </message>
    <message>
        <source>Jagged Sail</source>
        <translation>Зубчатый парус</translation>
    </message>
    <message>
        <source>Pipe Elbow</source>
        <translation>Колено трубы</translation>
    </message>
    <message>
        <source>Hooked Shield</source>
        <translation>Щит с крючком</translation>
    </message>
    <message>
        <source>Double Pennant</source>
        <translation>Двойной вымпел</translation>
    </message>
    <message>
        <source>Snowplough</source>
        <translation>Снегоочиститель</translation>
    </message>
    <message>
        <source>Bitten Column</source>
        <translation>Надкушенная колонна</translation>
    </message>
    <message>
        <source>Long Loaf</source>
        <translation>Длинный батон</translation>
    </message>
    <message>
        <source>Lopsided Heart</source>
        <translation>Кривое сердце</translation>
    </message>
    <message>
        <source>Stubby Rattle</source>
        <translation>Пухлая погремушка</translation>
    </message>
    <message>
        <source>Diamond Paddle</source>
        <translation>Ромбовое весло</translation>
    </message>
    <message>
        <source>Tailed Kite</source>
        <translation>Хвостатый воздушный змей</translation>
    </message>
    <message>
        <source>Tilted Bookend</source>
        <translation>Наклонный книгодержатель</translation>
    </message>
    <message>
        <source>Drifting Kite</source>
        <translation>Парящий воздушный змей</translation>
    </message>
    <message>
        <source>Folded Fan</source>
        <translation>Сложенный веер</translation>
    </message>
    <message>
        <source>Tilted Tray</source>
        <translation>Наклонный поднос</translation>
    </message>
    <message>
        <source>Slanted Plank</source>
        <translation>Наклонная доска</translation>
    </message>
    <message>
        <source>Pointed Pebble</source>
        <translation>Острый камешек</translation>
    </message>
    <message>
        <source>Coiled Shell</source>
        <translation>Завитая ракушка</translation>
    </message>
</context>
<context>
    <name>FigureSeries</name>
    <message>
        <source>Simple shapes</source>
        <translation>Простые фигуры</translation>
    </message>
    <message>
        <source>Letters and digits</source>
        <translation>Буквы и цифры</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Символы</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>Животные</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Люди</translation>
    </message>
    <message>
        <source>Objects and tools</source>
        <translation>Предметы и инструменты</translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation>Здания</translation>
    </message>
    <message>
        <source>Boats and vehicles</source>
        <translation>Лодки и транспорт</translation>
    </message>
    <message>
        <source>Plants</source>
        <translation>Растения</translation>
    </message>
    <message>
        <source>Convex shapes</source>
        <translation>Выпуклые фигуры</translation>
    </message>
    <message>
        <source>Hard shapes</source>
        <translation>Сложные фигуры</translation>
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
