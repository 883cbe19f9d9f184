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
    <name>FigureName</name>
    <message>
        <source>Zigzag</source>
        <translation>Zygzak</translation>
    </message>
    <message>
        <source>Lightning</source>
        <translation>Błyskawica</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Hak</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Flaga</translation>
    </message>
    <message>
        <source>Signpost</source>
        <translation>Drogowskaz</translation>
    </message>
    <message>
        <source>Footstool</source>
        <translation>Podnóżek</translation>
    </message>
    <message>
        <source>Long Rectangle</source>
        <translation>Długi prostokąt</translation>
    </message>
    <message>
        <source>Plug</source>
        <translation>Wtyczka</translation>
    </message>
    <message>
        <source>Wide Trapezoid</source>
        <translation>Szeroki trapez</translation>
    </message>
    <message>
        <source>Pendant</source>
        <translation>Wisiorek</translation>
    </message>
    <message>
        <source>Ramp</source>
        <translation>Rampa</translation>
    </message>
    <message>
        <source>Trapezoid</source>
        <translation>Trapez</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>Równoległobok</translation>
    </message>
    <message>
        <source>Chevron</source>
        <translation>Krokiew</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Romb</translation>
    </message>
    <message>
        <source>Bow Tie</source>
        <translation>Muszka</translation>
    </message>
    <message>
        <source>Podium</source>
        <translation>Podium</translation>
    </message>
    <message>
        <source>Rhomboid</source>
        <translation>Romboid</translation>
    </message>
    <message>
        <source>Bench</source>
        <translation>Ławka</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Sześciokąt</translation>
    </message>
    <message>
        <source>Arch</source>
        <translation>Łuk</translation>
    </message>
    <message>
        <source>Staircase</source>
        <translation>Schody</translation>
    </message>
    <message>
        <source>Right Triangle</source>
        <translation>Trójkąt prostokątny</translation>
    </message>
    <message>
        <source>Big Triangle</source>
        <translation>Duży trójkąt</translation>
    </message>
    <message>
        <source>Letter E</source>
        <translation>Litera E</translation>
    </message>
    <message>
        <source>Letter N</source>
        <translation>Litera N</translation>
    </message>
    <message>
        <source>Letter Z</source>
        <translation>Litera Z</translation>
    </message>
    <message>
        <source>Digit 3</source>
        <translation>Cyfra 3</translation>
    </message>
    <message>
        <source>Digit 5</source>
        <translation>Cyfra 5</translation>
    </message>
    <message>
        <source>Digit 7</source>
        <translation>Cyfra 7</translation>
    </message>
    <message>
        <source>Letter C</source>
        <translation>Litera C</translation>
    </message>
    <message>
        <source>Letter U</source>
        <translation>Litera U</translation>
    </message>
    <message>
        <source>Letter Y</source>
        <translation>Litera Y</translation>
    </message>
    <message>
        <source>Letter T</source>
        <translation>Litera T</translation>
    </message>
    <message>
        <source>Digit 4</source>
        <translation>Cyfra 4</translation>
    </message>
    <message>
        <source>Letter L</source>
        <translation>Litera L</translation>
    </message>
    <message>
        <source>Letter J</source>
        <translation>Litera J</translation>
    </message>
    <message>
        <source>Letter X</source>
        <translation>Litera X</translation>
    </message>
    <message>
        <source>Letter R</source>
        <translation>Litera R</translation>
    </message>
    <message>
        <source>Digit 1</source>
        <translation>Cyfra 1</translation>
    </message>
    <message>
        <source>Letter A</source>
        <translation>Litera A</translation>
    </message>
    <message>
        <source>Letter S</source>
        <translation>Litera S</translation>
    </message>
    <message>
        <source>Digit 2</source>
        <translation>Cyfra 2</translation>
    </message>
    <message>
        <source>Letter F</source>
        <translation>Litera F</translation>
    </message>
    <message>
        <source>Letter H</source>
        <translation>Litera H</translation>
    </message>
    <message>
        <source>Letter I</source>
        <translation>Litera I</translation>
    </message>
    <message>
        <source>Letter K</source>
        <translation>Litera K</translation>
    </message>
    <message>
        <source>Letter V</source>
        <translation>Litera V</translation>
    </message>
    <message>
        <source>Letter P</source>
        <translation>Litera P</translation>
    </message>
    <message>
        <source>Letter D</source>
        <translation>Litera D</translation>
    </message>
    <message>
        <source>Crescent Moon</source>
        <translation>Sierp księżyca</translation>
    </message>
    <message>
        <source>Greater-Than Sign</source>
        <translation>Znak większości</translation>
    </message>
    <message>
        <source>Candy Cane</source>
        <translation>Laska cukrowa</translation>
    </message>
    <message>
        <source>Hourglass</source>
        <translation>Klepsydra</translation>
    </message>
    <message>
        <source>Lightning Bolt</source>
        <translation>Piorun</translation>
    </message>
    <message>
        <source>Arrow pointing up</source>
        <translation>Strzałka w górę</translation>
    </message>
    <message>
        <source>Return Arrow</source>
        <translation>Strzałka Enter</translation>
    </message>
    <message>
        <source>Crown</source>
        <translation>Korona</translation>
    </message>
    <message>
        <source>Arrowhead</source>
        <translation>Grot strzały</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Krzyż</translation>
    </message>
    <message>
        <source>Music Note</source>
        <translation>Nuta</translation>
    </message>
    <message>
        <source>Check Mark</source>
        <translation>Ptaszek</translation>
    </message>
    <message>
        <source>Frog</source>
        <translation>Żaba</translation>
    </message>
    <message>
        <source>Dinosaur</source>
        <translation>Dinozaur</translation>
    </message>
    <message>
        <source>Donkey</source>
        <translation>Osioł</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>Lis</translation>
    </message>
    <message>
        <source>Deer</source>
        <translation>Jeleń</translation>
    </message>
    <message>
        <source>Sitting Cat</source>
        <translation>Siedzący kot</translation>
    </message>
    <message>
        <source>Eagle</source>
        <translation>Orzeł</translation>
    </message>
    <message>
        <source>Walking Cat</source>
        <translation>Idący kot</translation>
    </message>
    <message>
        <source>Goose</source>
        <translation>Gęś</translation>
    </message>
    <message>
        <source>Camel</source>
        <translation>Wielbłąd</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <translation>Królik</translation>
    </message>
    <message>
        <source>Horse</source>
        <translation>Koń</translation>
    </message>
    <message>
        <source>Swan</source>
        <translation>Łabędź</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>Miecznik</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Foka</translation>
    </message>
    <message>
        <source>Bat</source>
        <translation>Nietoperz</translation>
    </message>
    <message>
        <source>Arching Cat</source>
        <translation>Kot z wygiętym grzbietem</translation>
    </message>
    <message>
        <source>Turtle</source>
        <translation>Żółw</translation>
    </message>
    <message>
        <source>Angelfish</source>
        <translation>Skalar</translation>
    </message>
    <message>
        <source>Cat Lying Down</source>
        <translation>Leżący kot</translation>
    </message>
    <message>
        <source>Elephant</source>
        <translation>Słoń</translation>
    </message>
    <message>
        <source>Kangaroo</source>
        <translation>Kangur</translation>
    </message>
    <message>
        <source>Stretching Cat</source>
        <translation>Przeciągający się kot</translation>
    </message>
    <message>
        <source>Bird</source>
        <translation>Ptak</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mysz</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Kot</translation>
    </message>
    <message>
        <source>Squirrel</source>
        <translation>Wiewiórka</translation>
    </message>
    <message>
        <source>Giraffe</source>
        <translation>Żyrafa</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Sowa</translation>
    </message>
    <message>
        <source>Duck</source>
        <translation>Kaczka</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>Niedźwiedź</translation>
    </message>
    <message>
        <source>Dog</source>
        <translation>Pies</translation>
    </message>
    <message>
        <source>Penguin</source>
        <translation>Pingwin</translation>
    </message>
    <message>
        <source>Sitting Dog</source>
        <translation>Siedzący pies</translation>
    </message>
    <message>
        <source>Snail</source>
        <translation>Ślimak</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation>Ryba</translation>
    </message>
    <message>
        <source>Waiter</source>
        <translation>Kelner</translation>
    </message>
    <message>
        <source>Porter</source>
        <translation>Tragarz</translation>
    </message>
    <message>
        <source>Handstand</source>
        <translation>Stanie na rękach</translation>
    </message>
    <message>
        <source>Rainy Day</source>
        <translation>Deszczowy dzień</translation>
    </message>
    <message>
        <source>Hurdler</source>
        <translation>Płotkarz</translation>
    </message>
    <message>
        <source>Walker</source>
        <translation>Piechur</translation>
    </message>
    <message>
        <source>Scarecrow</source>
        <translation>Strach na wróble</translation>
    </message>
    <message>
        <source>Kicker</source>
        <translation>Piłkarz</translation>
    </message>
    <message>
        <source>Skater</source>
        <translation>Łyżwiarz</translation>
    </message>
    <message>
        <source>Dancer</source>
        <translation>Tancerz</translation>
    </message>
    <message>
        <source>Torch Bearer</source>
        <translation>Niosący pochodnię</translation>
    </message>
    <message>
        <source>Pushing</source>
        <translation>Pchanie</translation>
    </message>
    <message>
        <source>Cheerleader</source>
        <translation>Cheerleaderka</translation>
    </message>
    <message>
        <source>Swimmer</source>
        <translation>Pływak</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>Czytelnik</translation>
    </message>
    <message>
        <source>Runner</source>
        <translation>Biegacz</translation>
    </message>
    <message>
        <source>Archer</source>
        <translation>Łucznik</translation>
    </message>
    <message>
        <source>Seated</source>
        <translation>Na krześle</translation>
    </message>
    <message>
        <source>Weightlifter</source>
        <translation>Sztangista</translation>
    </message>
    <message>
        <source>Skier</source>
        <translation>Narciarz</translation>
    </message>
    <message>
        <source>Fencer</source>
        <translation>Szermierz</translation>
    </message>
    <message>
        <source>Sitting</source>
        <translation>Siedzenie</translation>
    </message>
    <message>
        <source>Jumper</source>
        <translation>Skoczek</translation>
    </message>
    <message>
        <source>Waving</source>
        <translation>Machanie</translation>
    </message>
    <message>
        <source>Kneeling</source>
        <translation>Klęczenie</translation>
    </message>
    <message>
        <source>Yoga</source>
        <translation>Joga</translation>
    </message>
    <message>
        <source>Candle</source>
        <translation>Świeca</translation>
    </message>
    <message>
        <source>Hammer</source>
        <translation>Młotek</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Puchar</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Stół</translation>
    </message>
    <message>
        <source>Candlestick</source>
        <translation>Świecznik</translation>
    </message>
    <message>
        <source>Table Lamp</source>
        <translation>Lampa stołowa</translation>
    </message>
    <message>
        <source>Teapot</source>
        <translation>Czajniczek</translation>
    </message>
    <message>
        <source>Dumbbell</source>
        <translation>Hantla</translation>
    </message>
    <message>
        <source>Slingshot</source>
        <translation>Proca</translation>
    </message>
    <message>
        <source>Anvil</source>
        <translation>Kowadło</translation>
    </message>
    <message>
        <source>Funnel</source>
        <translation>Lejek</translation>
    </message>
    <message>
        <source>Hand Bell</source>
        <translation>Dzwonek</translation>
    </message>
    <message>
        <source>Chair</source>
        <translation>Krzesło</translation>
    </message>
    <message>
        <source>Double Axe</source>
        <translation>Topór dwusieczny</translation>
    </message>
    <message>
        <source>Axe</source>
        <translation>Siekiera</translation>
    </message>
    <message>
        <source>Sword</source>
        <translation>Miecz</translation>
    </message>
    <message>
        <source>Umbrella</source>
        <translation>Parasol</translation>
    </message>
    <message>
        <source>Saucepan</source>
        <translation>Rondel</translation>
    </message>
    <message>
        <source>Rolling Pin</source>
        <translation>Wałek</translation>
    </message>
    <message>
        <source>Bed</source>
        <translation>Łóżko</translation>
    </message>
    <message>
        <source>Screwdriver</source>
        <translation>Śrubokręt</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Wiertarka</translation>
    </message>
    <message>
        <source>Direction Sign</source>
        <translation>Znak kierunku</translation>
    </message>
    <message>
        <source>Top Hat</source>
        <translation>Cylinder</translation>
    </message>
    <message>
        <source>Boot</source>
        <translation>But</translation>
    </message>
    <message>
        <source>Cup and Saucer</source>
        <translation>Filiżanka ze spodkiem</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Sztandar</translation>
    </message>
    <message>
        <source>Goblet</source>
        <translation>Kielich</translation>
    </message>
    <message>
        <source>Bottle</source>
        <translation>Butelka</translation>
    </message>
    <message>
        <source>Television</source>
        <translation>Telewizor</translation>
    </message>
    <message>
        <source>Shovel</source>
        <translation>Łopata</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Ołówek</translation>
    </message>
    <message>
        <source>Pencil pointing up</source>
        <translation>Ołówek w górę</translation>
    </message>
    <message>
        <source>Kitchen Knife</source>
        <translation>Nóż kuchenny</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Klucz</translation>
    </message>
    <message>
        <source>Tower</source>
        <translation>Wieża</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Zamek</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Lighthouse</source>
        <translation>Latarnia morska</translation>
    </message>
    <message>
        <source>Church</source>
        <translation>Kościół</translation>
    </message>
    <message>
        <source>Barn and Silo</source>
        <translation>Stodoła i silos</translation>
    </message>
    <message>
        <source>Circus Tent</source>
        <translation>Namiot cyrkowy</translation>
    </message>
    <message>
        <source>Factory</source>
        <translation>Fabryka</translation>
    </message>
    <message>
        <source>Skyscraper</source>
        <translation>Wieżowiec</translation>
    </message>
    <message>
        <source>Pagoda</source>
        <translation>Pagoda</translation>
    </message>
    <message>
        <source>Chalet</source>
        <translation>Chata</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Piramida</translation>
    </message>
    <message>
        <source>Tent</source>
        <translation>Namiot</translation>
    </message>
    <message>
        <source>Igloo</source>
        <translation>Igloo</translation>
    </message>
    <message>
        <source>Tractor</source>
        <translation>Traktor</translation>
    </message>
    <message>
        <source>Hot-Air Balloon</source>
        <translation>Balon na ogrzane powietrze</translation>
    </message>
    <message>
        <source>Airplane</source>
        <translation>Samolot</translation>
    </message>
    <message>
        <source>Tank</source>
        <translation>Czołg</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>Łódź podwodna</translation>
    </message>
    <message>
        <source>Tram</source>
        <translation>Tramwaj</translation>
    </message>
    <message>
        <source>Rocket flying up and left</source>
        <translation>Rakieta lecąca w górę i w lewo</translation>
    </message>
    <message>
        <source>Rocket flying up and right</source>
        <translation>Rakieta lecąca w górę i w prawo</translation>
    </message>
    <message>
        <source>Bulldozer</source>
        <translation>Spycharka</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Rakieta</translation>
    </message>
    <message>
        <source>Rocket flying left</source>
        <translation>Rakieta lecąca w lewo</translation>
    </message>
    <message>
        <source>Rocket flying right</source>
        <translation>Rakieta lecąca w prawo</translation>
    </message>
    <message>
        <source>Excavator</source>
        <translation>Koparka</translation>
    </message>
    <message>
        <source>Sailboat</source>
        <translation>Żaglówka</translation>
    </message>
    <message>
        <source>Canoe</source>
        <translation>Kanu</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Helikopter</translation>
    </message>
    <message>
        <source>Tugboat</source>
        <translation>Holownik</translation>
    </message>
    <message>
        <source>Locomotive</source>
        <translation>Lokomotywa</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Autobus</translation>
    </message>
    <message>
        <source>Longship</source>
        <translation>Łódź wikingów</translation>
    </message>
    <message>
        <source>Steamship</source>
        <translation>Parowiec</translation>
    </message>
    <message>
        <source>Truck</source>
        <translation>Ciężarówka</translation>
    </message>
    <message>
        <source>Airship</source>
        <translation>Sterowiec</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Samochód</translation>
    </message>
    <message>
        <source>Sailing Ship</source>
        <translation>Żaglowiec</translation>
    </message>
    <message>
        <source>Yacht</source>
        <translation>Jacht</translation>
    </message>
    <message>
        <source>Paper Boat</source>
        <translation>Papierowa łódka</translation>
    </message>
    <message>
        <source>Airliner</source>
        <translation>Samolot pasażerski</translation>
    </message>
    <message>
        <source>Racing Car</source>
        <translation>Samochód wyścigowy</translation>
    </message>
    <message>
        <source>Motorboat</source>
        <translation>Motorówka</translation>
    </message>
    <message>
        <source>Fir Tree</source>
        <translation>Choinka</translation>
    </message>
    <message>
        <source>Cactus</source>
        <translation>Kaktus</translation>
    </message>
    <message>
        <source>Potted Plant</source>
        <translation>Roślina doniczkowa</translation>
    </message>
    <message>
        <source>Tulip in a Pot</source>
        <translation>Tulipan w doniczce</translation>
    </message>
    <message>
        <source>Mushroom</source>
        <translation>Grzyb</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Drzewo</translation>
    </message>
    <message>
        <source>Leaf</source>
        <translation>Liść</translation>
    </message>
    <message>
        <source>Long Rectangle turned 90°</source>
        <translation>Długi prostokąt obrócony o 90°</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 90°</source>
        <translation>Szeroki trapez obrócony o 90°</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 180°</source>
        <translation>Szeroki trapez obrócony o 180°</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 270°</source>
        <translation>Szeroki trapez obrócony o 270°</translation>
    </message>
    <message>
        <source>Mesa</source>
        <translation>Mesa</translation>
    </message>
    <message>
        <source>Trapezoid turned 90°</source>
        <translation>Trapez obrócony o 90°</translation>
    </message>
    <message>
        <source>Trapezoid turned 180°</source>
        <translation>Trapez obrócony o 180°</translation>
    </message>
    <message>
        <source>Trapezoid turned 270°</source>
        <translation>Trapez obrócony o 270°</translation>
    </message>
    <message>
        <source>Parallelogram turned 90°</source>
        <translation>Równoległobok obrócony o 90°</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 45°</source>
        <translation>Szeroki trapez obrócony o 45°</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 135°</source>
        <translation>Szeroki trapez obrócony o 135°</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 225°</source>
        <translation>Szeroki trapez obrócony o 225°</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 315°</source>
        <translation>Szeroki trapez obrócony o 315°</translation>
    </message>
    <message>
        <source>Pentagon turned 45°</source>
        <translation>Pięciokąt obrócony o 45°</translation>
    </message>
    <message>
        <source>Pentagon turned 135°</source>
        <translation>Pięciokąt obrócony o 135°</translation>
    </message>
    <message>
        <source>Pentagon turned 225°</source>
        <translation>Pięciokąt obrócony o 225°</translation>
    </message>
    <message>
        <source>Pentagon turned 315°</source>
        <translation>Pięciokąt obrócony o 315°</translation>
    </message>
    <message>
        <source>Rhomboid turned 45°</source>
        <translation>Romboid obrócony o 45°</translation>
    </message>
    <message>
        <source>Rhomboid turned 135°</source>
        <translation>Romboid obrócony o 135°</translation>
    </message>
    <message>
        <source>Trapezoid turned 45°</source>
        <translation>Trapez obrócony o 45°</translation>
    </message>
    <message>
        <source>Trapezoid turned 135°</source>
        <translation>Trapez obrócony o 135°</translation>
    </message>
    <message>
        <source>Trapezoid turned 225°</source>
        <translation>Trapez obrócony o 225°</translation>
    </message>
    <message>
        <source>Trapezoid turned 315°</source>
        <translation>Trapez obrócony o 315°</translation>
    </message>
    <message>
        <source>Rhomboid turned 90°</source>
        <translation>Romboid obrócony o 90°</translation>
    </message>
    <message>
        <source>Hexagon turned 90°</source>
        <translation>Sześciokąt obrócony o 90°</translation>
    </message>
    <message>
        <source>Long Rectangle turned 45°</source>
        <translation>Długi prostokąt obrócony o 45°</translation>
    </message>
    <message>
        <source>Long Rectangle turned 135°</source>
        <translation>Długi prostokąt obrócony o 135°</translation>
    </message>
    <message>
        <source>Doorstop</source>
        <translation>Odbojnik</translation>
    </message>
    <message>
        <source>Big Triangle turned 45°</source>
        <translation>Duży trójkąt obrócony o 45°</translation>
    </message>
    <message>
        <source>Big Triangle turned 135°</source>
        <translation>Duży trójkąt obrócony o 135°</translation>
    </message>
    <message>
        <source>Big Triangle turned 315°</source>
        <translation>Duży trójkąt obrócony o 315°</translation>
    </message>
    <message>
        <source>Big Triangle turned 90°</source>
        <translation>Duży trójkąt obrócony o 90°</translation>
    </message>
    <message>
        <source>Big Triangle turned 270°</source>
        <translation>Duży trójkąt obrócony o 270°</translation>
    </message>
    <message>
        <source>Parallelogram turned 45°</source>
        <translation>Równoległobok obrócony o 45°</translation>
    </message>
    <message>
        <source>Parallelogram turned 135°</source>
        <translation>Równoległobok obrócony o 135°</translation>
    </message>
    <message>
        <source>Long Hexagon turned 45°</source>
        <translation>Długi sześciokąt obrócony o 45°</translation>
    </message>
    <message>
        <source>Long Hexagon turned 135°</source>
        <translation>Długi sześciokąt obrócony o 135°</translation>
    </message>
    <message>
        <source>Hexagon turned 45°</source>
        <translation>Sześciokąt obrócony o 45°</translation>
    </message>
    <message>
        <source>Hexagon turned 135°</source>
        <translation>Sześciokąt obrócony o 135°</translation>
    </message>
    <message>
        <source>Pentagon turned 90°</source>
        <translation>Pięciokąt obrócony o 90°</translation>
    </message>
    <message>
        <source>Pentagon turned 180°</source>
        <translation>Pięciokąt obrócony o 180°</translation>
    </message>
    <message>
        <source>Pentagon turned 270°</source>
        <translation>Pięciokąt obrócony o 270°</translation>
    </message>
    <message>
        <source>Long Hexagon turned 90°</source>
        <translation>Długi sześciokąt obrócony o 90°</translation>
    </message>
    <message>
        <source>Long Hexagon turned 180°</source>
        <translation>Długi sześciokąt obrócony o 180°</translation>
    </message>
    <message>
        <source>Long Hexagon</source>
        <translation>Długi sześciokąt</translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation>Pięciokąt</translation>
    </message>
    <message>
        <source>Anchor Post</source>
        <translation>Słupek kotwiczny</translation>
    </message>
    <message>
        <source>Keyhole Post</source>
        <translation>Słupek z dziurką od klucza</translation>
    </message>
    <message>
        <source>Anchor Post turned 90°</source>
        <translation>Słupek kotwiczny obrócony o 90°</translation>
    </message>
    <message>
        <source>Anchor Post turned 180°</source>
        <translation>Słupek kotwiczny obrócony o 180°</translation>
    </message>
    <message>
        <source>Anchor Post turned 270°</source>
        <translation>Słupek kotwiczny obrócony o 270°</translation>
    </message>
    <message>
        <source>Keyhole Post turned 90°</source>
        <translation>Słupek z dziurką od klucza obrócony o 90°</translation>
    </message>
    <message>
        <source>Keyhole Post turned 180°</source>
        <translation>Słupek z dziurką od klucza obrócony o 180°</translation>
    </message>
    <message>
        <source>Keyhole Post turned 270°</source>
        <translation>Słupek z dziurką od klucza obrócony o 270°</translation>
    </message>
    <message>
        <source>Pennant</source>
        <translation>Proporczyk</translation>
    </message>
    <message>
        <source>Pennant turned 90°</source>
        <translation>Proporczyk obrócony o 90°</translation>
    </message>
    <message>
        <source>Pennant turned 180°</source>
        <translation>Proporczyk obrócony o 180°</translation>
    </message>
    <message>
        <source>Pennant turned 270°</source>
        <translation>Proporczyk obrócony o 270°</translation>
    </message>
    <message>
        <source>Keyhole Post turned 45°</source>
        <translation>Słupek z dziurką od klucza obrócony o 45°</translation>
    </message>
    <message>
        <source>Keyhole Post turned 135°</source>
        <translation>Słupek z dziurką od klucza obrócony o 135°</translation>
    </message>
    <message>
        <source>Keyhole Post turned 225°</source>
        <translation>Słupek z dziurką od klucza obrócony o 225°</translation>
    </message>
    <message>
        <source>Keyhole Post turned 315°</source>
        <translation>Słupek z dziurką od klucza obrócony o 315°</translation>
    </message>
    <message>
        <source>Leaning Totem</source>
        <translation>Przechylony totem</translation>
    </message>
    <message>
        <source>Totem turned 45°</source>
        <translation>Totem obrócony o 45°</translation>
    </message>
    <message>
        <source>Totem turned 135°</source>
        <translation>Totem obrócony o 135°</translation>
    </message>
    <message>
        <source>Totem turned 225°</source>
        <translation>Totem obrócony o 225°</translation>
    </message>
    <message>
        <source>Ratchet</source>
        <translation>Zapadka</translation>
    </message>
    <message>
        <source>Torn Flag</source>
        <translation>Podarta flaga</translation>
    </message>
    <message>
        <source>Totem</source>
        <translation>Totem</translation>
    </message>
    <message>
        <source>Torn Flag turned 90°</source>
        <translation>Podarta flaga obrócona o 90°</translation>
    </message>
    <message>
        <source>Torn Flag turned 180°</source>
        <translation>Podarta flaga obrócona o 180°</translation>
    </message>
    <message>
        <source>Torn Flag turned 270°</source>
        <translation>Podarta flaga obrócona o 270°</translation>
    </message>
    <message>
        <source>Totem turned 90°</source>
        <translation>Totem obrócony o 90°</translation>
    </message>
    <message>
        <source>Totem turned 180°</source>
        <translation>Totem obrócony o 180°</translation>
    </message>
    <message>
        <source>Totem turned 270°</source>
        <translation>Totem obrócony o 270°</translation>
    </message>
    <message>
        <source>Twin Peaks</source>
        <translation>Bliźniacze szczyty</translation>
    </message>
    <message>
        <source>Twin Peaks turned 45°</source>
        <translation>Bliźniacze szczyty obrócone o 45°</translation>
    </message>
    <message>
        <source>Twin Peaks turned 90°</source>
        <translation>Bliźniacze szczyty obrócone o 90°</translation>
    </message>
    <message>
        <source>Twin Peaks turned 135°</source>
        <translation>Bliźniacze szczyty obrócone o 135°</translation>
    </message>
    <message>
        <source>Twin Peaks turned 180°</source>
        <translation>Bliźniacze szczyty obrócone o 180°</translation>
    </message>
    <message>
        <source>Twin Peaks turned 225°</source>
        <translation>Bliźniacze szczyty obrócone o 225°</translation>
    </message>
    <message>
        <source>Twin Peaks turned 270°</source>
        <translation>Bliźniacze szczyty obrócone o 270°</translation>
    </message>
    <message>
        <source>Twin Peaks turned 315°</source>
        <translation>Bliźniacze szczyty obrócone o 315°</translation>
    </message>
    <message>
        <source>Anchor Post turned 45°</source>
        <translation>Słupek kotwiczny obrócony o 45°</translation>
    </message>
    <message>
        <source>Anchor Post turned 135°</source>
        <translation>Słupek kotwiczny obrócony o 135°</translation>
    </message>
    <message>
        <source>Anchor Post turned 225°</source>
        <translation>Słupek kotwiczny obrócony o 225°</translation>
    </message>
    <message>
        <source>Anchor Post turned 315°</source>
        <translation>Słupek kotwiczny obrócony o 315°</translation>
    </message>
    <message>
        <source>Torn Flag turned 45°</source>
        <translation>Podarta flaga obrócona o 45°</translation>
    </message>
    <message>
        <source>Torn Flag turned 135°</source>
        <translation>Podarta flaga obrócona o 135°</translation>
    </message>
    <message>
        <source>Torn Flag turned 225°</source>
        <translation>Podarta flaga obrócona o 225°</translation>
    </message>
    <message>
        <source>Torn Flag turned 315°</source>
        <translation>Podarta flaga obrócona o 315°</translation>
    </message>
    <message>
        <source>Comb</source>
        <translation>Grzebień</translation>
    </message>
    <message>
        <source>Zipper</source>
        <translation>Zamek błyskawiczny</translation>
    </message>
    <message>
        <source>Tilted Zipper</source>
        <translation>Ukośny zamek błyskawiczny</translation>
    </message>
    <message>
        <source>Comb turned 90°</source>
        <translation>Grzebień obrócony o 90°</translation>
    </message>
    <message>
        <source>Comb turned 180°</source>
        <translation>Grzebień obrócony o 180°</translation>
    </message>
    <message>
        <source>Comb turned 270°</source>
        <translation>Grzebień obrócony o 270°</translation>
    </message>
    <message>
        <source>Zipper turned 45°</source>
        <translation>Zamek błyskawiczny obrócony o 45°</translation>
    </message>
    <message>
        <source>Zipper turned 90°</source>
        <translation>Zamek błyskawiczny obrócony o 90°</translation>
    </message>
    <message>
        <source>Zipper turned 135°</source>
        <translation>Zamek błyskawiczny obrócony o 135°</translation>
    </message>
    <message>
        <source>Zipper turned 180°</source>
        <translation>Zamek błyskawiczny obrócony o 180°</translation>
    </message>
    <message>
        <source>Zipper turned 225°</source>
        <translation>Zamek błyskawiczny obrócony o 225°</translation>
    </message>
    <message>
        <source>Zipper turned 270°</source>
        <translation>Zamek błyskawiczny obrócony o 270°</translation>
    </message>
    <message>
        <source>Icicle</source>
        <translation>Sopel</translation>
    </message>
    <message>
        <source>Leaning Sawtooth</source>
        <translation>Ukośny ząb piły</translation>
    </message>
    <message>
        <source>Sawtooth turned 135°</source>
        <translation>Ząb piły obrócony o 135°</translation>
    </message>
    <message>
        <source>Sawtooth turned 225°</source>
        <translation>Ząb piły obrócony o 225°</translation>
    </message>
    <message>
        <source>Sawtooth turned 315°</source>
        <translation>Ząb piły obrócony o 315°</translation>
    </message>
    <message>
        <source>Comb turned 45°</source>
        <translation>Grzebień obrócony o 45°</translation>
    </message>
    <message>
        <source>Comb turned 135°</source>
        <translation>Grzebień obrócony o 135°</translation>
    </message>
    <message>
        <source>Comb turned 225°</source>
        <translation>Grzebień obrócony o 225°</translation>
    </message>
    <message>
        <source>Comb turned 315°</source>
        <translation>Grzebień obrócony o 315°</translation>
    </message>
    <message>
        <source>Sawtooth</source>
        <translation>Ząb piły</translation>
    </message>
    <message>
        <source>Sawtooth turned 90°</source>
        <translation>Ząb piły obrócony o 90°</translation>
    </message>
    <message>
        <source>Sawtooth turned 180°</source>
        <translation>Ząb piły obrócony o 180°</translation>
    </message>
    <message>
        <source>Sawtooth turned 270°</source>
        <translation>Ząb piły obrócony o 270°</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>Wspornik</translation>
    </message>
    <message>
        <source>Bracket turned 90°</source>
        <translation>Wspornik obrócony o 90°</translation>
    </message>
    <message>
        <source>Bracket turned 180°</source>
        <translation>Wspornik obrócony o 180°</translation>
    </message>
    <message>
        <source>Bracket turned 270°</source>
        <translation>Wspornik obrócony o 270°</translation>
    </message>
    <message>
        <source>Notched Post</source>
        <translation>Słupek z wycięciem</translation>
    </message>
    <message>
        <source>Notched Post turned 90°</source>
        <translation>Słupek z wycięciem obrócony o 90°</translation>
    </message>
    <message>
        <source>Notched Post turned 180°</source>
        <translation>Słupek z wycięciem obrócony o 180°</translation>
    </message>
    <message>
        <source>Notched Post turned 270°</source>
        <translation>Słupek z wycięciem obrócony o 270°</translation>
    </message>
    <message>
        <source>Ratchet turned 90°</source>
        <translation>Zapadka obrócona o 90°</translation>
    </message>
    <message>
        <source>Ratchet turned 180°</source>
        <translation>Zapadka obrócona o 180°</translation>
    </message>
    <message>
        <source>Ratchet turned 270°</source>
        <translation>Zapadka obrócona o 270°</translation>
    </message>
    <message>
        <source>Notched Post turned 45°</source>
        <translation>Słupek z wycięciem obrócony o 45°</translation>
    </message>
    <message>
        <source>Notched Post turned 135°</source>
        <translation>Słupek z wycięciem obrócony o 135°</translation>
    </message>
    <message>
        <source>Notched Post turned 225°</source>
        <translation>Słupek z wycięciem obrócony o 225°</translation>
    </message>
    <message>
        <source>Notched Post turned 315°</source>
        <translation>Słupek z wycięciem obrócony o 315°</translation>
    </message>
    <message>
        <source>Ratchet turned 45°</source>
        <translation>Zapadka obrócona o 45°</translation>
    </message>
    <message>
        <source>Ratchet turned 135°</source>
        <translation>Zapadka obrócona o 135°</translation>
    </message>
    <message>
        <source>Ratchet turned 225°</source>
        <translation>Zapadka obrócona o 225°</translation>
    </message>
    <message>
        <source>Ratchet turned 315°</source>
        <translation>Zapadka obrócona o 315°</translation>
    </message>
    <message>
        <source>Bottle Opener</source>
        <translation>Otwieracz do butelek</translation>
    </message>
    <message>
        <source>Pennant turned 45°</source>
        <translation>Proporczyk obrócony o 45°</translation>
    </message>
    <message>
        <source>Pennant turned 135°</source>
        <translation>Proporczyk obrócony o 135°</translation>
    </message>
    <message>
        <source>Pennant turned 225°</source>
        <translation>Proporczyk obrócony o 225°</translation>
    </message>
    <message>
        <source>Pennant turned 315°</source>
        <translation>Proporczyk obrócony o 315°</translation>
    </message>
    <message>
        <source>Bottle Opener turned 90°</source>
        <translation>Otwieracz do butelek obrócony o 90°</translation>
    </message>
    <message>
        <source>Bottle Opener turned 180°</source>
        <translation>Otwieracz do butelek obrócony o 180°</translation>
    </message>
    <message>
        <source>Bottle Opener turned 270°</source>
        <translation>Otwieracz do butelek obrócony o 270°</translation>
    </message>
    <message>
        <source>Bottle Opener turned 45°</source>
        <translation>Otwieracz do butelek obrócony o 45°</translation>
    </message>
    <message>
        <source>Bottle Opener turned 135°</source>
        <translation>Otwieracz do butelek obrócony o 135°</translation>
    </message>
    <message>
        <source>Bottle Opener turned 225°</source>
        <translation>Otwieracz do butelek obrócony o 225°</translation>
    </message>
    <message>
        <source>Bottle Opener turned 315°</source>
        <translation>Otwieracz do butelek obrócony o 315°</translation>
    </message>
    <message>
        <source>Icicle turned 90°</source>
        <translation>Sopel obrócony o 90°</translation>
    </message>
    <message>
        <source>Icicle turned 180°</source>
        <translation>Sopel obrócony o 180°</translation>
    </message>
    <message>
        <source>Icicle turned 270°</source>
        <translation>Sopel obrócony o 270°</translation>
    </message>
    <message>
        <source>Icicle turned 45°</source>
        <translation>Sopel obrócony o 45°</translation>
    </message>
    <message>
        <source>Icicle turned 135°</source>
        <translation>Sopel obrócony o 135°</translation>
    </message>
    <message>
        <source>Icicle turned 225°</source>
        <translation>Sopel obrócony o 225°</translation>
    </message>
    <message>
        <source>Icicle turned 315°</source>
        <translation>Sopel obrócony o 315°</translation>
    </message>
    <message>
        <source>Spire</source>
        <translation>Iglica</translation>
    </message>
    <message>
        <source>Stake</source>
        <translation>Palik</translation>
    </message>
    <message>
        <source>Spire turned 90°</source>
        <translation>Iglica obrócona o 90°</translation>
    </message>
    <message>
        <source>Spire turned 270°</source>
        <translation>Iglica obrócona o 270°</translation>
    </message>
    <message>
        <source>Leaning Spire</source>
        <translation>Przechylona iglica</translation>
    </message>
    <message>
        <source>Slanted Bracket</source>
        <translation>Ukośny wspornik</translation>
    </message>
    <message>
        <source>Bracket turned 135°</source>
        <translation>Wspornik obrócony o 135°</translation>
    </message>
    <message>
        <source>Bracket turned 225°</source>
        <translation>Wspornik obrócony o 225°</translation>
    </message>
    <message>
        <source>Bracket turned 315°</source>
        <translation>Wspornik obrócony o 315°</translation>
    </message>
    <message>
        <source>Spire turned 135°</source>
        <translation>Iglica obrócona o 135°</translation>
    </message>
    <message>
        <source>Spire turned 225°</source>
        <translation>Iglica obrócona o 225°</translation>
    </message>
    <message>
        <source>Spire turned 315°</source>
        <translation>Iglica obrócona o 315°</translation>
    </message>
    <message>
        <source>Stake turned 45°</source>
        <translation>Palik obrócony o 45°</translation>
    </message>
    <message>
        <source>Stake turned 135°</source>
        <translation>Palik obrócony o 135°</translation>
    </message>
    <message>
        <source>Stake turned 225°</source>
        <translation>Palik obrócony o 225°</translation>
    </message>
</context>
<context>
    <name>FigureSeries</name>
    <message>
        <source>Simple shapes</source>
        <translation>Proste kształty</translation>
    </message>
    <message>
        <source>Letters and digits</source>
        <translation>Litery i cyfry</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>Zwierzęta</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Ludzie</translation>
    </message>
    <message>
        <source>Objects and tools</source>
        <translation>Przedmioty i narzędzia</translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation>Budynki</translation>
    </message>
    <message>
        <source>Boats and vehicles</source>
        <translation>Łodzie i pojazdy</translation>
    </message>
    <message>
        <source>Plants</source>
        <translation>Rośliny</translation>
    </message>
    <message>
        <source>Convex shapes</source>
        <translation>Kształty wypukłe</translation>
    </message>
    <message>
        <source>Hard shapes</source>
        <translation>Trudne kształty</translation>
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
