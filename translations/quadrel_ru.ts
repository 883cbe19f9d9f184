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
        <source>Pencil pointing up</source>
        <translation>Карандаш вверх</translation>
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
        <source>Rocket flying up and left</source>
        <translation>Ракета, летящая вверх и влево</translation>
    </message>
    <message>
        <source>Rocket flying up and right</source>
        <translation>Ракета, летящая вверх и вправо</translation>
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
        <source>Rocket flying left</source>
        <translation>Ракета, летящая влево</translation>
    </message>
    <message>
        <source>Rocket flying right</source>
        <translation>Ракета, летящая вправо</translation>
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
        <source>Long Rectangle turned 90°</source>
        <translation>Длинный прямоугольник, повёрнутый на 90°</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 90°</source>
        <translation>Широкая трапеция, повёрнутая на 90°</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 180°</source>
        <translation>Широкая трапеция, повёрнутая на 180°</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 270°</source>
        <translation>Широкая трапеция, повёрнутая на 270°</translation>
    </message>
    <message>
        <source>Mesa</source>
        <translation>Меза</translation>
    </message>
    <message>
        <source>Trapezoid turned 90°</source>
        <translation>Трапеция, повёрнутая на 90°</translation>
    </message>
    <message>
        <source>Trapezoid turned 180°</source>
        <translation>Трапеция, повёрнутая на 180°</translation>
    </message>
    <message>
        <source>Trapezoid turned 270°</source>
        <translation>Трапеция, повёрнутая на 270°</translation>
    </message>
    <message>
        <source>Parallelogram turned 90°</source>
        <translation>Параллелограмм, повёрнутый на 90°</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 45°</source>
        <translation>Широкая трапеция, повёрнутая на 45°</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 135°</source>
        <translation>Широкая трапеция, повёрнутая на 135°</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 225°</source>
        <translation>Широкая трапеция, повёрнутая на 225°</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 315°</source>
        <translation>Широкая трапеция, повёрнутая на 315°</translation>
    </message>
    <message>
        <source>Pentagon turned 45°</source>
        <translation>Пятиугольник, повёрнутый на 45°</translation>
    </message>
    <message>
        <source>Pentagon turned 135°</source>
        <translation>Пятиугольник, повёрнутый на 135°</translation>
    </message>
    <message>
        <source>Pentagon turned 225°</source>
        <translation>Пятиугольник, повёрнутый на 225°</translation>
    </message>
    <message>
        <source>Pentagon turned 315°</source>
        <translation>Пятиугольник, повёрнутый на 315°</translation>
    </message>
    <message>
        <source>Rhomboid turned 45°</source>
        <translation>Ромбоид, повёрнутый на 45°</translation>
    </message>
    <message>
        <source>Rhomboid turned 135°</source>
        <translation>Ромбоид, повёрнутый на 135°</translation>
    </message>
    <message>
        <source>Trapezoid turned 45°</source>
        <translation>Трапеция, повёрнутая на 45°</translation>
    </message>
    <message>
        <source>Trapezoid turned 135°</source>
        <translation>Трапеция, повёрнутая на 135°</translation>
    </message>
    <message>
        <source>Trapezoid turned 225°</source>
        <translation>Трапеция, повёрнутая на 225°</translation>
    </message>
    <message>
        <source>Trapezoid turned 315°</source>
        <translation>Трапеция, повёрнутая на 315°</translation>
    </message>
    <message>
        <source>Rhomboid turned 90°</source>
        <translation>Ромбоид, повёрнутый на 90°</translation>
    </message>
    <message>
        <source>Hexagon turned 90°</source>
        <translation>Шестиугольник, повёрнутый на 90°</translation>
    </message>
    <message>
        <source>Long Rectangle turned 45°</source>
        <translation>Длинный прямоугольник, повёрнутый на 45°</translation>
    </message>
    <message>
        <source>Long Rectangle turned 135°</source>
        <translation>Длинный прямоугольник, повёрнутый на 135°</translation>
    </message>
    <message>
        <source>Doorstop</source>
        <translation>Дверной упор</translation>
    </message>
    <message>
        <source>Big Triangle turned 45°</source>
        <translation>Большой треугольник, повёрнутый на 45°</translation>
    </message>
    <message>
        <source>Big Triangle turned 135°</source>
        <translation>Большой треугольник, повёрнутый на 135°</translation>
    </message>
    <message>
        <source>Big Triangle turned 315°</source>
        <translation>Большой треугольник, повёрнутый на 315°</translation>
    </message>
    <message>
        <source>Big Triangle turned 90°</source>
        <translation>Большой треугольник, повёрнутый на 90°</translation>
    </message>
    <message>
        <source>Big Triangle turned 270°</source>
        <translation>Большой треугольник, повёрнутый на 270°</translation>
    </message>
    <message>
        <source>Parallelogram turned 45°</source>
        <translation>Параллелограмм, повёрнутый на 45°</translation>
    </message>
    <message>
        <source>Parallelogram turned 135°</source>
        <translation>Параллелограмм, повёрнутый на 135°</translation>
    </message>
    <message>
        <source>Long Hexagon turned 45°</source>
        <translation>Длинный шестиугольник, повёрнутый на 45°</translation>
    </message>
    <message>
        <source>Long Hexagon turned 135°</source>
        <translation>Длинный шестиугольник, повёрнутый на 135°</translation>
    </message>
    <message>
        <source>Hexagon turned 45°</source>
        <translation>Шестиугольник, повёрнутый на 45°</translation>
    </message>
    <message>
        <source>Hexagon turned 135°</source>
        <translation>Шестиугольник, повёрнутый на 135°</translation>
    </message>
    <message>
        <source>Pentagon turned 90°</source>
        <translation>Пятиугольник, повёрнутый на 90°</translation>
    </message>
    <message>
        <source>Pentagon turned 180°</source>
        <translation>Пятиугольник, повёрнутый на 180°</translation>
    </message>
    <message>
        <source>Pentagon turned 270°</source>
        <translation>Пятиугольник, повёрнутый на 270°</translation>
    </message>
    <message>
        <source>Long Hexagon turned 90°</source>
        <translation>Длинный шестиугольник, повёрнутый на 90°</translation>
    </message>
    <message>
        <source>Long Hexagon turned 180°</source>
        <translation>Длинный шестиугольник, повёрнутый на 180°</translation>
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
        <source>Anchor Post turned 90°</source>
        <translation>Анкерный столб, повёрнутый на 90°</translation>
    </message>
    <message>
        <source>Anchor Post turned 180°</source>
        <translation>Анкерный столб, повёрнутый на 180°</translation>
    </message>
    <message>
        <source>Anchor Post turned 270°</source>
        <translation>Анкерный столб, повёрнутый на 270°</translation>
    </message>
    <message>
        <source>Keyhole Post turned 90°</source>
        <translation>Столбик с замочной скважиной, повёрнутый на 90°</translation>
    </message>
    <message>
        <source>Keyhole Post turned 180°</source>
        <translation>Столбик с замочной скважиной, повёрнутый на 180°</translation>
    </message>
    <message>
        <source>Keyhole Post turned 270°</source>
        <translation>Столбик с замочной скважиной, повёрнутый на 270°</translation>
    </message>
    <message>
        <source>Pennant</source>
        <translation>Вымпел</translation>
    </message>
    <message>
        <source>Pennant turned 90°</source>
        <translation>Вымпел, повёрнутый на 90°</translation>
    </message>
    <message>
        <source>Pennant turned 180°</source>
        <translation>Вымпел, повёрнутый на 180°</translation>
    </message>
    <message>
        <source>Pennant turned 270°</source>
        <translation>Вымпел, повёрнутый на 270°</translation>
    </message>
    <message>
        <source>Keyhole Post turned 45°</source>
        <translation>Столбик с замочной скважиной, повёрнутый на 45°</translation>
    </message>
    <message>
        <source>Keyhole Post turned 135°</source>
        <translation>Столбик с замочной скважиной, повёрнутый на 135°</translation>
    </message>
    <message>
        <source>Keyhole Post turned 225°</source>
        <translation>Столбик с замочной скважиной, повёрнутый на 225°</translation>
    </message>
    <message>
        <source>Keyhole Post turned 315°</source>
        <translation>Столбик с замочной скважиной, повёрнутый на 315°</translation>
    </message>
    <message>
        <source>Leaning Totem</source>
        <translation>Наклонный тотем</translation>
    </message>
    <message>
        <source>Totem turned 45°</source>
        <translation>Тотем, повёрнутый на 45°</translation>
    </message>
    <message>
        <source>Totem turned 135°</source>
        <translation>Тотем, повёрнутый на 135°</translation>
    </message>
    <message>
        <source>Totem turned 225°</source>
        <translation>Тотем, повёрнутый на 225°</translation>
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
        <source>Torn Flag turned 90°</source>
        <translation>Рваный флаг, повёрнутый на 90°</translation>
    </message>
    <message>
        <source>Torn Flag turned 180°</source>
        <translation>Рваный флаг, повёрнутый на 180°</translation>
    </message>
    <message>
        <source>Torn Flag turned 270°</source>
        <translation>Рваный флаг, повёрнутый на 270°</translation>
    </message>
    <message>
        <source>Totem turned 90°</source>
        <translation>Тотем, повёрнутый на 90°</translation>
    </message>
    <message>
        <source>Totem turned 180°</source>
        <translation>Тотем, повёрнутый на 180°</translation>
    </message>
    <message>
        <source>Totem turned 270°</source>
        <translation>Тотем, повёрнутый на 270°</translation>
    </message>
    <message>
        <source>Twin Peaks</source>
        <translation>Вершины-близнецы</translation>
    </message>
    <message>
        <source>Twin Peaks turned 45°</source>
        <translation>Вершины-близнецы, повёрнутые на 45°</translation>
    </message>
    <message>
        <source>Twin Peaks turned 90°</source>
        <translation>Вершины-близнецы, повёрнутые на 90°</translation>
    </message>
    <message>
        <source>Twin Peaks turned 135°</source>
        <translation>Вершины-близнецы, повёрнутые на 135°</translation>
    </message>
    <message>
        <source>Twin Peaks turned 180°</source>
        <translation>Вершины-близнецы, повёрнутые на 180°</translation>
    </message>
    <message>
        <source>Twin Peaks turned 225°</source>
        <translation>Вершины-близнецы, повёрнутые на 225°</translation>
    </message>
    <message>
        <source>Twin Peaks turned 270°</source>
        <translation>Вершины-близнецы, повёрнутые на 270°</translation>
    </message>
    <message>
        <source>Twin Peaks turned 315°</source>
        <translation>Вершины-близнецы, повёрнутые на 315°</translation>
    </message>
    <message>
        <source>Anchor Post turned 45°</source>
        <translation>Анкерный столб, повёрнутый на 45°</translation>
    </message>
    <message>
        <source>Anchor Post turned 135°</source>
        <translation>Анкерный столб, повёрнутый на 135°</translation>
    </message>
    <message>
        <source>Anchor Post turned 225°</source>
        <translation>Анкерный столб, повёрнутый на 225°</translation>
    </message>
    <message>
        <source>Anchor Post turned 315°</source>
        <translation>Анкерный столб, повёрнутый на 315°</translation>
    </message>
    <message>
        <source>Torn Flag turned 45°</source>
        <translation>Рваный флаг, повёрнутый на 45°</translation>
    </message>
    <message>
        <source>Torn Flag turned 135°</source>
        <translation>Рваный флаг, повёрнутый на 135°</translation>
    </message>
    <message>
        <source>Torn Flag turned 225°</source>
        <translation>Рваный флаг, повёрнутый на 225°</translation>
    </message>
    <message>
        <source>Torn Flag turned 315°</source>
        <translation>Рваный флаг, повёрнутый на 315°</translation>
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
        <source>Tilted Zipper</source>
        <translation>Наклонная застёжка-молния</translation>
    </message>
    <message>
        <source>Comb turned 90°</source>
        <translation>Расчёска, повёрнутая на 90°</translation>
    </message>
    <message>
        <source>Comb turned 180°</source>
        <translation>Расчёска, повёрнутая на 180°</translation>
    </message>
    <message>
        <source>Comb turned 270°</source>
        <translation>Расчёска, повёрнутая на 270°</translation>
    </message>
    <message>
        <source>Zipper turned 45°</source>
        <translation>Застёжка-молния, повёрнутая на 45°</translation>
    </message>
    <message>
        <source>Zipper turned 90°</source>
        <translation>Застёжка-молния, повёрнутая на 90°</translation>
    </message>
    <message>
        <source>Zipper turned 135°</source>
        <translation>Застёжка-молния, повёрнутая на 135°</translation>
    </message>
    <message>
        <source>Zipper turned 180°</source>
        <translation>Застёжка-молния, повёрнутая на 180°</translation>
    </message>
    <message>
        <source>Zipper turned 225°</source>
        <translation>Застёжка-молния, повёрнутая на 225°</translation>
    </message>
    <message>
        <source>Zipper turned 270°</source>
        <translation>Застёжка-молния, повёрнутая на 270°</translation>
    </message>
    <message>
        <source>Icicle</source>
        <translation>Сосулька</translation>
    </message>
    <message>
        <source>Leaning Sawtooth</source>
        <translation>Наклонный зуб пилы</translation>
    </message>
    <message>
        <source>Sawtooth turned 135°</source>
        <translation>Зуб пилы, повёрнутый на 135°</translation>
    </message>
    <message>
        <source>Sawtooth turned 225°</source>
        <translation>Зуб пилы, повёрнутый на 225°</translation>
    </message>
    <message>
        <source>Sawtooth turned 315°</source>
        <translation>Зуб пилы, повёрнутый на 315°</translation>
    </message>
    <message>
        <source>Comb turned 45°</source>
        <translation>Расчёска, повёрнутая на 45°</translation>
    </message>
    <message>
        <source>Comb turned 135°</source>
        <translation>Расчёска, повёрнутая на 135°</translation>
    </message>
    <message>
        <source>Comb turned 225°</source>
        <translation>Расчёска, повёрнутая на 225°</translation>
    </message>
    <message>
        <source>Comb turned 315°</source>
        <translation>Расчёска, повёрнутая на 315°</translation>
    </message>
    <message>
        <source>Sawtooth</source>
        <translation>Зуб пилы</translation>
    </message>
    <message>
        <source>Sawtooth turned 90°</source>
        <translation>Зуб пилы, повёрнутый на 90°</translation>
    </message>
    <message>
        <source>Sawtooth turned 180°</source>
        <translation>Зуб пилы, повёрнутый на 180°</translation>
    </message>
    <message>
        <source>Sawtooth turned 270°</source>
        <translation>Зуб пилы, повёрнутый на 270°</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>Кронштейн</translation>
    </message>
    <message>
        <source>Bracket turned 90°</source>
        <translation>Кронштейн, повёрнутый на 90°</translation>
    </message>
    <message>
        <source>Bracket turned 180°</source>
        <translation>Кронштейн, повёрнутый на 180°</translation>
    </message>
    <message>
        <source>Bracket turned 270°</source>
        <translation>Кронштейн, повёрнутый на 270°</translation>
    </message>
    <message>
        <source>Notched Post</source>
        <translation>Столбик с вырезом</translation>
    </message>
    <message>
        <source>Notched Post turned 90°</source>
        <translation>Столбик с вырезом, повёрнутый на 90°</translation>
    </message>
    <message>
        <source>Notched Post turned 180°</source>
        <translation>Столбик с вырезом, повёрнутый на 180°</translation>
    </message>
    <message>
        <source>Notched Post turned 270°</source>
        <translation>Столбик с вырезом, повёрнутый на 270°</translation>
    </message>
    <message>
        <source>Ratchet turned 90°</source>
        <translation>Храповик, повёрнутый на 90°</translation>
    </message>
    <message>
        <source>Ratchet turned 180°</source>
        <translation>Храповик, повёрнутый на 180°</translation>
    </message>
    <message>
        <source>Ratchet turned 270°</source>
        <translation>Храповик, повёрнутый на 270°</translation>
    </message>
    <message>
        <source>Notched Post turned 45°</source>
        <translation>Столбик с вырезом, повёрнутый на 45°</translation>
    </message>
    <message>
        <source>Notched Post turned 135°</source>
        <translation>Столбик с вырезом, повёрнутый на 135°</translation>
    </message>
    <message>
        <source>Notched Post turned 225°</source>
        <translation>Столбик с вырезом, повёрнутый на 225°</translation>
    </message>
    <message>
        <source>Notched Post turned 315°</source>
        <translation>Столбик с вырезом, повёрнутый на 315°</translation>
    </message>
    <message>
        <source>Ratchet turned 45°</source>
        <translation>Храповик, повёрнутый на 45°</translation>
    </message>
    <message>
        <source>Ratchet turned 135°</source>
        <translation>Храповик, повёрнутый на 135°</translation>
    </message>
    <message>
        <source>Ratchet turned 225°</source>
        <translation>Храповик, повёрнутый на 225°</translation>
    </message>
    <message>
        <source>Ratchet turned 315°</source>
        <translation>Храповик, повёрнутый на 315°</translation>
    </message>
    <message>
        <source>Bottle Opener</source>
        <translation>Открывалка</translation>
    </message>
    <message>
        <source>Pennant turned 45°</source>
        <translation>Вымпел, повёрнутый на 45°</translation>
    </message>
    <message>
        <source>Pennant turned 135°</source>
        <translation>Вымпел, повёрнутый на 135°</translation>
    </message>
    <message>
        <source>Pennant turned 225°</source>
        <translation>Вымпел, повёрнутый на 225°</translation>
    </message>
    <message>
        <source>Pennant turned 315°</source>
        <translation>Вымпел, повёрнутый на 315°</translation>
    </message>
    <message>
        <source>Bottle Opener turned 90°</source>
        <translation>Открывалка, повёрнутая на 90°</translation>
    </message>
    <message>
        <source>Bottle Opener turned 180°</source>
        <translation>Открывалка, повёрнутая на 180°</translation>
    </message>
    <message>
        <source>Bottle Opener turned 270°</source>
        <translation>Открывалка, повёрнутая на 270°</translation>
    </message>
    <message>
        <source>Bottle Opener turned 45°</source>
        <translation>Открывалка, повёрнутая на 45°</translation>
    </message>
    <message>
        <source>Bottle Opener turned 135°</source>
        <translation>Открывалка, повёрнутая на 135°</translation>
    </message>
    <message>
        <source>Bottle Opener turned 225°</source>
        <translation>Открывалка, повёрнутая на 225°</translation>
    </message>
    <message>
        <source>Bottle Opener turned 315°</source>
        <translation>Открывалка, повёрнутая на 315°</translation>
    </message>
    <message>
        <source>Icicle turned 90°</source>
        <translation>Сосулька, повёрнутая на 90°</translation>
    </message>
    <message>
        <source>Icicle turned 180°</source>
        <translation>Сосулька, повёрнутая на 180°</translation>
    </message>
    <message>
        <source>Icicle turned 270°</source>
        <translation>Сосулька, повёрнутая на 270°</translation>
    </message>
    <message>
        <source>Icicle turned 45°</source>
        <translation>Сосулька, повёрнутая на 45°</translation>
    </message>
    <message>
        <source>Icicle turned 135°</source>
        <translation>Сосулька, повёрнутая на 135°</translation>
    </message>
    <message>
        <source>Icicle turned 225°</source>
        <translation>Сосулька, повёрнутая на 225°</translation>
    </message>
    <message>
        <source>Icicle turned 315°</source>
        <translation>Сосулька, повёрнутая на 315°</translation>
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
        <source>Spire turned 90°</source>
        <translation>Шпиль, повёрнутый на 90°</translation>
    </message>
    <message>
        <source>Spire turned 270°</source>
        <translation>Шпиль, повёрнутый на 270°</translation>
    </message>
    <message>
        <source>Leaning Spire</source>
        <translation>Наклонный шпиль</translation>
    </message>
    <message>
        <source>Slanted Bracket</source>
        <translation>Наклонный кронштейн</translation>
    </message>
    <message>
        <source>Bracket turned 135°</source>
        <translation>Кронштейн, повёрнутый на 135°</translation>
    </message>
    <message>
        <source>Bracket turned 225°</source>
        <translation>Кронштейн, повёрнутый на 225°</translation>
    </message>
    <message>
        <source>Bracket turned 315°</source>
        <translation>Кронштейн, повёрнутый на 315°</translation>
    </message>
    <message>
        <source>Spire turned 135°</source>
        <translation>Шпиль, повёрнутый на 135°</translation>
    </message>
    <message>
        <source>Spire turned 225°</source>
        <translation>Шпиль, повёрнутый на 225°</translation>
    </message>
    <message>
        <source>Spire turned 315°</source>
        <translation>Шпиль, повёрнутый на 315°</translation>
    </message>
    <message>
        <source>Stake turned 45°</source>
        <translation>Кол, повёрнутый на 45°</translation>
    </message>
    <message>
        <source>Stake turned 135°</source>
        <translation>Кол, повёрнутый на 135°</translation>
    </message>
    <message>
        <source>Stake turned 225°</source>
        <translation>Кол, повёрнутый на 225°</translation>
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
